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

// 【5's weight is the standard's 5.438 cut to 5.43, a unit below its area's product.
const std::set<std::string_view> PublishedWeights = {"【5"};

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
            EXPECT_NEAR(area, computed, HalfUnit(row.area) + 0.001 * area);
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
}

// Values that once disagreed with their own rows, as a pick writes them.
TEST(ChannelCatalogue, MendedValues) {
    enum Field { H, B, Tw, T, R, R1, Z0, Area, UnitWeight };
    const struct {
        ChannelTable table;
        std::string_view item;
        Field field;
        std::string_view shown;
    } cases[] = {
        {ChannelTable::Normal, "【32A", Area, "48.51"},
        {ChannelTable::Normal, "【40B", UnitWeight, "65.2"},
        {ChannelTable::Light, "【20", R1, "4"},
    };
    for (const auto& c : cases) {
        const ListCatalogue& catalogue = ChannelCatalogue(c.table);
        const std::optional<ListPick> pick = catalogue.pick(static_cast<int>(*catalogue.indexOf(c.item)));
        ASSERT_TRUE(pick) << c.item;
        EXPECT_EQ(pick->fields[c.field], c.shown) << c.item;
    }
}

} // namespace
} // namespace qv
