#include "eval/numtext.h"

#include <gtest/gtest.h>

#include <bit>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>

namespace qv {
namespace {

TEST(TextToNumber, ReadsPlainDecimals) {
    const struct {
        const char* text;
        double value;
    } cases[] = {
        {"7.85", 7.85}, {"-3", -3.0},
        {".5", 0.5},    {"5.", 5.0},
        {"-.5", -0.5},  {"-5.", -5.0},
        {"007", 7.0},   {"0.000", 0.0},
        {"12", 12.0},   {"123456789012345678", 123456789012345678.0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TextToNumber(c.text), c.value) << c.text;
        EXPECT_EQ(ReadNumber(c.text), c.value) << c.text;
    }
}

TEST(TextToNumber, AnythingButAPlainDecimalIsZero) {
    for (const char* text : {"", "abc", "1.2.3", " 5", "5 ", "+5", "1e5", "-", ".", "-.", "--5", "5-", "1,5",
                             "0x10", "inf", "nan", "7.85kg", "\xe5\x8d\x81"}) {
        EXPECT_EQ(TextToNumber(text), 0.0) << '"' << text << '"';
        EXPECT_FALSE(ReadNumber(text)) << '"' << text << '"';
    }
}

TEST(TextToNumber, OutOfRangeDecimals) {
    const std::string huge = "1" + std::string(400, '0');
    EXPECT_EQ(TextToNumber(huge), std::numeric_limits<double>::infinity());
    EXPECT_EQ(TextToNumber("-" + huge), -std::numeric_limits<double>::infinity());
    EXPECT_EQ(TextToNumber("0." + std::string(400, '0') + "1"), 0.0);
}

TEST(NumberToText, WritesPlainDecimals) {
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {12.0, "12"},
        {7.5, "7.5"},
        {0.0, "0"},
        {-0.0, "0"},
        {-2.25, "-2.25"},
        {1.0 / 3.0, "0.333333333333333"},
        {2.0 / 3.0, "0.666666666666667"},
        {0.1 + 0.2, "0.3"},
        {4.5e-11, "0.000000000045"},
        {-4.5e-11, "-0.000000000045"},
        {1e20, "100000000000000000000"},
        {123456789012345678.0, "123456789012346000"},
        {1e-20, "0.00000000000000000001"},
        {99999.99999999999, "100000"},
        {std::numeric_limits<double>::quiet_NaN(), "0"},
        {std::numeric_limits<double>::infinity(), "0"},
        {-std::numeric_limits<double>::infinity(), "0"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(NumberToText(c.value), c.text) << c.value;
    }
}

TEST(NumberToText, ReadsBackWithinFifteenDigits) {
    std::mt19937_64 rng(7);
    std::uniform_real_distribution<double> mantissa(1.0, 10.0);
    std::uniform_int_distribution<int> exponent(-300, 300);
    for (int i = 0; i < 2000; ++i) {
        const double x = (i % 2 ? -1 : 1) * mantissa(rng) * std::pow(10.0, exponent(rng));
        const std::string text = NumberToText(x);
        ASSERT_EQ(text.find_first_not_of("-.0123456789"), std::string::npos) << text;
        EXPECT_NEAR(TextToNumber(text), x, std::fabs(x) * 5e-15) << text;
    }
}

TEST(SingleToText, ShortestPlainTextReadsBackAsTheSameFloat) {
    const struct {
        float value;
        const char* text;
    } cases[] = {
        {151.39003f, "151.39003"}, {0.1f, "0.1"},
        {1e-8f, "0.00000001"},     {3.4e38f, "340000000000000000000000000000000000000"},
        {-2.5f, "-2.5"},           {0.0f, "0"},
        {16777216.0f, "16777216"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SingleToText(c.value), c.text);
        EXPECT_EQ(static_cast<float>(TextToNumber(SingleToText(c.value))), c.value);
    }
    // Every kind of float, denormals and the extremes included.
    std::mt19937 rng(11);
    for (int i = 0; i < 20000; ++i) {
        const float f = std::bit_cast<float>(static_cast<std::uint32_t>(rng()));
        if (!std::isfinite(f)) {
            continue;
        }
        const std::string text = SingleToText(f);
        ASSERT_EQ(static_cast<float>(TextToNumber(text)), f) << text;
        ASSERT_EQ(text.find('e'), std::string::npos) << text;
    }
}

TEST(FormatRounded, RoundsHalfAwayFromZeroOnTheDecimalText) {
    const struct {
        double value;
        int decimals;
        const char* text;
    } cases[] = {
        {2.3456, 2, "2.35"},  {2.3456, 3, "2.346"},   {0.0004, 3, "0"},
        {100.0, 2, "100"},    {1.5, 3, "1.5"},        {-0.0001, 2, "0"},
        {7.5, 2, "7.5"},      {12.0, 3, "12"},        {6.0, 2, "6"},
        {1.005, 2, "1.01"},   {2.675, 2, "2.68"},     {-2.675, 2, "-2.68"},
        {0.0005, 3, "0.001"}, {-0.0005, 3, "-0.001"}, {9.995, 2, "10"},
        {0.125, 2, "0.13"},   {0.0049, 2, "0"},       {999.9996, 3, "1000"},
        {1.234, 2, "1.23"},   {12.34, 3, "12.34"},    {1e20, 2, "100000000000000000000"},
        {-0.004, 2, "0"},     {0.0, 2, "0"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FormatRounded(c.value, c.decimals), c.text) << c.value << " to " << c.decimals;
    }
}

TEST(RoundToDecimals, GivesTheDoubleNearestToTheRoundedDecimal) {
    EXPECT_EQ(RoundToDecimals(1.005, 2), 1.01);
    EXPECT_EQ(RoundToDecimals(0.1 + 0.2, 2), 0.3);
    EXPECT_EQ(RoundToDecimals(2.3456, 3), 2.346);
    EXPECT_EQ(RoundToDecimals(-9.995, 2), -10.0);
    EXPECT_FALSE(std::signbit(RoundToDecimals(-0.0001, 2)));
    EXPECT_TRUE(std::isnan(RoundToDecimals(std::numeric_limits<double>::quiet_NaN(), 2)));
}

// At the top of the range the nearest 15-digit decimal lies beyond the largest double; the texts
// and roundings there must stay finite numbers.
TEST(TopOfTheRange, TextsReadBackAndRoundingsStayFinite) {
    constexpr double Max = std::numeric_limits<double>::max();
    EXPECT_EQ(NumberToText(Max), "17976931348623100" + std::string(292, '0'));
    EXPECT_EQ(NumberToText(-Max), "-17976931348623100" + std::string(292, '0'));
    // 1.797693134862315e308 is the last 15-digit decimal below the largest double: exact there.
    EXPECT_EQ(NumberToText(1.79769313486231e308), "17976931348623100" + std::string(292, '0'));
    EXPECT_EQ(NumberToText(1.79769313486230e308), "17976931348623000" + std::string(292, '0'));

    double x = Max;
    for (int i = 0; i < 3000; ++i, x = std::nextafter(x, 0.0)) {
        for (const double v : {x, -x}) {
            const double back = TextToNumber(NumberToText(v));
            ASSERT_TRUE(std::isfinite(back)) << v;
            ASSERT_NEAR(back, v, std::fabs(v) * 1e-14) << v;
            for (const int n : {2, 3}) {
                const double rounded = RoundToDecimals(v, n);
                ASSERT_TRUE(std::isfinite(rounded)) << v;
                ASSERT_NEAR(rounded, v, std::fabs(v) * 1e-14) << v;
                ASSERT_TRUE(std::isfinite(TextToNumber(FormatRounded(v, n)))) << v;
            }
        }
    }
    EXPECT_EQ(RoundToDecimals(Max, 2), 1.79769313486231e308);
    EXPECT_EQ(RoundToDecimals(-Max, 2), -1.79769313486231e308);
    // Rounding at a high digit whose carry would overflow cuts toward zero there.
    EXPECT_EQ(RoundToDecimals(Max, -307), 1.7e308);
    EXPECT_EQ(RoundToDecimals(-Max, -308), -1e308);
    EXPECT_EQ(RoundToDecimals(9.9e307, -307), 1e308); // rounding up that fits stays nearest
}

TEST(TopOfTheRange, RoundingGivesZeroOnlyForWhatRoundsToZero) {
    constexpr double Min = std::numeric_limits<double>::denorm_min();
    for (const double v : {Min, -Min, std::numeric_limits<double>::min(), 0.004, -0.004}) {
        EXPECT_EQ(RoundToDecimals(v, 2), 0.0) << v;
        EXPECT_FALSE(std::signbit(RoundToDecimals(v, 2))) << v;
    }
    for (const double v : {0.005, -0.005, 1e300, -1e300, 1.5e308, -1.5e308}) {
        EXPECT_NE(RoundToDecimals(v, 2), 0.0) << v;
        EXPECT_EQ(std::signbit(RoundToDecimals(v, 2)), std::signbit(v)) << v;
    }
    EXPECT_EQ(RoundToDecimals(Min, 400), Min);
}

// A comma-decimal C locale must not leak into any conversion.
class CommaLocale : public ::testing::Test {
  protected:
    void SetUp() override {
        saved_ = std::setlocale(LC_ALL, nullptr);
        if (std::setlocale(LC_ALL, "de_DE.UTF-8") == nullptr &&
            std::setlocale(LC_ALL, "de_DE.utf8") == nullptr) {
            GTEST_SKIP() << "no de_DE locale installed";
        }
    }
    void TearDown() override { std::setlocale(LC_ALL, saved_.c_str()); }

  private:
    std::string saved_;
};

TEST_F(CommaLocale, ConversionsKeepThePoint) {
    ASSERT_EQ(*std::localeconv()->decimal_point, ',');
    EXPECT_EQ(TextToNumber("7.85"), 7.85);
    EXPECT_EQ(TextToNumber("7,85"), 0.0);
    EXPECT_EQ(NumberToText(7.5), "7.5");
    EXPECT_EQ(NumberToText(1234567.25), "1234567.25");
    EXPECT_EQ(SingleToText(151.39003f), "151.39003");
    EXPECT_EQ(FormatRounded(2.3456, 2), "2.35");
    EXPECT_EQ(RoundToDecimals(2.675, 2), 2.68);
}

} // namespace
} // namespace qv
