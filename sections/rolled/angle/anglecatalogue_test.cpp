#include "sections/rolled/angle/anglecatalogues.h"
#include "sections/rolled/listtablechecks.h"

#include "eval/gbk.h"

#include <gtest/gtest.h>

#include <span>

namespace qv {
namespace {

using test::HalfUnit;

// The leg lengths and the thickness of a designation such as "∠100*63*8".
std::vector<double> Legs(std::string_view item) {
    std::vector<double> values;
    std::string rest = GbkMid(item, 3, std::string_view::npos);
    for (std::size_t start = 0;;) {
        const std::size_t star = rest.find('*', start);
        values.push_back(TextToNumber(std::string_view(rest).substr(start, star - start)));
        if (star == std::string::npos)
            break;
        start = star + 1;
    }
    return values;
}

// Legs b1 and b2 of thickness d: the plain area of the two legs, plus at most the root fillet,
// whose radius grows with the longer leg (about a tenth of it, and 2 mm).
void ExpectAngleArea(std::string_view area, double b1, double b2, double d) {
    const double plain = d * (b1 + b2 - d) / 100;
    const double fillet = 0.215 * std::pow(0.1 * std::max(b1, b2) + 2, 2) / 100;
    const double a = TextToNumber(area);
    EXPECT_GE(a, plain - HalfUnit(area)) << area;
    EXPECT_LE(a, plain + fillet + HalfUnit(area)) << area;
}

// Weights published a unit low, their areas' product rounded down.
const std::set<std::string_view> PublishedWeights = {"∠25*4", "∠63*8"};

TEST(AngleCatalogue, EqualAnglesFollowTheirDesignations) {
    test::ExpectWellFormed(AngleCatalogue(AngleTable::Equal), 81, 5);
    const EqualAngleRow* previous = nullptr;
    for (const EqualAngleRow& row : std::span(EqualAngleRows, EqualAngleRowCount)) {
        SCOPED_TRACE(std::string(row.item));
        const std::vector<double> legs = Legs(row.item);
        ASSERT_EQ(legs.size(), 2u);
        // The thicker leg of one width carries the centroid further out.
        if (previous && Legs(previous->item)[0] == legs[0]) {
            EXPECT_GT(TextToNumber(row.z0), TextToNumber(previous->z0)) << "after " << previous->item;
        }
        previous = &row;
        EXPECT_EQ(TextToNumber(row.r), legs[1]) << "r is the thickness";
        EXPECT_EQ(TextToNumber(row.r1) * 2, legs[1]) << "r1 is half of it";
        ExpectAngleArea(row.area, legs[0], legs[0], legs[1]);
        if (!PublishedWeights.contains(row.item))
            test::ExpectSteelWeight(row.area, row.unitWeight);
        EXPECT_LT(TextToNumber(row.z0), legs[0] / 3);
    }
}

TEST(AngleCatalogue, UnequalAnglesFollowTheirDesignations) {
    test::ExpectWellFormed(AngleCatalogue(AngleTable::Unequal), 65, 6);
    const UnequalAngleRow* previous = nullptr;
    for (const UnequalAngleRow& row : std::span(UnequalAngleRows, UnequalAngleRowCount)) {
        SCOPED_TRACE(std::string(row.item));
        const std::vector<double> legs = Legs(row.item);
        ASSERT_EQ(legs.size(), 3u);
        if (previous && Legs(previous->item)[0] == legs[0] && Legs(previous->item)[1] == legs[1]) {
            EXPECT_GT(TextToNumber(row.zx), TextToNumber(previous->zx)) << "after " << previous->item;
            EXPECT_GT(TextToNumber(row.zy), TextToNumber(previous->zy)) << "after " << previous->item;
        }
        previous = &row;
        EXPECT_GT(legs[0], legs[1]) << "the long leg first";
        EXPECT_EQ(TextToNumber(row.r), legs[2]);
        EXPECT_EQ(TextToNumber(row.r1) * 2, legs[2]);
        ExpectAngleArea(row.area, legs[0], legs[1], legs[2]);
        test::ExpectSteelWeight(row.area, row.unitWeight);
        // From the back of the long leg the centroid is nearer than from the back of the short one.
        EXPECT_LT(TextToNumber(row.zx), TextToNumber(row.zy));
    }
    const ListCatalogue& unequal = AngleCatalogue(AngleTable::Unequal);
    const std::size_t k = *unequal.indexOf("∠125*80*12");
    EXPECT_EQ(unequal.items()[k - 1], "∠125*80*10");
    EXPECT_EQ(unequal.items()[k + 1], "∠140*90*8");
}

TEST(AngleCatalogue, SpecificationDropsTheTwoByteSignAndKeepsTwelveBytes) {
    const struct {
        std::string_view item;
        std::string_view spec;
    } cases[] = {
        {"∠20*3", "L20*3"},
        {"∠200*125*18", "L200*125*18"},
        {"∠1234567890123", "L123456789012"}, // longer than any stored item
        {"∠", "L"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AngleSpec(c.item, 0), c.spec) << c.item;

    for (const AngleTable table : {AngleTable::Equal, AngleTable::Unequal}) {
        const ListCatalogue& catalogue = AngleCatalogue(table);
        for (std::size_t k = 0; k < catalogue.size(); ++k) {
            const std::string_view item = catalogue.items()[k];
            EXPECT_EQ(catalogue.spec(k), "L" + std::string(item.substr(std::string_view("∠").size())))
                << "every item fits: " << item;
        }
    }
}

TEST(AngleCatalogue, RowsThePageShows) {
    const ListCatalogue& equal = AngleCatalogue(AngleTable::Equal);
    EXPECT_EQ(std::vector<std::string_view>(equal.row(0).begin(), equal.row(0).end()),
              (std::vector<std::string_view>{"3", "1.5", "6", "1.13", "0.88"}));
    EXPECT_EQ(equal.row(*equal.indexOf("∠50*5"))[4], "3.77");
    // Once stored with their digits swapped.
    const struct {
        std::string_view item;
        std::string_view z0;
    } mended[] = {{"∠110*12", "31.6"}, {"∠110*14", "32.4"}};
    for (const auto& c : mended) {
        const std::optional<ListPick> pick = equal.pick(static_cast<int>(*equal.indexOf(c.item)));
        ASSERT_TRUE(pick) << c.item;
        EXPECT_EQ(pick->fields[2], c.z0) << c.item;
    }

    const ListCatalogue& unequal = AngleCatalogue(AngleTable::Unequal);
    const auto last = unequal.row(64);
    EXPECT_EQ(std::vector<std::string_view>(last.begin(), last.end()),
              (std::vector<std::string_view>{"18", "9", "30.6", "67.8", "55.53", "43.59"}));
}

} // namespace
} // namespace qv
