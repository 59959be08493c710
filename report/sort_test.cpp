#include "report/sort.h"

#include "eval/gbk.h"
#include "eval/numtext.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>

namespace qv {
namespace {

// A list of text lines with a per-position flag standing for the check box.
class VectorTable : public SortableTable {
  public:
    explicit VectorTable(std::vector<std::vector<std::string>> rows, bool report = true)
        : rows(std::move(rows)), report(report), ticked(this->rows.size(), false) {}
    bool isReportView() const override { return report; }
    int rowCount() const override { return static_cast<int>(rows.size()); }
    int columnCount() const override { return rows.empty() ? 4 : static_cast<int>(rows[0].size()); }
    std::string text(int r, int c) const override {
        return rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
    }
    void setText(int r, int c, const std::string& t) override {
        rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] = t;
    }

    std::vector<std::string> column(int c) const {
        std::vector<std::string> out;
        for (const auto& row : rows)
            out.push_back(row[static_cast<std::size_t>(c)]);
        return out;
    }

    std::vector<std::vector<std::string>> rows;
    bool report;
    std::vector<bool> ticked;
};

VectorTable Lines(const std::vector<std::string>& keys) {
    std::vector<std::vector<std::string>> rows;
    for (std::size_t i = 0; i < keys.size(); ++i)
        rows.push_back({keys[i], std::to_string(i), "w" + std::to_string(i), ""});
    return VectorTable(rows);
}

using Strings = std::vector<std::string>;

TEST(SortListByColumn, EqualKeysComeOutLastFirstAndOnlyTextsMove) {
    VectorTable t = Lines({"B", "A", "C", "A"});
    t.ticked[1] = true;
    EXPECT_EQ(SortListByColumn(t, 0, true, true, 10), "排序完成");
    EXPECT_EQ(t.column(0), (Strings{"A", "A", "B", "C"}));
    EXPECT_EQ(t.column(1), (Strings{"3", "1", "0", "2"})) << "whole lines move, the later equal one first";
    EXPECT_EQ(t.column(2), (Strings{"w3", "w1", "w0", "w2"}));
    EXPECT_TRUE(t.ticked[1]) << "the check box stays with its position";

    SortListByColumn(t, 0, true, true, 10);
    EXPECT_EQ(t.column(1), (Strings{"1", "3", "0", "2"})) << "sorting again swaps the equal pair";
}

TEST(SortListByColumn, CaseSensitiveTextOrdersByGbkBytes) {
    VectorTable t = Lines({"十字 200", "球 D=100", "钢轨 43kg", "□100*50*4", "t=10", "PIP89*4",
                           "H200*100*6*10", "BOX 200*200*10*10", "HW 100*100(98版)", "HW 100*100(05版)"});
    SortListByColumn(t, 0, true, true, 10);
    EXPECT_EQ(t.column(0),
              (Strings{"BOX 200*200*10*10", "H200*100*6*10", "HW 100*100(05版)", "HW 100*100(98版)",
                       "PIP89*4", "t=10", "□100*50*4", "钢轨 43kg", "球 D=100", "十字 200"}));
}

TEST(SortListByColumn, CaseFoldingAndDescending) {
    VectorTable folded = Lines({"b", "A", "a"});
    SortListByColumn(folded, 0, true, false, 10);
    EXPECT_EQ(folded.column(1), (Strings{"2", "1", "0"})) << "a and A are equal keys once folded";

    VectorTable down = Lines({"B", "A", "C", "A"});
    SortListByColumn(down, 0, false, true, 10);
    EXPECT_EQ(down.column(1), (Strings{"2", "0", "3", "1"}));
}

TEST(SortListByColumn, NumbersWithinToleranceAreEqualAndIntegerSortsAsNumber) {
    for (const int kind : {3, 6}) {
        SCOPED_TRACE(kind);
        VectorTable t = Lines({"10", "9", "", "1.00000001", "1", "x"});
        EXPECT_EQ(SortListByColumn(t, 0, true, true, kind), "排序完成");
        EXPECT_EQ(t.column(0), (Strings{"x", "", "1", "1.00000001", "9", "10"}));
    }
}

TEST(SortListByColumn, DateTimes) {
    VectorTable t = Lines({"2026-12-21 10:00", "2026-01-05", "2025/12/31", "2026-01-05 00:00:01"});
    SortListByColumn(t, 0, true, true, 8);
    EXPECT_EQ(t.column(1), (Strings{"2", "1", "3", "0"}));
}

TEST(TextToDateTime, TextsThatAreNoDatesGiveZero) {
    for (const char* none :
         {"not a date", "", "2026-01-05 -1:00", "-001-01-05", "2026--1-05", "2026-01- 5", "2026-02-31",
          "2026-04-31", "2025-02-29", "1900-02-29", "2026-13-01", "2026-00-10", "2026-01-05 24:00",
          "2026-01-05 10:60", "2026-01-05 10:00:60", "2026-01-05 10:00:", "2026-01/05", "+026-01-05"}) {
        EXPECT_EQ(TextToDateTime(none), 0) << none;
    }
    for (const char* date : {"2024-02-29", "2000-02-29", "2026-12-31 23:59:59", "2026/04/30", "0001-01-01"})
        EXPECT_GT(TextToDateTime(date), 0) << date;
    EXPECT_LT(TextToDateTime("2024-02-29"), TextToDateTime("2024-03-01"));
    EXPECT_LT(TextToDateTime("2026-01-05 23:59:59"), TextToDateTime("2026-01-06"));
}

TEST(SortListByColumn, RefusalsLeaveTheListUntouched) {
    VectorTable t = Lines({"B", "A"});
    EXPECT_EQ(SortListByColumn(t, 4, true, true, 10), "错误的列索引");
    EXPECT_EQ(SortListByColumn(t, -1, true, true, 10), "错误的列索引");
    EXPECT_EQ(SortListByColumn(t, 0, true, true, 5), "排序类型不对");
    VectorTable icons(t.rows, false);
    EXPECT_EQ(SortListByColumn(icons, 0, true, true, 10), "列表框不是报表视图");
    EXPECT_EQ(t.column(0), (Strings{"B", "A"}));

    VectorTable one = Lines({"Z"});
    EXPECT_EQ(SortListByColumn(one, 0), "排序完成");
    EXPECT_EQ(one.column(0), Strings{"Z"});
    VectorTable none = Lines({});
    EXPECT_EQ(SortListByColumn(none, 0), "排序完成");
}

// The repeated selection, step by step, that the sorts must equal: the
// candidate replaces the best so far when takes(best, candidate) holds.
std::vector<int> LiteralSelection(std::size_t n, const std::function<bool(std::size_t, std::size_t)>& takes) {
    std::vector<int> pending(n);
    for (std::size_t i = 0; i < n; ++i)
        pending[i] = static_cast<int>(i);
    std::vector<int> order;
    while (pending.size() > 1) {
        std::size_t best = 0;
        for (std::size_t p = 1; p < pending.size(); ++p)
            if (takes(static_cast<std::size_t>(pending[best]), static_cast<std::size_t>(pending[p])))
                best = p;
        order.push_back(pending[best]);
        pending.erase(pending.begin() + static_cast<std::ptrdiff_t>(best));
    }
    order.insert(order.end(), pending.begin(), pending.end());
    return order;
}

// To hold the fast text sort against.
std::vector<int> LiteralTextSelection(const Strings& keys, bool ascending) {
    return LiteralSelection(keys.size(), [&](std::size_t best, std::size_t candidate) {
        const int c = GbkCompare(keys[best], keys[candidate]);
        return ascending ? c >= 0 : c <= 0;
    });
}

const Strings Pieces = {"H", "HW", "t=", "球", "钢", "1", "2", " ", "(98版)", "(05版)", ""};

TEST(SortListByColumn, TextOrderEqualsTheRepeatedSelection) {
    std::mt19937 random(7);
    const Strings& pieces = Pieces;
    for (int round = 0; round < 200; ++round) {
        Strings keys;
        const int n = 1 + static_cast<int>(random() % 30);
        for (int i = 0; i < n; ++i)
            keys.push_back(pieces[random() % pieces.size()] + pieces[random() % pieces.size()]);
        const bool ascending = random() % 2 == 0;
        VectorTable t = Lines(keys);
        SortListByColumn(t, 0, ascending, true, 10);
        std::vector<int> order;
        for (const std::string& index : t.column(1))
            order.push_back(std::stoi(index));
        ASSERT_EQ(order, LiteralTextSelection(keys, ascending)) << "round " << round;
    }
}

// The material list sorts after every add, refused ones too: a sorted list
// with one line appended, or none, takes the short way through the sort.
TEST(SortListByColumn, SortingAfterEachAppendEqualsTheRepeatedSelection) {
    std::mt19937 random(13);
    for (int round = 0; round < 60; ++round) {
        const bool ascending = random() % 2 == 0;
        VectorTable t = Lines({});
        for (int step = 0; step < 40; ++step) {
            if (random() % 4 != 0)
                t.rows.push_back({Pieces[random() % Pieces.size()] + Pieces[random() % Pieces.size()],
                                  std::to_string(step), "", ""});
            if (t.rows.empty())
                continue;
            const auto before = t.rows;
            SortListByColumn(t, 0, ascending, true, 10);
            std::vector<std::vector<std::string>> expected;
            Strings keys;
            for (const auto& row : before)
                keys.push_back(row[0]);
            for (const int i : LiteralTextSelection(keys, ascending))
                expected.push_back(before[static_cast<std::size_t>(i)]);
            ASSERT_EQ(t.rows, expected) << "round " << round << ", step " << step;
        }
    }
}

// To hold the number and date sort against.
std::vector<int> LiteralValueSelection(const Strings& keys, bool ascending, bool numeric) {
    std::vector<double> values;
    for (const std::string& key : keys)
        values.push_back(numeric ? TextToNumber(key) : TextToDateTime(key));
    return LiteralSelection(keys.size(), [&](std::size_t best, std::size_t candidate) {
        const double b = values[best];
        const double c = values[candidate];
        if (numeric)
            return ascending ? b - c >= -RealTolerance : b - c <= RealTolerance;
        return ascending ? b >= c : b <= c;
    });
}

// Keys that are equal, equal within the tolerance, no number or no date at all,
// among keys that lie well apart.
TEST(SortListByColumn, NumberAndDateOrdersEqualTheRepeatedSelection) {
    const Strings numbers = {
        "",    "x",    "0",  "-0",   "0.00000003", "1",   "1.00000001", "1.00000004",  "-1", "-1.00000002",
        "2.5", "2.50", "10", "9.99", "-3",         "1e2", "100",        "99999999999", ".5", "5."};
    const Strings dates = {"",
                           "x",
                           "2026-01-05",
                           "2026/01/05",
                           "2026-01-05 00:00",
                           "2026-01-05 00:00:01",
                           "2025-12-31 23:59:59",
                           "2026-02-31",
                           "2024-02-29",
                           "2026-01-05 -1:00",
                           "0001-01-01",
                           "9999-12-31",
                           "2026-12-21 10:00"};
    std::mt19937 random(17);
    for (int round = 0; round < 3000; ++round) {
        const bool numeric = round % 2 == 0;
        const Strings& pool = numeric ? numbers : dates;
        Strings keys;
        const int n = static_cast<int>(random() % 40);
        for (int i = 0; i < n; ++i)
            keys.push_back(pool[random() % pool.size()]);
        const bool ascending = random() % 2 == 0;
        VectorTable t = Lines(keys);
        SortListByColumn(t, 0, ascending, true, numeric ? 6 : 8);
        std::vector<int> order;
        for (const std::string& index : t.column(1))
            order.push_back(std::stoi(index));
        ASSERT_EQ(order, LiteralValueSelection(keys, ascending, numeric))
            << (numeric ? "numbers" : "dates") << ", round " << round;
    }
}

} // namespace
} // namespace qv
