#include "sections/rolled/listpage_testing.h"

namespace qv::test {
namespace {

class ChannelPageTest : public ListPageTest {
  protected:
    ChannelPageTest() : ListPageTest(SectionFamily::Channel) {}

    std::vector<QString> fields() const {
        return texts({"型材规格C", "高度C", "宽度C", "腹板C", "翼缘C", "圆角C", "圆角C1", "重心C",
                      "横截面积C", "每米单重C", "计算长度C", "重量总计C"});
    }
};

TEST_F(ChannelPageTest, StartsOnTheNormalTable) {
    EXPECT_TRUE(radio("普槽")->isChecked());
    EXPECT_EQ(list("普槽表")->count(), 30);
    EXPECT_EQ(list("轻槽表")->count(), 22);
    EXPECT_TRUE(list("普槽表")->isEnabled());
    EXPECT_FALSE(list("轻槽表")->isEnabled());
    EXPECT_EQ(fields(), std::vector<QString>(12));
    EXPECT_EQ(window->focusWidget(), box("计算长度C"));
    EXPECT_FALSE(find<QWidget>("密度框")->isVisible());
    EXPECT_TRUE(find<QWidget>("热槽")->isVisible());
}

TEST_F(ChannelPageTest, PicksShowTheRowWithTheCentroidAndTheSpecificationKeepsTheSign) {
    pickItem("普槽表", "【25C");
    EXPECT_EQ(fields(),
              Texts({"【25C", "250", "82", "11", "12", "12", "6", "19.2", "44.92", "35.26", "", ""}));
    typeAndEnter("计算长度C", "2");
    EXPECT_EQ(text("重量总计C"), U("70.52"));

    pickItem("普槽表", "【16");
    EXPECT_EQ(texts({"宽度C", "腹板C"}), Texts({"65", "8.5"}));
    pickItem("普槽表", "【16A");
    EXPECT_EQ(texts({"宽度C", "腹板C"}), Texts({"63", "6.5"}));

    Click(radio("轻槽"));
    const struct {
        const char* item;
        const char* spec;
        const char* area;
        const char* unitWeight;
    } light[] = {
        {"【6.5", "【6.5(轻型)", "7.51", "5.9"},
        {"【24A", "【24A(轻型)", "32.89", "25.82"},
        {"【5", "【5(轻型)", "6.16", "4.84"},
    };
    for (const auto& c : light) {
        SCOPED_TRACE(c.item);
        pickItem("轻槽表", c.item);
        EXPECT_EQ(texts({"型材规格C", "横截面积C", "每米单重C"}), Texts({c.spec, c.area, c.unitWeight}));
    }
}

TEST_F(ChannelPageTest, MendedValuesShowOnThePageAndInTheWeight) {
    const struct {
        const char* radio;
        const char* list;
        const char* item;
        const char* box;
        const char* shown;
    } cases[] = {
        {"普槽", "普槽表", "【32A", "横截面积C", "48.51"},
        {"普槽", "普槽表", "【40B", "每米单重C", "65.2"},
        {"轻槽", "轻槽表", "【20", "圆角C1", "4"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        Click(radio(c.radio));
        pickItem(c.list, c.item);
        EXPECT_EQ(text(c.box), U(c.shown));
    }

    Click(radio("普槽"));
    pickItem("普槽表", "【40B");
    typeAndEnter("计算长度C", "3");
    EXPECT_EQ(text("重量总计C"), U("195.6"));
}

TEST_F(ChannelPageTest, AnotherPickLeavesTheOldWeightUntilTheNextCommit) {
    pickItem("普槽表", "【10");
    typeAndEnter("计算长度C", "3");
    EXPECT_EQ(text("重量总计C"), U("30"));
    pickItem("普槽表", "【40C");
    EXPECT_EQ(text("每米单重C"), U("71.48"));
    EXPECT_EQ(texts({"计算长度C", "重量总计C"}), Texts({"3", "30"}));
    PressEnter(box("计算长度C"));
    EXPECT_EQ(text("重量总计C"), U("214.44"));
}

TEST_F(ChannelPageTest, TableSwitchEmptiesAllTwelveBoxesAndFocusesTheLength) {
    pickItem("普槽表", "【25C");
    typeAndEnter("计算长度C", "2");
    Click(radio("轻槽"));
    EXPECT_EQ(fields(), std::vector<QString>(12));
    EXPECT_EQ(window->focusWidget(), box("计算长度C"));
    EXPECT_TRUE(list("轻槽表")->isEnabled());
    EXPECT_FALSE(list("普槽表")->isEnabled());
    EXPECT_EQ(highlighted("普槽表"), U("【25C"));

    typeAndEnter("计算长度C", "2");
    EXPECT_EQ(text("重量总计C"), U("0")) << "no weight per metre after the switch";
    Click(radio("普槽"));
    EXPECT_EQ(fields(), std::vector<QString>(12));
    EXPECT_TRUE(list("普槽表")->isEnabled());
}

} // namespace
} // namespace qv::test
