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
    if (text.empty())
        return parts;
    for (std::size_t at = 0;;) {
        const std::size_t next = text.find(sign, at);
        parts.push_back(text.substr(at, next == std::string_view::npos ? std::string_view::npos : next - at));
        if (next == std::string_view::npos)
            return parts;
        at = next + sign.size();
    }
}

// Checks a blank-separated wall list: each a value of the series, rising, and
// no thicker than the limit; gives the walls.
std::vector<double> Walls(std::string_view list, const std::set<double>& series, double thickest) {
    std::vector<double> walls;
    for (const std::string_view wall : Split(list, " ")) {
        const double t = Number(wall);
        EXPECT_TRUE(series.contains(t)) << wall << " is not a wall of the series";
        if (!walls.empty()) {
            EXPECT_GT(t, walls.back()) << "walls rise";
        }
        // A slip such as 40 for 4.0 would make a tube nearly solid.
        EXPECT_LE(t, thickest) << wall;
        walls.push_back(t);
    }
    return walls;
}

// Wall thicknesses of the hot-rolled seamless and of the electric-welded tube
// tables, mm: the seamless series has no 6.5 or 7.5 above 273 and no 11, 13,
// 15 below 377, which the walls per size show.
const std::set<double> SeamlessWalls = {2.5, 3, 3.5, 4,  4.5, 5,  5.5, 6,  6.5, 7,
                                        7.5, 8, 9,   10, 11,  12, 13,  14, 15,  16};
const std::set<double> WeldedWalls = {2, 2.5, 3, 3.5, 4, 4.5, 5, 5.5};
// Wall thicknesses of GB/T 6728 cold-formed hollow sections, mm (4.5 only in
// the rectangular table).
const std::set<double> HollowWalls = {1.2, 1.5, 1.75, 2, 2.5, 3, 4, 4.5, 5, 6, 8, 10, 12, 14, 16};

const RoundTubeSize* RoundRow(std::string_view diameter) {
    const auto sizes = RoundTubeSizes();
    const auto row = std::ranges::find(sizes, diameter, &RoundTubeSize::diameter);
    return row == sizes.end() ? nullptr : &*row;
}

const HollowSectionSize* HollowRow(std::span<const HollowSectionSize> sizes, std::string_view sides) {
    const auto row = std::ranges::find(sizes, sides, &HollowSectionSize::sides);
    return row == sizes.end() ? nullptr : &*row;
}

TEST(RoundTubeTable, ThreePagesHoldEveryDiameterOnceInRisingOrder) {
    const auto sizes = RoundTubeSizes();
    EXPECT_EQ(std::accumulate(RoundTubePageRows.begin(), RoundTubePageRows.end(), std::size_t{0}),
              sizes.size());
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        SCOPED_TRACE(std::string(sizes[i].diameter));
        EXPECT_FALSE(sizes[i].seamless.empty() && sizes[i].welded.empty()) << "a row without tubes";
        if (i > 0) {
            EXPECT_LT(Number(sizes[i - 1].diameter), Number(sizes[i].diameter));
        }
    }
}

TEST(RoundTubeTable, WallsAreValuesOfTheirSeriesInRisingOrder) {
    for (const RoundTubeSize& size : RoundTubeSizes()) {
        SCOPED_TRACE(std::string(size.diameter));
        const double diameter = Number(size.diameter);
        Walls(size.seamless, SeamlessWalls, diameter / 6);
        Walls(size.welded, WeldedWalls, diameter / 6);
        if (diameter > 152) {
            EXPECT_TRUE(size.welded.empty()) << "the welded table ends at 152";
        }
    }
}

// Rows as the public tables give them, among them the ones that were wrong.
TEST(RoundTubeTable, RowsReadAsTheSourceTables) {
    struct Row {
        const char* diameter;
        const char* seamless;
        const char* welded;
    };
    const Row rows[] = {
        {"32", "2.5 3 3.5 4", "2 2.5"},
        {"40", "", "2 2.5"},
        {"50", "2.5 3 3.5 4 4.5 5", ""},
        {"51", "", "2 2.5 3 3.5"},
        {"53", "", "2 2.5 3 3.5"},
        {"70", "3 3.5 4 4.5 5 5.5 6", "2 2.5 3 3.5 4.5"},
        {"76", "3 3.5 4 4.5 5 5.5 6", "2 2.5 3 3.5 4 4.5"},
        {"108", "3.5 4 4.5 5 5.5 6 6.5 7 8", "3 3.5 4"},
        {"127", "4 4.5 5 5.5 6 6.5 7 7.5 8", "3 3.5 4 4.5 5"},
        {"140", "4.5 5 5.5 6 6.5 7 7.5 8 9 10", "3.5 4 4.5 5 5.5"},
        {"168", "4.5 5 5.5 6 6.5 7 7.5 8 9 10", ""},
        {"219", "6 6.5 7 7.5 8 9 10 12 14 16", ""},
        {"245", "6.5 7 7.5 8 9 10 12 14 16", ""},
        {"325", "7.5 8 9 10 12 14 16", ""},
        {"630", "9 10 11 12 13 14 15 16", ""},
    };
    for (const Row& expected : rows) {
        SCOPED_TRACE(expected.diameter);
        const RoundTubeSize* row = RoundRow(expected.diameter);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->seamless, expected.seamless);
        EXPECT_EQ(row->welded, expected.welded);
    }
    for (const char* unlisted : {"48", "610"})
        EXPECT_EQ(RoundRow(unlisted), nullptr) << unlisted << " is in neither table";
    // 45 seamless and 23 welded diameters, 20 of them in both tables.
    EXPECT_EQ(RoundTubeSizes().size(), 48u);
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
            EXPECT_FALSE(Walls(size.walls, HollowWalls, sides.back() / 5).empty());
        }
    }
}

TEST(HollowSectionTable, RowsReadAsTheSourceTable) {
    struct Row {
        bool square;
        const char* sides;
        const char* walls; // nullptr: not in the table
    };
    const Row rows[] = {
        {true, "20", "1.2 1.5 1.75 2"},
        {true, "80", "2.5 3 4 5"},
        {true, "100", "4 5 6"},
        {true, "150", "4 5 6 8"},
        {true, "200", "4 5 6 8 10"},
        {true, "300", "6 8 10 12"},
        {true, "500", "8 10 12 14 16"},
        {false, "30×20", "1.5 1.75 2 2.5"},
        {false, "50×25", "1.5 1.75 2 2.5 3"},
        {false, "70×50", "2 3 4 5"},
        {false, "100×60", nullptr},
        {false, "160×60", "3 4.5"},
        {false, "300×200", "5 6 8 10"},
        {false, "500×350", nullptr},
        {false, "550×350", "8 10 12 14"},
        {false, "600×400", "8 10 12 14 16"},
    };
    for (const Row& expected : rows) {
        SCOPED_TRACE(expected.sides);
        const HollowSectionSize* row =
            HollowRow(expected.square ? SquareTubeSizes() : RectTubeSizes(), expected.sides);
        if (!expected.walls) {
            EXPECT_EQ(row, nullptr) << "not a size of the table";
            continue;
        }
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->walls, expected.walls);
    }
    EXPECT_EQ(SquareTubeSizes().size(), 28u);
    EXPECT_EQ(RectTubeSizes().size(), 44u);
}

} // namespace
} // namespace qv
