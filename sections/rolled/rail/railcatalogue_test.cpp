#include "sections/rolled/listtablechecks.h"
#include "sections/rolled/rail/railcatalogue.h"

#include "eval/gbk.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

TEST(RailCatalogue, IsWellFormedAndHeadAndBaseFitTheRail) {
    test::ExpectWellFormed(RailCatalogue(), 14, 5);
    for (const RailRow& row : std::span(RailRows, RailRowCount)) {
        SCOPED_TRACE(std::string(row.item));
        EXPECT_LT(TextToNumber(row.headWidth), TextToNumber(row.baseWidth) + 0.001);
        EXPECT_LT(TextToNumber(row.webThickness), TextToNumber(row.headWidth));
    }
}

TEST(RailCatalogue, SpecificationOfEveryRail) {
    const struct {
        std::string_view item;
        std::string_view spec;
    } published[] = {
        {"轻型5Kg/m", "钢轨 5Kg/m"},   {"轻型8Kg/m", "钢轨 8Kg/m"},   {"轻型11Kg/m", "钢轨 11Kg/m"},
        {"轻型15Kg/m", "钢轨 15Kg/m"}, {"轻型18Kg/m", "钢轨 18Kg/m"}, {"轻型24Kg/m", "钢轨 24Kg/m"},
        {"重型33Kg/m", "钢轨 33Kg/m"}, {"重型38Kg/m", "钢轨 38Kg/m"}, {"重型43Kg/m", "钢轨 43Kg/m"},
        {"重型50Kg/m", "钢轨 50Kg/m"}, {"QU70", "钢轨 QU70"},         {"QU80", "钢轨 QU80"},
        {"QU100", "钢轨 QU100"},       {"QU120", "钢轨 QU120"},
    };
    const ListCatalogue& rails = RailCatalogue();
    ASSERT_EQ(rails.size(), std::size(published));
    for (std::size_t k = 0; k < rails.size(); ++k) {
        EXPECT_EQ(rails.items()[k], published[k].item);
        EXPECT_EQ(rails.spec(k), published[k].spec);
    }
}

TEST(RailCatalogue, TheRuleCutsByIndexAndByGbkBytes) {
    // The index, not the text, decides whether the leading word goes.
    EXPECT_EQ(RailSpec("轻型5Kg/m", 10), "钢轨 轻型5Kg/m");
    EXPECT_EQ(RailSpec("QU70", 0), "钢轨 ");
    // From the fifth byte, at most twenty: a cut two-byte character leaves "?".
    EXPECT_EQ(RailSpec("轻型12345678901234567890", 3), "钢轨 12345678901234567890");
    EXPECT_EQ(RailSpec("轻型123456789012345678901", 3), "钢轨 12345678901234567890");
    EXPECT_EQ(RailSpec("轻型1234567890123456789钢", 3), "钢轨 1234567890123456789?");
}

} // namespace
} // namespace qv
