// The material list's sort, its actions on long lists in the shown window, and the summary printout.
#include "app/mainwindow.h"
#include "report/reportpanel.h"
#include "report/sort.h"
#include "report/summaryprint.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

#include <benchmark/benchmark.h>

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

std::vector<std::vector<std::string>> SampleLines(int n) {
    const std::vector<std::string> specs = {
        "HW 100*100(98版)", "H200*100*6*10", "BOX 200*200*10*10", "t=10",
        "□100*50*4",        "钢轨 43kg",     "球 D=100",          "PIP89*4"};
    std::mt19937 random(11);
    std::vector<std::vector<std::string>> rows;
    for (int i = 0; i < n; ++i)
        rows.push_back({specs[random() % specs.size()] + std::to_string(random() % 1000),
                        std::to_string(i) + "m", std::to_string(random() % 10000), ""});
    return rows;
}

void BM_SortLines(benchmark::State& state) {
    const auto sample = SampleLines(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        Lines lines(sample);
        benchmark::DoNotOptimize(qv::SortListByColumn(lines, 0, true, true, 10));
    }
}
BENCHMARK(BM_SortLines)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// The shown, unfolded main window with n lines in its material list. Each
// measured action runs from its event to the end of the repaint it causes.
class ShownWindow {
  public:
    explicit ShownWindow(int n) : window(qv::MainWindow::Load()) {
        auto* list = find<QTreeWidget>("报表框");
        for (const auto& row : SampleLines(n)) {
            QStringList texts;
            for (const std::string& text : row)
                texts.append(QString::fromStdString(text));
            list->addTopLevelItem(new qv::MaterialLine(texts));
        }
        (void)QTest::qWaitForWindowExposed(window);
        QTest::mousePress(find<QWidget>("折叠开关"), Qt::LeftButton);
        Settle();
    }
    ~ShownWindow() { delete window; }
    ShownWindow(const ShownWindow&) = delete;
    ShownWindow& operator=(const ShownWindow&) = delete;

    template <typename T>
    T* find(const char* name) const {
        return window->findChild<T*>(QString::fromUtf8(name));
    }
    static void Settle() {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
    // Seconds from the action to the end of its repaint.
    template <typename F>
    static double Timed(F action) {
        const auto start = std::chrono::steady_clock::now();
        action();
        Settle();
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }

    qv::MainWindow* window;
};

// 1,000 and 10,000 lines, timed from the action to the end of its repaint.
void AtScale(benchmark::internal::Benchmark* benchmark) {
    benchmark->Arg(1000)->Arg(10000)->UseManualTime()->Unit(benchmark::kMillisecond);
}

void BM_AddToLongList(benchmark::State& state) {
    ShownWindow shown(static_cast<int>(state.range(0)));
    auto* series = shown.find<QComboBox>("主框H98");
    series->setCurrentIndex(0);
    QMetaObject::invokeMethod(series, "activated", Q_ARG(int, 0));
    shown.find<QLineEdit>("长度热H")->setText(QStringLiteral("6"));
    auto* add = shown.find<QPushButton>("添加汇总");
    add->click(); // the sample lines come unsorted: the first add sorts them all
    ShownWindow::Settle();
    for (auto _ : state)
        state.SetIterationTime(ShownWindow::Timed([add] { add->click(); }));
}
BENCHMARK(BM_AddToLongList)->Apply(AtScale)->Iterations(20);

void SelectAll(benchmark::State& state, bool tick) {
    ShownWindow shown(static_cast<int>(state.range(0)));
    auto* box = shown.find<QCheckBox>("选择全部");
    for (auto _ : state) {
        if (box->isChecked() == tick) {
            box->click();
            ShownWindow::Settle();
        }
        state.SetIterationTime(ShownWindow::Timed([box] { box->click(); }));
    }
}
void BM_SelectAll(benchmark::State& state) {
    SelectAll(state, true);
}
void BM_UnselectAll(benchmark::State& state) {
    SelectAll(state, false);
}
BENCHMARK(BM_SelectAll)->Apply(AtScale)->Iterations(10);
BENCHMARK(BM_UnselectAll)->Apply(AtScale)->Iterations(10);

void BM_OpenSummary(benchmark::State& state) {
    ShownWindow shown(static_cast<int>(state.range(0)));
    auto* build = shown.find<QPushButton>("全部汇总");
    auto* close = shown.find<QPushButton>("关闭表格");
    for (auto _ : state) {
        state.SetIterationTime(ShownWindow::Timed([build] { build->click(); }));
        close->click();
        ShownWindow::Settle();
    }
}
BENCHMARK(BM_OpenSummary)->Apply(AtScale)->Iterations(10);

void BM_SummaryAndPdf(benchmark::State& state) {
    ShownWindow shown(1000);
    auto* build = shown.find<QPushButton>("全部汇总");
    auto* close = shown.find<QPushButton>("关闭表格");
    auto* grid = shown.find<QTableWidget>("汇总表");
    QTemporaryDir dir;
    for (auto _ : state) {
        build->click();
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(dir.filePath(QStringLiteral("summary.pdf")));
        qv::RenderSummaryTable(*grid, printer);
        close->click();
    }
}
BENCHMARK(BM_SummaryAndPdf)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
