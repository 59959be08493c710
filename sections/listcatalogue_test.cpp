#include "sections/listcatalogue.h"

#include <gtest/gtest.h>

#include <string>

namespace qv {
namespace {

// Declared in another order than written, so the test sees the write order win.
struct SampleRow {
    std::string_view weight;
    std::string_view item;
    std::string_view height;
    std::string_view width;
};

const SampleRow Sample[] = {
    {"1.5", "A1", "10", "20"},
    {"2.5", "A2", "11", "21"},
    {"3.5", "A1 ", "12", "22"},
};

std::string Numbered(std::string_view item, std::size_t index) {
    return std::string(item) + "#" + std::to_string(index);
}

ListCatalogue SampleCatalogue() {
    return ListCatalogue::FromRows(SectionFamily::Rail, std::span(Sample),
                                   std::array{&SampleRow::height, &SampleRow::width, &SampleRow::weight},
                                   Numbered);
}

TEST(ListCatalogue, KeepsTheItemsInTableOrderAndTheFieldsInWriteOrder) {
    const ListCatalogue catalogue = SampleCatalogue();
    EXPECT_EQ(catalogue.family(), SectionFamily::Rail);
    ASSERT_EQ(catalogue.size(), 3u);
    EXPECT_EQ(catalogue.fieldCount(), 3u);
    EXPECT_EQ(catalogue.items(), (std::vector<std::string_view>{"A1", "A2", "A1 "}));
    const auto row = catalogue.row(1);
    EXPECT_EQ(std::vector<std::string_view>(row.begin(), row.end()),
              (std::vector<std::string_view>{"11", "21", "2.5"}));
}

TEST(ListCatalogue, PickGivesTheRuleOfTheItemAndItsIndexThenTheRow) {
    const ListCatalogue catalogue = SampleCatalogue();
    const std::optional<ListPick> picked = catalogue.pick(2);
    ASSERT_TRUE(picked);
    EXPECT_EQ(picked->spec, "A1 #2");
    EXPECT_EQ(std::vector<std::string_view>(picked->fields.begin(), picked->fields.end()),
              (std::vector<std::string_view>{"12", "22", "3.5"}));
    EXPECT_FALSE(catalogue.pick(-1)) << "no item highlighted";
    EXPECT_FALSE(catalogue.pick(3));
}

TEST(ListCatalogue, FindsADesignationByteForByte) {
    const ListCatalogue catalogue = SampleCatalogue();
    EXPECT_EQ(catalogue.indexOf("A2"), 1u);
    EXPECT_EQ(catalogue.indexOf("A1 "), 2u);
    EXPECT_EQ(catalogue.indexOf("A1"), 0u);
    EXPECT_FALSE(catalogue.indexOf("a2"));
}

TEST(ListCatalogue, CopiesStayValidWhenTheOriginalIsGone) {
    std::optional<ListCatalogue> original = SampleCatalogue();
    const ListCatalogue copy = *original;
    original.reset();
    EXPECT_EQ(copy.row(2)[0], "12");
    EXPECT_EQ(copy.spec(0), "A1#0");
}

TEST(SpecRules, ItemTextAndLightSuffix) {
    EXPECT_EQ(ItemTextSpec("【14A", 5), "【14A");
    EXPECT_EQ(LightSpec("I10", 0), "I10(轻型)");
    EXPECT_EQ(LightSpec("【14A", 6), "【14A(轻型)");
}

} // namespace
} // namespace qv
