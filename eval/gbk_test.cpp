#include "eval/gbk.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace qv {
namespace {

TEST(Gbk, ConvertsBothWays) {
    EXPECT_EQ(Utf8ToGbk("啊阿∠"), "\xB0\xA1\xB0\xA2\xA1\xCF");
    EXPECT_EQ(Utf8ToGbk("HW 100"), "HW 100");
    for (const char* text :
         {"", "HW 100*100(98版)", "钢轨 50kg/m", "□ 100*50*3", "球", "十字 200*100", "t=10"}) {
        EXPECT_EQ(GbkToUtf8(Utf8ToGbk(text)), text);
    }
}

TEST(Gbk, BadInputBecomesQuestionMarks) {
    EXPECT_EQ(Utf8ToGbk("😀"), "?"); // not in GBK
    EXPECT_EQ(Utf8ToGbk("a\xFF"
                        "b"),
              "a?b");                         // not UTF-8
    EXPECT_EQ(Utf8ToGbk("a\xE5\x8D"), "a??"); // cut at the end
    EXPECT_EQ(Utf8ToGbk("\xED\xA0\x80"
                        "1"),
              "???1"); // surrogate
    EXPECT_EQ(Utf8ToGbk("1😀十"), "1?\xCA\xAE");
    EXPECT_EQ(GbkToUtf8("\xB0"), "?");
    EXPECT_EQ(GbkToUtf8("\xB0"
                        "0"),
              "?0");
    EXPECT_EQ(GbkToUtf8("\xFF"
                        "a"),
              "?a");
    EXPECT_EQ(GbkToUtf8("\xA2\x40"
                        "a"),
              "?a"); // lead and trail with no character
}

TEST(Gbk, ByteLengthCountsTwoPerChineseCharacter) {
    EXPECT_EQ(GbkByteLength("HW 100*100(98版)"), 16u);
    EXPECT_EQ(GbkByteLength("∠"), 2u);
    EXPECT_EQ(GbkByteLength("L∠"), 3u);
    EXPECT_EQ(GbkByteLength(""), 0u);
    EXPECT_EQ(GbkByteLength("钢轨 "), 5u);
    EXPECT_EQ(GbkByteLength("😀"), 1u);
}

TEST(Gbk, MidIsByteWise) {
    const struct {
        const char* text;
        std::size_t start;
        std::size_t length;
        const char* part;
    } cases[] = {
        {"HW 100*100(98版)", 1, 2, "HW"},
        {"HW 100*100(98版)", 12, 5, "98版)"},
        {"HW 100*100(98版)", 12, 100, "98版)"},
        {"轻型钢轨 38kg/m", 5, 20, "钢轨 38kg/m"},
        {"∠100*10", 3, 12, "100*10"},
        {"啊阿", 2, 2, "??"}, // both characters cut
        {"啊阿", 2, 3, "?阿"},
        {"啊阿", 1, 3, "啊?"},
        {"啊阿", 0, 2, "啊"}, // a start before the first byte counts as 1
        {"啊阿", 5, 2, ""},
        {"abc", 2, 0, ""},
        {"abc", 2, std::string::npos, "bc"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GbkMid(c.text, c.start, c.length), c.part) << c.text << " " << c.start << " " << c.length;
    }
}

TEST(Gbk, CompareOrdersByUnsignedGbkBytes) {
    EXPECT_LT(GbkCompare("啊", "阿"), 0); // B0A1 < B0A2
    EXPECT_LT(GbkCompare("球", "十"), 0); // C7F2 < CAAE although U+7403 > U+5341
    EXPECT_GT(GbkCompare("十", "球"), 0);
    EXPECT_LT(GbkCompare("z", "∠"), 0); // ASCII before every Chinese sign
    EXPECT_LT(GbkCompare("H", "HW"), 0);
    EXPECT_LT(GbkCompare("", "a"), 0);
    EXPECT_EQ(GbkCompare("钢轨 38", "钢轨 38"), 0);
    EXPECT_LT(GbkCompare("H", "t="), 0);

    // The material-list keys in the order the sort must give.
    const std::vector<std::string> sorted = {"BOX 200*200*10", "H 300*150",   "PIP 60*3.5", "t=10",
                                             "□ 100*50*3",     "钢轨 38kg/m", "球 D=100",   "十 200*100"};
    std::vector<std::string> keys(sorted.rbegin(), sorted.rend());
    std::sort(keys.begin(), keys.end(),
              [](const std::string& a, const std::string& b) { return GbkCompare(a, b) < 0; });
    EXPECT_EQ(keys, sorted);

    // Pre-converted keys sort the same.
    std::vector<std::string> gbk;
    for (const auto& k : sorted) {
        gbk.push_back(Utf8ToGbk(k));
    }
    EXPECT_TRUE(std::is_sorted(gbk.begin(), gbk.end(), [](const std::string& a, const std::string& b) {
        return CompareGbkBytes(a, b) < 0;
    }));
}

TEST(Gbk, AsciiUpperLeavesChineseAlone) {
    EXPECT_EQ(AsciiUpper("pip 60*3.5钢管"), "PIP 60*3.5钢管");
    EXPECT_EQ(AsciiUpper("t=10 ∠"), "T=10 ∠");
    // 紅 is BC 74 in GBK: its second byte is a "t" that must not change.
    EXPECT_EQ(AsciiUpper("紅t"), "紅T");
    EXPECT_EQ(AsciiUpper(""), "");
}

} // namespace
} // namespace qv
