#include "app/mainwindow_fixture.h"
#include "toolkit/pagestrip.h"
#include "toolkit/widgets.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

namespace qv::test {
namespace {

using toolkit::U;

constexpr int PlatePageIndex = 11;
constexpr int AluminiumItem = 14; // 2.71

class PlatePageTest : public MainWindowTest {
  protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        SwitchTab(strip(), PlatePageIndex);
    }
    toolkit::PageStrip* strip() const { return find<toolkit::PageStrip>("主选择夹"); }
    QLineEdit* box(const char* name) const { return find<QLineEdit>(name); }
    void commit(const char* name, const char* value) {
        Type(box(name), U(value));
        PressEnter(box(name));
    }
    void leave(const char* name) { PressKey(box(name), Qt::Key_Tab); }
    void pickAluminium() {
        MessageCatcher catcher;
        Pick(find<QComboBox>("密度框"), AluminiumItem);
        Settle();
    }
    std::vector<QString> outputs() const {
        return {text("型材规格普板"), text("单重普板"), text("普板重量")};
    }
    std::vector<QString> expected(std::initializer_list<const char*> texts) const {
        std::vector<QString> out;
        for (const char* t : texts)
            out.push_back(U(t));
        return out;
    }
};

TEST_F(PlatePageTest, ABlankPageShowsZeroWeightsOnceOpened) {
    EXPECT_EQ(window->focusWidget(), box("普板厚"));
    EXPECT_TRUE(find<QWidget>("密度框")->isVisible());
    EXPECT_EQ(outputs(), expected({"", "0", "0"}));
    EXPECT_TRUE(box("普板长")->isEnabled());
    EXPECT_FALSE(box("普板面积")->isEnabled());
    EXPECT_FALSE(toolkit::HasWhiteBackground(box("普板面积")));
}

TEST_F(PlatePageTest, LengthByWidth) {
    TypeText(window, "普板厚", U("10"));
    EXPECT_EQ(outputs(), expected({"t=10", "78.5", "0"}));
    commit("普板长", "2000");
    commit("普板宽", "1000");
    EXPECT_EQ(outputs(), expected({"t=10", "78.5", "157"}));

    // The thickness recomputes the weight from the sizes and leaves them as they are.
    TypeText(window, "普板厚", U("5"));
    EXPECT_EQ(outputs(), expected({"t=5", "39.25", "78.5"}));
    EXPECT_EQ(text("普板长"), U("2000"));
}

TEST_F(PlatePageTest, SizeCommitsEvaluateAndRoundOnEnterAndOnLeaving) {
    TypeText(window, "普板厚", U("8"));
    Type(box("普板长"), U("1234.567"));
    leave("普板长"); // the width is still empty: nothing is rewritten
    EXPECT_EQ(text("普板长"), U("1234.567"));
    Type(box("普板宽"), U("1000"));
    leave("普板宽");
    EXPECT_EQ(text("普板长"), U("1234.57"));
    EXPECT_EQ(text("普板宽"), U("1000"));
    EXPECT_EQ(text("普板重量"), U("77.531")) << "weighed with the unrounded length";

    commit("普板长", "6000/4");
    EXPECT_EQ(text("普板长"), U("1500"));
    EXPECT_EQ(text("普板重量"), U("94.2"));
    commit("普板宽", "2*");
    EXPECT_EQ(text("普板宽"), U("0")) << "a bad expression counts as 0";
    EXPECT_EQ(text("普板重量"), U("0"));
}

TEST_F(PlatePageTest, AnIncompleteSizeKeepsTheWeight) {
    TypeText(window, "普板厚", U("10"));
    commit("普板长", "2000");
    commit("普板宽", "1000");
    Type(box("普板宽"), QString());
    commit("普板长", "3000/1");
    EXPECT_EQ(text("普板长"), U("3000/1"));
    EXPECT_EQ(text("普板重量"), U("157"));
    TypeText(window, "普板厚", U("20"));
    EXPECT_EQ(outputs(), expected({"t=20", "157", "157"}));
}

TEST_F(PlatePageTest, AreaMode) {
    TypeText(window, "普板厚", U("3"));
    Click(find<QRadioButton>("普板面积模式"));
    EXPECT_EQ(window->focusWidget(), box("普板厚"));
    EXPECT_EQ(text("普板厚"), QString()) << "the mode switch clears the thickness too";
    for (const char* name : {"普板长", "普板宽"}) {
        EXPECT_FALSE(box(name)->isEnabled()) << name;
        EXPECT_FALSE(toolkit::HasWhiteBackground(box(name))) << name;
    }
    EXPECT_TRUE(box("普板面积")->isEnabled());
    EXPECT_TRUE(toolkit::HasWhiteBackground(box("普板面积")));

    TypeText(window, "普板厚", U("10"));
    commit("普板面积", "2000000");
    EXPECT_EQ(outputs(), expected({"t=10", "78.5", "157"}));
    commit("普板面积", "1000*1000.005");
    EXPECT_EQ(text("普板面积"), U("1000005"));
    EXPECT_EQ(text("普板重量"), U("78.5"));
}

TEST_F(PlatePageTest, ModeSwitchesClearTheWholePage) {
    TypeText(window, "普板厚", U("10"));
    commit("普板长", "2000");
    commit("普板宽", "1000");
    Click(find<QRadioButton>("普板面积模式"));
    TypeText(window, "普板厚", U("10"));
    commit("普板面积", "2000000");
    Click(find<QRadioButton>("普板长宽模式"));
    for (const char* name :
         {"普板厚", "普板长", "普板宽", "普板面积", "型材规格普板", "单重普板", "普板重量"})
        EXPECT_EQ(text(name), QString()) << name;
    EXPECT_EQ(window->focusWidget(), box("普板厚"));
    EXPECT_TRUE(box("普板长")->isEnabled());
    EXPECT_TRUE(toolkit::HasWhiteBackground(box("普板宽")));
    EXPECT_FALSE(box("普板面积")->isEnabled());
}

TEST_F(PlatePageTest, DensityChangeReweighsInBothModes) {
    TypeText(window, "普板厚", U("10"));
    commit("普板长", "2000");
    commit("普板宽", "1000");
    pickAluminium();
    EXPECT_EQ(outputs(), expected({"t=10", "27.1", "54.2"}));

    // Back to steel on the next page change.
    SwitchTab(strip(), 13);
    SwitchTab(strip(), PlatePageIndex);
    EXPECT_EQ(outputs(), expected({"t=10", "78.5", "157"}));

    // Unlike the thickness, the density weighs an incomplete size as 0.
    Click(find<QRadioButton>("普板面积模式"));
    TypeText(window, "普板厚", U("10"));
    pickAluminium();
    EXPECT_EQ(outputs(), expected({"t=10", "27.1", "0"}));
    commit("普板面积", "2000000");
    EXPECT_EQ(text("普板重量"), U("54.2"));
}

} // namespace
} // namespace qv::test
