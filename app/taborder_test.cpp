// Tab through every page and mode as a user does: the inputs in reading
// order, never a read-only output, then the bottom row and round again.
#include "app/mainwindow_fixture.h"

#include "toolkit/pagestrip.h"
#include "toolkit/widgets.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QTabBar>
#include <QTabWidget>

#include <functional>
#include <vector>

namespace qv::test {
namespace {

using toolkit::U;

// A tab bar goes by the name of its tab control.
QString FocusName() {
    const QWidget* focus = QApplication::focusWidget();
    if (!focus)
        return QStringLiteral("(none)");
    if (qobject_cast<const QTabBar*>(focus) && focus->parentWidget())
        return focus->parentWidget()->objectName();
    return focus->objectName();
}

class TabOrderTest : public MainWindowTest {
  protected:
    // Focuses the first input and presses Tab once per name; returns what took the focus.
    std::vector<QString> tabFrom(const char* first, std::size_t presses) {
        QWidget* start = find<QWidget>(first);
        if (auto* tabs = qobject_cast<QTabWidget*>(start))
            start = tabs->tabBar();
        start->setFocus(Qt::OtherFocusReason);
        Settle();
        std::vector<QString> seen{FocusName()};
        for (std::size_t i = 0; i < presses; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            Settle();
            seen.push_back(FocusName());
        }
        return seen;
    }
    // Picks the first series that has sizes, which enables the size list.
    void pickGroup(const char* series, const char* sizes) {
        auto* list = find<QComboBox>(series);
        for (int i = 0; i < list->count() && !find<QWidget>(sizes)->isEnabled(); ++i)
            Pick(list, i);
    }
    void click(const char* name) { Click(find<QAbstractButton>(name)); }
    void innerTab(const char* name, int index) { SwitchTab(find<QTabWidget>(name), index); }
};

struct Case {
    const char* name;
    SectionFamily page;
    std::function<void()> setUp;
    std::vector<const char*> inputs;
};

TEST_F(TabOrderTest, TabRunsThroughThePageInputsInReadingOrderThenTheBottomRow) {
    using F = SectionFamily;
    const auto none = [] {};
    const std::vector<Case> cases = {
        {"H 98, start", F::HBeam, none, {"热轧夹H", "主框H98", "长度热H"}},
        {"H 98, a series picked",
         F::HBeam,
         [this] { pickGroup("主框H98", "次框H98"); },
         {"热轧夹H", "主框H98", "次框H98", "长度热H"}},
        {"H 05, a series picked",
         F::HBeam,
         [this] {
             innerTab("热轧夹H", 1);
             pickGroup("主框H05", "次框H05");
         },
         {"热轧夹H", "主框H05", "次框H05", "长度热H"}},
        {"H user-defined, symmetric",
         F::HBeam,
         [this] { innerTab("热轧夹H", 2); },
         {"热轧夹H", "对称框H", "定义高H", "定义宽H", "定义腹板H", "定义翼缘H", "定义圆角H", "定义长度H"}},
        {"H user-defined, unequal",
         F::HBeam,
         [this] {
             innerTab("热轧夹H", 2);
             click("不对称框H");
         },
         {"热轧夹H", "不对称框H", "定义高H", "定义宽H", "定义宽1H", "定义腹板H", "定义翼缘H", "定义翼缘1H",
          "定义圆角H", "定义长度H"}},
        {"I-beam, normal", F::IBeam, none, {"普工", "普工表", "计算长度I"}},
        {"I-beam, light", F::IBeam, [this] { click("轻工"); }, {"轻工", "轻工表", "计算长度I"}},
        {"channel, normal", F::Channel, none, {"普槽", "普槽表", "计算长度C"}},
        {"channel, light", F::Channel, [this] { click("轻槽"); }, {"轻槽", "轻槽表", "计算长度C"}},
        {"angle, equal", F::Angle, none, {"等角框", "等角表", "计算长度L"}},
        {"angle, unequal", F::Angle, [this] { click("不等角框"); }, {"不等角框", "不等角表", "计算长度L"}},
        {"T 98, a series picked",
         F::Tee,
         [this] { pickGroup("主框T98", "次框T98"); },
         {"热轧夹T", "主框T98", "次框T98", "长度T"}},
        {"T 05", F::Tee, [this] { innerTab("热轧夹T", 1); }, {"热轧夹T", "主框T05", "长度T"}},
        {"T user-defined",
         F::Tee,
         [this] { innerTab("热轧夹T", 2); },
         {"热轧夹T", "热轧高度T", "热轧宽度T", "热轧腹板T", "热轧翼缘T", "热轧圆角T", "长度T"}},
        {"T 98 after the user-defined page",
         F::Tee,
         [this] {
             innerTab("热轧夹T", 2);
             innerTab("热轧夹T", 0);
             pickGroup("主框T98", "次框T98");
         },
         {"热轧夹T", "主框T98", "次框T98", "长度T"}},
        {"box", F::Box, none, {"高度X", "宽度X", "腹板X", "翼缘X", "长度X"}},
        {"cross, symmetric", F::Cross, none, {"对称十字型", "高度S", "宽度S", "腹板S", "翼缘S", "长度S"}},
        {"cross, unequal",
         F::Cross,
         [this] { click("不对称十字型"); },
         {"不对称十字型", "高度S", "宽度S", "高度S1", "宽度S1", "腹板S", "翼缘S", "腹板S1", "翼缘S1",
          "长度S"}},
        {"C section", F::CSection, none, {"高度CC", "宽度CC", "折角CC", "壁厚CC", "长度CC"}},
        {"Z section", F::ZSection, none, {"高度Z", "宽度Z", "折角Z", "壁厚Z", "长度Z"}},
        {"round tube", F::Tube, none, {"圆管D", "圆管T", "圆管长度"}},
        {"round bar", F::Bar, none, {"圆钢D", "圆钢长度"}},
        {"plate, length x width", F::Plate, none, {"普板厚", "普板长宽模式", "普板长", "普板宽"}},
        {"plate, area", F::Plate, [this] { click("普板面积模式"); }, {"普板厚", "普板面积模式", "普板面积"}},
        {"rectangular tube", F::RectTube, none, {"矩形高", "矩形宽", "矩形厚", "矩形长度"}},
        {"sphere, solid", F::Sphere, none, {"实心球", "球直径"}},
        {"sphere, hollow with a diameter",
         F::Sphere,
         [this] {
             click("空心球");
             TypeText(window, "球直径", QStringLiteral("100"));
         },
         {"空心球", "球直径", "空心球厚"}},
        {"chequered, length x width",
         F::Chequered,
         none,
         {"花纹钢板夹", "圆豆板表", "花纹长宽模式", "花纹长", "花纹宽"}},
        {"chequered, area",
         F::Chequered,
         [this] { click("花纹面积模式"); },
         {"花纹钢板夹", "圆豆板表", "花纹面积模式", "花纹面积"}},
        // The pattern switch sets the mode from the program, after the area radio had the focus.
        {"chequered, diamond after the area mode",
         F::Chequered,
         [this] {
             click("花纹面积模式");
             innerTab("花纹钢板夹", 2);
         },
         {"花纹钢板夹", "菱形板表", "花纹长宽模式", "花纹长", "花纹宽"}},
        {"rail", F::Rail, none, {"轨道表", "轨道长度"}},
    };
    auto* strip = find<toolkit::PageStrip>("主选择夹");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SwitchTab(strip, static_cast<int>(c.page));
        c.setUp();
        std::vector<QString> expected;
        for (const char* name : c.inputs)
            expected.push_back(U(name));
        // Outside the page: the bottom row, the material only where it is shown; then round again.
        expected.push_back(U("置顶"));
        if (window->page(c.page)->usesDensity())
            expected.push_back(U("密度框"));
        expected.push_back(U("退出"));
        expected.push_back(U(c.inputs.front()));
        EXPECT_EQ(tabFrom(c.inputs.front(), expected.size() - 1), expected);

        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        Settle();
        EXPECT_EQ(FocusName(), U("退出")) << "Shift+Tab goes back round";
        SwitchTab(strip, static_cast<int>(SectionFamily::HBeam));
    }
}

TEST_F(TabOrderTest, AnOutputTakesTheFocusByClickAndTabGoesOnToTheNextInput) {
    SwitchTab(find<toolkit::PageStrip>("主选择夹"), static_cast<int>(SectionFamily::Box));
    auto* area = find<QLineEdit>("截面积X");
    ClickInto(area);
    EXPECT_EQ(QApplication::focusWidget(), area);
    QTest::keyClick(area, Qt::Key_Tab);
    Settle();
    EXPECT_EQ(FocusName(), U("长度X"));
}

TEST_F(TabOrderTest, UnfoldedTheReportPanelFollowsTheBottomRow) {
    QTest::mousePress(find<QWidget>("折叠开关"), Qt::LeftButton);
    Settle();
    ASSERT_EQ(window->width(), UnfoldedWindowWidth);
    find<QWidget>("退出")->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    Settle();
    QWidget* reportList = find<QWidget>("报表框");
    EXPECT_EQ(QApplication::focusWidget(), reportList);
}

} // namespace
} // namespace qv::test
