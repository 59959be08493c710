#include "app/mainwindow_fixture.h"
#include "toolkit/pagestrip.h"
#include "toolkit/widgets.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>

namespace qv::test {
namespace {

using toolkit::U;

constexpr int ChequeredPageIndex = 14;

class ChequeredPageTest : public MainWindowTest {
  protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        SwitchTab(strip(), ChequeredPageIndex);
    }
    toolkit::PageStrip* strip() const { return find<toolkit::PageStrip>("主选择夹"); }
    QTabWidget* patterns() const { return find<QTabWidget>("花纹钢板夹"); }
    QLineEdit* box(const char* name) const { return find<QLineEdit>(name); }
    QComboBox* combo(const char* name) const { return find<QComboBox>(name); }
    void commit(const char* name, const char* value) {
        Type(box(name), U(value));
        PressEnter(box(name));
    }
    void pick(const char* comboName, const char* item) {
        const int index = combo(comboName)->findText(U(item));
        ASSERT_GE(index, 0) << item;
        Pick(combo(comboName), index);
    }
    void areaMode() { Click(find<QRadioButton>("花纹面积模式")); }
};

TEST_F(ChequeredPageTest, ThreePatternsOfTenThicknessesAndNoDensity) {
    EXPECT_FALSE(find<QWidget>("密度框")->isVisible());
    EXPECT_EQ(window->focusWidget(), box("花纹长"));
    ASSERT_EQ(patterns()->count(), 3);
    EXPECT_EQ(patterns()->currentIndex(), 0);
    EXPECT_EQ(patterns()->tabText(0), U("圆豆型花纹钢板"));
    EXPECT_EQ(patterns()->tabText(1), U("扁豆型花纹钢板"));
    EXPECT_EQ(patterns()->tabText(2), U("菱形花纹钢板"));
    const QStringList items{U("t=2.5"), U("t=3"),   U("t=3.5"), U("t=4"), U("t=4.5"),
                            U("t=5"),   U("t=5.5"), U("t=6"),   U("t=7"), U("t=8")};
    for (const char* name : {"圆豆板表", "扁豆板表", "菱形板表"}) {
        QStringList shown;
        for (int i = 0; i < combo(name)->count(); ++i)
            shown << combo(name)->itemText(i);
        EXPECT_EQ(shown, items) << name;
        EXPECT_EQ(combo(name)->currentIndex(), -1) << name;
    }
    EXPECT_TRUE(box("花纹长")->isEnabled());
    EXPECT_FALSE(box("花纹面积")->isEnabled());
}

TEST_F(ChequeredPageTest, RoundBeanPickedBeforeOrAfterTheSizes) {
    for (const bool pickFirst : {true, false}) {
        SCOPED_TRACE(pickFirst ? "thickness first" : "sizes first");
        SwitchTab(patterns(), 1);
        SwitchTab(patterns(), 0);
        if (pickFirst)
            pick("圆豆板表", "t=4");
        commit("花纹长", "6000");
        commit("花纹宽", "1500");
        if (!pickFirst) {
            EXPECT_EQ(text("花纹重量"), U("0")) << "no thickness picked yet";
            pick("圆豆板表", "t=4");
        }
        EXPECT_EQ(text("型材规格花纹"), U("t=4(圆豆花纹钢板)"));
        EXPECT_EQ(text("圆豆高"), U("2.5"));
        EXPECT_EQ(text("圆豆单重"), U("32.3"));
        EXPECT_EQ(text("花纹重量"), U("290.7"));
    }
}

TEST_F(ChequeredPageTest, DiamondByArea) {
    SwitchTab(patterns(), 2);
    areaMode();
    EXPECT_EQ(window->focusWidget(), box("花纹面积"));
    EXPECT_FALSE(box("花纹长")->isEnabled());
    EXPECT_FALSE(toolkit::HasWhiteBackground(box("花纹宽")));
    EXPECT_TRUE(toolkit::HasWhiteBackground(box("花纹面积")));
    pick("菱形板表", "t=7");
    commit("花纹面积", "1000*1000");
    EXPECT_EQ(text("花纹面积"), U("1000000"));
    EXPECT_EQ(text("型材规格花纹"), U("t=7(菱形花纹钢板)"));
    EXPECT_EQ(text("菱形高"), U("2"));
    EXPECT_EQ(text("菱形单重"), U("59"));
    EXPECT_EQ(text("花纹重量"), U("59"));

    pick("菱形板表", "t=2.5");
    EXPECT_EQ(text("菱形高"), U("1"));
    EXPECT_EQ(text("花纹重量"), U("21.6"));

    // Turning to the page in the area mode focuses the area.
    SwitchTab(strip(), 11);
    SwitchTab(strip(), ChequeredPageIndex);
    EXPECT_EQ(window->focusWidget(), box("花纹面积"));
}

TEST_F(ChequeredPageTest, TheCommitHoldsTheWeightPerSquareMetreAsAFloat) {
    areaMode();
    pick("圆豆板表", "t=2.5");
    commit("花纹面积", "10000000000");
    EXPECT_EQ(text("花纹重量"), U("211000.004"));

    // Committed first, then picked: the pick weighs at double precision.
    SwitchTab(patterns(), 1);
    SwitchTab(patterns(), 0);
    areaMode();
    commit("花纹面积", "10000000000");
    EXPECT_EQ(text("花纹重量"), U("0"));
    pick("圆豆板表", "t=2.5");
    EXPECT_EQ(text("花纹重量"), U("211000"));
}

TEST_F(ChequeredPageTest, AnIncompleteSizeKeepsTheWeight) {
    SwitchTab(patterns(), 1);
    pick("扁豆板表", "t=3");
    commit("花纹长", "2000");
    commit("花纹宽", "1000");
    EXPECT_EQ(text("花纹重量"), U("48.8"));
    Type(box("花纹宽"), QString());
    commit("花纹长", "3000/1");
    EXPECT_EQ(text("花纹长"), U("3000/1"));
    EXPECT_EQ(text("花纹重量"), U("48.8"));
    pick("扁豆板表", "t=4");
    EXPECT_EQ(text("花纹重量"), U("48.8"));
    EXPECT_EQ(text("扁豆单重"), U("32.4"));
}

TEST_F(ChequeredPageTest, ModeSwitchesEmptyOnlySizesAndWeight) {
    pick("圆豆板表", "t=4");
    commit("花纹长", "6000");
    commit("花纹宽", "1500");
    areaMode();
    for (const char* name : {"花纹长", "花纹宽", "花纹面积", "花纹重量"})
        EXPECT_EQ(text(name), QString()) << name;
    EXPECT_EQ(text("型材规格花纹"), U("t=4(圆豆花纹钢板)"));
    EXPECT_EQ(text("圆豆单重"), U("32.3"));
    EXPECT_EQ(combo("圆豆板表")->currentIndex(), 3);
    commit("花纹面积", "2000000");
    EXPECT_EQ(text("花纹重量"), U("64.6"));

    Click(find<QRadioButton>("花纹长宽模式"));
    EXPECT_EQ(window->focusWidget(), box("花纹长"));
    for (const char* name : {"花纹长", "花纹宽", "花纹面积", "花纹重量"})
        EXPECT_EQ(text(name), QString()) << name;
    EXPECT_TRUE(box("花纹宽")->isEnabled());
    EXPECT_FALSE(box("花纹面积")->isEnabled());
    EXPECT_EQ(text("圆豆高"), U("2.5"));
}

TEST_F(ChequeredPageTest, APatternChangeResetsThePage) {
    pick("圆豆板表", "t=4");
    SwitchTab(patterns(), 1);
    pick("扁豆板表", "t=5");
    areaMode();
    commit("花纹面积", "2000000");
    EXPECT_EQ(text("花纹重量"), U("81"));

    SwitchTab(patterns(), 2);
    EXPECT_TRUE(find<QRadioButton>("花纹长宽模式")->isChecked());
    EXPECT_FALSE(find<QRadioButton>("花纹面积模式")->isChecked());
    for (const char* name : {"型材规格花纹", "花纹长", "花纹宽", "花纹面积", "花纹重量", "圆豆高", "圆豆单重",
                             "扁豆高", "扁豆单重", "菱形高", "菱形单重"})
        EXPECT_EQ(text(name), QString()) << name;
    for (const char* name : {"圆豆板表", "扁豆板表", "菱形板表"})
        EXPECT_EQ(combo(name)->currentIndex(), -1) << name;
    EXPECT_TRUE(box("花纹长")->isEnabled());
    EXPECT_TRUE(toolkit::HasWhiteBackground(box("花纹长")));
    EXPECT_FALSE(box("花纹面积")->isEnabled());
    EXPECT_FALSE(toolkit::HasWhiteBackground(box("花纹面积")));
    EXPECT_EQ(window->focusWidget(), box("花纹长"));
}

} // namespace
} // namespace qv::test
