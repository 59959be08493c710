#include "sections/rolled/ibeam/ibeamcatalogues.h"
#include "sections/rolled/listtablechecks.h"

#include <gtest/gtest.h>

#include <span>

namespace qv {
namespace {

using test::HalfUnit;

std::span<const IBeamRow> Rows(IBeamTable table) {
    return table == IBeamTable::Normal ? std::span(NormalIBeamRows, NormalIBeamRowCount)
                                       : std::span(LightIBeamRows, LightIBeamRowCount);
}

TEST(IBeamCatalogue, BothTablesAreWellFormed) {
    test::ExpectWellFormed(IBeamCatalogue(IBeamTable::Normal), 34, 8);
    test::ExpectWellFormed(IBeamCatalogue(IBeamTable::Light), 27, 8);
}

TEST(IBeamCatalogue, AreaFollowsFromTheTaperedSectionAndWeightFromTheArea) {
    for (const IBeamTable table : {IBeamTable::Normal, IBeamTable::Light}) {
        for (const IBeamRow& row : Rows(table)) {
            SCOPED_TRACE(std::string(table == IBeamTable::Light ? "light " : "normal ") +
                         std::string(row.item));
            const double h = TextToNumber(row.h), b = TextToNumber(row.b), tw = TextToNumber(row.tw);
            const double t = TextToNumber(row.t), r = TextToNumber(row.r), r1 = TextToNumber(row.r1);
            const double area = TextToNumber(row.area);
            // Flanges sloped 1:6: web, flanges, and the fillets less the rounded toes.
            const double computed = (h * tw + 2 * t * (b - tw) + 0.615 * (r * r - r1 * r1)) / 100;
            EXPECT_NEAR(area, computed, HalfUnit(row.area) + 0.001 * area);
            test::ExpectSteelWeight(row.area, row.unitWeight);
        }
    }
}

TEST(IBeamCatalogue, PicksGiveTheSpecificationAndTheStoredTexts) {
    const ListCatalogue& normal = IBeamCatalogue(IBeamTable::Normal);
    const std::optional<ListPick> i20a = normal.pick(5);
    ASSERT_TRUE(i20a);
    EXPECT_EQ(i20a->spec, "I20a");
    EXPECT_EQ(std::vector<std::string_view>(i20a->fields.begin(), i20a->fields.end()),
              (std::vector<std::string_view>{"200", "100", "7", "11.4", "9", "4.5", "35.58", "27.92"}));
    EXPECT_EQ(normal.row(*normal.indexOf("I28b"))[6], "61");
    EXPECT_EQ(normal.row(*normal.indexOf("I25a"))[7], "38.1");
    EXPECT_EQ(normal.items().back(), "I63c");

    const ListCatalogue& light = IBeamCatalogue(IBeamTable::Light);
    EXPECT_EQ(light.spec(0), "I10(轻型)");
    EXPECT_EQ(light.row(0)[1], "55");
    EXPECT_EQ(light.items().back(), "I70b");
    EXPECT_EQ(light.row(26)[7], "183.8");
}

// Values that once disagreed with their own rows, as a pick writes them.
TEST(IBeamCatalogue, MendedLightValues) {
    enum Field { H, B, Tw, T, R, R1, Area, UnitWeight };
    const struct {
        std::string_view item;
        Field field;
        std::string_view shown;
    } cases[] = {
        {"I27", T, "9.8"},      {"I33", Area, "53.82"}, {"I36", Area, "61.86"},
        {"I40", Area, "71.44"}, {"I45", Area, "83.03"},
    };
    const ListCatalogue& light = IBeamCatalogue(IBeamTable::Light);
    for (const auto& c : cases) {
        const std::optional<ListPick> pick = light.pick(static_cast<int>(*light.indexOf(c.item)));
        ASSERT_TRUE(pick) << c.item;
        EXPECT_EQ(pick->fields[c.field], c.shown) << c.item;
    }
}

} // namespace
} // namespace qv
