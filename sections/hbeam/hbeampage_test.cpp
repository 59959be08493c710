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

class HBeamPageTest : public MainWindowTest {
  protected:
    QComboBox* combo(const char* name) const { return find<QComboBox>(name); }
    QLineEdit* box(const char* name) const { return find<QLineEdit>(name); }
    QTabWidget* inner() const { return find<QTabWidget>("热轧夹H"); }

    void pickText(const char* comboName, const char* item) {
        QComboBox* c = combo(comboName);
        const int index = c->findText(U(item));
        ASSERT_GE(index, 0) << item;
        Pick(c, index);
    }
    void typeAndEnter(const char* name, const char* text) {
        Type(box(name), U(text));
        PressEnter(box(name));
    }
    void leave(const char* name) {
        QTest::keyClick(box(name), Qt::Key_Tab);
        Settle();
    }
    std::vector<QString> fields() const {
        std::vector<QString> out;
        for (const char* name : {"型材规格H", "热轧高度H", "热轧宽度H", "热轧腹板H", "热轧翼缘H", "热轧圆角H",
                                 "截面积热H", "单重热H", "长度热H", "重量热H"})
            out.push_back(text(name));
        return out;
    }
    std::vector<QString> items(const char* comboName) const {
        std::vector<QString> out;
        for (int i = 0; i < combo(comboName)->count(); ++i)
            out.push_back(combo(comboName)->itemText(i));
        return out;
    }
    std::vector<QString> expected(std::initializer_list<const char*> texts) const {
        std::vector<QString> out;
        for (const char* t : texts)
            out.push_back(U(t));
        return out;
    }
};

TEST_F(HBeamPageTest, SinglePickFillsEveryFieldAndLeavesTheSizeListInactive) {
    pickText("主框H98", "HW 200*200");
    pickText("主框H98", "HW 100*100");
    EXPECT_EQ(fields(), expected({"HW 100*100(98版)", "100", "100", "6", "8", "10", "21.9", "17.2", "", ""}));
    EXPECT_EQ(combo("次框H98")->count(), 0);
    EXPECT_FALSE(combo("次框H98")->isEnabled());
    EXPECT_FALSE(toolkit::HasWhiteBackground(combo("次框H98")));

    pickText("主框H98", "HM 150*100"); // the designation is nominal, the values actual
    EXPECT_EQ(text("型材规格H"), U("HM 150*100(98版)"));
    EXPECT_EQ(text("热轧高度H"), U("148"));
    pickText("主框H98", "HP 200*200");
    EXPECT_EQ(text("热轧宽度H"), U("204"));
}

TEST_F(HBeamPageTest, GroupPickOffersItsSizesNoneChosenAndASizePickFillsItsRow) {
    pickText("主框H98", "HW 100*100");
    pickText("主框H98", "HW 400*400");
    EXPECT_EQ(items("次框H98"), expected({"HW 388*402", "HW 394*398", "HW 400*400", "HW 400*408",
                                          "HW 414*405", "HW 428*407", "HW 458*417", "HW 498*432"}));
    EXPECT_EQ(combo("次框H98")->currentIndex(), -1);
    EXPECT_TRUE(combo("次框H98")->isEnabled());
    EXPECT_TRUE(toolkit::HasWhiteBackground(combo("次框H98")));
    EXPECT_EQ(fields(), std::vector<QString>(10));

    pickText("主框H98", "HN 800*300");
    pickText("次框H98", "HN 792*300");
    EXPECT_EQ(fields(),
              expected({"HN 792*300(98版)", "792", "300", "14", "22", "28", "243.4", "191", "", ""}));

    typeAndEnter("长度热H", "2");
    pickText("主框H98", "HN 800*300"); // picking the same group again starts over
    EXPECT_EQ(combo("次框H98")->currentIndex(), -1);
    EXPECT_EQ(fields(), std::vector<QString>(10));
}

TEST_F(HBeamPageTest, SeriesTextThatIsAlsoASizeOpensTheGroupOnly) {
    SwitchTab(inner(), 1);
    pickText("主框H05", "HW 200*200");
    EXPECT_EQ(items("次框H05"), expected({"HW 200*200", "HW 200*204"}));
    pickText("次框H05", "HW 200*200");
    EXPECT_EQ(fields(),
              expected({"HW 200*200(05版)", "200", "200", "8", "12", "13", "63.53", "49.9", "", ""}));
}

TEST_F(HBeamPageTest, EditionsShareTheFieldsAndKeepTheirOwnRows) {
    pickText("主框H98", "HW 100*100");
    EXPECT_EQ(text("热轧圆角H"), U("10"));
    SwitchTab(inner(), 1);
    pickText("主框H05", "HW 100*100");
    EXPECT_EQ(fields(), expected({"HW 100*100(05版)", "100", "100", "6", "8", "8", "21.59", "16.9", "", ""}));
    pickText("主框H05", "HN 1000*300");
    EXPECT_EQ(items("次框H05").size(), 5u);
    pickText("次框H05", "HN 1008*302");
    EXPECT_EQ(fields(),
              expected({"HN 1008*302(05版)", "1008", "302", "21", "40", "18", "439.26", "344.8", "", ""}));
    pickText("主框H05", "HN 550*200");
    pickText("次框H05", "HN 550*200"); // the published weight 117.2 was the area slipped in
    EXPECT_EQ(text("截面积热H"), U("117.25"));
    EXPECT_EQ(text("单重热H"), U("92"));
}

TEST_F(HBeamPageTest, LengthCommitsOnEnterAndOnLeavingWithTheUnroundedLength) {
    pickText("主框H98", "HW 100*100"); // 17.2 kg/m
    typeAndEnter("长度热H", "6");
    EXPECT_EQ(text("长度热H"), U("6"));
    EXPECT_EQ(text("重量热H"), U("103.2"));

    Type(box("长度热H"), U("1/3"));
    leave("长度热H");
    EXPECT_EQ(text("长度热H"), U("0.33"));
    EXPECT_EQ(text("重量热H"), U("5.733"));

    typeAndEnter("长度热H", "1.234"); // Enter, then leaving, commits twice
    EXPECT_EQ(text("长度热H"), U("1.23"));
    EXPECT_EQ(text("重量热H"), U("21.225"));
    leave("长度热H");
    EXPECT_EQ(text("重量热H"), U("21.156"));

    typeAndEnter("长度热H", "2*");
    EXPECT_EQ(text("长度热H"), U("0"));
    EXPECT_EQ(text("重量热H"), U("0"));

    typeAndEnter("长度热H", "2*3");
    Type(box("长度热H"), QString());
    PressEnter(box("长度热H"));
    EXPECT_EQ(text("重量热H"), U("103.2")) << "an empty length keeps the weight";
    Type(box("长度热H"), U("5"));
    PressKey(box("长度热H"), Qt::Key_Space);
    EXPECT_EQ(text("重量热H"), U("103.2")) << "only Enter commits";
}

TEST_F(HBeamPageTest, InnerTabSwitchDetachesTheSizeListAndClearsThePage) {
    EXPECT_EQ(inner()->size(), QSize(192, 108));
    const QRect small = inner()->geometry();
    for (const char* name : {"热轧高度H", "型材规格H", "热轧图片H"}) {
        const QWidget* w = find<QWidget>(name);
        const QRect onPage(w->mapTo(inner()->parentWidget(), QPoint(0, 0)), w->size());
        EXPECT_FALSE(small.intersects(onPage)) << name;
        EXPECT_TRUE(QRect(small.topLeft(), QSize(490, 254)).contains(onPage)) << name;
    }

    pickText("主框H98", "HW 300*300");
    SwitchTab(inner(), 1);
    EXPECT_EQ(inner()->size(), QSize(192, 108));
    EXPECT_EQ(window->focusWidget(), box("长度热H"));
    SwitchTab(inner(), 0);
    EXPECT_EQ(combo("主框H98")->currentIndex(), -1);
    EXPECT_EQ(items("次框H98"), expected({"HW 294*302", "HW 300*300", "HW 300*305"}));
    EXPECT_TRUE(combo("次框H98")->isEnabled());
    pickText("次框H98", "HW 300*305");
    EXPECT_EQ(text("截面积热H"), U("135.5"));

    SwitchTab(inner(), 2);
    EXPECT_EQ(inner()->size(), QSize(490, 254));
    EXPECT_EQ(window->focusWidget(), box("定义高H"));
    EXPECT_TRUE(find<QWidget>("密度框")->isVisible());
    EXPECT_EQ(fields(), std::vector<QString>(10));
}

TEST_F(HBeamPageTest, UserDefinedSymmetricSection) {
    SwitchTab(inner(), 2);
    TypeText(window, "定义高H", U("200"));
    EXPECT_EQ(text("自定义截面H"), U("H200***"));
    EXPECT_EQ(text("定义面积H"), U("0"));
    TypeText(window, "定义宽H", U("100"));
    TypeText(window, "定义腹板H", U("6"));
    TypeText(window, "定义翼缘H", U("10"));
    EXPECT_EQ(text("自定义截面H"), U("H200*100*6*10"));
    EXPECT_EQ(text("定义面积H"), U("30.8"));
    EXPECT_EQ(text("定义单重H"), U("24.18"));
    EXPECT_EQ(text("定义重量H"), U("0"));
    typeAndEnter("定义长度H", "6");
    EXPECT_EQ(text("定义长度H"), U("6"));
    EXPECT_EQ(text("定义重量H"), U("145.068"));

    TypeText(window, "定义圆角H", U("10")); // the radius changes the area, never the spec
    EXPECT_EQ(text("自定义截面H"), U("H200*100*6*10"));
    EXPECT_EQ(text("定义面积H"), U("31.66"));
    EXPECT_EQ(text("自定义截面积H"), U("31.6584"));
}

TEST_F(HBeamPageTest, UserDefinedUnequalSectionAndTheModeClicksThatClearThePage) {
    SwitchTab(inner(), 2);
    EXPECT_FALSE(box("定义宽1H")->isEnabled());
    TypeText(window, "定义高H", U("300"));
    Click(find<QRadioButton>("不对称框H"));
    EXPECT_EQ(text("定义高H"), QString());
    EXPECT_EQ(text("自定义截面H"), QString());
    EXPECT_TRUE(box("定义宽1H")->isEnabled());
    EXPECT_TRUE(toolkit::HasWhiteBackground(box("定义翼缘1H")));
    EXPECT_EQ(window->focusWidget(), box("定义高H"));
    EXPECT_TRUE(find<QWidget>("不对称H")->isVisible());
    EXPECT_FALSE(find<QWidget>("对称H")->isVisible());

    const std::pair<const char*, const char*> inputs[] = {{"定义高H", "300"},  {"定义宽H", "200"},
                                                          {"定义宽1H", "150"}, {"定义腹板H", "8"},
                                                          {"定义翼缘H", "12"}, {"定义翼缘1H", "10"}};
    for (const auto& [name, value] : inputs)
        TypeText(window, name, U(value));
    EXPECT_EQ(text("自定义截面H"), U("H300*200(150)*8*12(10)"));
    EXPECT_EQ(text("定义面积H"), U("61.24"));
    EXPECT_EQ(text("定义单重H"), U("48.07"));

    Click(find<QRadioButton>("对称框H"));
    for (const char* name : {"定义高H", "定义宽H", "定义宽1H", "定义腹板H", "定义翼缘H", "定义翼缘1H",
                             "定义圆角H", "自定义截面H", "定义面积H", "定义单重H", "定义长度H", "定义重量H"})
        EXPECT_EQ(text(name), QString()) << name;
    EXPECT_EQ(text("自定义截面积H"), U("0")) << "the cleared inputs leave the area of nothing";
    EXPECT_FALSE(box("定义宽1H")->isEnabled());
    EXPECT_FALSE(toolkit::HasWhiteBackground(box("定义宽1H")));
}

TEST_F(HBeamPageTest, DensityChangeRecomputesTheUserSectionAndAPageChangeReturnsToSteel) {
    SwitchTab(inner(), 2);
    for (const auto& [name, value] :
         {std::pair{"定义高H", "200"}, {"定义宽H", "100"}, {"定义腹板H", "6"}, {"定义翼缘H", "10"}})
        TypeText(window, name, U(value));
    typeAndEnter("定义长度H", "6");
    {
        MessageCatcher catcher;
        Pick(combo("密度框"), 14); // 2.71
        Settle();
    }
    EXPECT_EQ(text("定义单重H"), U("8.35"));
    EXPECT_EQ(text("定义重量H"), U("50.081"));

    auto* strip = find<toolkit::PageStrip>("主选择夹");
    SwitchTab(strip, 1);
    SwitchTab(strip, 0);
    EXPECT_EQ(text("密度"), U("7.85"));
    EXPECT_EQ(text("定义单重H"), U("24.18"));
    EXPECT_EQ(text("定义重量H"), U("145.068"));
    EXPECT_TRUE(find<QWidget>("密度框")->isVisible());
    EXPECT_EQ(window->focusWidget(), box("定义长度H"));

    // A same-density material still gets the page recomputed on the next page change.
    {
        MessageCatcher catcher;
        Pick(combo("密度框"), 5);
        Settle();
    }
    Type(box("定义长度H"), U("1"));
    SwitchTab(strip, 1);
    SwitchTab(strip, 0);
    EXPECT_EQ(text("定义重量H"), U("24.178"));
}

TEST_F(HBeamPageTest, CatalogueInnerPageIgnoresDensity) {
    pickText("主框H98", "HW 100*100");
    typeAndEnter("长度热H", "6");
    auto* strip = find<toolkit::PageStrip>("主选择夹");
    SwitchTab(strip, 5);
    SwitchTab(strip, 0);
    EXPECT_EQ(text("重量热H"), U("103.2"));
    EXPECT_FALSE(find<QWidget>("密度框")->isVisible());
    EXPECT_EQ(window->focusWidget(), box("长度热H"));
}

} // namespace
} // namespace qv::test
