// The material list's sort, and its actions on long lists in the shown window,
// each timed beside a floor: bare Qt doing the same visible work on a list view
// or grid with the same items, in the same run. Each action reports the medians
// of its own time and its floor's, and their ratio.
#include "app/mainwindow.h"
#include "report/reportpanel.h"
#include "report/sort.h"
#include "report/summaryprint.h"

#include <QApplication>
#include <QCheckBox>
#include <QHash>
#include <QHeaderView>
#include <QLineEdit>
#include <QPainter>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTreeWidget>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <random>

namespace {

class Lines : public qv::SortableTable {
  public:
    explicit Lines(std::vector<std::vector<std::string>> rows) : rows(std::move(rows)) {}
    bool isReportView() const override { return true; }
    int rowCount() const override { return static_cast<int>(rows.size()); }
    int columnCount() const override { return 4; }
    std::string text(int r, int c) const override {
        return rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
    }
    void setText(int r, int c, const std::string& t) override {
        rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] = t;
    }
    std::vector<std::vector<std::string>> rows;
};

// Lines of the kinds the pages add, every spec text its own, in no order.
std::vector<std::vector<std::string>> SampleLines(int n) {
    const std::vector<std::string> specs = {"HW 100*100(98版)",   "H200*100*6*10", "BOX 200*200*10*10",
                                            "t=10(菱形花纹钢板)", "□100*50*4",     "钢轨 43kg",
                                            "球 D=100",           "PIP89*4"};
    const std::vector<std::string> remarks = {"", "", "铸钢", "不锈钢(1Cr18Ni9)"};
    std::mt19937 random(11);
    std::vector<std::vector<std::string>> rows;
    for (int i = 0; i < n; ++i)
        rows.push_back({specs[random() % specs.size()] + " #" + std::to_string(random() % 1000000) + "-" +
                            std::to_string(i),
                        std::to_string(random() % 1200 / 100.0).substr(0, 4) + "m",
                        std::to_string(random() % 1000000 / 1000.0).substr(0, 7), remarks[random() % 4]});
    return rows;
}

QStringList Texts(const std::vector<std::string>& row) {
    QStringList texts;
    for (const std::string& text : row)
        texts.append(QString::fromStdString(text));
    return texts;
}

void BM_SortLines(benchmark::State& state) {
    const auto sample = SampleLines(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        Lines lines(sample);
        benchmark::DoNotOptimize(qv::SortListByColumn(lines, 0, true, true, 10));
    }
}
BENCHMARK(BM_SortLines)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond);

// Numbers and dates, with blanks and many equal keys.
void BM_SortNumbers(benchmark::State& state) {
    std::mt19937 random(5);
    std::vector<std::vector<std::string>> rows;
    for (int i = 0; i < state.range(0); ++i)
        rows.push_back({random() % 10 ? std::to_string(random() % 5000 / 10.0) : "", "", "", ""});
    for (auto _ : state) {
        Lines lines(rows);
        benchmark::DoNotOptimize(qv::SortListByColumn(lines, 0, true, true, 6));
    }
}
BENCHMARK(BM_SortNumbers)->Arg(10000)->Arg(20000)->Unit(benchmark::kMillisecond);

void Settle() {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

// Seconds from the action to the end of the repaint it causes.
template <typename F>
double Timed(F action) {
    const auto start = std::chrono::steady_clock::now();
    action();
    Settle();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The action's times and its floor's, reported as medians and their ratio.
class Measured {
  public:
    explicit Measured(benchmark::State& state) : state(state) {}
    ~Measured() {
        const double action = Median(actions);
        const double floor = Median(floors);
        state.counters["action_ms"] = action * 1e3;
        state.counters["floor_ms"] = floor * 1e3;
        state.counters["ratio"] = floor > 0 ? action / floor : 0;
    }
    Measured(const Measured&) = delete;
    Measured& operator=(const Measured&) = delete;

    void add(double action, double floor) {
        actions.push_back(action);
        floors.push_back(floor);
        state.SetIterationTime(action);
    }

  private:
    static double Median(std::vector<double> values) {
        if (values.empty())
            return 0;
        std::sort(values.begin(), values.end());
        return values[values.size() / 2];
    }
    benchmark::State& state;
    std::vector<double> actions;
    std::vector<double> floors;
};

// The shown, unfolded main window with n lines in its material list, put in
// order by a first add of a user-defined H section.
class ShownWindow {
  public:
    explicit ShownWindow(int n) : window(qv::MainWindow::Load()) {
        window->move(0, 0);
        auto* list = find<QTreeWidget>("报表框");
        QList<QTreeWidgetItem*> lines;
        for (const auto& row : SampleLines(n))
            lines.append(new qv::MaterialLine(Texts(row)));
        list->addTopLevelItems(lines);
        (void)QTest::qWaitForWindowExposed(window);
        QTest::mousePress(find<QWidget>("折叠开关"), Qt::LeftButton);
        find<QTabWidget>("热轧夹H")->setCurrentIndex(2);
        for (const auto& [name, value] : {std::pair{"定义宽H", "100"},
                                          {"定义腹板H", "6"},
                                          {"定义翼缘H", "10"},
                                          {"定义长度H", "6"},
                                          {"定义高H", "1000"}})
            find<QLineEdit>(name)->setText(QString::fromUtf8(value));
        add();
        Settle();
    }
    ~ShownWindow() { delete window; }
    ShownWindow(const ShownWindow&) = delete;
    ShownWindow& operator=(const ShownWindow&) = delete;

    template <typename T>
    T* find(const char* name) const {
        return window->findChild<T*>(QString::fromUtf8(name));
    }
    QTreeWidget* list() const { return find<QTreeWidget>("报表框"); }
    // A user-defined H section of a height no line has yet, so its spec text is new.
    void nextPiece() { find<QLineEdit>("定义高H")->setText(QString::number(++height)); }
    void add() const { find<QPushButton>("添加汇总")->click(); }

    qv::MainWindow* window;
    int height = 1000;
};

// A bare list view beside the window, laid out as the material list (size,
// columns, line height), with the same lines: made in the order the list's
// were made, and standing in the list's order, so their memory lies as
// scattered.
class BareList {
  public:
    BareList(const QTreeWidget& like, int n) {
        view.setColumnCount(4);
        view.setHeaderLabels({like.headerItem()->text(0), like.headerItem()->text(1),
                              like.headerItem()->text(2), like.headerItem()->text(3)});
        view.setRootIsDecorated(false);
        view.setUniformRowHeights(true);
        view.setItemDelegate(like.itemDelegate());
        view.header()->setStretchLastSection(false);
        for (int c = 0; c < 4; ++c)
            view.setColumnWidth(c, like.columnWidth(c));
        view.resize(like.size());
        view.move(0, 420);
        QHash<QString, QTreeWidgetItem*> made;
        for (const auto& row : SampleLines(n)) {
            QTreeWidgetItem* item = plain(Texts(row));
            made.insert(item->text(0), item);
        }
        QList<QTreeWidgetItem*> items;
        for (int i = 0; i < like.topLevelItemCount(); ++i) {
            const QTreeWidgetItem* line = like.topLevelItem(i);
            QTreeWidgetItem* item = made.take(line->text(0));
            items.append(item ? item : copy(line));
        }
        view.addTopLevelItems(items);
        view.show();
        (void)QTest::qWaitForWindowExposed(&view);
        tickAll(true); // each item knows its row from here on
        tickAll(false);
        Settle();
    }
    static QTreeWidgetItem* plain(const QStringList& texts) {
        auto* item = new QTreeWidgetItem(texts);
        item->setCheckState(0, Qt::Unchecked);
        return item;
    }
    static QTreeWidgetItem* copy(const QTreeWidgetItem* line) {
        return plain({line->text(0), line->text(1), line->text(2), line->text(3)});
    }
    void tickAll(bool ticked) {
        for (int i = 0; i < view.topLevelItemCount(); ++i)
            view.topLevelItem(i)->setCheckState(0, ticked ? Qt::Checked : Qt::Unchecked);
    }
    // A binary search by the spec text and one insert.
    void insertSorted(const QStringList& texts) {
        int first = 0;
        int count = view.topLevelItemCount();
        while (count > 0) {
            const int half = count / 2;
            if (view.topLevelItem(first + half)->text(0) < texts.front()) {
                first += half + 1;
                count -= half + 1;
            } else {
                count = half;
            }
        }
        view.insertTopLevelItem(first, plain(texts));
    }
    // The ticked items out in one pass.
    void deleteTicked() {
        QList<QTreeWidgetItem*> staying;
        for (QTreeWidgetItem* item : view.invisibleRootItem()->takeChildren()) {
            if (item->checkState(0) == Qt::Checked)
                delete item;
            else
                staying.append(item);
        }
        view.addTopLevelItems(staying);
    }

    QTreeWidget view;
};

void AtScale(benchmark::internal::Benchmark* benchmark) {
    benchmark->Arg(10000)->Arg(50000)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(7);
}

void BM_Add(benchmark::State& state) {
    ShownWindow shown(static_cast<int>(state.range(0)));
    BareList bare(*shown.list(), static_cast<int>(state.range(0)));
    Measured measured(state);
    for (auto _ : state) {
        shown.nextPiece();
        Settle();
        const double action = Timed([&shown] { shown.add(); });
        const QStringList texts = {QStringLiteral("H%1*100*6*10").arg(shown.height), QStringLiteral("6m"),
                                   QStringLiteral("123.456"), QString()};
        measured.add(action, Timed([&bare, &texts] { bare.insertSorted(texts); }));
    }
}
BENCHMARK(BM_Add)->Apply(AtScale);

// The first click on "选择全部" after an add, and bare Qt ticking every item of
// a list whose items know their rows.
void BM_FirstSelectAllAfterAdd(benchmark::State& state) {
    ShownWindow shown(static_cast<int>(state.range(0)));
    BareList bare(*shown.list(), static_cast<int>(state.range(0)));
    auto* box = shown.find<QCheckBox>("选择全部");
    Measured measured(state);
    for (auto _ : state) {
        shown.nextPiece();
        shown.add(); // every line and the box unticked
        Settle();
        const double action = Timed([box] { box->click(); });
        measured.add(action, Timed([&bare] { bare.tickAll(true); }));
        bare.tickAll(false);
        box->click();
        Settle();
    }
}
BENCHMARK(BM_FirstSelectAllAfterAdd)->Apply(AtScale);

// "删除选中项(&D)" with the first half of the lines ticked.
void BM_DeleteFirstHalfTicked(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    ShownWindow shown(n);
    BareList bare(*shown.list(), n);
    QTreeWidget* list = shown.list();
    auto* remove = shown.find<QPushButton>("删除选中");
    std::vector<QStringList> firstHalf;
    for (int i = 0; i < n / 2; ++i) {
        const QTreeWidgetItem* line = list->topLevelItem(i);
        firstHalf.push_back({line->text(0), line->text(1), line->text(2), line->text(3)});
    }
    // Each list back to the second half behind a first half made anew, ticked.
    const auto tickFirstHalf = [&](QTreeWidget& view, bool own) {
        QList<QTreeWidgetItem*> all = view.invisibleRootItem()->takeChildren();
        const qsizetype gone = all.size() - (n - n / 2);
        QList<QTreeWidgetItem*> lines;
        for (const QStringList& texts : firstHalf) {
            QTreeWidgetItem* line = own ? new qv::MaterialLine(texts) : BareList::plain(texts);
            line->setCheckState(0, Qt::Checked);
            lines.append(line);
        }
        for (qsizetype i = 0; i < all.size(); ++i) {
            if (i < gone)
                delete all[i];
            else
                lines.append(all[i]);
        }
        view.addTopLevelItems(lines);
    };
    Measured measured(state);
    for (auto _ : state) {
        tickFirstHalf(*list, true);
        tickFirstHalf(bare.view, false);
        Settle();
        const double action = Timed([remove] { remove->click(); });
        measured.add(action, Timed([&bare] { bare.deleteTicked(); }));
    }
}
BENCHMARK(BM_DeleteFirstHalfTicked)->Apply(AtScale);

// A bare grid laid out as the summary table, filled with the same cells.
class BareGrid {
  public:
    explicit BareGrid(const QTableWidget& like) {
        grid.setColumnCount(4);
        const int widths[] = {140, 114, 110, 120};
        for (int c = 0; c < 4; ++c)
            grid.setColumnWidth(c, widths[c]);
        grid.horizontalHeader()->hide();
        grid.verticalHeader()->hide();
        grid.verticalHeader()->setDefaultSectionSize(28);
        grid.resize(like.size());
        grid.move(520, 420);
        grid.show();
        (void)QTest::qWaitForWindowExposed(&grid);
    }
    void fill(const QTreeWidget& list) {
        const int n = list.topLevelItemCount();
        grid.setRowCount(n + 3);
        grid.setSpan(0, 0, 1, 4);
        QFont big;
        big.setPointSize(20);
        auto* title = new QTableWidgetItem(QStringLiteral("材料汇总报表"));
        title->setFont(big);
        grid.setItem(0, 0, title);
        big.setPointSize(16);
        for (int c = 0; c < 4; ++c) {
            auto* header = new QTableWidgetItem(list.headerItem()->text(c));
            header->setFont(big);
            grid.setItem(1, c, header);
        }
        grid.setRowHeight(0, 40);
        grid.setRowHeight(1, 32);
        for (int i = 0; i < n; ++i) {
            const QTreeWidgetItem* line = list.topLevelItem(i);
            for (int c = 0; c < 4; ++c)
                grid.setItem(i + 2, c, new QTableWidgetItem(line->text(c)));
        }
        grid.setItem(n + 2, 2, new QTableWidgetItem(QStringLiteral("0")));
    }
    void clear() {
        grid.clearSpans();
        grid.setRowCount(0);
    }

    QTableWidget grid;
};

void BM_OpenSummary(benchmark::State& state) {
    ShownWindow shown(static_cast<int>(state.range(0)));
    auto* build = shown.find<QPushButton>("全部汇总");
    auto* close = shown.find<QPushButton>("关闭表格");
    BareGrid bare(*shown.find<QTableWidget>("汇总表"));
    Measured measured(state);
    for (auto _ : state) {
        const double action = Timed([build] { build->click(); });
        measured.add(action, Timed([&bare, &shown] { bare.fill(*shown.list()); }));
        close->click();
        bare.clear();
        Settle();
    }
}
BENCHMARK(BM_OpenSummary)->Apply(AtScale);

// The print preview's pages of the summary table, beside a preview whose pages
// bare Qt paints from the same cells: the grid scaled to the page width, a row
// of texts at a time, the header again and a page number on every page.
void BM_PreviewPages(benchmark::State& state) {
    ShownWindow shown(static_cast<int>(state.range(0)));
    shown.find<QPushButton>("全部汇总")->click();
    const auto* grid = shown.find<QTableWidget>("汇总表");
    QPrinter printer(QPrinter::HighResolution);
    qv::PrepareSummaryPrinter(printer);
    QPrintPreviewWidget preview(&printer);
    QObject::connect(&preview, &QPrintPreviewWidget::paintRequested,
                     [grid](QPrinter* target) { qv::RenderSummaryTable(*grid, *target); });
    QPrinter barePrinter(QPrinter::HighResolution);
    qv::PrepareSummaryPrinter(barePrinter);
    QPrintPreviewWidget barePreview(&barePrinter);
    QObject::connect(&barePreview, &QPrintPreviewWidget::paintRequested, [grid](QPrinter* target) {
        QPainter painter(target);
        const QRectF page = target->pageLayout().paintRectPixels(target->resolution());
        double gridWidth = 0;
        for (int c = 0; c < 4; ++c)
            gridWidth += grid->columnWidth(c);
        const double scale = page.width() / gridWidth;
        const double footer = painter.fontMetrics().height() * 2;
        double y = 0;
        int number = 1;
        const auto row = [&](int r) {
            const double height = grid->rowHeight(r) * scale;
            double x = 0;
            for (int c = 0; c < 4; ++c) {
                const double width = grid->columnWidth(c) * scale;
                if (const QTableWidgetItem* cell = grid->item(r, c))
                    painter.drawText(QRectF(x, y, width, height), Qt::AlignVCenter, cell->text());
                painter.drawRect(QRectF(x, y, width, height));
                x += width;
            }
            y += height;
        };
        row(0);
        row(1);
        for (int r = 2; r < grid->rowCount(); ++r) {
            if (y + grid->rowHeight(r) * scale > page.height() - footer) {
                painter.drawText(QRectF(0, page.height() - footer, page.width(), footer), Qt::AlignCenter,
                                 QString::number(number++));
                target->newPage();
                y = 0;
                row(1);
            }
            row(r);
        }
        painter.drawText(QRectF(0, page.height() - footer, page.width(), footer), Qt::AlignCenter,
                         QString::number(number));
    });
    preview.show();
    barePreview.show();
    Measured measured(state);
    for (auto _ : state) {
        const double action = Timed([&preview] { preview.updatePreview(); });
        measured.add(action, Timed([&barePreview] { barePreview.updatePreview(); }));
    }
    state.counters["pages"] = preview.pageCount();
    state.counters["floor_pages"] = barePreview.pageCount();
}
BENCHMARK(BM_PreviewPages)->Apply(AtScale);

} // namespace
