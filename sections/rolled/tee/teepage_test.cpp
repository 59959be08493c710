#include "app/mainwindow_fixture.h"
#include "sections/family.h"
#include "sections/rolled/tee/teepage.h"
#include "toolkit/pagestrip.h"
#include "toolkit/widgets.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QSvgRenderer>
#include <QTabWidget>

namespace qv::test {
namespace {

using toolkit::U;

const char* const Dimensions[] = {"热轧高度T", "热轧宽度T", "热轧腹板T", "热轧翼缘T", "热轧圆角T"};

class TeePageTest : public MainWindowTest {
  protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        SwitchTab(strip(), static_cast<int>(SectionFamily::Tee));
    }

    toolkit::PageStrip* strip() const { return find<toolkit::PageStrip>("主选择夹"); }
    QComboBox* combo(const char* name) const { return find<QComboBox>(name); }
    QLineEdit* box(const char* name) const { return find<QLineEdit>(name); }
    QTabWidget* inner() const { return find<QTabWidget>("热轧夹T"); }
    QString caption() const { return find<QGroupBox>("计算组T")->title(); }
    bool densityShown() const { return find<QWidget>("密度框")->isVisible(); }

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
    void typeSection(std::initializer_list<const char*> values) {
        auto value = values.begin();
        for (const char* name : Dimensions)
            if (value != values.end())
                TypeText(window, name, U(*value++));
    }
    void pickMaterial(int index) {
        MessageCatcher catcher;
        Pick(combo("密度框"), index);
        Settle();
    }
    std::vector<QString> fields() const {
        std::vector<QString> out;
        for (const char* name : {"型材规格T", "热轧高度T", "热轧宽度T", "热轧腹板T", "热轧翼缘T", "热轧圆角T",
                                 "截面积T", "单重T", "长度T", "重量T"})
            out.push_back(text(name));
        return out;
    }
    std::vector<QString> outputs() const {
        return {text("型材规格T"), text("截面积T"), text("单重T"), text("重量T")};
    }
    std::vector<QString> items(const char* comboName) const {
        std::vector<QString> out;
        for (int i = 0; i < combo(comboName)->count(); ++i)
            out.push_back(combo(comboName)->itemText(i));
        return out;
    }
    static std::vector<QString> expected(std::initializer_list<const char*> texts) {
        std::vector<QString> out;
        for (const char* t : texts)
            out.push_back(U(t));
        return out;
    }
    // Read-only, borderless, default background: or the opposite, an input.
    void expectDimensionsAreInputs(bool inputs) const {
        for (const char* name : Dimensions) {
            SCOPED_TRACE(name);
            EXPECT_EQ(box(name)->isReadOnly(), !inputs);
            EXPECT_EQ(box(name)->hasFrame(), inputs);
            EXPECT_EQ(toolkit::HasWhiteBackground(box(name)), inputs);
        }
    }
};

TEST_F(TeePageTest, StartsOnThe1998CatalogueWithNothingChosen) {
    EXPECT_EQ(inner()->currentIndex(), static_cast<int>(RolledTabPage::Rolled98));
    EXPECT_EQ(inner()->tabText(0), U("热轧98版"));
    EXPECT_EQ(inner()->tabText(1), U("热轧05版"));
    EXPECT_EQ(inner()->tabText(2), U("自定义截面"));
    EXPECT_EQ(inner()->tabToolTip(0), toolkit::RedToolTip(U("GB/T 11263-1998标准")));
    EXPECT_EQ(inner()->tabToolTip(1), toolkit::RedToolTip(U("GB/T 11263-2005标准")));
    EXPECT_EQ(inner()->tabToolTip(2), toolkit::RedToolTip(U("自定义截面的T型钢")));
    for (const char* name : {"主框T98", "主框T05"}) {
        EXPECT_EQ(combo(name)->currentIndex(), -1) << name;
        EXPECT_TRUE(toolkit::HasWhiteBackground(combo(name))) << name;
    }
    for (const char* name : {"次框T98", "次框T05"}) {
        EXPECT_EQ(combo(name)->count(), 0) << name;
        EXPECT_FALSE(combo(name)->isEnabled()) << name;
    }
    expectDimensionsAreInputs(false);
    EXPECT_TRUE(toolkit::HasWhiteBackground(box("长度T")));
    EXPECT_FALSE(box("长度T")->isReadOnly());
    EXPECT_EQ(fields(), std::vector<QString>(10));
    EXPECT_EQ(caption(), U("热轧T型钢重量计算"));
    EXPECT_FALSE(densityShown());
    EXPECT_EQ(window->focusWidget(), box("长度T"));
    EXPECT_EQ(UserTeeArea(), 0.0f);

    const auto series98 = items("主框T98");
    ASSERT_EQ(series98.size(), 30u);
    EXPECT_EQ(series98.front(), U("TW 50*100"));
    EXPECT_EQ(series98.back(), U("TN 300*200"));
    const auto series05 = items("主框T05");
    ASSERT_EQ(series05.size(), 36u);
    EXPECT_EQ(series05.front(), U("TW 50*100"));
    EXPECT_EQ(series05.back(), U("TN 450*300"));
    EXPECT_EQ(std::vector(series05.begin() + 16, series05.begin() + 19),
              expected({"TM 250*300", "TM 275*300", "TM 300*300"}));
    EXPECT_EQ(std::vector(series05.begin() + 29, series05.begin() + 32),
              expected({"TN 250*200", "TN 275*200", "TN 300*200"}));

    const QWidget* drawing = find<QWidget>("T形图");
    EXPECT_TRUE(drawing->isVisible());
    EXPECT_TRUE(QSvgRenderer(QStringLiteral(":/drawings/tee.svg")).isValid());
}

TEST_F(TeePageTest, SinglePickFillsEveryFieldAndEachEditionKeepsItsOwnRows) {
    pickText("主框T98", "TN 175*175"); // a group first: the single then empties its size box
    pickText("主框T98", "TW 50*100");
    EXPECT_EQ(fields(), expected({"TW 50*100(98版)", "50", "100", "6", "8", "10", "10.95", "8.59", "", ""}));
    EXPECT_EQ(combo("次框T98")->count(), 0);
    EXPECT_FALSE(combo("次框T98")->isEnabled());
    EXPECT_FALSE(toolkit::HasWhiteBackground(combo("次框T98")));

    pickText("主框T98", "TM 75*100"); // the designation is nominal, the values actual
    EXPECT_EQ(text("型材规格T"), U("TM 75*100(98版)"));
    EXPECT_EQ(text("热轧高度T"), U("74"));

    SwitchTab(inner(), 1);
    pickText("主框T05", "TW 50*100");
    EXPECT_EQ(fields(), expected({"TW 50*100(05版)", "50", "100", "6", "8", "8", "10.79", "8.47", "", ""}));
    EXPECT_EQ(UserTeeArea(), 0.0f) << "catalogue picks leave the user area alone";
}

TEST_F(TeePageTest, GroupPickOffersItsSizesNoneChosenAndASizePickFillsItsRow) {
    SwitchTab(inner(), 1);
    pickText("主框T05", "TW 50*100");
    pickText("主框T05", "TN 325*300");
    EXPECT_EQ(items("次框T05"), expected({"TN 323*299", "TN 325*300", "TN 328*301"}));
    EXPECT_EQ(combo("次框T05")->currentIndex(), -1);
    EXPECT_TRUE(combo("次框T05")->isEnabled());
    EXPECT_TRUE(toolkit::HasWhiteBackground(combo("次框T05")));
    EXPECT_EQ(fields(), std::vector<QString>(10));

    const std::vector<std::vector<QString>> rows = {
        expected({"TN 323*299(05版)", "323", "299", "10", "15", "12", "76.27", "59.9", "", ""}),
        expected({"TN 325*300(05版)", "325", "300", "11", "17", "13", "85.61", "67.2", "", ""}),
        expected({"TN 328*301(05版)", "328", "301", "12", "20", "13", "97.89", "76.8", "", ""}),
    };
    for (int i = 0; i < 3; ++i) {
        Pick(combo("次框T05"), i);
        EXPECT_EQ(fields(), rows[static_cast<std::size_t>(i)]) << i;
    }

    pickText("主框T05", "TW 100*200");
    pickText("次框T05", "TW 100*204");
    EXPECT_EQ(fields(),
              expected({"TW 100*204(05版)", "100", "204", "12", "12", "13", "35.77", "28.1", "", ""}));
    typeAndEnter("长度T", "2");
    pickText("次框T05", "TW 100*204"); // the same size again clears a committed length
    EXPECT_EQ(text("长度T"), QString());
    EXPECT_EQ(text("重量T"), QString());
    typeAndEnter("长度T", "2");
    pickText("主框T05", "TW 100*200"); // so does the same group, with its size choice
    EXPECT_EQ(combo("次框T05")->currentIndex(), -1);
    EXPECT_EQ(fields(), std::vector<QString>(10));

    SwitchTab(inner(), 0);
    pickText("主框T98", "TN 175*175");
    pickText("次框T98", "TN 175*175");
    EXPECT_EQ(text("热轧圆角T"), U("16"));
    EXPECT_EQ(text("单重T"), U("25"));
}

TEST_F(TeePageTest, CatalogueLengthCommitWeighsTheStoredWeightPerMetre) {
    typeAndEnter("长度T", "3"); // before any pick the weight per metre counts as 0
    EXPECT_EQ(text("重量T"), U("0"));

    pickText("主框T98", "TW 50*100"); // 8.59 kg/m
    typeAndEnter("长度T", "6");
    EXPECT_EQ(text("长度T"), U("6"));
    EXPECT_EQ(text("重量T"), U("51.54"));

    Type(box("长度T"), U("1/3"));
    leave("长度T");
    EXPECT_EQ(text("长度T"), U("0.33"));
    EXPECT_EQ(text("重量T"), U("2.863")) << "weighed with the unrounded length";

    typeAndEnter("长度T", "2*");
    EXPECT_EQ(text("长度T"), U("0"));
    EXPECT_EQ(text("重量T"), U("0"));

    typeAndEnter("长度T", "2*3");
    Type(box("长度T"), QString());
    PressEnter(box("长度T"));
    EXPECT_EQ(text("重量T"), U("51.54")) << "an empty length keeps the weight";

    // The density plays no part on the catalogue pages.
    SwitchTab(strip(), static_cast<int>(SectionFamily::Box));
    SwitchTab(strip(), static_cast<int>(SectionFamily::Tee));
    EXPECT_EQ(text("重量T"), U("51.54"));
    EXPECT_FALSE(densityShown());
    EXPECT_EQ(window->focusWidget(), box("长度T"));
}

TEST_F(TeePageTest, InnerTabSwitchClearsTheFieldsTurnsTheDimensionsAndSwitchesTheCaption) {
    const QSize size = inner()->size();
    pickText("主框T98", "TW 150*300");
    pickText("次框T98", "TW 150*305");
    typeAndEnter("长度T", "2");

    SwitchTab(inner(), 2);
    EXPECT_EQ(fields(), std::vector<QString>(10));
    expectDimensionsAreInputs(true);
    EXPECT_EQ(caption(), U("自定义截面T型钢重量计算"));
    EXPECT_TRUE(densityShown());
    EXPECT_EQ(window->focusWidget(), box("热轧高度T"));
    EXPECT_EQ(inner()->size(), size);
    EXPECT_EQ(UserTeeArea(), 0.0f);

    pickMaterial(14);
    typeSection({"200"});
    SwitchTab(inner(), 1);
    EXPECT_EQ(fields(), std::vector<QString>(10));
    expectDimensionsAreInputs(false);
    EXPECT_EQ(caption(), U("热轧T型钢重量计算"));
    EXPECT_FALSE(densityShown());
    EXPECT_EQ(window->focusWidget(), box("长度T"));
    EXPECT_EQ(inner()->size(), size);
    EXPECT_EQ(combo("密度框")->currentIndex(), 14) << "the material stays";

    // The 1998 size box is detached: it keeps its sizes and a pick still fills the fields.
    SwitchTab(inner(), 0);
    EXPECT_EQ(combo("主框T98")->currentIndex(), -1);
    EXPECT_EQ(items("次框T98"), expected({"TW 147*302", "TW 150*300", "TW 150*305"}));
    EXPECT_EQ(combo("次框T98")->currentText(), U("TW 150*305"));
    EXPECT_TRUE(combo("次框T98")->isEnabled());
    pickText("次框T98", "TW 147*302");
    EXPECT_EQ(fields(),
              expected({"TW 147*302(98版)", "147", "302", "12", "12", "20", "54.16", "42.51", "", ""}));
}

TEST_F(TeePageTest, UserDefinedSectionIsComputedOnEveryKeystroke) {
    SwitchTab(inner(), 2);
    Type(box("长度T"), U("6")); // typed, not committed
    TypeText(window, "热轧高度T", U("200"));
    EXPECT_EQ(outputs(), expected({"T200***", "0", "0", "0"}));
    typeSection({"200", "100", "5.5", "8", "13"});
    EXPECT_EQ(outputs(), expected({"T200*100*5.5*8", "19.29", "15.14", "90.834"}));
    EXPECT_EQ(text("长度T"), U("6")) << "the length is read, not rewritten";
    EXPECT_FLOAT_EQ(UserTeeArea(), 19.2853546f);

    typeAndEnter("长度T", "10000"); // weighed with the float area, 19.2853546...
    EXPECT_EQ(text("重量T"), U("151390.034"));
    TypeText(window, "热轧圆角T", U("0")); // the radius changes the figures, never the spec
    EXPECT_EQ(outputs(), expected({"T200*100*5.5*8", "18.56", "14.57", "145695.996"}));
    TypeText(window, "热轧圆角T", U("13")); // the keystroke path weighs the same float
    EXPECT_EQ(text("重量T"), U("151390.034"));

    typeSection({"5", "100", "10", "10", "0"}); // a negative web term
    EXPECT_EQ(text("截面积T"), U("9.5"));

    for (const char* name : Dimensions)
        TypeText(window, name, QString());
    EXPECT_EQ(outputs(), expected({"T***", "0", "0", "0"}));
    EXPECT_EQ(UserTeeArea(), 0.0f);

    TypeText(window, "热轧高度T", U("2a")); // any text can be typed; it counts as 0
    EXPECT_EQ(text("热轧高度T"), U("2a"));
    EXPECT_EQ(outputs(), expected({"T2a***", "0", "0", "0"}));
}

TEST_F(TeePageTest, SwitchingAwayAndBackResetsTheUserArea) {
    SwitchTab(inner(), 2);
    typeSection({"200", "100", "5.5", "8", "13"});
    ASSERT_NE(UserTeeArea(), 0.0f);
    SwitchTab(inner(), 0);
    EXPECT_NE(UserTeeArea(), 0.0f) << "nothing reads it on the catalogue pages";
    pickText("主框T98", "TW 50*100");
    EXPECT_NE(UserTeeArea(), 0.0f);

    SwitchTab(inner(), 2);
    EXPECT_EQ(UserTeeArea(), 0.0f);
    EXPECT_EQ(fields(), std::vector<QString>(10));
    typeAndEnter("长度T", "2");
    EXPECT_EQ(text("重量T"), U("0"));
}

TEST_F(TeePageTest, UserAreaOutlivesTheMainWindowAndTheNewWindowStartsOnTheCatalogue) {
    SwitchTab(inner(), 2);
    typeSection({"200", "100", "5.5", "8", "13"});
    const float held = UserTeeArea();
    delete window;
    Settle();
    window = MainWindow::Load();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    Settle();
    EXPECT_EQ(UserTeeArea(), held);
    EXPECT_EQ(inner()->currentIndex(), static_cast<int>(RolledTabPage::Rolled98));
    SwitchTab(strip(), static_cast<int>(SectionFamily::Tee));
    SwitchTab(inner(), 2);
    EXPECT_EQ(UserTeeArea(), 0.0f);
}

TEST_F(TeePageTest, DensityChangeRecomputesTheUserSectionOnlyWithALength) {
    SwitchTab(inner(), 2);
    typeSection({"200", "100", "5.5", "8", "13"});
    pickMaterial(14); // 2.71, with an empty length: nothing changes
    EXPECT_EQ(text("单重T"), U("15.14"));
    EXPECT_EQ(text("重量T"), U("0"));

    typeAndEnter("长度T", "6");
    EXPECT_EQ(text("重量T"), U("31.358"));
    pickMaterial(0);
    EXPECT_EQ(outputs(), expected({"T200*100*5.5*8", "19.29", "15.14", "90.834"}));
    pickMaterial(14);
    EXPECT_EQ(text("单重T"), U("5.23"));
    EXPECT_EQ(text("重量T"), U("31.358"));

    // A main page change returns to steel and recomputes the page just opened.
    SwitchTab(strip(), static_cast<int>(SectionFamily::HBeam));
    SwitchTab(strip(), static_cast<int>(SectionFamily::Tee));
    EXPECT_EQ(text("密度"), U("7.85"));
    EXPECT_EQ(text("单重T"), U("15.14"));
    EXPECT_EQ(text("重量T"), U("90.834"));
    EXPECT_TRUE(densityShown());
    EXPECT_EQ(window->focusWidget(), box("热轧高度T"));
}

TEST_F(TeePageTest, DimensionBoxesSelectTheirTextOnFocusOnlyWhileTheyAreInputs) {
    // By mouse and by Tab (where Qt alone would select), the outputs select nothing.
    pickText("主框T98", "TW 62.5*125");
    ClickInto(box("热轧高度T"));
    EXPECT_EQ(window->focusWidget(), box("热轧高度T"));
    EXPECT_FALSE(box("热轧高度T")->hasSelectedText());
    box("热轧宽度T")->setFocus(Qt::TabFocusReason);
    Settle();
    EXPECT_EQ(window->focusWidget(), box("热轧宽度T"));
    EXPECT_FALSE(box("热轧宽度T")->hasSelectedText());

    SwitchTab(inner(), 2);
    typeSection({"200", "100"});
    box("长度T")->setFocus();
    ClickInto(box("热轧高度T"));
    EXPECT_EQ(box("热轧高度T")->selectedText(), U("200"));
    box("热轧宽度T")->setFocus(Qt::TabFocusReason);
    Settle();
    EXPECT_EQ(box("热轧宽度T")->selectedText(), U("100"));
}

} // namespace
} // namespace qv::test
