#include "sections/rolled/listpage_testing.h"

namespace qv::test {
namespace {

class AnglePageTest : public ListPageTest {
  protected:
    AnglePageTest() : ListPageTest(SectionFamily::Angle) {}

    std::vector<QString> fields() const {
        return texts({"型材规格L", "圆角L", "圆角L1", "Z0", "ZX", "ZY", "横截面积L", "每米单重L", "计算长度L",
                      "重量总计L"});
    }
    std::vector<bool> centroidsEnabled() const {
        return {box("Z0")->isEnabled(), box("ZX")->isEnabled(), box("ZY")->isEnabled()};
    }
    std::vector<bool> drawingsShown() const {
        return {find<QWidget>("等角")->isVisible(), find<QWidget>("不等角")->isVisible()};
    }
};

TEST_F(AnglePageTest, StartsOnTheEqualAnglesWithAllThreeCentroidBoxesEnabled) {
    EXPECT_TRUE(radio("等角框")->isChecked());
    EXPECT_EQ(list("等角表")->count(), 81);
    EXPECT_EQ(list("不等角表")->count(), 65);
    EXPECT_TRUE(list("等角表")->isEnabled());
    EXPECT_FALSE(list("不等角表")->isEnabled());
    EXPECT_EQ(drawingsShown(), (std::vector<bool>{true, false}));
    EXPECT_EQ(centroidsEnabled(), (std::vector<bool>{true, true, true}));
    EXPECT_EQ(fields(), std::vector<QString>(10));
    EXPECT_EQ(window->focusWidget(), box("计算长度L"));
}

TEST_F(AnglePageTest, EqualPickDropsTheAngleSignFromTheSpecification) {
    pickItem("等角表", "∠20*3");
    EXPECT_EQ(fields(), Texts({"L20*3", "3", "1.5", "6", "", "", "1.13", "0.88", "", ""}));
    pickItem("等角表", "∠200*24");
    EXPECT_EQ(fields(), Texts({"L200*24", "24", "12", "58.7", "", "", "90.66", "71.16", "", ""}));
}

TEST_F(AnglePageTest, UnequalTableSwapsTheDrawingsAndTheCentroidBoxes) {
    pickItem("等角表", "∠50*5");
    typeAndEnter("计算长度L", "10");
    Click(radio("不等角框"));
    EXPECT_EQ(drawingsShown(), (std::vector<bool>{false, true}));
    EXPECT_EQ(centroidsEnabled(), (std::vector<bool>{false, true, true}));
    EXPECT_EQ(fields(), std::vector<QString>(10));
    EXPECT_EQ(window->focusWidget(), box("计算长度L"));
    EXPECT_TRUE(list("不等角表")->isEnabled());
    EXPECT_FALSE(list("等角表")->isEnabled());
    EXPECT_EQ(highlighted("等角表"), U("∠50*5"));

    pickItem("不等角表", "∠200*125*18");
    EXPECT_EQ(fields(), Texts({"L200*125*18", "18", "9", "", "30.6", "67.8", "55.53", "43.59", "", ""}));
    const struct {
        const char* item;
        std::vector<const char*> shown; // r, ZX, ZY, area, kg/m
    } neighbours[] = {
        {"∠125*80*12", {"12", "20", "42.2", "23.35", "18.33"}},
        {"∠140*90*8", {"8", "20.4", "45", "18.04", "14.16"}},
    };
    for (const auto& c : neighbours) {
        SCOPED_TRACE(c.item);
        pickItem("不等角表", c.item);
        EXPECT_EQ(texts({"圆角L", "ZX", "ZY", "横截面积L", "每米单重L"}),
                  Texts({c.shown[0], c.shown[1], c.shown[2], c.shown[3], c.shown[4]}));
    }

    Click(radio("等角框"));
    EXPECT_EQ(drawingsShown(), (std::vector<bool>{true, false}));
    EXPECT_EQ(centroidsEnabled(), (std::vector<bool>{true, false, false}));
    EXPECT_EQ(fields(), std::vector<QString>(10));
    pickItem("等角表", "∠50*5");
    EXPECT_EQ(texts({"Z0", "ZX", "ZY"}), Texts({"14.2", "", ""}));
}

TEST_F(AnglePageTest, CentroidGrowsWithTheThicknessOfOneLegWidth) {
    const struct {
        const char* item;
        const char* z0;
    } cases[] = {{"∠110*10", "30.9"}, {"∠110*12", "31.6"}, {"∠110*14", "32.4"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        pickItem("等角表", c.item);
        EXPECT_EQ(text("Z0"), U(c.z0));
    }
}

TEST_F(AnglePageTest, WeightBelongsToTheAnglePickedBeforeUntilTheNextCommit) {
    pickItem("等角表", "∠50*5");
    typeAndEnter("计算长度L", "10");
    EXPECT_EQ(text("重量总计L"), U("37.7"));
    pickItem("等角表", "∠50*6");
    EXPECT_EQ(text("型材规格L"), U("L50*6"));
    EXPECT_EQ(text("重量总计L"), U("37.7"));
    PressEnter(box("计算长度L"));
    EXPECT_EQ(text("重量总计L"), U("44.6"));
}

} // namespace
} // namespace qv::test
