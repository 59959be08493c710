#include "app/mainwindow_fixture.h"
#include "report/reportpanel.h"
#include "report/sort.h"
#include "toolkit/pagestrip.h"
#include "toolkit/widgets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QHeaderView>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextLayout>
#include <QTimer>
#include <QTreeWidget>

#include <optional>
#include <random>
#include <set>

namespace qv::test {
namespace {

using toolkit::U;

using Line = std::vector<QString>;

class ReportTest : public MainWindowTest {
  protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        unfold();
    }

    void pressFoldSwitch() {
        QTest::mousePress(find<QWidget>("折叠开关"), Qt::LeftButton);
        Settle();
    }
    QTreeWidget* list() const { return find<QTreeWidget>("报表框"); }
    QTableWidget* grid() const { return find<QTableWidget>("汇总表"); }
    QCheckBox* selectAll() const { return find<QCheckBox>("选择全部"); }

    void pickCatalogue(const char* series) {
        QComboBox* combo = find<QComboBox>("主框H98");
        Pick(combo, combo->findText(U(series)));
    }
    void commitLength(const char* name, const char* length) {
        Type(find<QLineEdit>(name), U(length));
        PressEnter(find<QLineEdit>(name));
    }
    // A catalogue piece of the 1998 edition; the length stays typed, as the add commits it.
    void catalogue(const char* series, const char* length) {
        pickCatalogue(series);
        Type(find<QLineEdit>("长度热H"), U(length));
    }

    std::vector<Line> lines() const {
        std::vector<Line> out;
        for (int i = 0; i < list()->topLevelItemCount(); ++i) {
            Line line;
            for (int c = 0; c < 4; ++c)
                line.push_back(list()->topLevelItem(i)->text(c));
            out.push_back(line);
        }
        return out;
    }
    std::vector<bool> ticks() const {
        std::vector<bool> out;
        for (int i = 0; i < list()->topLevelItemCount(); ++i)
            out.push_back(list()->topLevelItem(i)->checkState(0) == Qt::Checked);
        return out;
    }
    void tick(int line) {
        QTreeWidgetItem* item = list()->topLevelItem(line);
        item->setCheckState(0, item->checkState(0) == Qt::Checked ? Qt::Unchecked : Qt::Checked);
        Settle();
    }
    QString cell(int row, int column) const {
        const QTableWidgetItem* item = grid()->item(row, column);
        return item ? item->text() : QString();
    }
    void userSection(std::initializer_list<std::pair<const char*, const char*>> inputs) {
        SwitchTab(find<QTabWidget>("热轧夹H"), 2);
        for (const auto& [name, value] : inputs)
            TypeText(window, name, U(value));
    }
};

TEST_F(ReportTest, AddsTheCurrentPieceAndSortsBySpecification) {
    catalogue("HW 100*100", "6");
    add();
    catalogue("HN 100*50", "2.348");
    add();
    EXPECT_EQ(lines(), (std::vector<Line>{{U("HN 100*50(98版)"), U("2.35m"), U("22.4"), QString()},
                                          {U("HW 100*100(98版)"), U("6m"), U("103.2"), QString()}}));
    EXPECT_EQ(list()->headerItem()->text(2), U("材料重量(Kg)"));
    EXPECT_EQ(list()->columnWidth(0), 160);
}

TEST_F(ReportTest, RefusesIncompletePiecesWithAMessageAndAcceptsANegativeLength) {
    MessageCatcher catcher;
    add(); // nothing picked: the spec is empty
    catalogue("HW 100*100", "");
    add();
    commitLength("长度热H", "0");
    add();
    ASSERT_EQ(catcher.messages().size(), 3u);
    EXPECT_EQ(catcher.messages()[0].text, U("参数不完整或不正确，请核实！"));
    EXPECT_EQ(catcher.messages()[0].title, U("参数错误"));
    EXPECT_TRUE(lines().empty());

    commitLength("长度热H", "-2");
    add();
    ASSERT_EQ(lines().size(), 1u);
    EXPECT_EQ(lines()[0][1], U("-2m"));
    EXPECT_EQ(lines()[0][2], U("-34.4"));
}

TEST_F(ReportTest, ComputedPiecesTakeTheMaterialAsRemark) {
    userSection({{"定义高H", "200"}, {"定义宽H", "100"}, {"定义腹板H", "6"}, {"定义翼缘H", "10"}});
    commitLength("定义长度H", "6");
    add();
    {
        MessageCatcher catcher;
        Pick(find<QComboBox>("密度框"), 4);
    }
    add();
    EXPECT_EQ(lines(), (std::vector<Line>{{U("H200*100*6*10"), U("6m"), U("144.144"), U("铸钢")},
                                          {U("H200*100*6*10"), U("6m"), U("145.068"), QString()}}));

    MessageCatcher catcher;
    Click(find<QRadioButton>("不对称框H")); // unequal mode: the second flange is a factor too
    userSection({{"定义高H", "200"},
                 {"定义宽H", "100"},
                 {"定义腹板H", "6"},
                 {"定义翼缘H", "10"},
                 {"定义翼缘1H", "10"}});
    commitLength("定义长度H", "1");
    add();
    EXPECT_EQ(catcher.messages().size(), 1u);
}

TEST_F(ReportTest, EqualSpecificationsSwapOnEveryClickAndTicksStayWithTheirPosition) {
    catalogue("HW 100*100", "6");
    add();
    catalogue("HW 100*100", "2");
    add();
    EXPECT_EQ(lines()[0][1], U("2m")) << "the later of equal keys comes first";
    {
        MessageCatcher catcher;
        commitLength("长度热H", "0");
        add(); // refused, but the list is sorted again
    }
    EXPECT_EQ(lines()[0][1], U("6m"));

    tick(0);
    catalogue("HN 100*50", "1");
    add();
    EXPECT_EQ(lines()[0][0], U("HN 100*50(98版)"));
    EXPECT_EQ(ticks(), (std::vector<bool>{true, false, false})) << "the tick stays at the first position";
}

TEST_F(ReportTest, SelectAllTickAndDelete) {
    Click(selectAll()); // with no lines it just stays ticked
    EXPECT_TRUE(selectAll()->isChecked());
    for (const char* length : {"1", "2", "3"}) {
        catalogue("HW 100*100", length);
        add();
    }
    EXPECT_FALSE(selectAll()->isChecked()) << "every add unticks it";
    Click(selectAll());
    EXPECT_EQ(ticks(), (std::vector<bool>{true, true, true}));
    add(); // nothing new: the length field still holds the last piece, so a line is added
    EXPECT_FALSE(selectAll()->isChecked());

    Click(selectAll());
    Click(selectAll());
    EXPECT_EQ(ticks(), (std::vector<bool>(4, false)));
    tick(1);
    tick(3);
    EXPECT_FALSE(selectAll()->isChecked());
    tick(0);
    tick(2);
    EXPECT_TRUE(selectAll()->isChecked()) << "every line ticked ticks the box";
    tick(2);
    Click(find<QPushButton>("删除选中"));
    ASSERT_EQ(lines().size(), 1u);
    EXPECT_EQ(ticks(), (std::vector<bool>{false}));
    Click(find<QPushButton>("删除选中"));
    EXPECT_EQ(lines().size(), 1u);
}

TEST_F(ReportTest, SummaryTableLayoutAndTotal) {
    {
        MessageCatcher catcher;
        Click(find<QPushButton>("全部汇总"));
        ASSERT_EQ(catcher.messages().size(), 1u);
        EXPECT_EQ(catcher.messages()[0].text, U("无材料可汇总！"));
        EXPECT_EQ(catcher.messages()[0].title, U("错误信息"));
    }
    EXPECT_TRUE(grid()->isHidden());
    EXPECT_EQ(window->windowTitle(), ListModeCaption());

    catalogue("HW 100*100", "6");
    add();
    catalogue("HN 100*50", "1");
    add();
    Click(find<QPushButton>("全部汇总"));
    EXPECT_TRUE(list()->isHidden());
    EXPECT_FALSE(grid()->isHidden());
    EXPECT_EQ(window->windowTitle(), U("Quarvel") + QString(78, QLatin1Char(' ')) + U("材料汇总报表"));
    ASSERT_EQ(grid()->rowCount(), 5);
    EXPECT_EQ(grid()->columnSpan(0, 0), 4);
    EXPECT_EQ(cell(0, 0), U("材料汇总报表"));
    EXPECT_EQ(cell(1, 2), U("材料重量(Kg)"));
    EXPECT_EQ(cell(2, 0), U("HN 100*50(98版)"));
    EXPECT_EQ(cell(3, 2), U("103.2"));
    EXPECT_EQ(cell(4, 0), U("总    计："));
    EXPECT_EQ(cell(4, 2), U("112.74"));
    EXPECT_EQ(grid()->item(0, 0)->font().pointSize(), 20);
    EXPECT_TRUE(grid()->item(1, 3)->font().bold());
    EXPECT_EQ(grid()->item(1, 0)->font().pointSize(), 16);
    EXPECT_TRUE(grid()->item(4, 2)->font().bold());
    EXPECT_FALSE(grid()->item(3, 2)->font().bold());
    EXPECT_EQ(grid()->rowHeight(0), 40);
    EXPECT_EQ(grid()->rowHeight(1), 32);
    EXPECT_EQ(grid()->rowHeight(2), 28);
    EXPECT_EQ(grid()->rowHeight(4), 28);
    EXPECT_EQ((std::vector<int>{grid()->columnWidth(0), grid()->columnWidth(1), grid()->columnWidth(2),
                                grid()->columnWidth(3)}),
              (std::vector<int>{140, 114, 110, 120}));
    EXPECT_TRUE(grid()->item(2, 0)->textAlignment() & Qt::AlignLeft);
    EXPECT_TRUE(grid()->item(2, 1)->textAlignment() & Qt::AlignRight);
    EXPECT_TRUE(grid()->item(4, 2)->textAlignment() & Qt::AlignRight);
    EXPECT_TRUE(grid()->item(0, 0)->textAlignment() & Qt::AlignHCenter);

    Type(find<QLineEdit>("表格标题"), U("三号楼钢梁"));
    EXPECT_EQ(cell(0, 0), U("三号楼钢梁"));
    Click(find<QPushButton>("合并相同"));
    Click(find<QPushButton>("到Excel"));
    EXPECT_EQ(grid()->rowCount(), 5);

    Click(find<QPushButton>("关闭表格"));
    EXPECT_FALSE(list()->isHidden());
    EXPECT_TRUE(grid()->isHidden());
    EXPECT_EQ(window->windowTitle(), U("Morlith 3.0") + QString(76, QLatin1Char(' ')) + U("材料统计清单"));
    EXPECT_EQ(grid()->rowCount(), 2);
    EXPECT_EQ(lines().size(), 2u);
    Click(find<QPushButton>("全部汇总"));
    EXPECT_EQ(cell(0, 0), U("材料汇总报表"));
    EXPECT_EQ(grid()->rowCount(), 5);
}

TEST_F(ReportTest, TotalIsRoundedAfterEveryAddition) {
    // Each piece weighs 0.004 kg: three of them total 0, not 0.01.
    userSection({{"定义高H", "10"}, {"定义宽H", "10"}, {"定义腹板H", "1"}, {"定义翼缘H", "2"}});
    commitLength("定义长度H", "0.01");
    ASSERT_EQ(find<QLineEdit>("定义重量H")->text(), U("0.004"));
    add();
    add();
    add();
    Click(find<QPushButton>("全部汇总"));
    EXPECT_EQ(cell(5, 2), U("0"));
}

TEST_F(ReportTest, FoldSwitchTogglesWidthTextAndCaption) {
    auto* fold = find<QLabel>("折叠开关");
    EXPECT_EQ(window->width(), UnfoldedWindowWidth);
    EXPECT_EQ(fold->text(), U("收起材料汇总"));
    EXPECT_EQ(window->windowTitle(), U("Quarvel") + QString(78, QLatin1Char(' ')) + U("材料统计清单"));
    pressFoldSwitch();
    EXPECT_EQ(window->width(), FoldedWindowWidth);
    EXPECT_EQ(fold->text(), U("展开材料汇总"));
    EXPECT_EQ(window->windowTitle(), U("Quarvel"));

    pressFoldSwitch();
    catalogue("HW 100*100", "6");
    add();
    Click(find<QPushButton>("全部汇总"));
    pressFoldSwitch();
    pressFoldSwitch();
    EXPECT_EQ(window->windowTitle(), TableModeCaption()) << "the table stays through a fold";
    EXPECT_FALSE(grid()->isHidden());
    Click(find<QPushButton>("关闭表格"));
    EXPECT_EQ(window->width(), UnfoldedWindowWidth);
    EXPECT_EQ(fold->text(), U("收起材料汇总"));
}

TEST_F(ReportTest, PrintAndPreviewOpenTheirDialogs) {
    catalogue("HW 100*100", "6");
    add();
    Click(find<QPushButton>("全部汇总"));
    MessageCatcher catcher;
    Click(find<QPushButton>("打印钮"));
    Click(find<QPushButton>("打印预览"));
    ASSERT_EQ(catcher.messages().size(), 2u);
    EXPECT_EQ(catcher.messages()[0].kind, U("QPrintDialog"));
    EXPECT_EQ(catcher.messages()[1].kind, U("QPrintPreviewDialog"));
    // Qt's own dialogs speak Chinese like the rest of the program.
    EXPECT_EQ(catcher.messages()[0].title, U("打印"));
    EXPECT_EQ(catcher.messages()[1].title, U("打印预览"));
}

TEST_F(ReportTest, LinesAreEvenAndTheRemarkColumnKeepsItsWidth) {
    catalogue("HW 100*100", "6");
    add();
    userSection({{"定义高H", "200"}, {"定义宽H", "100"}, {"定义腹板H", "6"}, {"定义翼缘H", "10"}});
    commitLength("定义长度H", "6");
    add();
    ASSERT_EQ(lines()[0][0], U("H200*100*6*10")) << "the Latin-only line comes first";
    const int latin = list()->visualItemRect(list()->topLevelItem(0)).height();
    const int chinese = list()->visualItemRect(list()->topLevelItem(1)).height();
    EXPECT_EQ(latin, chinese);
    QTextLayout layout(lines()[1][0], list()->font());
    layout.beginLayout();
    const QTextLine text = layout.createLine();
    layout.endLayout();
    EXPECT_GE(chinese, qCeil(text.height())) << "the Chinese text is not cut";
    EXPECT_GT(latin, list()->style()->pixelMetric(QStyle::PM_IndicatorHeight, nullptr, list()))
        << "check boxes of neighbouring lines do not touch";
    EXPECT_EQ(list()->columnWidth(3), 110);
}

TEST_F(ReportTest, AfterAModeSwitchTheFocusIsOnTheShownPanel) {
    catalogue("HW 100*100", "6");
    add();
    Click(find<QPushButton>("全部汇总"));
    EXPECT_EQ(QApplication::focusWidget(), grid());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    EXPECT_TRUE(find<QCheckBox>("置顶")->isChecked()) << "a Space after the build leaves always-on-top";
    Click(find<QPushButton>("关闭表格"));
    EXPECT_EQ(QApplication::focusWidget(), list());
}

// A mnemonic clicks its button 100 ms after the key; a mode switch between
// the key and that click must not let the hidden button act.
TEST_F(ReportTest, AMnemonicActsOnlyIfItsButtonIsStillShownWhenItLands) {
    struct Case {
        const char* name;
        std::function<void()> act;
        int tableRows; // 0: still in list mode
        int listLines;
    };
    const auto alt = [this](Qt::Key key) { QTest::keyClick(window, key, Qt::AltModifier); };
    const auto build = [this] { Click(find<QPushButton>("全部汇总")); };
    const Case cases[] = {
        {"Alt+G, then a click on the build button", [&] { alt(Qt::Key_G), build(); }, 5, 2},
        {"Alt+G, then Alt+D with every line ticked", [&] { alt(Qt::Key_G), alt(Qt::Key_D); }, 5, 2},
        {"Alt+G, then Alt+A", [&] { alt(Qt::Key_G), alt(Qt::Key_A); }, 5, 2},
        {"Alt+A, then a click on the build button", [&] { alt(Qt::Key_A), build(); }, 5, 2},
        {"Alt+A alone still adds", [&] { alt(Qt::Key_A); }, 0, 3},
    };
    catalogue("HW 100*100", "6");
    add();
    add();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (!selectAll()->isChecked())
            Click(selectAll());
        ASSERT_EQ(ticks(), (std::vector<bool>{true, true}));
        c.act();
        QTest::qWait(200);
        Settle();
        if (c.tableRows) {
            EXPECT_FALSE(grid()->isHidden());
            EXPECT_EQ(grid()->rowCount(), c.tableRows);
            EXPECT_EQ(cell(c.tableRows - 1, 0), U("总    计："));
            EXPECT_EQ(cell(c.tableRows - 1, 2), U("206.4"));
        } else {
            EXPECT_TRUE(grid()->isHidden());
        }
        EXPECT_EQ(static_cast<int>(lines().size()), c.listLines);
        if (!grid()->isHidden())
            Click(find<QPushButton>("关闭表格"));
        while (lines().size() > 2)
            delete list()->takeTopLevelItem(0);
    }
}

// An Alt key's late click that lands while another action of the panel waits
// in its message or dialog acts only once that action is done.
class LateClickTest : public ReportTest {
  protected:
    struct Landing {
        QString dialog; // the message's text, or the dialog's class
        bool tableShown = false;
    };
    // Presses the Alt key of one button, then clicks another whose action opens
    // a message or dialog, which is answered only when the first click has landed.
    std::optional<Landing> altThenClick(Qt::Key key, const char* pending, const char* clicked) {
        auto* late = find<QPushButton>(pending);
        QTest::keyClick(QApplication::focusWidget(), key, Qt::AltModifier);
        EXPECT_TRUE(late->isDown()) << "the click of " << pending << " is pending";
        std::optional<Landing> landing;
        QTimer responder;
        QObject::connect(&responder, &QTimer::timeout, &responder, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal || late->isDown())
                return;
            auto* box = qobject_cast<QMessageBox*>(modal);
            landing = {box ? box->text() : QString::fromLatin1(modal->metaObject()->className()),
                       !grid()->isHidden()};
            if (box)
                box->button(QMessageBox::Ok)->click();
            else
                qobject_cast<QDialog*>(modal)->reject();
        });
        responder.start(5);
        Click(find<QPushButton>(clicked));
        return landing;
    }
};

// The build lands in the message of a refused add, which has still to sort
// the list: the table shows the list as the add leaves it.
TEST_F(LateClickTest, ABuildInARefusedAddsMessageShowsTheSortedList) {
    catalogue("HW 100*100", "6");
    add();
    catalogue("HW 100*100", "2");
    add();
    commitLength("长度热H", "0");
    const std::optional<Landing> landing = altThenClick(Qt::Key_G, "全部汇总", "添加汇总");
    ASSERT_TRUE(landing);
    EXPECT_EQ(landing->dialog, U("参数不完整或不正确，请核实！"));
    EXPECT_FALSE(landing->tableShown) << "the build waits for the add";
    ASSERT_FALSE(grid()->isHidden()) << "the build is not lost";
    const std::vector<Line> shown = lines();
    EXPECT_EQ(shown[0][1], U("6m")) << "the refused add swapped the equal lines";
    ASSERT_EQ(grid()->rowCount(), 5);
    for (int i = 0; i < 2; ++i)
        for (int c = 0; c < 4; ++c)
            EXPECT_EQ(cell(i + 2, c), shown[static_cast<std::size_t>(i)][static_cast<std::size_t>(c)])
                << "row " << i << ", column " << c;
}

// The close lands in the print preview: the table stays until the preview is done.
TEST_F(LateClickTest, ACloseInThePreviewWaitsForIt) {
    catalogue("HW 100*100", "6");
    add();
    Click(find<QPushButton>("全部汇总"));
    const std::optional<Landing> landing = altThenClick(Qt::Key_C, "关闭表格", "打印预览");
    ASSERT_TRUE(landing);
    EXPECT_EQ(landing->dialog, QStringLiteral("QPrintPreviewDialog"));
    EXPECT_TRUE(landing->tableShown);
    EXPECT_TRUE(grid()->isHidden()) << "the close is not lost";
    EXPECT_EQ(grid()->rowCount(), 2);
}

// Every report button's Alt key commits the typed length before it acts.
TEST_F(ReportTest, EveryAltKeyCommitsTheTypedLengthFirst) {
    catalogue("HW 100*100", "6");
    add();
    auto* length = find<QLineEdit>("长度热H");
    Type(length, U("2*2"));
    PressMnemonic(length, Qt::Key_G);
    EXPECT_EQ(length->text(), U("4"));
    EXPECT_EQ(text("重量热H"), U("68.8"));
    EXPECT_FALSE(grid()->isHidden());
    Click(find<QPushButton>("关闭表格"));

    Type(length, U("1+1"));
    PressMnemonic(length, Qt::Key_D);
    EXPECT_EQ(length->text(), U("2"));
    EXPECT_EQ(lines().size(), 1u) << "no line was ticked";
}

// A list sort, as the sort routine does it, over a copy of the list.
class Copy : public SortableTable {
  public:
    bool isReportView() const override { return true; }
    int rowCount() const override { return static_cast<int>(rows.size()); }
    int columnCount() const override { return 4; }
    std::string text(int r, int c) const override {
        return rows.at(static_cast<std::size_t>(r)).at(c).toStdString();
    }
    void setText(int r, int c, const std::string& t) override {
        rows.at(static_cast<std::size_t>(r))[c] = QString::fromStdString(t);
    }
    std::vector<Line> rows;
};

// Spec texts for lists with equal keys galore; the two signs GBK lacks both
// become "?" and so are equal keys too.
QStringList Specs() {
    return {U("HW 100*100(98版)"),
            U("HW 100*100(05版)"),
            U("H200*100*6*10"),
            U("t=10"),
            U("球 D=100"),
            U("钢轨 43kg"),
            U("□100*50*4"),
            U("☃"),
            U("☂")};
}

// The panel on its own, fed pieces whose spec text the test picks.
TEST(MaterialList, EveryAddEndsAsAppendingAndSortingTheWholeList) {
    MaterialRule rule;
    rule.factorTexts = {QStringLiteral("1")};
    rule.size = SizeForm::Length;
    ReportPanel panel([&rule] { return std::optional<MaterialRule>(rule); }, [] { return 0; });
    panel.show(); // its buttons act only when shown
    auto* list = panel.materialList();
    auto* add = Find<QPushButton>(&panel, "添加汇总");
    const QStringList specs = Specs();
    std::mt19937 random(5);
    Copy expected;
    std::vector<bool> ticks;
    int current = -1;
    for (int step = 0; step < 150; ++step) {
        const int n = list->topLevelItemCount();
        const unsigned move = random() % 8;
        if (move == 0 && n > 0) {
            const int i = static_cast<int>(random() % static_cast<unsigned>(n));
            QTreeWidgetItem* item = list->topLevelItem(i);
            item->setCheckState(0, item->checkState(0) == Qt::Checked ? Qt::Unchecked : Qt::Checked);
            ticks[static_cast<std::size_t>(i)] = !ticks[static_cast<std::size_t>(i)];
            continue;
        }
        if (move == 1 && n > 0) {
            current = static_cast<int>(random() % static_cast<unsigned>(n));
            list->setCurrentItem(list->topLevelItem(current));
            continue;
        }
        rule.spec = specs[static_cast<qsizetype>(random() % static_cast<unsigned>(specs.size()))];
        rule.sizeTexts = {QString::number(step)};
        rule.weight = QString::number(random() % 100);
        rule.factorTexts = {QStringLiteral("1")};
        if (move == 2) {
            rule.factorTexts = {QStringLiteral("0")}; // refused (its message answered), sorted all the same
        } else {
            expected.rows.push_back(
                {rule.spec, QString::number(step) + QStringLiteral("m"), rule.weight, QString()});
            ticks.push_back(false);
        }
        {
            MessageCatcher catcher;
            add->click();
        }
        if (expected.rows.size() > 1)
            SortListByColumn(expected, 0, true, true, static_cast<int>(SortKind::Text));

        std::vector<Line> shown;
        std::vector<bool> shownTicks;
        for (int i = 0; i < list->topLevelItemCount(); ++i) {
            const QTreeWidgetItem* item = list->topLevelItem(i);
            shown.push_back({item->text(0), item->text(1), item->text(2), item->text(3)});
            shownTicks.push_back(item->checkState(0) == Qt::Checked);
        }
        ASSERT_EQ(shown, expected.rows) << "step " << step;
        ASSERT_EQ(shownTicks, ticks) << "ticks stay with their positions, step " << step;
        if (current >= 0) {
            ASSERT_EQ(list->currentIndex().row(), current) << "so does the current line, step " << step;
        }
    }
}

// The list's rules done literally on a plain list view: append and sort the
// texts, tick and untick line by line, delete the ticked lines one by one from
// the last, as Qt then moves the current line and the selection.
class LiteralList : public SortableTable {
  public:
    LiteralList() {
        view.setColumnCount(4);
        view.resize(504, 290);
        view.setUniformRowHeights(true);
        view.show();
    }
    bool isReportView() const override { return true; }
    int rowCount() const override { return view.topLevelItemCount(); }
    int columnCount() const override { return 4; }
    std::string text(int r, int c) const override { return view.topLevelItem(r)->text(c).toStdString(); }
    void setText(int r, int c, const std::string& t) override {
        view.topLevelItem(r)->setText(c, QString::fromStdString(t));
    }

    void add(const std::optional<Line>& line) {
        if (line) {
            auto* item = new QTreeWidgetItem(QStringList(line->begin(), line->end()));
            item->setCheckState(0, Qt::Unchecked);
            view.addTopLevelItem(item);
        }
        if (rowCount() > 1)
            SortListByColumn(*this, 0, true, true, static_cast<int>(SortKind::Text));
    }
    void tickAll(bool ticked) {
        for (int i = 0; i < rowCount(); ++i)
            view.topLevelItem(i)->setCheckState(0, ticked ? Qt::Checked : Qt::Unchecked);
    }
    void deleteTicked() {
        for (int i = rowCount() - 1; i >= 0; --i)
            if (view.topLevelItem(i)->checkState(0) == Qt::Checked)
                delete view.takeTopLevelItem(i);
    }

    QTreeWidget view;
};

// Everything a view shows of its lines, and where its current line and selection stand.
struct Shown {
    std::vector<Line> lines;
    std::vector<bool> ticks;
    std::pair<int, int> current;
    int scroll = 0;
    std::set<std::pair<int, int>> selected;
    bool operator==(const Shown&) const = default;
};
Shown ShownBy(const QTreeWidget* view) {
    Shown shown;
    for (int i = 0; i < view->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* item = view->topLevelItem(i);
        shown.lines.push_back({item->text(0), item->text(1), item->text(2), item->text(3)});
        shown.ticks.push_back(item->checkState(0) == Qt::Checked);
    }
    const QModelIndex current = view->currentIndex();
    shown.current = {current.row(), current.isValid() ? current.column() : -1};
    QCoreApplication::processEvents();
    shown.scroll = view->verticalScrollBar()->value();
    for (const QModelIndex& index : view->selectionModel()->selectedIndexes())
        shown.selected.emplace(index.row(), index.column());
    return shown;
}
void PrintTo(const Shown& shown, std::ostream* out) {
    *out << "scroll " << shown.scroll << ", " << shown.lines.size() << " lines, current "
         << shown.current.first << ", " << shown.selected.size() << " cells selected, ticks";
    for (const bool tick : shown.ticks)
        *out << (tick ? " x" : " .");
}

// Adds, ticks, select all, deletes, the current line and the selection, and
// lines changed from outside the panel, against the literal rules.
TEST(MaterialList, EveryActionEndsAsTheLiteralRulesEndIt) {
    MaterialRule rule;
    rule.size = SizeForm::Length;
    ReportPanel panel([&rule] { return std::optional<MaterialRule>(rule); }, [] { return 0; });
    panel.show();
    QTreeWidget* list = panel.materialList();
    auto* add = Find<QPushButton>(&panel, "添加汇总");
    auto* selectAll = Find<QCheckBox>(&panel, "选择全部");
    auto* remove = Find<QPushButton>(&panel, "删除选中");
    const QStringList specs = Specs();
    LiteralList literal;
    literal.view.setItemDelegate(list->itemDelegate());
    literal.view.setHeaderLabels({U("型材规格"), U("计算尺寸"), U("材料重量(Kg)"), U("备注信息")});
    literal.view.setRootIsDecorated(false);
    literal.view.header()->setStretchLastSection(false);
    for (int c = 0; c < 4; ++c)
        literal.view.setColumnWidth(c, list->columnWidth(c));
    literal.view.resize(list->size());
    // No current line yet, set so: the list then takes none when a message gives it the focus back.
    list->setCurrentIndex(QModelIndex());
    literal.view.setCurrentIndex(QModelIndex());
    std::mt19937 random(23);
    const auto below = [&random](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    for (int step = 0; step < 1500; ++step) {
        const int n = list->topLevelItemCount();
        const int move = below(20);
        std::string what;
        bool passes = false;
        if (move < 3 && n > 0) {
            const int i = below(n);
            what = "tick " + std::to_string(i);
            for (QTreeWidget* view : {list, &literal.view}) {
                QTreeWidgetItem* item = view->topLevelItem(i);
                item->setCheckState(0, item->checkState(0) == Qt::Checked ? Qt::Unchecked : Qt::Checked);
            }
        } else if (move < 5 && n > 0) {
            const int i = below(n);
            what = "current " + std::to_string(i);
            list->setCurrentItem(list->topLevelItem(i), below(4));
            literal.view.setCurrentItem(literal.view.topLevelItem(i), list->currentIndex().column());
        } else if (move < 6) {
            what = "clear selection";
            list->clearSelection();
            literal.view.clearSelection();
        } else if (move < 7) {
            what = "select all";
            selectAll->click();
            literal.tickAll(selectAll->isChecked());
        } else if (move < 9) {
            what = "delete";
            // A current line that goes passes to another, and the view scrolls to show that one.
            const QTreeWidgetItem* current = literal.view.currentItem();
            passes = current && current->checkState(0) == Qt::Checked;
            remove->click();
            literal.deleteTicked();
        } else if (move < 10 && n > 0 && below(2)) {
            const int v = below(list->verticalScrollBar()->maximum() + 1);
            what = "scroll " + std::to_string(v);
            list->verticalScrollBar()->setValue(v);
            literal.view.verticalScrollBar()->setValue(v);
        } else if (move < 10 && n > 0) {
            // From outside: a line of another kind, or a new spec text.
            const int i = below(n + 1);
            const QString spec = specs[below(static_cast<int>(specs.size()))];
            if (below(2) == 0) {
                what = "outside line at " + std::to_string(i);
                for (QTreeWidget* view : {list, &literal.view}) {
                    auto* item =
                        new QTreeWidgetItem(QStringList{spec, QStringLiteral("1m"), QString(), QString()});
                    item->setCheckState(0, Qt::Unchecked);
                    view->insertTopLevelItem(i, item);
                }
            } else if (i < n) {
                what = "outside text of " + std::to_string(i);
                list->topLevelItem(i)->setText(0, spec);
                literal.view.topLevelItem(i)->setText(0, spec);
            }
        } else {
            rule.spec = specs[below(static_cast<int>(specs.size()))];
            rule.sizeTexts = {QString::number(step)};
            rule.weight = QString::number(below(100));
            const bool refused = move == 10;
            rule.factorTexts = {refused ? QStringLiteral("0") : QStringLiteral("1")};
            what = refused ? "refused add" : "add";
            {
                MessageCatcher catcher;
                add->click();
            }
            literal.add(refused ? std::nullopt
                                : std::optional<Line>({rule.spec, QString::number(step) + QStringLiteral("m"),
                                                       rule.weight, QString()}));
        }
        Shown shown = ShownBy(list);
        const Shown expected = ShownBy(&literal.view);
        if (passes) {
            literal.view.verticalScrollBar()->setValue(shown.scroll);
            shown.scroll = expected.scroll;
        }
        ASSERT_EQ(shown, expected) << "step " << step << ": " << what;
    }
}

} // namespace
} // namespace qv::test
