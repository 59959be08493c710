#include "sections/builtup/computedpage_testing.h"

namespace qv::test {
namespace {

class BoxPageTest : public ComputedPageTest {
  protected:
    void SetUp() override {
        ComputedPageTest::SetUp();
        open(SectionFamily::Box);
    }
    std::vector<QString> results() const {
        return texts({"型材规格X", "箱型截面积", "截面积X", "单重X", "重量X"});
    }
};

TEST_F(BoxPageTest, OpensBlankWithTheDensityShownAndTheHeightFocused) {
    EXPECT_EQ(window->focusWidget(), box("高度X"));
    EXPECT_TRUE(find<QWidget>("密度框")->isVisible());
    for (const char* name : {"高度X", "宽度X", "腹板X", "翼缘X", "长度X"}) {
        EXPECT_FALSE(box(name)->isReadOnly()) << name;
        EXPECT_TRUE(toolkit::HasWhiteBackground(box(name))) << name;
    }
    for (const char* name : {"截面积X", "单重X", "型材规格X", "重量X"}) {
        EXPECT_TRUE(box(name)->isReadOnly()) << name;
        EXPECT_FALSE(box(name)->hasFrame()) << name;
    }
    EXPECT_FALSE(box("箱型截面积")->isVisible());
    EXPECT_EQ(results(), std::vector<QString>(5));
    EXPECT_TRUE(find<toolkit::Picture>("箱型图")->isVisible());
}

TEST_F(BoxPageTest, EveryKeystrokeRecomputesAndTheLengthCommitWeighs) {
    type({{"高度X", "400"}});
    EXPECT_EQ(results(), expected({"BOX 400***", "0", "0", "0", "0"})) << "no length yet: the weight is 0";
    type({{"宽度X", "300"}, {"腹板X", "10"}, {"翼缘X", "20"}});
    EXPECT_EQ(results(), expected({"BOX 400*300*10*20", "19200", "192", "150.72", "0"}));

    typeAndEnter("长度X", "6");
    EXPECT_EQ(text("长度X"), U("6"));
    EXPECT_EQ(text("重量X"), U("904.32"));

    Type(box("高度X"), U("0400")); // typed as is into the spec, read as 400
    EXPECT_EQ(results(), expected({"BOX 0400*300*10*20", "19200", "192", "150.72", "904.32"}));

    for (const char* name : {"高度X", "宽度X", "腹板X", "翼缘X"})
        Type(box(name), QString());
    EXPECT_EQ(results(), expected({"BOX ***", "0", "0", "0", "0"}));
    EXPECT_EQ(text("长度X"), U("6")) << "a dimension change never rewrites the length";
}

TEST_F(BoxPageTest, LengthCommitKeepsTheUnroundedLengthAndADimensionChangeReadsTheRoundedText) {
    type({{"高度X", "400"}, {"宽度X", "300"}, {"腹板X", "10"}, {"翼缘X", "20"}});
    typeAndEnter("长度X", "1/3");
    EXPECT_EQ(text("长度X"), U("0.33"));
    EXPECT_EQ(text("重量X"), U("50.24"));
    Type(box("翼缘X"), U("20")); // recomputed with the text 0.33
    EXPECT_EQ(text("重量X"), U("49.738"));

    typeAndEnter("长度X", "2*");
    EXPECT_EQ(text("长度X"), U("0"));
    EXPECT_EQ(text("重量X"), U("0"));

    typeAndEnter("长度X", "6");
    Type(box("长度X"), QString());
    PressEnter(box("长度X"));
    EXPECT_EQ(text("重量X"), U("904.32")) << "an empty length keeps the weight";
    Type(box("翼缘X"), U("20"));
    EXPECT_EQ(text("重量X"), U("0")) << "a recompute weighs an empty length as 0";

    // Leaving the box commits too.
    Type(box("长度X"), U("2+1"));
    Type(box("高度X"), U("400"));
    EXPECT_EQ(text("长度X"), U("3"));
    EXPECT_EQ(text("重量X"), U("452.16"));
}

TEST_F(BoxPageTest, HiddenAreaHoldsTheFloatAndTheCommitReadsItsDigits) {
    typeAndEnter("长度X", "6");
    type({{"高度X", "300.1"}, {"宽度X", "205.3"}, {"腹板X", "11.9"}, {"翼缘X", "14.3"}});
    // 12333.28 in double precision; the float held is 12333.2802734375.
    EXPECT_EQ(results(), expected({"BOX 300.1*205.3*11.9*14.3", "12333.28", "123.33", "96.82", "580.898"}));
    ClickInto(box("长度X"));
    PressEnter(box("长度X"));
    EXPECT_EQ(text("重量X"), U("580.897")) << "the commit weighs the text 12333.28";
}

TEST_F(BoxPageTest, DensityChangeRewritesTheWeightsAndAPageChangeReturnsToSteel) {
    type({{"高度X", "400"}, {"宽度X", "300"}, {"腹板X", "10"}, {"翼缘X", "20"}});
    pickMaterial(Aluminium);
    EXPECT_EQ(text("密度"), U("2.71"));
    EXPECT_EQ(results(), expected({"BOX 400*300*10*20", "19200", "192", "150.72", "0"}))
        << "an empty length leaves the page as it was";

    typeAndEnter("长度X", "6");
    EXPECT_EQ(text("重量X"), U("312.192")) << "the commit reads the density";
    type({{"翼缘X", "20"}});
    EXPECT_EQ(results(), expected({"BOX 400*300*10*20", "19200", "192", "52.03", "312.192"}));
    pickMaterial(0);
    EXPECT_EQ(results(), expected({"BOX 400*300*10*20", "19200", "192", "150.72", "904.32"}));

    pickMaterial(Aluminium);
    open(SectionFamily::CSection);
    EXPECT_EQ(find<QComboBox>("密度框")->currentIndex(), 0);
    EXPECT_EQ(text("密度"), U("7.85"));
    EXPECT_EQ(text("单重X"), U("52.03")) << "a page that is not current is not touched";
    open(SectionFamily::Box);
    EXPECT_EQ(text("单重X"), U("150.72"));
    EXPECT_EQ(text("重量X"), U("904.32"));
    EXPECT_EQ(window->focusWidget(), box("高度X"));
}

// Every page of the family keeps its controls inside the page area.
TEST_F(BoxPageTest, ComputedPagesFitTheirPage) {
    auto* strip = find<toolkit::PageStrip>("主选择夹");
    for (const SectionFamily family :
         {SectionFamily::Box, SectionFamily::Cross, SectionFamily::CSection, SectionFamily::ZSection,
          SectionFamily::Tube, SectionFamily::Bar, SectionFamily::RectTube}) {
        open(family);
        QWidget* page = strip->currentWidget();
        const QRect area(QPoint(0, 0), page->size());
        for (const QWidget* child : page->findChildren<QWidget*>()) {
            if (!child->isVisibleTo(page))
                continue;
            const QRect onPage(child->mapTo(page, QPoint(0, 0)), child->size());
            EXPECT_TRUE(area.contains(onPage))
                << static_cast<int>(family) << " " << child->objectName().toStdString() << " "
                << child->metaObject()->className();
        }
    }
}

} // namespace
} // namespace qv::test
