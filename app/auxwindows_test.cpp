#include "app/auxwindows.h"
#include "app/mainwindow_fixture.h"
#include "app/tubetable_data.h"
#include "app/tubetables.h"
#include "toolkit/pagestrip.h"
#include "toolkit/widgets.h"

#include <QAction>
#include <QComboBox>
#include <QFont>
#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTreeWidget>

namespace qv::test {
namespace {

using toolkit::U;

std::vector<QWidget*> TopLevels(const char* objectName) {
    std::vector<QWidget*> found;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->objectName() == QLatin1String(objectName))
            found.push_back(widget);
    return found;
}

class AuxWindowTest : public MainWindowTest {
  protected:
    void TearDown() override {
        for (const char* name : {"HelpWindow", "AboutWindow", "RoundTubeTableWindow", "RectTubeTableWindow"})
            for (QWidget* open : TopLevels(name))
                delete open;
        FlushDeletes();
        MainWindowTest::TearDown();
    }

    void choose(const char* menuItem) {
        auto* action = window->findChild<QAction*>(U(menuItem));
        ASSERT_NE(action, nullptr) << menuItem;
        action->trigger();
        Settle();
    }
    // Double-clicks a tube drawing on its own page, as the user does.
    TubeTableWindow* openTable(SectionFamily family, const char* drawing) {
        SwitchTab(find<toolkit::PageStrip>("主选择夹"), static_cast<int>(family));
        auto* picture = find<toolkit::Picture>(drawing);
        if (!picture)
            return nullptr;
        QTest::mouseDClick(picture, Qt::LeftButton, {}, picture->rect().center());
        Settle();
        return OpenedTubeTable();
    }
    void leaveByReturn(QWidget* table) {
        Click(Find<QPushButton>(table, "退出"));
        FlushDeletes();
    }
    void leaveByCloseBox(QWidget* table) {
        table->close();
        FlushDeletes();
    }
    void exitProgram() {
        Click(find<QPushButton>("退出"));
        FlushDeletes();
        window = nullptr;
    }
    void minimiseToTray() {
        window->showMinimized();
        Settle();
        ASSERT_FALSE(window->isVisible());
    }
};

// Frames with a title bar of 30 and borders of 1: the main window folded, its
// full width, Help and About.
constexpr int FullWidth = 1042;
const QSize HelpFrame(402, 411);
const QSize AboutFrame(302, 281);

TEST(BesidePosition, BesideTheFullMainWindowWhereTheScreenHasRoomAndNeverOverATakenWindow) {
    struct Case {
        const char* name;
        QRect screen;
        QRect anchor;
        QSize frame;
        QList<QRect> taken;
        QPoint expected;
    };
    const QRect wide(0, 0, 1920, 1040);
    const QRect mid(0, 0, 1600, 1000);
    const QRect small(0, 0, 1366, 728);
    const QRect panelLeft(64, 0, 1856, 1040);
    // The main window's frame, folded or unfolded, where each screen puts it.
    const QRect main1920(440, 20, 527, 411);
    const QRect main1600(279, 20, 527, 411);
    const QRect unfolded1600(279, 20, 1042, 411);
    const QRect main1366(163, 20, 527, 411);
    const QRect unfolded1366(100, 20, 1042, 411);
    const QRect main360(360, 20, 527, 411);
    // Help where it opened.
    const QRect help1920(1482, 20, 402, 411);
    const QRect help1600(279, 431, 402, 411);
    const QRect help1366(690, 20, 402, 411);
    const QRect help360(1402, 20, 402, 411);
    // clang-format off
    const Case cases[] = {
        {"right of the unfolded room",       wide,      main1920,     HelpFrame,  {},         {1482, 20}},
        {"then left, not over Help",         wide,      main1920,     AboutFrame, {help1920}, {138, 20}},
        {"no room beside: below",            mid,       main1600,     HelpFrame,  {},         {279, 431}},
        {"below taken: right of Help",       mid,       main1600,     AboutFrame, {help1600}, {681, 431}},
        {"unfolded, same places",            mid,       unfolded1600, HelpFrame,  {},         {279, 431}},
        {"no full room: right of the folded", small,    main1366,     HelpFrame,  {},         {690, 20}},
        {"then below the folded",            small,     main1366,     AboutFrame, {help1366}, {163, 431}},
        {"no room: the roomier side",        small,     unfolded1366, HelpFrame,  {},         {964, 20}},
        {"left is under a panel: below",     panelLeft, main360,      AboutFrame, {help360},  {360, 431}},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QPoint place = BesidePosition(c.anchor, FullWidth, c.frame, c.screen, c.taken);
        EXPECT_EQ(place, c.expected);
    }
}

// The tests run on a 1600 x 1000 screen, as an unfolded window leaves room below it only.
TEST_F(AuxWindowTest, HelpAndAboutOpenBesideTheMainWindowNotOverItsReportPanelNorEachOther) {
    const QRect area = window->screen()->availableGeometry();
    if (area.width() < 1600 || area.height() < 1000)
        GTEST_SKIP() << "needs the 1600 x 1000 test screen";
    unfold(); // the report panel shows
    ASSERT_EQ(window->width(), UnfoldedWindowWidth);
    choose("帮助内容");
    choose("关于本手册");
    const QRect main = window->frameGeometry();
    const QRect help = HelpWindow::Instance()->frameGeometry();
    const QRect about = AboutWindow::Instance()->frameGeometry();
    for (const QRect& aux : {help, about}) {
        EXPECT_TRUE(area.contains(aux));
        EXPECT_FALSE(aux.intersects(main)) << "over the main window or its report panel";
    }
    EXPECT_FALSE(help.intersects(about));
    EXPECT_EQ(help.top(), main.bottom() + 1) << "right below the main window";
    EXPECT_EQ(help.left(), main.left());
    EXPECT_EQ(about.left(), help.right() + 1) << "beside Help";
}

TEST_F(AuxWindowTest, HelpAndAboutOpenOnceNotModalOnScreenAndTheirOkDestroysThem) {
    struct Case {
        const char* menuItem;
        const char* name;
        const char* caption;
        QSize size;
    };
    for (const Case& c : {Case{"帮助内容", "HelpWindow", "手册使用帮助及快捷径", QSize(400, 380)},
                          Case{"关于本手册", "AboutWindow", "关于手册", QSize(300, 250)}}) {
        SCOPED_TRACE(c.name);
        for (int i = 0; i < 3; ++i)
            choose(c.menuItem);
        ASSERT_EQ(TopLevels(c.name).size(), 1u) << "choosing the menu again opens no second window";
        QWidget* aux = TopLevels(c.name).front();
        EXPECT_TRUE(aux->isVisible());
        EXPECT_EQ(aux->windowTitle(), U(c.caption));
        EXPECT_EQ(aux->size(), c.size);
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        EXPECT_TRUE(window->isVisible());
        EXPECT_TRUE(window->screen()->availableGeometry().contains(aux->frameGeometry()));

        // The main window stays usable beside it.
        TypeText(window, "长度热H", QStringLiteral("7"));
        EXPECT_EQ(text("长度热H"), QStringLiteral("7"));

        QPointer<QWidget> guard(aux);
        Click(Find<QPushButton>(aux, "确定"));
        FlushDeletes();
        EXPECT_TRUE(guard.isNull());
        choose(c.menuItem);
        EXPECT_EQ(TopLevels(c.name).size(), 1u) << "it opens again after 确定";
    }
    EXPECT_EQ(programEnds, 0);
}

TEST_F(AuxWindowTest, HelpShowsItsTitleAndTextLineByLine) {
    choose("帮助内容");
    QWidget* help = HelpWindow::Instance();
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(Find<QLabel>(help, "标题")->text(), U("用户帮助信息"));
    EXPECT_EQ(Find<QPushButton>(help, "确定")->text(), U("确定"));
    const std::vector<const char*> expected = {
        "一.手册用途：",
        "   1.钢结构详图的截面信息查询。",
        "   2.钢结构预算人员的材料预算统计。",
        "二.功能改进：",
        "手册比旧版本功能上有了新的升级：",
        "   1.针对市场实际情况，热轧H型钢修改为“98版”及“05”版两个",
        "   版本，并修正了部分数据错误。",
        "   2.T型钢不再是只能靠数据输入，增加热轧T型钢的直接查询，也",
        "   根据市场情况分为“98版”及“05版”两个版本。",
        "   3.新增了“箱型截面”及“十字形截面”两种新截面供用户查询。",
        "   4.修正旧版本中部分角钢、槽钢的错误参数。",
        "   5.增加了材料汇总功能，并可直接将汇总报表保存为Excle表格。",
        "三.快捷径：",
        "   1.移动光标到下一个输入框，请按“Tab”键。",
        "   2.本手册中所有“计算长度”输入框及钢板、花纹钢板的长度、",
        "宽度、面积输入框中，均可输入计算式，例：1234+12345。",
        "   3.关于计算式的输入方法介绍：",
        "     (1).正切(t)，正弦(s)，余弦(c)；",
        "     (2).加(+)，减(-)，乘(*)，除(/)，求次方跟开方(^)；",
        "     (3).取余(mod或%)，取整(\\)。",
        "     (4).例：3的平方:3^2，27开立方:27^(1/3)；27除以6取整:27\\6；27除以6取余:27mod6；30的正弦:s30。",
    };
    const QStringList lines = Find<QLabel>(help, "帮助文本")->text().split(QLatin1Char('\n'));
    ASSERT_EQ(lines.size(), static_cast<qsizetype>(expected.size()));
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(lines[static_cast<qsizetype>(i)], U(expected[i])) << "line " << i + 1;
}

TEST_F(AuxWindowTest, AboutShowsItsVersionAtTheTopRight) {
    choose("关于本手册");
    QWidget* about = AboutWindow::Instance();
    ASSERT_NE(about, nullptr);
    auto* version = Find<QLabel>(about, "版本");
    EXPECT_EQ(version->text(), U("版本：3.0正式版"));
    EXPECT_GT(version->geometry().left(), about->width() / 3);
    EXPECT_LT(version->geometry().bottom(), about->height() / 5);
    EXPECT_TRUE(version->alignment().testFlag(Qt::AlignRight));
    EXPECT_FALSE(Find<QLabel>(about, "关于文本")->text().isEmpty());
}

// Ink of text in a row or column of an image: pixels much darker than the ground.
bool InkIn(const QImage& image, const QRect& band) {
    for (int y = band.top(); y <= band.bottom(); ++y)
        for (int x = band.left(); x <= band.right(); ++x)
            if (qGray(image.pixel(x, y)) < 160)
                return true;
    return false;
}

// The running texts scroll line by line: at every step the first and last
// lines shown are whole, and no text reaches under the scroll bar.
TEST_F(AuxWindowTest, HelpAndAboutShowWholeLinesClearOfTheScrollBar) {
    const struct {
        const char* menu;
        const char* name; // of the window
        const char* text;
    } windows[] = {{"帮助内容", "HelpWindow", "帮助文本"}, {"关于本手册", "AboutWindow", "关于文本"}};
    for (const auto& [menu, name, text] : windows) {
        SCOPED_TRACE(menu);
        choose(menu);
        const std::vector<QWidget*> shown = TopLevels(name);
        ASSERT_FALSE(shown.empty());
        auto* label = Find<QLabel>(shown.front(), text);
        auto* scroll = qobject_cast<QScrollArea*>(label->parentWidget()->parentWidget());
        ASSERT_NE(scroll, nullptr);
        QScrollBar* bar = scroll->verticalScrollBar();
        for (int value = bar->minimum();; value = std::min(bar->maximum(), value + bar->singleStep())) {
            SCOPED_TRACE("scrolled to " + std::to_string(value));
            bar->setValue(value);
            Settle();
            const QImage view = scroll->viewport()->grab().toImage();
            EXPECT_FALSE(InkIn(view, QRect(0, 0, view.width(), 1))) << "a line cut at the top";
            EXPECT_FALSE(InkIn(view, QRect(0, view.height() - 1, view.width(), 1)))
                << "a line cut at the bottom";
            EXPECT_FALSE(InkIn(view, QRect(view.width() - 3, 0, 3, view.height())))
                << "text at the scroll bar";
            if (value == bar->maximum())
                break;
        }
    }
}

TEST_F(AuxWindowTest, ClosingHelpWhileTheMainWindowSitsInTheTrayKeepsTheProgram) {
    choose("帮助内容");
    QWidget* help = HelpWindow::Instance();
    minimiseToTray();
    EXPECT_TRUE(help->isVisible()) << "usable while the main window is hidden";
    Click(Find<QPushButton>(help, "确定"));
    FlushDeletes();
    EXPECT_EQ(programEnds, 0);
    EXPECT_EQ(toolkit::WindowLifetime::OpenCount(), 1);

    window->onRestoreRequested();
    Settle();
    exitProgram();
    EXPECT_EQ(programEnds, 1);
}

TEST_F(AuxWindowTest, HelpOpenAtExitStaysAndTheProgramEndsWhenItCloses) {
    choose("帮助内容");
    QPointer<QWidget> help = HelpWindow::Instance();
    exitProgram();
    EXPECT_EQ(programEnds, 0);
    ASSERT_FALSE(help.isNull());
    EXPECT_TRUE(help->isVisible());
    help->close();
    FlushDeletes();
    EXPECT_EQ(programEnds, 1);
}

TEST_F(AuxWindowTest, RoundTubeTablePagesForwardAndBack) {
    TubeTableWindow* table = openTable(SectionFamily::Tube, "圆管");
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->objectName(), U("RoundTubeTableWindow"));
    EXPECT_EQ(table->windowTitle(), U("圆钢管通用规格表"));
    EXPECT_EQ(table->size(), QSize(457, 520));
    EXPECT_EQ(Find<QLabel>(table, "长度说明")->text(), U("通常长度：热轧管3-12.5m；\n"
                                                         "          焊接管：30mm≤D≤70mm时为3-10m；\n"
                                                         "                  D>70mm时为4-10m。"));
    EXPECT_EQ(Find<QPushButton>(table, "退出")->text(), U("返回(&E)"));
    auto* previous = Find<QPushButton>(table, "上一页");
    auto* next = Find<QPushButton>(table, "下一页");
    EXPECT_EQ(previous->text(), U("上一页"));
    EXPECT_EQ(next->text(), U("下一页"));

    const char* const pages[] = {"第一页", "第二页", "第三页"};
    auto shownPage = [&] {
        int shown = -1;
        for (int i = 0; i < 3; ++i) {
            QWidget* page = Find<QWidget>(table, pages[i]);
            EXPECT_EQ(page->geometry(), QRect(0, 0, table->width(), 450));
            if (page->isVisible()) {
                EXPECT_EQ(shown, -1) << "two pages shown";
                shown = i;
            }
        }
        return shown;
    };
    struct Step {
        const char* press; // nullptr: as opened
        int page;
        bool previousEnabled;
        bool nextEnabled;
    };
    const Step steps[] = {
        {nullptr, 0, false, true}, {"下一页", 1, true, true},  {"下一页", 2, true, false},
        {"上一页", 1, true, true}, {"上一页", 0, false, true}, {"下一页", 1, true, true},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.press ? step.press : "opened");
        if (step.press)
            Click(Find<QPushButton>(table, step.press));
        EXPECT_EQ(shownPage(), step.page);
        EXPECT_EQ(previous->isEnabled(), step.previousEnabled);
        EXPECT_EQ(next->isEnabled(), step.nextEnabled);
    }

    // Drawn from the table: page two starts where page one ends.
    auto* one = Find<SizeTablePicture>(table, "第一页");
    auto* two = Find<SizeTablePicture>(table, "第二页");
    EXPECT_EQ(one->sheet().title, U("圆钢管通用规格表（一）"));
    EXPECT_EQ(two->sheet().blocks.at(0).rows.at(0).at(0), U("83"));
}

TEST_F(AuxWindowTest, RectTubeTableShowsItsOnePicture) {
    TubeTableWindow* table = openTable(SectionFamily::RectTube, "矩形管");
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->objectName(), U("RectTubeTableWindow"));
    EXPECT_EQ(table->windowTitle(), U("矩形管通用规格表"));
    EXPECT_EQ(table->size(), QSize(457, 486));
    auto* picture = Find<SizeTablePicture>(table, "规格表");
    EXPECT_EQ(picture->geometry(), QRect(0, 0, table->width(), 446));
    // Every size of both tables, square and unequal ones each under a caption.
    std::size_t sizes = 0;
    std::vector<QString> captions;
    for (const SizeSheet::Block& block : picture->sheet().blocks)
        for (const std::vector<QString>& row : block.rows) {
            if (row.size() == 1)
                captions.push_back(row.front());
            else
                ++sizes;
        }
    EXPECT_EQ(sizes, SquareTubeSizes().size() + RectTubeSizes().size());
    EXPECT_EQ(captions.size(), 2u);
    EXPECT_EQ(Find<QPushButton>(table, "退出")->text(), U("返回(&E)"));
}

// Whole tables on fixed pictures at 100 %: every text at 10 px or more, its
// ink 3 px clear of every rule, and no frame round an empty row.
TEST(SizeSheet, EveryTextOfTheTablePicturesIsLegibleAndClearOfTheRules) {
    const std::pair<const char*, SizeSheet> sheets[] = {{"round 1", RoundTubeSheet(0)},
                                                        {"round 2", RoundTubeSheet(1)},
                                                        {"round 3", RoundTubeSheet(2)},
                                                        {"rectangular", RectTubeSheet()}};
    for (const auto& [name, sheet] : sheets) {
        SCOPED_TRACE(name);
        EXPECT_GE(SmallestTextPixels(sheet), 10);
        const TextClearance nearest = LeastRuleClearance(sheet);
        EXPECT_GE(nearest.pixels, 3 - 1e-9) << nearest.text.toStdString();
        EXPECT_LT(FrameReachBelowText(sheet), 0.5);
    }
}

// The length note lines up by the text it continues, not by the width of blanks.
TEST(LineIndents, BlanksCountTheCellsOfTheLineAbove) {
    QFont font(QStringLiteral("Noto Sans CJK SC"));
    font.setPixelSize(12);
    const QFontMetricsF metrics(font);
    const QStringList note = U("通常长度：热轧管3-12.5m；\n"
                               "          焊接管：30mm≤D≤70mm时为3-10m；\n"
                               "                  D>70mm时为4-10m。")
                                 .split(u'\n');
    const std::vector<qreal> indents = LineIndents(note, metrics);
    ASSERT_EQ(indents.size(), 3u);
    EXPECT_EQ(indents[0], 0);
    EXPECT_DOUBLE_EQ(indents[1], metrics.horizontalAdvance(U("通常长度："))); // 焊接管 under 热轧管
    EXPECT_DOUBLE_EQ(indents[2], indents[1] + metrics.horizontalAdvance(U("焊接管：")));

    // Blanks on a first line, or beyond the text above, stay blanks.
    const std::vector<qreal> plain =
        LineIndents({QStringLiteral("  ab"), QStringLiteral("      c")}, metrics);
    const qreal blank = metrics.horizontalAdvance(u' ');
    EXPECT_NEAR(plain[0], 2 * blank, 0.01);
    EXPECT_NEAR(plain[1], plain[0] + metrics.horizontalAdvance(QStringLiteral("ab")) + 2 * blank, 0.01);
}

// Opening a table used to destroy the main window and everything typed into it.
TEST_F(AuxWindowTest, AVisitToATableKeepsTheMainWindowWithItsValuesListAndWidth) {
    struct Case {
        const char* name;
        SectionFamily family;
        const char* drawing;
        bool byCloseBox;
    };
    const Case cases[] = {
        {"round, 返回", SectionFamily::Tube, "圆管", false},
        {"round, close box", SectionFamily::Tube, "圆管", true},
        {"rect, 返回", SectionFamily::RectTube, "矩形管", false},
        {"rect, close box", SectionFamily::RectTube, "矩形管", true},
    };
    // A line in the material list, the panel unfolded, dimensions typed.
    unfold();
    ASSERT_EQ(window->width(), UnfoldedWindowWidth);
    auto* series = find<QComboBox>("主框H98");
    Pick(series, series->findText(U("HW 100*100")));
    TypeText(window, "长度热H", QStringLiteral("6"));
    add();
    auto* list = find<QTreeWidget>("报表框");
    ASSERT_EQ(list->topLevelItemCount(), 1);
    SwitchTab(find<toolkit::PageStrip>("主选择夹"), static_cast<int>(SectionFamily::Tube));
    TypeText(window, "圆管D", QStringLiteral("100"));
    TypeText(window, "圆管T", QStringLiteral("5"));

    QPointer<MainWindow> same(window);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TubeTableWindow* table = openTable(c.family, c.drawing);
        ASSERT_NE(table, nullptr);
        EXPECT_TRUE(table->isVisible());
        ASSERT_FALSE(same.isNull()) << "the main window is kept";
        EXPECT_FALSE(window->isVisible()) << "it hides while the table is open";
        EXPECT_EQ(programEnds, 0);

        if (c.byCloseBox)
            leaveByCloseBox(table);
        else
            leaveByReturn(table);
        EXPECT_EQ(OpenedTubeTable(), nullptr);
        ASSERT_FALSE(same.isNull());
        EXPECT_EQ(MainWindow::Instance(), window);
        EXPECT_TRUE(window->isVisible());
        EXPECT_FALSE(window->isMinimized());
        EXPECT_EQ(window->width(), UnfoldedWindowWidth);
        EXPECT_EQ(find<toolkit::PageStrip>("主选择夹")->currentIndex(), static_cast<int>(c.family));
        ASSERT_EQ(list->topLevelItemCount(), 1);
        EXPECT_EQ(list->topLevelItem(0)->text(0), U("HW 100*100(98版)"));
        EXPECT_EQ(text("圆管D"), QStringLiteral("100"));
        EXPECT_EQ(text("圆管T"), QStringLiteral("5"));
        EXPECT_EQ(text("型材规格Y"), U("PIP100*5"));
        EXPECT_EQ(programEnds, 0);
    }
}

// The table stands in for the main window: the tray gives the table back,
// never the main window beside it.
TEST_F(AuxWindowTest, WhileATableIsOpenTheTrayShowsTheTable) {
    struct Case {
        const char* name;
        SectionFamily family;
        const char* drawing;
        bool minimised; // the table, before the tray is used
        bool byMenu;    // 还原手册 in place of the click
    };
    const Case cases[] = {
        {"round, shown, click", SectionFamily::Tube, "圆管", false, false},
        {"round, minimised, click", SectionFamily::Tube, "圆管", true, false},
        {"rect, minimised, 还原手册", SectionFamily::RectTube, "矩形管", true, true},
        {"rect, shown, 还原手册", SectionFamily::RectTube, "矩形管", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TubeTableWindow* table = openTable(c.family, c.drawing);
        ASSERT_NE(table, nullptr);
        if (c.minimised) {
            table->showMinimized();
            QTest::qWait(SettleMs);
        }
        for (int click = 0; click < 2; ++click) {
            if (c.byMenu)
                window->trayMenu()->actions().value(0)->trigger();
            else
                clickTray();
            QTest::qWait(SettleMs);
            EXPECT_TRUE(table->isVisible());
            EXPECT_FALSE(table->isMinimized());
            EXPECT_EQ(QApplication::activeWindow(), table);
            EXPECT_TRUE(window->isHidden()) << "the main window came back beside its table";
        }
        leaveByReturn(table);
        EXPECT_TRUE(window->isVisible());
        EXPECT_FALSE(window->isMinimized());
        clickTray();
        QTest::qWait(SettleMs);
        EXPECT_TRUE(window->isHidden()) << "the tray acts on the main window again";
        clickTray();
        QTest::qWait(SettleMs);
        ASSERT_TRUE(window->isVisible());
    }
    EXPECT_EQ(programEnds, 0);
}

TEST_F(AuxWindowTest, OneTableWindowAtATime) {
    TubeTableWindow* round = openTable(SectionFamily::Tube, "圆管");
    ASSERT_NE(round, nullptr);
    EXPECT_EQ(OpenTubeTable(TubeTable::Round, window), round) << "the same table is raised";
    EXPECT_FALSE(window->isVisible());

    TubeTableWindow* rect = OpenTubeTable(TubeTable::Rect, window);
    FlushDeletes();
    ASSERT_NE(rect, nullptr);
    EXPECT_EQ(rect->kind(), TubeTable::Rect);
    EXPECT_TRUE(TopLevels("RoundTubeTableWindow").empty()) << "the other table gives way";
    EXPECT_EQ(TopLevels("RectTubeTableWindow").size(), 1u);
    EXPECT_FALSE(window->isVisible()) << "the table that gave way did not bring the main window back";

    leaveByReturn(rect);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(programEnds, 0);
}

TEST_F(AuxWindowTest, TheProgramEndsWithItsLastWindowAroundATableVisit) {
    TubeTableWindow* table = openTable(SectionFamily::Tube, "圆管");
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(toolkit::WindowLifetime::OpenCount(), 2);
    leaveByReturn(table);
    EXPECT_EQ(toolkit::WindowLifetime::OpenCount(), 1);
    EXPECT_EQ(programEnds, 0);
    exitProgram();
    EXPECT_EQ(programEnds, 1);
    EXPECT_EQ(toolkit::WindowLifetime::OpenCount(), 0);
}

TEST_F(AuxWindowTest, AMainWindowExitedWhileATableIsOpenStaysGone) {
    QPointer<TubeTableWindow> table = openTable(SectionFamily::RectTube, "矩形管");
    ASSERT_FALSE(table.isNull());
    window->trayMenu()->actions().value(1)->trigger(); // 退出程序
    FlushDeletes();
    window = nullptr;
    EXPECT_EQ(MainWindow::Instance(), nullptr);
    EXPECT_EQ(programEnds, 0) << "the table is still open";
    ASSERT_FALSE(table.isNull());
    leaveByReturn(table);
    EXPECT_EQ(MainWindow::Instance(), nullptr) << "leaving the table does not undo the exit";
    EXPECT_EQ(programEnds, 1);
}

} // namespace
} // namespace qv::test
