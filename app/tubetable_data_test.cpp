#include "app/tubetable_data.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <numeric>
#include <set>
#include <string>
#include <vector>

namespace qv {
namespace {

double Number(std::string_view text) {
    double value = -1;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    EXPECT_TRUE(error == std::errc() && end == text.data() + text.size()) << "not a number: " << text;
    return value;
}

std::vector<std::string_view> Split(std::string_view text, std::string_view sign) {
    std::vector<std::string_view> parts;
    for (std::size_t at = 0;;) {
        const std::size_t next = text.find(sign, at);
        parts.push_back(text.substr(at, next == std::string_view::npos ? std::string_view::npos : next - at));
        if (next == std::string_view::npos)
            return parts;
        at = next + sign.size();
    }
}

// Outside diameters of the seamless tube series (series 1 to 3), mm.
const std::set<double> SeamlessDiameters = {
    10,  13.5, 17,  21,  27,  34,   42,   48,   60,  76,  89,  114, 140, 168,  219, 273, 325, 356,
    406, 457,  508, 610, 711, 813,  914,  1016, 6,   7,   8,   9,   12,  12.7, 16,  19,  20,  25,
    28,  32,   38,  40,  51,  57,   63.5, 65,   68,  70,  77,  80,  85,  95,   102, 121, 127, 133,
    146, 152,  159, 180, 194, 203,  245,  299,  340, 351, 377, 402, 426, 450,  473, 480, 500, 530,
    560, 630,  14,  18,  22,  25.4, 30,   35,   45,  54,  73,  83,  108, 142,
};
// Wall thicknesses of the seamless and welded series, mm.
const std::set<double> TubeWalls = {2.0, 2.5, 3.0, 3.5, 4.0, 4.5, 5.0, 5.5, 6.0,
                                    7.0, 8.0, 9.0, 10,  12,  14,  16,  20};
// Wall thicknesses of cold-formed hollow sections, mm.
const std::set<double> HollowWalls = {1.2, 1.5, 1.75, 2.0, 2.5, 3.0, 4.0, 5.0, 6.0, 8.0, 10, 12, 14, 16};

TEST(RoundTubeTable, ThreePagesHoldEveryDiameterOnceInRisingOrder) {
    const auto sizes = RoundTubeSizes();
    EXPECT_EQ(std::accumulate(RoundTubePageRows.begin(), RoundTubePageRows.end(), std::size_t{0}),
              sizes.size());
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        SCOPED_TRACE(std::string(sizes[i].diameter));
        EXPECT_TRUE(SeamlessDiameters.contains(Number(sizes[i].diameter))) << "not a diameter of the series";
        if (i > 0) {
            EXPECT_LT(Number(sizes[i - 1].diameter), Number(sizes[i].diameter));
        }
    }
}

TEST(RoundTubeTable, WallRangesAreSeriesValuesThinnerThanTheTube) {
    for (const RoundTubeSize& size : RoundTubeSizes()) {
        const double diameter = Number(size.diameter);
        for (const std::string_view cell : {size.seamless, size.welded}) {
            SCOPED_TRACE(std::string(size.diameter) + " " + std::string(cell));
            if (cell == NotListed)
                continue;
            const auto ends = Split(cell, RangeSign);
            ASSERT_EQ(ends.size(), 2u);
            const double thinnest = Number(ends[0]);
            const double thickest = Number(ends[1]);
            EXPECT_TRUE(TubeWalls.contains(thinnest));
            EXPECT_TRUE(TubeWalls.contains(thickest));
            EXPECT_LT(thinnest, thickest);
            // A slip such as 40 for 4.0 would make a tube nearly solid.
            EXPECT_LE(thickest, diameter / 6);
        }
        EXPECT_NE(size.seamless, NotListed) << "every diameter is a seamless size";
    }
}

TEST(HollowSectionTable, SidesRiseAndWallsAreSeriesValuesInRisingOrder) {
    struct Table {
        const char* name;
        std::span<const HollowSectionSize> sizes;
        std::size_t sides;
    };
    for (const Table& table : {Table{"square", SquareTubeSizes(), 1}, Table{"rect", RectTubeSizes(), 2}}) {
        std::vector<double> previous;
        for (const HollowSectionSize& size : table.sizes) {
            SCOPED_TRACE(std::string(table.name) + " " + std::string(size.sides));
            std::vector<double> sides;
            for (const std::string_view side : Split(size.sides, "×"))
                sides.push_back(Number(side));
            ASSERT_EQ(sides.size(), table.sides);
            if (sides.size() == 2) {
                EXPECT_GT(sides[0], sides[1]) << "the long side comes first";
            }
            EXPECT_LT(previous, sides) << "sizes rise";
            previous = sides;

            double last = 0;
            for (const std::string_view wall : Split(size.walls, " ")) {
                const double t = Number(wall);
                EXPECT_TRUE(HollowWalls.contains(t)) << wall;
                EXPECT_GT(t, last) << "walls rise";
                EXPECT_LE(t, sides.back() / 5) << "wall too thick for the side";
                last = t;
            }
        }
    }
}

} // namespace
} // namespace qv
