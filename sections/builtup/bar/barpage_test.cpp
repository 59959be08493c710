#include "sections/builtup/computedpage_testing.h"

namespace qv::test {
namespace {

class BarPageTest : public ComputedPageTest {
  protected:
    void SetUp() override {
        ComputedPageTest::SetUp();
        open(SectionFamily::Bar);
    }
    std::vector<QString> results() const {
        return texts({"型材规格G", "圆钢截面积", "圆钢面积", "圆钢单重", "圆钢重量"});
    }
};

TEST_F(BarPageTest, BarIsWeighedFromItsDiameter) {
    EXPECT_EQ(window->focusWidget(), box("圆钢D"));
    EXPECT_TRUE(find<QWidget>("密度框")->isVisible());
    EXPECT_TRUE(find<toolkit::Picture>("圆钢")->isVisible());
    type({{"圆钢D", "20"}});
    // The float held is 314.159271240234375.
    EXPECT_EQ(results(), expected({"D20", "314.15927", "3.14", "2.47", "0"}));
    typeAndEnter("圆钢长度", "6");
    EXPECT_EQ(text("圆钢重量"), U("14.797"));
    type({{"圆钢D", ""}});
    EXPECT_EQ(results(), expected({"D", "0", "0", "0", "0"}));
}

TEST_F(BarPageTest, DensityChangeRecomputesTheBar) {
    type({{"圆钢D", "20"}});
    typeAndEnter("圆钢长度", "6");
    pickMaterial(Aluminium);
    EXPECT_EQ(results(), expected({"D20", "314.15927", "3.14", "0.85", "5.108"}));
    open(SectionFamily::Tube);
    open(SectionFamily::Bar);
    EXPECT_EQ(text("圆钢重量"), U("14.797"));
}

} // namespace
} // namespace qv::test
