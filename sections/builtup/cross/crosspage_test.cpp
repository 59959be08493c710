#include "sections/builtup/computedpage_testing.h"

#include <QRadioButton>

namespace qv::test {
namespace {

const char* const SecondArm[] = {"高度S1", "宽度S1", "腹板S1", "翼缘S1"};

class CrossPageTest : public ComputedPageTest {
  protected:
    void SetUp() override {
        ComputedPageTest::SetUp();
        open(SectionFamily::Cross);
    }
    QRadioButton* radio(const char* name) const { return find<QRadioButton>(name); }
    std::vector<QString> results() const {
        return texts({"型材规格S", "十字形截面积", "截面积S", "单重S", "重量S"});
    }
    void typeUnequal() {
        type({{"高度S", "400"},
              {"高度S1", "300"},
              {"宽度S", "300"},
              {"宽度S1", "200"},
              {"腹板S", "10"},
              {"腹板S1", "8"},
              {"翼缘S", "20"},
              {"翼缘S1", "16"}});
    }
    void expectBlankPage() {
        for (const char* name : {"高度S", "高度S1", "宽度S", "宽度S1", "腹板S", "腹板S1", "翼缘S", "翼缘S1",
                                 "截面积S", "单重S", "长度S", "型材规格S", "重量S"})
            EXPECT_EQ(text(name), QString()) << name;
        EXPECT_EQ(window->focusWidget(), box("高度S"));
    }
};

TEST_F(CrossPageTest, SymmetricSectionIsTheStartMode) {
    EXPECT_TRUE(radio("对称十字型")->isChecked());
    EXPECT_FALSE(radio("不对称十字型")->isChecked());
    EXPECT_TRUE(find<QWidget>("对称十")->isVisible());
    EXPECT_FALSE(find<QWidget>("不对称十")->isVisible());
    for (const char* name : SecondArm) {
        EXPECT_FALSE(box(name)->isEnabled()) << name;
        EXPECT_FALSE(toolkit::HasWhiteBackground(box(name))) << name;
    }
    EXPECT_EQ(window->focusWidget(), box("高度S"));

    type({{"高度S", "400"}, {"宽度S", "300"}, {"腹板S", "12"}, {"翼缘S", "20"}});
    typeAndEnter("长度S", "6");
    EXPECT_EQ(results(), expected({"十400*300*12*20", "32496", "324.96", "255.09", "1530.562"}));
}

TEST_F(CrossPageTest, UnequalSectionReadsAllEightInputs) {
    Click(radio("不对称十字型"));
    EXPECT_TRUE(find<QWidget>("不对称十")->isVisible());
    EXPECT_FALSE(find<QWidget>("对称十")->isVisible());
    for (const char* name : SecondArm) {
        EXPECT_TRUE(box(name)->isEnabled()) << name;
        EXPECT_TRUE(toolkit::HasWhiteBackground(box(name))) << name;
    }
    EXPECT_EQ(window->focusWidget(), box("高度S"));

    type({{"高度S", "400"}, {"宽度S", "300"}, {"腹板S", "10"}, {"翼缘S", "20"}});
    EXPECT_EQ(results(), expected({"十400()*300()*10()*20()", "15600", "156", "122.46", "0"}))
        << "the first H shape alone";
    typeUnequal();
    typeAndEnter("长度S", "6");
    EXPECT_EQ(results(),
              expected({"十400(300)*300(200)*10(8)*20(16)", "24064", "240.64", "188.9", "1133.414"}));
}

TEST_F(CrossPageTest, ModeClicksStartThePageAfresh) {
    Click(radio("对称十字型")); // nothing computed yet: the hidden box stays empty
    expectBlankPage();
    EXPECT_EQ(text("十字形截面积"), QString());

    Click(radio("不对称十字型"));
    typeUnequal();
    typeAndEnter("长度S", "6");
    Click(radio("对称十字型"));
    expectBlankPage();
    EXPECT_EQ(text("十字形截面积"), U("0"));
    EXPECT_TRUE(find<QWidget>("对称十")->isVisible());
    EXPECT_FALSE(find<QWidget>("不对称十")->isVisible());
    for (const char* name : SecondArm) {
        EXPECT_FALSE(box(name)->isEnabled()) << name;
        EXPECT_FALSE(toolkit::HasWhiteBackground(box(name))) << name;
    }

    // The checked radio clears the page as well.
    type({{"高度S", "400"}, {"宽度S", "300"}});
    typeAndEnter("长度S", "2");
    Click(radio("对称十字型"));
    expectBlankPage();
}

TEST_F(CrossPageTest, DensityChangeRecomputesTheModeShown) {
    Click(radio("不对称十字型"));
    typeUnequal();
    typeAndEnter("长度S", "6");
    pickMaterial(Aluminium);
    EXPECT_EQ(results(),
              expected({"十400(300)*300(200)*10(8)*20(16)", "24064", "240.64", "65.21", "391.281"}));
    open(SectionFamily::Box);
    open(SectionFamily::Cross);
    EXPECT_EQ(text("单重S"), U("188.9"));
    EXPECT_EQ(text("重量S"), U("1133.414"));
}

TEST_F(CrossPageTest, AddRuleReadsTheInputsOfTheCheckedMode) {
    type({{"高度S", "400"}, {"宽度S", "300"}, {"腹板S", "12"}, {"翼缘S", "20"}});
    typeAndEnter("长度S", "6");
    std::optional<MaterialRule> rule = window->page(SectionFamily::Cross)->materialRule();
    ASSERT_TRUE(rule);
    EXPECT_EQ(rule->factorTexts, QStringList({U("400"), U("300"), U("12"), U("20"), U("6")}));
    EXPECT_FALSE(rule->specLengthFactor);
    EXPECT_EQ(rule->spec, U("十400*300*12*20"));
    EXPECT_EQ(rule->size, SizeForm::Length);
    EXPECT_EQ(rule->sizeTexts, QStringList({U("6")}));
    EXPECT_EQ(rule->weight, U("1530.562"));
    EXPECT_TRUE(rule->remark);

    Click(radio("不对称十字型"));
    type({{"高度S", "400"}, {"宽度S", "300"}, {"腹板S", "10"}, {"翼缘S", "20"}});
    rule = window->page(SectionFamily::Cross)->materialRule();
    ASSERT_TRUE(rule);
    // An empty second arm makes the product 0, so the piece is refused.
    EXPECT_EQ(rule->factorTexts,
              QStringList({U("400"), U(""), U("300"), U(""), U("10"), U(""), U("20"), U(""), U("")}));
}

} // namespace
} // namespace qv::test
