#include "sections/rolled/channel/channelcatalogues.h"
#include "sections/rolled/listtablechecks.h"

#include "eval/gbk.h"

#include <gtest/gtest.h>

#include <span>

namespace qv {
namespace {

using test::HalfUnit;

std::span<const ChannelRow> Rows(ChannelTable table) {
    return table == ChannelTable::Normal ? std::span(NormalChannelRows, NormalChannelRowCount)
                                         : std::span(LightChannelRows, LightChannelRowCount);
}

TEST(ChannelCatalogue, BothTablesAreWellFormedAndEveryItemCarriesTheChannelSign) {
    test::ExpectWellFormed(ChannelCatalogue(ChannelTable::Normal), 30, 9);
    test::ExpectWellFormed(ChannelCatalogue(ChannelTable::Light), 22, 9);
    for (const ChannelTable table : {ChannelTable::Normal, ChannelTable::Light})
        for (const ChannelRow& row : Rows(table)) {
            EXPECT_TRUE(row.item.starts_with("【")) << row.item;
            EXPECT_EQ(GbkMid(row.item, 1, 2), "【") << "one two-byte sign: " << row.item;
        }
}

// Normal rows published off the relations: 【32A's area and weight, 【5's and 【40B's weight.
const std::set<std::string_view> PublishedAreas = {"【32A"};
const std::set<std::string_view> PublishedWeights = {"【5", "【32A", "【40B"};

TEST(ChannelCatalogue, AreaFollowsFromTheTaperedSectionAndWeightFromTheArea) {
    for (const ChannelTable table : {ChannelTable::Normal, ChannelTable::Light}) {
        const bool normal = table == ChannelTable::Normal;
        for (const ChannelRow& row : Rows(table)) {
            SCOPED_TRACE(std::string(normal ? "normal " : "light ") + std::string(row.item));
            const double h = TextToNumber(row.h), b = TextToNumber(row.b), tw = TextToNumber(row.tw);
            const double t = TextToNumber(row.t), r = TextToNumber(row.r), r1 = TextToNumber(row.r1);
            const double area = TextToNumber(row.area);
            // Flanges sloped 1:10.
            const double computed = (h * tw + 2 * t * (b - tw) + 0.349 * (r * r - r1 * r1)) / 100;
            if (!normal || !PublishedAreas.contains(row.item)) {
                EXPECT_NEAR(area, computed, HalfUnit(row.area) + 0.001 * area);
            }
            if (!normal || !PublishedWeights.contains(row.item))
                test::ExpectSteelWeight(row.area, row.unitWeight);
            EXPECT_LT(TextToNumber(row.z0), TextToNumber(row.b) / 2)
                << "the centroid lies in the flange half";
        }
    }
}

TEST(ChannelCatalogue, PicksKeepTheSignAndLightOnesTheirSuffix) {
    const ListCatalogue& normal = ChannelCatalogue(ChannelTable::Normal);
    const std::size_t c25 = *normal.indexOf("【25C");
    EXPECT_EQ(normal.spec(c25), "【25C");
    EXPECT_EQ(std::vector<std::string_view>(normal.row(c25).begin(), normal.row(c25).end()),
              (std::vector<std::string_view>{"250", "82", "11", "12", "12", "6", "19.2", "44.92", "35.26"}));
    // The plain sizes come before their "A" sizes and carry the larger width and web.
    EXPECT_EQ(normal.indexOf("【16"), 7u);
    EXPECT_EQ(normal.row(7)[1], "65");
    EXPECT_EQ(normal.row(8)[1], "63");

    const ListCatalogue& light = ChannelCatalogue(ChannelTable::Light);
    EXPECT_EQ(light.spec(*light.indexOf("【6.5")), "【6.5(轻型)");
    EXPECT_EQ(light.row(*light.indexOf("【24A"))[8], "25.82");
    EXPECT_EQ(light.row(*light.indexOf("【20"))[5], "4.9") << "as published";
}

} // namespace
} // namespace qv
