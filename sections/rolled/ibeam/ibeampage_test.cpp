#include "sections/rolled/listpage_testing.h"

namespace qv::test {
namespace {

class IBeamPageTest : public ListPageTest {
  protected:
    IBeamPageTest() : ListPageTest(SectionFamily::IBeam) {}

    std::vector<QString> fields() const {
        return texts({"型材规格I", "高度I", "宽度I", "腹板I", "翼缘I", "圆角I", "圆角I1", "横截面积I",
                      "每米单重I", "计算长度I", "重量总计I"});
    }
};

TEST_F(IBeamPageTest, StartsOnTheNormalTableWithNothingPickedAndTheLengthFocused) {
    EXPECT_TRUE(radio("普工")->isChecked());
    EXPECT_FALSE(radio("轻工")->isChecked());
    EXPECT_EQ(list("普工表")->count(), 34);
    EXPECT_EQ(list("轻工表")->count(), 27);
    EXPECT_TRUE(list("普工表")->isEnabled());
    EXPECT_FALSE(list("轻工表")->isEnabled());
    EXPECT_EQ(highlighted("普工表"), QString());
    EXPECT_EQ(fields(), std::vector<QString>(11));
    EXPECT_EQ(window->focusWidget(), box("计算长度I"));
    EXPECT_FALSE(find<QWidget>("密度框")->isVisible());
    EXPECT_TRUE(find<QWidget>("热工")->isVisible());
    EXPECT_TRUE(box("高度I")->isReadOnly());
    EXPECT_FALSE(box("计算长度I")->isReadOnly());
}

TEST_F(IBeamPageTest, PickWritesTheSpecificationAndTheStoredRowAsStored) {
    typeAndEnter("计算长度I", "2");
    EXPECT_EQ(text("重量总计I"), U("0")) << "no pick yet: the empty weight per metre counts as 0";
    pickItem("普工表", "I20a");
    EXPECT_EQ(fields(), Texts({"I20a", "200", "100", "7", "11.4", "9", "4.5", "35.58", "27.92", "2", "0"}));
    pickItem("普工表", "I28b");
    EXPECT_EQ(text("横截面积I"), U("61"));
    pickItem("普工表", "I25a");
    EXPECT_EQ(text("每米单重I"), U("38.1"));

    Click(radio("轻工"));
    pickItem("轻工表", "I10");
    EXPECT_EQ(fields(), Texts({"I10(轻型)", "100", "55", "4.5", "7.2", "7", "2.5", "12.05", "9.46", "", ""}));
}

TEST_F(IBeamPageTest, WeightStaysWithTheLastCommitUntilTheLengthIsCommittedAgain) {
    pickItem("普工表", "I20a");
    typeAndEnter("计算长度I", "1.5*4");
    EXPECT_EQ(text("计算长度I"), U("6"));
    EXPECT_EQ(text("重量总计I"), U("167.52"));

    pickItem("普工表", "I22a");
    EXPECT_EQ(text("每米单重I"), U("33.07"));
    EXPECT_EQ(text("重量总计I"), U("167.52")) << "still the weight of I20a";
    PressEnter(box("计算长度I"));
    EXPECT_EQ(text("重量总计I"), U("198.42"));

    // Leaving the box for the list commits before the pick, with the weight per metre shown then.
    Type(box("计算长度I"), U("2"));
    pickItem("普工表", "I25a");
    EXPECT_EQ(text("型材规格I"), U("I25a"));
    EXPECT_EQ(text("重量总计I"), U("66.14")) << "2 × 33.07 of I22a";
    ClickInto(box("计算长度I"));
    leave("计算长度I");
    EXPECT_EQ(text("重量总计I"), U("76.2"));
}

TEST_F(IBeamPageTest, EmptyOrBadLengths) {
    pickItem("普工表", "I20a");
    typeAndEnter("计算长度I", "6");
    Type(box("计算长度I"), QString());
    PressEnter(box("计算长度I"));
    EXPECT_EQ(text("重量总计I"), U("167.52")) << "an empty length commits nothing";
    leave("计算长度I");
    EXPECT_EQ(text("重量总计I"), U("167.52"));

    typeAndEnter("计算长度I", "3*");
    EXPECT_EQ(text("计算长度I"), U("0"));
    EXPECT_EQ(text("重量总计I"), U("0"));
    typeAndEnter("计算长度I", "1/3");
    EXPECT_EQ(text("计算长度I"), U("0.33"));
    EXPECT_EQ(text("重量总计I"), U("9.307")) << "the unrounded length";
}

TEST_F(IBeamPageTest, TableSwitchEmptiesThePageAndKeepsBothHighlights) {
    pickItem("普工表", "I20a");
    typeAndEnter("计算长度I", "6");
    Click(radio("轻工"));
    EXPECT_EQ(fields(), std::vector<QString>(11));
    EXPECT_TRUE(list("轻工表")->isEnabled());
    EXPECT_FALSE(list("普工表")->isEnabled());
    EXPECT_EQ(highlighted("普工表"), U("I20a"));
    EXPECT_EQ(window->focusWidget(), box("计算长度I"));

    pickItem("普工表", "I22a"); // disabled: no pick
    EXPECT_EQ(fields(), std::vector<QString>(11));
    pickItem("轻工表", "I70b");
    EXPECT_EQ(text("每米单重I"), U("183.8"));

    Click(radio("普工"));
    EXPECT_EQ(fields(), std::vector<QString>(11));
    EXPECT_EQ(highlighted("普工表"), U("I20a"));
    EXPECT_EQ(highlighted("轻工表"), U("I70b"));
    pickItem("普工表", "I20a"); // the highlighted item again is a pick
    EXPECT_EQ(text("型材规格I"), U("I20a"));

    Click(radio("普工")); // the checked radio clicked again switches too
    EXPECT_EQ(fields(), std::vector<QString>(11));
}

TEST_F(IBeamPageTest, MendedLightValuesShowOnThePage) {
    Click(radio("轻工"));
    const struct {
        const char* item;
        const char* box;
        const char* shown;
    } cases[] = {
        {"I27", "翼缘I", "9.8"},       {"I33", "横截面积I", "53.82"}, {"I36", "横截面积I", "61.86"},
        {"I40", "横截面积I", "71.44"}, {"I45", "横截面积I", "83.03"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        pickItem("轻工表", c.item);
        EXPECT_EQ(text(c.box), U(c.shown));
    }
}

TEST_F(IBeamPageTest, KeyboardMovesInTheListPick) {
    pickItem("普工表", "I10");
    QTest::keyClick(list("普工表"), Qt::Key_Down);
    Settle();
    EXPECT_EQ(text("型材规格I"), U("I12.6"));
    EXPECT_EQ(text("高度I"), U("126"));
}

TEST_F(IBeamPageTest, PageChangeKeepsThePage) {
    pickItem("普工表", "I63c");
    typeAndEnter("计算长度I", "10");
    auto* strip = find<toolkit::PageStrip>("主选择夹");
    SwitchTab(strip, static_cast<int>(SectionFamily::Box));
    SwitchTab(strip, static_cast<int>(SectionFamily::IBeam));
    EXPECT_EQ(text("型材规格I"), U("I63c"));
    EXPECT_EQ(text("重量总计I"), U("1411.8"));
    EXPECT_EQ(window->focusWidget(), box("计算长度I"));
    EXPECT_FALSE(find<QWidget>("密度框")->isVisible());
}

} // namespace
} // namespace qv::test

namespace qv::test {
namespace {

TEST_F(IBeamPageTest, CtrlClickKeepsThePickHighlighted) {
    pickItem("普工表", "I20a");
    QListWidget* l = list("普工表");
    const QList<QListWidgetItem*> found = l->findItems(U("I20a"), Qt::MatchExactly);
    QTest::mouseClick(l->viewport(), Qt::LeftButton, Qt::ControlModifier,
                      l->visualItemRect(found.front()).center());
    Settle();
    EXPECT_EQ(highlighted("普工表"), U("I20a"));
}

} // namespace
} // namespace qv::test
