#include "sections/builtup/computedpage_testing.h"

#include <QLabel>
#include <QSignalSpy>

namespace qv::test {
namespace {

class TubePageTest : public ComputedPageTest {
  protected:
    void SetUp() override {
        ComputedPageTest::SetUp();
        open(SectionFamily::Tube);
    }
    std::vector<QString> results() const {
        return texts({"型材规格Y", "圆管截面积", "圆管面积", "圆管单重", "圆管重量"});
    }
};

TEST_F(TubePageTest, AreaIsTheDifferenceOfTwoFloatDiscsHeldAsADouble) {
    EXPECT_EQ(window->focusWidget(), box("圆管D"));
    EXPECT_TRUE(find<QWidget>("密度框")->isVisible());
    type({{"圆管D", "100"}, {"圆管T", "5"}});
    // 7853.9814453125 less 6361.72509765625
    EXPECT_EQ(results(), expected({"PIP100*5", "1492.25634765625", "14.92", "11.71", "0"}));
    typeAndEnter("圆管长度", "6");
    EXPECT_EQ(text("圆管重量"), U("70.285"));

    type({{"圆管T", "30"}}); // a difference no float can hold
    EXPECT_EQ(text("圆管截面积"), U("6597.34436035156"));
    type({{"圆管T", ""}});
    EXPECT_EQ(results(), expected({"PIP100*", "0", "0", "0", "0"}));
}

TEST_F(TubePageTest, WallTypedBeforeTheDiameterGivesANegativeArea) {
    type({{"圆管T", "5"}});
    EXPECT_EQ(results(), expected({"PIP*5", "-78.5398178100586", "-0.79", "-0.62", "0"}));
}

TEST_F(TubePageTest, LengthExpressionCommitsAndAnEmptyLengthKeepsTheWeight) {
    type({{"圆管D", "100"}, {"圆管T", "5"}});
    typeAndEnter("圆管长度", "6+0.5");
    EXPECT_EQ(text("圆管长度"), U("6.5"));
    EXPECT_EQ(text("圆管重量"), U("76.142"));
    Type(box("圆管长度"), QString());
    PressEnter(box("圆管长度"));
    EXPECT_EQ(text("圆管重量"), U("76.142"));
}

TEST_F(TubePageTest, DensityChangeRecomputesFromTheHiddenDouble) {
    type({{"圆管D", "100"}, {"圆管T", "5"}});
    typeAndEnter("圆管长度", "6");
    pickMaterial(Aluminium);
    EXPECT_EQ(results(), expected({"PIP100*5", "1492.25634765625", "14.92", "4.04", "24.264"}));
    open(SectionFamily::Bar);
    EXPECT_EQ(text("圆管重量"), U("24.264")) << "a page that is not current is not touched";
    open(SectionFamily::Tube);
    EXPECT_EQ(text("圆管重量"), U("70.285"));
}

TEST_F(TubePageTest, DrawingOffersItsDoubleClick) {
    auto* drawing = find<toolkit::Picture>("圆管");
    ASSERT_NE(drawing, nullptr);
    EXPECT_TRUE(drawing->isVisible());
    auto* note = drawing->findChild<QLabel*>();
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(note->text(), U("双击图片查看"));
    EXPECT_EQ(note->pos(), QPoint(2, 2));
    QSignalSpy doubleClicks(drawing, &toolkit::Picture::doubleClicked);
    // Through the window, so that the click lands where the user's would.
    const QPoint spot = note->mapTo(window, note->rect().center());
    QTest::mouseDClick(window->windowHandle(), Qt::LeftButton, {}, spot);
    Settle();
    EXPECT_EQ(doubleClicks.count(), 1) << "the note passes the double click to the drawing";
}

} // namespace
} // namespace qv::test
