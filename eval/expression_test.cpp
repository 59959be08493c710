#include "eval/expression.h"

#include "eval/gbk.h"
#include "eval/numtext.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>
#include <limits>
#include <optional>
#include <ostream>
#include <random>
#include <string>

namespace qv {
namespace {

constexpr const char* kInput = "表达式输入错误";
constexpr const char* kBracket = "括号不匹配";
constexpr const char* kDivision = "除数不能为零";
constexpr const char* kIntegerDivision = "整除除数不能为零";
constexpr const char* kRemainder = "取余除数不能为零";

// Callers start at 0 and keep it on failure; a distinct start shows that failures do not write.
constexpr double kUntouched = -12345.0;

struct Outcome {
    bool ok = false;
    double value = kUntouched;
    std::string error;
    std::string normalised;
};

Outcome Evaluate(std::string text) {
    Outcome out;
    out.ok = EvaluateExpression(text, out.value, out.error);
    out.normalised = text;
    return out;
}

// The value a trigonometric letter stands for, computed as the evaluator is required to.
double Trig(char letter, double degrees) {
    const double radians = degrees * PiConstant / 180;
    return letter == 's' ? std::sin(radians) : letter == 'c' ? std::cos(radians) : std::tan(radians);
}

// ---------------------------------------------------------------------------------------------
// The telling inputs.

struct Case {
    const char* name;
    const char* input;
    std::optional<double> value; // empty: the evaluation fails with error
    const char* error = nullptr;
    const char* normalised = nullptr; // checked when given
    double tolerance = 0.0;
};

void PrintTo(const Case& c, std::ostream* os) {
    *os << c.input;
}

class TellingInputs : public ::testing::TestWithParam<Case> {};

TEST_P(TellingInputs, GiveTheirResult) {
    const Case& c = GetParam();
    const Outcome out = Evaluate(c.input);
    if (c.normalised != nullptr) {
        EXPECT_EQ(out.normalised, c.normalised);
    }
    if (c.value) {
        ASSERT_TRUE(out.ok) << out.error;
        if (c.tolerance > 0) {
            EXPECT_NEAR(out.value, *c.value, c.tolerance);
        } else {
            EXPECT_EQ(out.value, *c.value);
        }
    } else {
        EXPECT_FALSE(out.ok);
        EXPECT_EQ(out.error, c.error);
        EXPECT_EQ(out.value, kUntouched);
    }
}

const double kSin30 = Trig('s', 30);

// 27^(1/3), shown as 3, has its own test below.
const Case kTellingInputs[] = {
    {"SignBindsTighterThanPower", "-3^2", 9.0},
    {"SignedRightOperand", "2*-3^2", 18.0},
    {"PowerBeforeMinus", "5-3^2", -4.0},
    {"MinusNegative", "5--3", 8.0},
    {"TwoLeadingSigns", "--3", std::nullopt, kInput},
    {"NegatedBracket", "-(-3)", std::nullopt, kInput},
    {"PowerLeftToRight", "2^3^2", 64.0},
    {"NegativeExponent", "2^-1", 0.5},
    {"DigitAfterBracketJoins", "(2)3", 23.0},
    {"DigitBeforeBracketMultiplies", "2(3)", 6.0},
    {"AdjacentBrackets", "(2)(3)", 6.0, nullptr, "(2)*(3)"},
    {"BracketFirst", "2*(3+4)", 14.0},
    {"IntegerDivisionLooserThanProduct", "8\\2*3", 1.0},
    {"ModWord", "7 mod 2", 1.0, nullptr, "7%2"},
    {"DivisionByZero", "1/0", std::nullopt, kDivision},
    {"IntegerDivisionByZero", "7\\0", std::nullopt, kIntegerDivision},
    {"RemainderByZero", "7%0", std::nullopt, kRemainder},
    {"Sine30JustBelowAHalf", "s30", 0.4999999999870, nullptr, nullptr, 1e-13},
    {"DigitBeforeSine", "3s30", 3 * kSin30, nullptr, "3s30", 1e-14},
    {"SineOfBracket", "s(30)", kSin30, nullptr, nullptr, 1e-14},
    {"Sine5", "s5", Trig('s', 5), nullptr, nullptr, 1e-14},
    {"SineNegative", "s-30", -kSin30, nullptr, nullptr, 1e-14},
    {"SinePointArgument", "s.5", std::nullopt, kInput},
    {"Empty", "", std::nullopt, kInput},
    {"NoKeptByte", "长度mm", std::nullopt, kInput, ""},
    {"LeadingPoint", ".5", std::nullopt, kInput},
    {"TrailingPoint", "5.", std::nullopt, kInput},
    {"EmptyBrackets", "()", std::nullopt, kInput},
    {"MissingClose", "(1+2", std::nullopt, kBracket},
    {"MissingOpen", "1+2)", std::nullopt, kBracket},
    {"CloseBeforeOpen", "2)*(3", std::nullopt, kBracket},
    {"Blanks", "2 + 3", 5.0, nullptr, "2+3"},
    {"Comma", "1,5", 15.0, nullptr, "15"},
};

INSTANTIATE_TEST_SUITE_P(Table, TellingInputs, ::testing::ValuesIn(kTellingInputs),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             return std::string(info.param.name);
                         });

TEST(Expression, CubeRootShowsAsThree) {
    const Outcome out = Evaluate("27^(1/3)");
    ASSERT_TRUE(out.ok);
    EXPECT_EQ(FormatRounded(out.value, 2), "3");
    EXPECT_EQ(FormatRounded(out.value, 3), "3");
}

// ---------------------------------------------------------------------------------------------
// Normalisation.

TEST(NormalizeExpression, StepsRunInOrder) {
    const struct {
        const char* input;
        const char* normalised;
    } cases[] = {
        {"1\r\n+2", "1+2"},
        {"7mo\r\nd2", "7%2"}, // the pair goes before words are looked for
        {"7mo\nd2", "72"},    // a lone line feed does not, and is dropped at the end
        {"7 mo\td 2", "7%2"}, // blanks go before words are looked for
        {"tan45+cos60-sin30", "t45+c60-s30"},
        {"TAN45", "45"}, // only lower case words are known
        {"Sin30", "30"},
        {"(1)\r\n(2)", "(1)*(2)"},
        {"(1)x(2)", "(1)(2)"}, // ")(" is looked for before other bytes are dropped
        {"12.5m", "12.5"},
        {"1,234.5", "1234.5"},
        {"长度6米", "6"},
        {"2×3", "23"}, // the multiplication sign is not an operator
        {"a-./0123456789()*+%\\^stc", "-./0123456789()*+%\\^stc"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(NormalizeExpression(c.input), c.normalised) << c.input;
    }
}

TEST(NormalizeExpression, ChineseTrailBytesCanSurvive) {
    // 紅 is BC 74 and 淺 is 9C 5C in GBK: their second bytes are "t" and "\".
    ASSERT_EQ(Utf8ToGbk("紅"), "\xBC\x74");
    ASSERT_EQ(Utf8ToGbk("淺"), "\x9C\x5C");
    EXPECT_EQ(NormalizeExpression("3紅30"), "3t30");
    EXPECT_EQ(NormalizeExpression("8淺2"), "8\\2");

    Outcome out = Evaluate("8淺2");
    ASSERT_TRUE(out.ok);
    EXPECT_EQ(out.value, 4.0);
    out = Evaluate("6紅");
    EXPECT_FALSE(out.ok);
    EXPECT_EQ(out.normalised, "6t");
}

// ---------------------------------------------------------------------------------------------
// Operator and operand rules beyond the table.

TEST(Expression, OperatorRules) {
    const struct {
        const char* input;
        double value;
    } cases[] = {
        {"6", 6.0},
        {"1234+12345", 13579.0},
        {"1+2*3", 7.0},
        {"5-3-1", 1.0},
        {"10/4/5", 0.5},
        {"2+7%4", 5.0},
        {"7%4\\2", 1.0}, // "\" before "%": 7%2
        {"-2*-3", 6.0},
        {"((2+3)*(4-1))^2", 225.0},
        {"2(3(4))", 24.0},
        {"(1)+(2)*(3)", 7.0},
        {"1.2.3+1", 1.0},                                           // an operand that is no number reads as 0
        {"1/3*3", TextToNumber("0.999999999999999")},               // intermediate results keep 15 digits
        {"c90+1", 1.0 + TextToNumber(NumberToText(Trig('c', 90)))}, // no exponent form in between
        {"3s30+2*(3-1)^2", 3 * TextToNumber(NumberToText(kSin30)) + 8.0},
        {"s30s30", TextToNumber(NumberToText(kSin30)) * TextToNumber(NumberToText(kSin30))},
        {"s--30", -30.0}, // the argument "-" reads as 0: "0-30"
        {"3.s30", 0.0},   // no "*" after a point: "3.0.49..." reads as 0
        {"--3*2", 0.0},   // the left operand "--3" reads as 0
        {"5.+1-3", 0.0},  // "5.+-2": the sign after "+" comes from a result and is not checked
        {"5+--3", 2.0},   // "5+-" is an operation with the operand "-": "5-3"
    };
    for (const auto& c : cases) {
        const Outcome out = Evaluate(c.input);
        ASSERT_TRUE(out.ok) << c.input << ": " << out.error;
        EXPECT_NEAR(out.value, c.value, 1e-13 * std::max(1.0, std::fabs(c.value))) << c.input;
    }
}

TEST(Expression, IntegerDivisionAndRemainderRoundOperandsFirst) {
    const struct {
        const char* input;
        double value;
    } cases[] = {
        {"7\\2", 3.0}, {"-7\\2", -3.0}, {"7\\-2", -3.0}, {"7.5\\2", 4.0}, {"2.5\\1", 3.0}, {"7\\0.5", 7.0},
        {"7%3", 1.0},  {"-7%3", -1.0},  {"7%-3", 1.0},   {"7.6%3", 2.0},  {"7%2.5", 1.0},  {"-2.5%2", -1.0},
    };
    for (const auto& c : cases) {
        const Outcome out = Evaluate(c.input);
        ASSERT_TRUE(out.ok) << c.input << ": " << out.error;
        EXPECT_EQ(out.value, c.value) << c.input;
    }
}

// Above 2^53 a double holds only some integers: the quotient shown must be the
// exact one's first 15 digits, not those of a double rounded twice. The operands
// are the doubles their texts read as.
TEST(Expression, IntegerDivisionShowsTheExactQuotientAbove2To53) {
    const struct {
        const char* input;
        const char* exact;
        const char* shown;
    } cases[] = {
        {"2222229222222382222782\\222229", "9999726508342215", "9999726508342220"},
        {"305861220905221471\\7", "43694460129317348", "43694460129317300"},
        {"2517351857497514911\\6", "419558642916252501", "419558642916253000"},
        {"-6817669887855020879794\\82863", "-82276406693639148", "-82276406693639100"},
        {"-5247593958882401319533\\5428", "-966763809668828492", "-966763809668828000"},
        {"6549408819488569344314\\-9", "-727712091054285462641", "-727712091054285000000"},
        {"258878381803906899845421022644\\3658", "70770470695436550589619001", "70770470695436600000000000"},
        // Beyond 128 bits.
        {"10000000000000000000000000000000000000000\\3", "3333333333333333434595342809001222296917",
         "3333333333333330000000000000000000000000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.input);
        const Outcome out = Evaluate(c.input);
        ASSERT_TRUE(out.ok) << out.error;
        EXPECT_EQ(NumberToText(out.value), c.shown) << "exact quotient " << c.exact;
    }
}

TEST(Expression, Failures) {
    const struct {
        const char* input;
        const char* error;
    } cases[] = {
        {"7\\0.4", kIntegerDivision}, // rounds to a zero divisor
        {"7%-0.3", kRemainder},
        {"1/0.00000001", kDivision},
        {"2*", kInput},
        {"+3", kInput},
        {"(+3)", kInput},
        {"(3+)", kInput},
        {"2*+3", kInput},
        {"ss30", kInput},
        {"(s)", kInput},
        {"2^*3", kInput},
        {"(1/0)+(7\\0)", kIntegerDivision}, // the last bracket is evaluated first
        {"(1)+(1/0)", kDivision},
        {"(1+(2)", kBracket},
        {"(1))+((2)", kBracket},
    };
    for (const auto& c : cases) {
        const Outcome out = Evaluate(c.input);
        EXPECT_FALSE(out.ok) << c.input;
        EXPECT_EQ(out.error, c.error) << c.input;
        EXPECT_EQ(out.value, kUntouched) << c.input;
    }
}

TEST(Expression, ResultsThatAreNoFiniteNumberFail) {
    const std::string huge = "1" + std::string(400, '0');
    for (const std::string& input :
         {std::string("9^9^9^9"), std::string("99999999999999999999^999"), std::string("(0-8)^(1/3)"),
          std::string("0^-1"), huge, huge + "-1", std::string("t(9^99^9)")}) {
        const Outcome out = Evaluate(input);
        EXPECT_FALSE(out.ok) << input;
        EXPECT_EQ(out.error, kInput) << input;
        EXPECT_EQ(out.value, kUntouched) << input;
    }
}

// The largest number's text survives being rewritten by an operation or a bracket.
TEST(Expression, TheLargestNumberEvaluatesInEveryPosition) {
    const std::string largest = NumberToText(std::numeric_limits<double>::max());
    for (const std::string& input : {largest, largest + "+0", "(" + largest + ")", "0+" + largest,
                                     largest + "*1", "((" + largest + "))-0"}) {
        const Outcome out = Evaluate(input);
        EXPECT_TRUE(out.ok) << input;
        EXPECT_TRUE(std::isfinite(out.value)) << input;
        EXPECT_NEAR(out.value, std::numeric_limits<double>::max(), 1e294) << input;
    }
    EXPECT_FALSE(Evaluate(largest + "*10").ok);
}

// ---------------------------------------------------------------------------------------------
// Long and deep inputs.

TEST(Expression, LongAndDeepInputsFinish) {
    std::string sum = "1";
    while (sum.size() + 2 <= 32767) {
        sum += "+1";
    }
    const std::string deep = std::string(16383, '(') + "1" + std::string(16383, ')');
    const std::string deeper = std::string(20000, '(') + "2" + std::string(20000, ')');
    const std::string unit = "(s-30*2)^2+";
    std::string mixed;
    while (mixed.size() + unit.size() + 1 <= 32767) {
        mixed += unit;
    }
    mixed += "1";
    const double unitValue = std::pow(2 * Trig('s', 30), 2);
    // The counts agree, but the first "(" has no ")" after it, which shows only after every other pair.
    std::string lateBracketError = "1)+(";
    while (lateBracketError.size() + 5 <= 32767) {
        lateBracketError += "(1)+";
    }
    lateBracketError += "1";

    Outcome out = Evaluate(sum);
    ASSERT_TRUE(out.ok);
    EXPECT_EQ(out.value, 16384.0);
    out = Evaluate(deep);
    ASSERT_TRUE(out.ok);
    EXPECT_EQ(out.value, 1.0);
    out = Evaluate(deeper);
    ASSERT_TRUE(out.ok);
    EXPECT_EQ(out.value, 2.0);
    out = Evaluate(mixed);
    ASSERT_TRUE(out.ok);
    EXPECT_NEAR(out.value, 1.0 + static_cast<double>(mixed.size() / unit.size()) * unitValue, 1e-6);
    out = Evaluate(lateBracketError);
    EXPECT_EQ(out.error, kBracket);
}

// ---------------------------------------------------------------------------------------------
// The evaluator against a literal transcription of the rewriting rules: find the first
// occurrence from the start of the text, replace it, and scan on from its second byte.

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

std::size_t LiteralOperandEnd(const std::string& text, std::size_t first) {
    std::size_t end = first + 1;
    while (end < text.size() && (IsDigit(text[end]) || text[end] == '.')) {
        ++end;
    }
    return end;
}

bool LiteralEvaluate(std::string text, double& value, std::string& error) {
    auto fail = [&](const char* e) {
        error = e;
        return false;
    };
    text = NormalizeExpression(text);
    if (text.empty() || std::strchr("(-0123456789stc", text.front()) == nullptr) {
        return fail(kInput);
    }
    if (text.back() != ')' && !IsDigit(text.back())) {
        return fail(kInput);
    }
    if (text.find("()") != std::string::npos) {
        return fail(kInput);
    }
    if (std::count(text.begin(), text.end(), '(') != std::count(text.begin(), text.end(), ')')) {
        return fail(kBracket);
    }
    while (text.find('(') != std::string::npos) {
        const std::size_t b = text.rfind('(');
        const std::size_t k = text.find(')', b);
        if (k == std::string::npos) {
            return fail(kBracket);
        }
        double inner = 0;
        if (!LiteralEvaluate(text.substr(b + 1, k - b - 1), inner, error)) {
            return false;
        }
        const std::string result = (b > 0 && IsDigit(text[b - 1]) ? "*" : "") + NumberToText(inner);
        text.replace(b, k - b + 1, result);
    }
    for (std::size_t p = 0; p < text.size(); ++p) {
        const char letter = text[p];
        if (letter != 's' && letter != 'c' && letter != 't') {
            continue;
        }
        if (p + 1 == text.size()) {
            return fail(kInput);
        }
        if (p > 0 && IsDigit(text[p - 1])) {
            text.insert(p, "*");
            ++p;
        }
        if (text[p + 1] != '-' && !IsDigit(text[p + 1])) {
            return fail(kInput);
        }
        const std::size_t end = LiteralOperandEnd(text, p + 1);
        const double arg = TextToNumber(text.substr(p + 1, end - p - 1));
        const double v = Trig(letter, arg);
        if (!std::isfinite(v)) {
            return fail(kInput);
        }
        const std::string pattern = text.substr(p, end - p);
        text.replace(text.find(pattern), pattern.size(), NumberToText(v));
    }
    for (const std::string ops : {"^", "*/", "\\", "%", "+-"}) {
        for (std::size_t i = 0; i < text.size(); ++i) {
            const char c = text[i];
            if (ops.find(c) == std::string::npos) {
                continue;
            }
            if (i + 1 == text.size()) {
                return fail(kInput);
            }
            if (i == 0 || !IsDigit(text[i - 1])) {
                if (ops != "+-" || (i > 0 && (text[i - 1] == '+' || text[i - 1] == '-'))) {
                    return fail(kInput);
                }
                continue;
            }
            std::size_t s = i;
            while (s > 0) {
                const char b = text[s - 1];
                if (IsDigit(b) || b == '.' || (b == '-' && (s == 1 || !IsDigit(text[s - 2])))) {
                    --s;
                } else {
                    break;
                }
            }
            if (text[i + 1] != '-' && !IsDigit(text[i + 1])) {
                return fail(kInput);
            }
            const std::size_t end = LiteralOperandEnd(text, i + 1);
            const double l = TextToNumber(text.substr(s, i - s));
            const double r = TextToNumber(text.substr(i + 1, end - i - 1));
            double result = 0;
            switch (c) {
            case '^':
                result = std::pow(l, r);
                break;
            case '*':
                result = l * r;
                break;
            case '/':
                if (std::fabs(r) <= RealTolerance) {
                    return fail(kDivision);
                }
                result = l / r;
                break;
            case '\\':
            case '%':
                if (std::fabs(r) <= RealTolerance || std::round(r) == 0) {
                    return fail(c == '\\' ? kIntegerDivision : kRemainder);
                }
                result = std::fmod(std::round(l), std::round(r));
                if (c == '\\') {
                    result = std::trunc((std::round(l) - result) / std::round(r));
                }
                break;
            case '+':
                result = l + r;
                break;
            default:
                result = l - r;
            }
            if (!std::isfinite(result)) {
                return fail(kInput);
            }
            const std::string operation = text.substr(s, end - s);
            const std::size_t at = text.find(operation);
            text.replace(at, operation.size(), NumberToText(result));
            i = at; // the loop steps on to the second byte of the result
        }
    }
    value = TextToNumber(text);
    return std::isfinite(value) ? true : fail(kInput);
}

std::string RandomExpression(std::mt19937& rng) {
    static const char* const tokens[] = {"0", "1", "2", "3", "7", "12", "0.5", "2.5", ".",
                                         "-", "-", "+", "+", "*", "/",  "\\",  "%",   "^",
                                         "(", "(", ")", ")", "s", "c",  "t",   "9"};
    std::uniform_int_distribution<std::size_t> pick(0, std::size(tokens) - 1);
    std::uniform_int_distribution<int> length(1, 14);
    std::string text;
    for (int n = length(rng); n > 0; --n) {
        text += tokens[pick(rng)];
    }
    return text;
}

// Numbers joined by operators with balanced brackets, so that most of them evaluate.
std::string RandomWellFormed(std::mt19937& rng, int depth = 0) {
    static const char* const numbers[] = {"0",  "1",  "2",     "3",   "4.5", "10",  "0.25", "7",
                                          "-2", "5.", "1.2.3", "s30", "c60", "t45", "99"};
    static const char* const ops[] = {"+", "-", "*", "/", "\\", "%", "^", "--", "*-"};
    std::uniform_int_distribution<std::size_t> number(0, std::size(numbers) - 1);
    std::uniform_int_distribution<std::size_t> op(0, std::size(ops) - 1);
    std::uniform_int_distribution<int> terms(1, 5);
    std::bernoulli_distribution bracket(depth < 3 ? 0.3 : 0.0);
    std::string text;
    for (int n = terms(rng); n > 0; --n) {
        text += bracket(rng) ? "(" + RandomWellFormed(rng, depth + 1) + ")" : numbers[number(rng)];
        if (n > 1) {
            text += ops[op(rng)];
        }
    }
    return text;
}

TEST(Expression, AgreesWithLiteralRewriting) {
    std::mt19937 rng(2024);
    int evaluated = 0;
    for (int i = 0; i < 60000; ++i) {
        const std::string input = i % 2 ? RandomExpression(rng) : RandomWellFormed(rng);
        std::string literalError;
        double literalValue = kUntouched;
        const bool literalOk = LiteralEvaluate(input, literalValue, literalError);
        const Outcome out = Evaluate(input);
        ASSERT_EQ(out.ok, literalOk) << input << ": " << out.error << " / " << literalError;
        if (literalOk) {
            ASSERT_EQ(out.value, literalValue) << input;
            ++evaluated;
        } else {
            ASSERT_EQ(out.error, literalError) << input;
            ASSERT_EQ(out.value, kUntouched) << input;
        }
    }
    EXPECT_GT(evaluated, 10000); // the comparison must not be mostly about errors
}

} // namespace
} // namespace qv
