#include "eval/numtext.h"
#include "sections/hbeam/hbeamcatalogues.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

namespace qv {
namespace {

struct Shape {
    CatalogueEdition edition;
    std::size_t items, singles, groupSizes;
};

class HBeamCatalogueTest : public ::testing::TestWithParam<Shape> {
  protected:
    const SeriesCatalogue& catalogue() const { return HBeamCatalogue(GetParam().edition); }
};

TEST_P(HBeamCatalogueTest, HasItsCountsAndFindsEverySizeUnderItsOwnText) {
    const auto& items = catalogue().items();
    ASSERT_EQ(items.size(), GetParam().items);
    std::size_t singles = 0, sizes = 0;
    std::set<std::string_view> designations;
    for (const SeriesItem& item : items) {
        SCOPED_TRACE(std::string(item.itemText));
        if (item.kind == SeriesItemKind::Single) {
            ++singles;
            ASSERT_EQ(item.rows.size(), 1u);
            EXPECT_EQ(item.rows.front().designation, item.itemText);
            continue;
        }
        EXPECT_GE(item.rows.size(), 2u);
        EXPECT_LE(item.rows.size(), 9u);
        for (const SectionRow& row : item.rows) {
            ++sizes;
            EXPECT_TRUE(designations.insert(row.designation).second) << "twice: " << row.designation;
            EXPECT_EQ(catalogue().findSize(row.designation), &row);
        }
    }
    EXPECT_EQ(singles, GetParam().singles);
    EXPECT_EQ(sizes, GetParam().groupSizes);
    EXPECT_EQ(catalogue().findSize("HW200*200"), nullptr) << "lookup is byte for byte";
}

// The half unit of a value's last shown digit.
double HalfUnit(std::string_view text) {
    const auto point = text.find('.');
    return point == std::string_view::npos
               ? 0.5
               : 0.5 * std::pow(10.0, -static_cast<double>(text.size() - point - 1));
}

// Values as published, off the plain relation of area and weight.
const std::set<std::pair<CatalogueEdition, std::string_view>> PublishedWeights = {
    {CatalogueEdition::Edition98, "HW 150*150"},
    {CatalogueEdition::Edition98, "HW 175*175"},
    {CatalogueEdition::Edition98, "HN 450*150"},
    {CatalogueEdition::Edition05, "HW 175*175"},
};

TEST_P(HBeamCatalogueTest, EveryRowsAreaAndWeightFollowFromItsDimensions) {
    for (const SeriesItem& item : catalogue().items()) {
        for (const SectionRow& row : item.rows) {
            SCOPED_TRACE(std::string(row.designation));
            const double h = TextToNumber(row.h), b = TextToNumber(row.b), tw = TextToNumber(row.tw);
            const double t = TextToNumber(row.t), r = TextToNumber(row.r);
            const double area = TextToNumber(row.area), weight = TextToNumber(row.unitWeight);
            ASSERT_GT(area, 0);
            const double computed = (2 * b * t + (h - 2 * t) * tw + 0.8584 * r * r) / 100;
            EXPECT_NEAR(area, computed, HalfUnit(row.area) + 0.001 * area);
            if (!PublishedWeights.contains({GetParam().edition, row.designation})) {
                EXPECT_NEAR(weight, area * 0.785, HalfUnit(row.unitWeight) + 0.0005 * weight);
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Editions, HBeamCatalogueTest,
                         ::testing::Values(Shape{CatalogueEdition::Edition98, 42, 19, 65},
                                           Shape{CatalogueEdition::Edition05, 60, 27, 91}),
                         [](const auto& info) {
                             return info.param.edition == CatalogueEdition::Edition98 ? "Edition98"
                                                                                      : "Edition05";
                         });

TEST(HBeamCatalogue, MendedRowWeighsWhatItsDimensionsGive) {
    const SectionRow* row = HBeamCatalogue(CatalogueEdition::Edition05).findSize("HN 550*200");
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->area, "117.25");
    EXPECT_EQ(row->unitWeight, "92");
}

} // namespace
} // namespace qv
