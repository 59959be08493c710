#include "eval/numtext.h"
#include "sections/rolled/tee/teecatalogues.h"
#include "sections/rolled/tee/teeformulas.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

namespace qv {
namespace {

struct Shape {
    CatalogueEdition edition;
    std::size_t items, singles, groupSizes, rows;
};

class TeeCatalogueTest : public ::testing::TestWithParam<Shape> {
  protected:
    const SeriesCatalogue& catalogue() const { return TeeCatalogue(GetParam().edition); }
};

std::string_view NamedHeight(std::string_view designation) {
    const auto blank = designation.find(' ');
    const auto star = designation.find('*');
    return designation.substr(blank + 1, star - blank - 1);
}

std::string_view NamedWidth(std::string_view designation) {
    return designation.substr(designation.find('*') + 1);
}

TEST_P(TeeCatalogueTest, HasItsCountsAndFindsEverySizeUnderItsOwnText) {
    EXPECT_EQ(catalogue().family(), SectionFamily::Tee);
    EXPECT_EQ(catalogue().edition(), GetParam().edition);
    const auto& items = catalogue().items();
    ASSERT_EQ(items.size(), GetParam().items);
    std::size_t singles = 0, sizes = 0, rows = 0;
    std::set<std::string_view> designations;
    for (const SeriesItem& item : items) {
        SCOPED_TRACE(std::string(item.itemText));
        rows += item.rows.size();
        if (item.kind == SeriesItemKind::Single) {
            ++singles;
            ASSERT_EQ(item.rows.size(), 1u);
            EXPECT_EQ(item.rows.front().designation, item.itemText);
            continue;
        }
        EXPECT_GE(item.rows.size(), 2u);
        EXPECT_LE(item.rows.size(), 6u);
        for (const SectionRow& row : item.rows) {
            ++sizes;
            EXPECT_TRUE(designations.insert(row.designation).second) << "twice: " << row.designation;
            EXPECT_EQ(catalogue().findSize(row.designation), &row);
        }
    }
    EXPECT_EQ(singles, GetParam().singles);
    EXPECT_EQ(sizes, GetParam().groupSizes);
    EXPECT_EQ(rows, GetParam().rows);
    EXPECT_EQ(catalogue().findSize("TW 50*100"), nullptr) << "a single is reached only through its item";
    EXPECT_EQ(catalogue().findSize("TN 99*99 "), nullptr) << "lookup is byte for byte";
}

TEST_P(TeeCatalogueTest, DesignationsNameTheirSizes) {
    for (const SeriesItem& item : catalogue().items()) {
        for (const SectionRow& row : item.rows) {
            SCOPED_TRACE(std::string(row.designation));
            const std::string_view family = row.designation.substr(0, 3);
            ASSERT_TRUE(family == "TW " || family == "TM " || family == "TN ");
            EXPECT_TRUE(row.designation.starts_with(item.itemText.substr(0, 3)));
            EXPECT_EQ(NamedWidth(row.designation), row.b);
            // Only the single TM items are nominal: their actual height is lower.
            if (item.kind == SeriesItemKind::Single && family == "TM ") {
                EXPECT_LT(TextToNumber(row.h), TextToNumber(NamedHeight(row.designation)));
            } else {
                EXPECT_EQ(NamedHeight(row.designation), row.h);
            }
            for (std::string_view value : {row.h, row.b, row.tw, row.t, row.r, row.area, row.unitWeight}) {
                ASSERT_FALSE(value.empty());
                EXPECT_NE(TextToNumber(value), 0) << value;
                if (value.find('.') != std::string_view::npos) {
                    EXPECT_NE(value.back(), '0') << "stored without trailing zeros: " << value;
                }
            }
        }
    }
}

// Areas as published, 0.0051 cm2 above what their dimensions give (all with r 28).
const std::set<std::pair<CatalogueEdition, std::string_view>> PublishedAreas = {
    {CatalogueEdition::Edition98, "TM 244*300"},
    {CatalogueEdition::Edition98, "TM 291*300"},
    {CatalogueEdition::Edition98, "TM 294*300"},
    {CatalogueEdition::Edition98, "TM 297*302"},
};

TEST_P(TeeCatalogueTest, EveryRowsAreaAndWeightFollowFromItsDimensions) {
    std::size_t published = 0;
    for (const SeriesItem& item : catalogue().items()) {
        for (const SectionRow& row : item.rows) {
            SCOPED_TRACE(std::string(row.designation));
            const double h = TextToNumber(row.h), b = TextToNumber(row.b), tw = TextToNumber(row.tw);
            const double t = TextToNumber(row.t), r = TextToNumber(row.r);
            const double area = TextToNumber(row.area), weight = TextToNumber(row.unitWeight);
            const double computed = (b * t + (h - t) * tw + 0.4292 * r * r) / 100;
            if (PublishedAreas.contains({GetParam().edition, row.designation})) {
                ++published;
                EXPECT_NEAR(area, computed, 0.006);
            } else {
                EXPECT_NEAR(area, computed, 0.005);
            }
            EXPECT_NEAR(weight, area * 0.785, 0.06);
        }
    }
    EXPECT_EQ(published, GetParam().edition == CatalogueEdition::Edition98 ? PublishedAreas.size() : 0u);
}

INSTANTIATE_TEST_SUITE_P(Editions, TeeCatalogueTest,
                         ::testing::Values(Shape{CatalogueEdition::Edition98, 30, 15, 38, 53},
                                           Shape{CatalogueEdition::Edition05, 36, 15, 52, 67}),
                         [](const auto& info) {
                             return info.param.edition == CatalogueEdition::Edition98 ? "Edition98"
                                                                                      : "Edition05";
                         });

TEST(TeeCatalogue, FamiliesHaveTheirItemCounts) {
    struct Counts {
        CatalogueEdition edition;
        std::string_view family;
        int items, singles;
    };
    const Counts cases[] = {
        {CatalogueEdition::Edition98, "TW", 9, 4},  {CatalogueEdition::Edition98, "TM", 9, 7},
        {CatalogueEdition::Edition98, "TN", 12, 4}, {CatalogueEdition::Edition05, "TW", 9, 4},
        {CatalogueEdition::Edition05, "TM", 10, 7}, {CatalogueEdition::Edition05, "TN", 17, 4},
    };
    for (const Counts& c : cases) {
        SCOPED_TRACE(std::string(EditionSuffix(c.edition)) + std::string(c.family));
        int items = 0, singles = 0;
        for (const SeriesItem& item : TeeCatalogue(c.edition).items()) {
            if (!item.itemText.starts_with(c.family))
                continue;
            ++items;
            singles += item.kind == SeriesItemKind::Single;
        }
        EXPECT_EQ(items, c.items);
        EXPECT_EQ(singles, c.singles);
    }
}

TEST(TeeSectionArea, WebTermGoesNegativeBelowTheFlangeAndTheFloatIsWhatIsKept) {
    EXPECT_DOUBLE_EQ(TeeSectionArea(5, 100, 10, 10, 0), 9.5); // h below t: a negative web term
    // The kept float is what the page shows and weighs.
    EXPECT_EQ(SingleToText(static_cast<float>(TeeSectionArea(200, 100, 5.5, 8, 13))), "19.285355");
}

} // namespace
} // namespace qv
