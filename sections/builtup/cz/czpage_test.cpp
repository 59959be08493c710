#include "sections/builtup/computedpage_testing.h"

namespace qv::test {
namespace {

struct CzPage {
    const char* name;
    SectionFamily family;
    std::vector<const char*> inputs;  // h, b, c, t
    std::vector<const char*> results; // spec, hidden area, area, weight per metre, weight
    const char* length;
    std::vector<const char*> at6m;
    std::vector<const char*> blank;
};

const CzPage Pages[] = {
    {"C",
     SectionFamily::CSection,
     {"高度CC", "宽度CC", "折角CC", "壁厚CC"},
     {"型材规格CC", "截面积C型钢", "截面积CC", "单重CC", "重量CC"},
     "长度CC",
     {"C200*70*20*3", "1104", "11.04", "8.67", "51.998"},
     {"C***", "0", "0", "0", "0"}},
    {"Z",
     SectionFamily::ZSection,
     {"高度Z", "宽度Z", "折角Z", "壁厚Z"},
     {"型材规格Z", "截面积Z型钢", "截面积Z", "单重Z", "重量Z"},
     "长度Z",
     {"Z200*70*20*3", "1113", "11.13", "8.74", "52.422"},
     {"Z***", "0", "0", "0", "0"}},
};

class CzPageTest : public ComputedPageTest {
  protected:
    std::vector<QString> results(const CzPage& page) const {
        std::vector<QString> out;
        for (const char* name : page.results)
            out.push_back(text(name));
        return out;
    }
    static std::vector<QString> values(const std::vector<const char*>& texts) {
        std::vector<QString> out;
        for (const char* t : texts)
            out.push_back(U(t));
        return out;
    }
    void typeSection(const CzPage& page) {
        const char* const dimensions[] = {"200", "70", "20", "3"};
        for (std::size_t i = 0; i < 4; ++i)
            Type(box(page.inputs[i]), U(dimensions[i]));
    }
};

TEST_F(CzPageTest, SectionsAreComputedFromTheirFourDimensions) {
    for (const CzPage& page : Pages) {
        SCOPED_TRACE(page.name);
        open(page.family);
        EXPECT_EQ(window->focusWidget(), box(page.inputs[0]));
        EXPECT_TRUE(find<QWidget>("密度框")->isVisible());
        typeSection(page);
        typeAndEnter(page.length, "6");
        EXPECT_EQ(results(page), values(page.at6m));
        for (const char* name : page.inputs)
            Type(box(name), QString());
        EXPECT_EQ(results(page), values(page.blank));
    }
}

TEST_F(CzPageTest, EditableOutputsKeepWhatIsTypedUntilTheNextRecompute) {
    open(SectionFamily::CSection);
    EXPECT_FALSE(box("型材规格CC")->isReadOnly());
    EXPECT_FALSE(box("重量CC")->isReadOnly());
    EXPECT_FALSE(box("型材规格CC")->hasFrame());
    EXPECT_TRUE(box("截面积CC")->isReadOnly());
    EXPECT_TRUE(box("型材规格Z")->isReadOnly());
    EXPECT_FALSE(box("重量Z")->isReadOnly());

    typeSection(Pages[0]);
    typeAndEnter("长度CC", "6");
    Type(box("型材规格CC"), U("C200x70"));
    Type(box("重量CC"), U("50"));
    EXPECT_EQ(text("型材规格CC"), U("C200x70"));
    EXPECT_EQ(text("重量CC"), U("50"));

    typeAndEnter("长度CC", "6"); // a commit rewrites the weight only
    EXPECT_EQ(text("型材规格CC"), U("C200x70"));
    EXPECT_EQ(text("重量CC"), U("51.998"));
    Type(box("重量CC"), U("50"));
    pickMaterial(Aluminium); // so does a density change
    EXPECT_EQ(text("重量CC"), U("17.951"));
    EXPECT_EQ(text("型材规格CC"), U("C200x70"));
    Type(box("宽度CC"), U("70")); // a dimension change rewrites both
    EXPECT_EQ(text("型材规格CC"), U("C200*70*20*3"));
}

TEST_F(CzPageTest, DensityChangeTouchesTheCurrentPageOnly) {
    open(SectionFamily::ZSection);
    typeSection(Pages[1]);
    typeAndEnter("长度Z", "6");
    open(SectionFamily::CSection);
    typeSection(Pages[0]);
    typeAndEnter("长度CC", "6");

    pickMaterial(Aluminium);
    EXPECT_EQ(results(Pages[0]), values({"C200*70*20*3", "1104", "11.04", "2.99", "17.951"}));
    EXPECT_EQ(results(Pages[1]), values(Pages[1].at6m));
    open(SectionFamily::ZSection);
    pickMaterial(Aluminium);
    EXPECT_EQ(results(Pages[1]), values({"Z200*70*20*3", "1113", "11.13", "3.02", "18.097"}));
}

} // namespace
} // namespace qv::test
