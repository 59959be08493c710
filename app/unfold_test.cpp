// Unfolding keeps the report panel on the screen. Runs on the 1600 x 1000
// test screen, where an unfolded window fits beside a folded one near the left.
#include "app/mainwindow_fixture.h"

#include <QScreen>

namespace qv::test {
namespace {

TEST(UnfoldedFrameLeft, GrowsRightWhereItFitsElseMovesLeftJustEnoughButNotPastTheLeftEdge) {
    struct Case {
        const char* name;
        int frameLeft;
        QRect area;
        int expected;
    };
    const QRect wide(0, 0, 1600, 1000);
    const QRect panelLeft(64, 0, 1536, 1000);
    const QRect narrow(0, 0, 1024, 768);
    // clang-format off
    const Case cases[] = {
        {"fits: stays",                     279,  wide,      279},
        {"fits exactly",                    558,  wide,      558},
        {"one pixel over: one left",        559,  wide,      558},
        {"far right: just enough",          1400, wide,      558},
        {"panel on the left: still fits",   100,  panelLeft, 100},
        {"panel on the left: just enough",  900,  panelLeft, 558},
        {"wider than the area: its left",   300,  narrow,    0},
        {"wider, panel: the panel's edge",  900,  QRect(64, 0, 960, 768), 64},
        {"already left of the area: stays", -50,  narrow,    -50},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(UnfoldedFrameLeft(c.frameLeft, 1042, c.area), c.expected);
    }
}

class UnfoldTest : public MainWindowTest {
  protected:
    void pressFoldSwitch() {
        QTest::mousePress(find<QWidget>("折叠开关"), Qt::LeftButton);
        QTest::qWait(50);
    }
};

TEST_F(UnfoldTest, TheUnfoldedWindowStaysOnTheScreenWhereverItWasMoved) {
    const QRect area = window->screen()->availableGeometry();
    const int frameExtra = window->frameGeometry().width() - window->width();
    const int unfoldedFrame = UnfoldedWindowWidth + frameExtra;
    struct Case {
        const char* name;
        int left;
        int expected;
    };
    const Case cases[] = {
        {"where it starts", window->x(), window->x()},
        {"near the left edge", area.left(), area.left()},
        {"as far right as fits", area.right() + 1 - unfoldedFrame, area.right() + 1 - unfoldedFrame},
        {"towards the right", area.right() - 700, area.right() + 1 - unfoldedFrame},
        {"at the right edge", area.right() + 1 - window->frameGeometry().width(),
         area.right() + 1 - unfoldedFrame},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        window->move(c.left, 80);
        QTest::qWait(50);
        ASSERT_EQ(window->x(), c.left);

        pressFoldSwitch();
        ASSERT_EQ(window->width(), UnfoldedWindowWidth);
        EXPECT_EQ(window->x(), c.expected);
        EXPECT_LE(window->frameGeometry().right(), area.right())
            << "the report panel's buttons are off screen";
        EXPECT_EQ(window->y(), 80);

        pressFoldSwitch();
        EXPECT_EQ(window->width(), FoldedWindowWidth);
        EXPECT_EQ(window->x(), c.expected) << "folding keeps the left edge";
    }
}

} // namespace
} // namespace qv::test
