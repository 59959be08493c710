#include "sections/rolled/listpage_testing.h"

namespace qv::test {
namespace {

class RailPageTest : public ListPageTest {
  protected:
    RailPageTest() : ListPageTest(SectionFamily::Rail) {}

    std::vector<QString> fields() const {
        return texts({"型材规格轨道", "钢轨高度", "钢轨上宽", "钢轨下宽", "钢轨腹板", "轨道单重", "轨道长度",
                      "轨道重量"});
    }
};

TEST_F(RailPageTest, StartsEmptyWithTheLengthFocused) {
    EXPECT_EQ(list("轨道表")->count(), 14);
    EXPECT_EQ(highlighted("轨道表"), QString());
    EXPECT_EQ(fields(), std::vector<QString>(8));
    EXPECT_EQ(window->focusWidget(), box("轨道长度"));
    EXPECT_FALSE(find<QWidget>("密度框")->isVisible());
    EXPECT_TRUE(find<QWidget>("钢轨")->isVisible());
    EXPECT_TRUE(box("轨道单重")->isReadOnly());
    EXPECT_FALSE(box("型材规格轨道")->isReadOnly());
    EXPECT_FALSE(box("轨道重量")->isReadOnly());
}

TEST_F(RailPageTest, PickShowsTheRailAndAWeightAtOnce) {
    pickItem("轨道表", "轻型5Kg/m");
    EXPECT_EQ(fields(), Texts({"钢轨 5Kg/m", "50", "22", "44", "4.5", "5.03", "", "0"}));
    pickItem("轨道表", "QU70");
    EXPECT_EQ(texts({"型材规格轨道", "轨道单重"}), Texts({"钢轨 QU70", "52.8"}));
    pickItem("轨道表", "重型43Kg/m");
    EXPECT_EQ(text("型材规格轨道"), U("钢轨 43Kg/m"));
}

TEST_F(RailPageTest, WeightFollowsEveryNewWeightPerMetre) {
    pickItem("轨道表", "QU70");
    typeAndEnter("轨道长度", "10");
    EXPECT_EQ(text("轨道重量"), U("528"));
    pickItem("轨道表", "轻型8Kg/m");
    EXPECT_EQ(text("轨道重量"), U("84.2"));
    pickItem("轨道表", "重型50Kg/m");
    EXPECT_EQ(text("轨道重量"), U("515.1"));

    pickItem("轨道表", "QU100");
    Type(box("轨道长度"), U("2*3"));
    leave("轨道长度");
    EXPECT_EQ(texts({"轨道长度", "轨道重量"}), Texts({"6", "533.76"}));

    // Leaving the length for the list commits it before the pick weighs the new rail.
    Type(box("轨道长度"), U("1+1"));
    pickItem("轨道表", "QU120");
    EXPECT_EQ(texts({"轨道长度", "轨道重量"}), Texts({"2", "236.2"}));
}

TEST_F(RailPageTest, TypedOverSpecificationAndWeightStayUntilTheyAreRewritten) {
    pickItem("轨道表", "QU80");
    typeAndEnter("轨道长度", "2");
    EXPECT_EQ(text("轨道重量"), U("127.38"));
    Type(box("型材规格轨道"), U("起重钢轨"));
    Type(box("轨道重量"), U("130"));
    EXPECT_EQ(texts({"型材规格轨道", "轨道重量"}), Texts({"起重钢轨", "130"}));

    pickItem("轨道表", "QU80"); // the same rail: the spec is written again, the weight per metre is unchanged
    EXPECT_EQ(texts({"型材规格轨道", "轨道重量"}), Texts({"钢轨 QU80", "130"}));
    PressEnter(box("轨道长度"));
    EXPECT_EQ(text("轨道重量"), U("127.38"));

    Type(box("轨道重量"), U("1"));
    pickItem("轨道表", "QU70");
    EXPECT_EQ(text("轨道重量"), U("105.6"));
}

TEST_F(RailPageTest, EmptyLengthCommitsNothing) {
    pickItem("轨道表", "QU70");
    typeAndEnter("轨道长度", "3");
    Type(box("轨道长度"), QString());
    PressEnter(box("轨道长度"));
    EXPECT_EQ(text("轨道重量"), U("158.4"));
    pickItem("轨道表", "QU80");
    EXPECT_EQ(text("轨道重量"), U("0")) << "the new rail is weighed with the empty length";
}

} // namespace
} // namespace qv::test
