#include "sections/builtup/computedpage_testing.h"

#include <QLabel>

namespace qv::test {
namespace {

class RectTubePageTest : public ComputedPageTest {
  protected:
    void SetUp() override {
        ComputedPageTest::SetUp();
        open(SectionFamily::RectTube);
    }
    std::vector<QString> results() const {
        return texts({"型材规格矩形", "矩形管截面积", "矩形面积", "矩形单重", "矩形重量"});
    }
};

TEST_F(RectTubePageTest, TubeIsWeighedAlikeByTheDimensionsAndByTheCommit) {
    EXPECT_EQ(window->focusWidget(), box("矩形高"));
    EXPECT_TRUE(find<QWidget>("密度框")->isVisible());
    typeAndEnter("矩形长度", "6");
    type({{"矩形高", "100"}, {"矩形宽", "50"}, {"矩形厚", "4"}});
    EXPECT_EQ(results(), expected({"□100*50*4", "1136", "11.36", "8.92", "53.506"}));
    typeAndEnter("矩形长度", "6");
    EXPECT_EQ(text("矩形重量"), U("53.506"));

    type({{"矩形高", "200"}, {"矩形宽", "100"}, {"矩形厚", "5"}});
    EXPECT_EQ(results(), expected({"□200*100*5", "2900", "29", "22.77", "136.59"}));
    type({{"矩形高", ""}, {"矩形宽", ""}, {"矩形厚", "4"}});
    EXPECT_EQ(results(), expected({"□**4", "-64", "-0.64", "-0.5", "-3.014"}));
}

TEST_F(RectTubePageTest, DensityChangeKeepsThreeDecimalsInTheWeight) {
    type({{"矩形高", "100"}, {"矩形宽", "50"}, {"矩形厚", "4"}});
    typeAndEnter("矩形长度", "6.3");
    pickMaterial(Aluminium);
    EXPECT_EQ(text("矩形单重"), U("3.08"));
    EXPECT_EQ(text("矩形重量"), U("19.395"));
    Type(box("矩形长度"), QString());
    PressEnter(box("矩形长度"));
    pickMaterial(0);
    EXPECT_EQ(text("矩形重量"), U("19.395")) << "an empty length leaves the weights";
}

TEST_F(RectTubePageTest, DrawingCarriesTheDoubleClickNote) {
    auto* drawing = find<toolkit::Picture>("矩形管");
    ASSERT_NE(drawing, nullptr);
    EXPECT_TRUE(drawing->isVisible());
    auto* note = drawing->findChild<QLabel*>();
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(note->text(), U("双击图片查看"));
}

} // namespace
} // namespace qv::test
