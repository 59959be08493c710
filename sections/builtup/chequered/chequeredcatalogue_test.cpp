#include "sections/builtup/chequered/chequeredcatalogue.h"

#include "eval/numtext.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace qv {
namespace {

constexpr ChequeredPattern Patterns[] = {ChequeredPattern::RoundBean, ChequeredPattern::Lentil,
                                         ChequeredPattern::Diamond};

double Value(std::string_view text) {
    return TextToNumber(text);
}

TEST(ChequeredCatalogue, TenThicknessesInRisingOrderWithPlainTexts) {
    ASSERT_EQ(ChequeredTable.size(), 10u);
    std::set<std::string_view> seen;
    double previous = 0;
    for (const ChequeredTableLine& line : ChequeredTable) {
        SCOPED_TRACE(std::string(line.designation));
        EXPECT_TRUE(seen.insert(line.designation).second) << "designations are unique";
        ASSERT_EQ(line.designation.substr(0, 2), "t=");
        const double t = Value(line.designation.substr(2));
        EXPECT_GT(t, previous);
        previous = t;
        // Every stored value reads back as the text it is stored as: no blanks, no stray zeros.
        for (std::string_view text : {line.designation.substr(2), line.roundBeanRib, line.roundBeanWeight,
                                      line.lentilRib, line.lentilWeight, line.diamondRib, line.diamondWeight})
            EXPECT_EQ(NumberToText(Value(text)), text);
    }
}

TEST(ChequeredCatalogue, WeightsRiseWithThicknessAndFromRoundBeanToLentilToDiamond) {
    for (ChequeredPattern pattern : Patterns) {
        double previous = 0;
        for (std::size_t i = 0; i < ChequeredRowCount; ++i) {
            SCOPED_TRACE(testing::Message() << "pattern " << static_cast<int>(pattern) << " row " << i);
            const double w = Value(ChequeredRowAt(pattern, i).unitWeight);
            EXPECT_GT(w, previous);
            previous = w;
        }
    }
    for (std::size_t i = 0; i < ChequeredRowCount; ++i) {
        SCOPED_TRACE(testing::Message() << "row " << i);
        EXPECT_LT(Value(ChequeredRowAt(ChequeredPattern::RoundBean, i).unitWeight),
                  Value(ChequeredRowAt(ChequeredPattern::Lentil, i).unitWeight));
        EXPECT_LT(Value(ChequeredRowAt(ChequeredPattern::Lentil, i).unitWeight),
                  Value(ChequeredRowAt(ChequeredPattern::Diamond, i).unitWeight));
    }
}

TEST(ChequeredCatalogue, RibHeights) {
    double previous = 0;
    for (std::size_t i = 0; i < ChequeredRowCount; ++i) {
        SCOPED_TRACE(testing::Message() << "row " << i);
        EXPECT_EQ(ChequeredRowAt(ChequeredPattern::RoundBean, i).ribHeight, "2.5");
        EXPECT_EQ(ChequeredRowAt(ChequeredPattern::Lentil, i).ribHeight, "2.5");
        const double diamond = Value(ChequeredRowAt(ChequeredPattern::Diamond, i).ribHeight);
        EXPECT_GE(diamond, previous);
        previous = diamond;
    }
    EXPECT_EQ(ChequeredRowAt(ChequeredPattern::Diamond, 0).ribHeight, "1");
    EXPECT_EQ(ChequeredRowAt(ChequeredPattern::Diamond, 9).ribHeight, "2");
}

TEST(ChequeredCatalogue, NamedRows) {
    const ChequeredRow roundBean = ChequeredRowAt(ChequeredPattern::RoundBean, 3);
    EXPECT_EQ(roundBean.designation, "t=4");
    EXPECT_EQ(roundBean.unitWeight, "32.3");
    const ChequeredRow lentil = ChequeredRowAt(ChequeredPattern::Lentil, 0);
    EXPECT_EQ(lentil.designation, "t=2.5");
    EXPECT_EQ(lentil.unitWeight, "21.3");
    const ChequeredRow diamond = ChequeredRowAt(ChequeredPattern::Diamond, 8);
    EXPECT_EQ(diamond.designation, "t=7");
    EXPECT_EQ(diamond.ribHeight, "2");
    EXPECT_EQ(diamond.unitWeight, "59");
    EXPECT_EQ(ChequeredSpecSuffix(ChequeredPattern::RoundBean), "(圆豆花纹钢板)");
    EXPECT_EQ(ChequeredSpecSuffix(ChequeredPattern::Lentil), "(扁豆花纹钢板)");
    EXPECT_EQ(ChequeredSpecSuffix(ChequeredPattern::Diamond), "(菱形花纹钢板)");
}

TEST(ChequeredCatalogue, PlateWeightsFromTheWeightPerSquareMetre) {
    EXPECT_EQ(FormatRounded(ChequeredWeight(32.3, 6000, 1500), 3), "290.7");
    EXPECT_EQ(FormatRounded(ChequeredAreaWeight(59, 1000000), 3), "59");
    // A weight per square metre held as a float shows on a large plate.
    EXPECT_EQ(FormatRounded(ChequeredAreaWeight(21.1, 1e10), 3), "211000");
    EXPECT_EQ(FormatRounded(ChequeredAreaWeight(static_cast<float>(21.1), 1e10), 3), "211000.004");
}

} // namespace
} // namespace qv
