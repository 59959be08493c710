#include "eval/expression.h"

#include "eval/gbk.h"
#include "eval/numtext.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <iterator>
#include <string>
#include <vector>

namespace qv {

namespace {

enum class Failure { None, Input, Bracket, Division, IntegerDivision, Remainder };

const char* FailureText(Failure f) {
    switch (f) {
    case Failure::Bracket:
        return "括号不匹配";
    case Failure::Division:
        return "除数不能为零";
    case Failure::IntegerDivision:
        return "整除除数不能为零";
    case Failure::Remainder:
        return "取余除数不能为零";
    case Failure::None:
    case Failure::Input:
        break;
    }
    return "表达式输入错误";
}

constexpr std::string_view kAlphabet = "-./0123456789()*+%\\^stc";

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}
bool IsNumberByte(char c) {
    return IsDigit(c) || c == '.';
}

// Left to right, non-overlapping; replaced text is not searched again.
void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    std::size_t pos = text.find(from);
    if (pos == std::string::npos) {
        return;
    }
    std::string out;
    out.reserve(text.size() + text.size() / 2);
    std::size_t done = 0;
    for (; pos != std::string::npos; pos = text.find(from, done)) {
        out.append(text, done, pos - done);
        out += to;
        done = pos + from.size();
    }
    out.append(text, done);
    text.swap(out);
}

// End of the operand that starts at first: its first byte plus every directly following digit or
// point.
std::size_t OperandEnd(std::string_view text, std::size_t first) {
    std::size_t end = first + 1;
    while (end < text.size() && IsNumberByte(text[end])) {
        ++end;
    }
    return end;
}

// Each scan copies the text into a second buffer as it goes instead of searching the whole text
// for "the first occurrence" and splicing the result in, which is quadratic on long inputs. The
// result is the same: when an operation is found, every operator byte of the pass that followed a
// digit further left has already been replaced (or has failed the evaluation), and every
// occurrence of "left operand, operator, right operand" has its operator right after a digit; so
// the first occurrence is the one under the scan. Likewise no trigonometric letter is left behind
// the scan. After a replacement the scan resumes behind the inserted result instead of at its
// second byte: those bytes are digits and points, which no scan acts on.

Failure ApplyTrigonometry(std::string& text) {
    if (text.find_first_of("sct") == std::string::npos) {
        return Failure::None;
    }
    std::string out;
    out.reserve(text.size() + 32);
    std::size_t i = 0;
    while (i < text.size()) {
        const char letter = text[i];
        if (letter != 's' && letter != 'c' && letter != 't') {
            out += letter;
            ++i;
            continue;
        }
        if (i + 1 == text.size()) {
            return Failure::Input;
        }
        if (!out.empty() && IsDigit(out.back())) {
            out += '*';
        }
        if (text[i + 1] != '-' && !IsDigit(text[i + 1])) {
            return Failure::Input;
        }
        const std::size_t end = OperandEnd(text, i + 1);
        const double radians =
            TextToNumber(std::string_view(text).substr(i + 1, end - i - 1)) * PiConstant / 180;
        const double v = letter == 's'   ? std::sin(radians)
                         : letter == 'c' ? std::cos(radians)
                                         : std::tan(radians);
        if (!std::isfinite(v)) {
            return Failure::Input;
        }
        out += NumberToText(v);
        i = end;
    }
    text.swap(out);
    return Failure::None;
}

__extension__ typedef __int128 Int128;

// The double whose text shows the integer's first 15 digits right: the integer itself where a
// double holds it, else the nearest 15-digit decimal (ties to even, as the text of an exact double
// rounds). The nearest double would be rounded a second time by the text.
double IntegerToDouble(Int128 q) {
    const auto nearest = static_cast<double>(q);
    if (static_cast<Int128>(nearest) == q) {
        return nearest;
    }
    Int128 kept = q < 0 ? -q : q;
    Int128 scale = 1;
    int dropped = 0;
    while (kept / scale >= Int128{1000000000000000}) {
        scale *= 10;
        ++dropped;
    }
    const Int128 rest = kept % scale;
    kept /= scale;
    if (2 * rest > scale || (2 * rest == scale && kept % 2 != 0)) {
        ++kept;
    }
    const double magnitude = TextToNumber(std::to_string(static_cast<long long>(kept)) +
                                          std::string(static_cast<std::size_t>(dropped), '0'));
    return q < 0 ? -magnitude : magnitude;
}

// "\" and "%" work on the operands rounded half away from zero; the quotient is truncated and the
// remainder takes the sign of the dividend, as in classic BASIC. Operands within 128 bits divide
// exactly; beyond, the quotient is rounded once and truncated.
double IntegerDivide(double a, double b) {
    constexpr double Wide = 0x1p127;
    if (std::fabs(a) < Wide && std::fabs(b) < Wide) {
        return IntegerToDouble(static_cast<Int128>(a) / static_cast<Int128>(b));
    }
    double q = std::trunc(a / b);
    // A quotient just below an integer may have been rounded up to it: then the remainder takes the
    // other sign. Larger quotients are integers already.
    const double rest = std::fma(-q, b, a);
    if (std::fabs(q) < 0x1p53 && rest != 0 && std::signbit(rest) != std::signbit(a)) {
        q -= std::signbit(a) == std::signbit(b) ? 1 : -1;
    }
    return q;
}

Failure Operate(char op, double left, double right, double& result) {
    switch (op) {
    case '^':
        result = std::pow(left, right);
        break;
    case '*':
        result = left * right;
        break;
    case '/':
        if (std::fabs(right) <= RealTolerance) {
            return Failure::Division;
        }
        result = left / right;
        break;
    case '\\':
    case '%': {
        const Failure zero = op == '\\' ? Failure::IntegerDivision : Failure::Remainder;
        // A divisor like 0.4 passes the tolerance test but rounds to zero.
        const double a = std::round(left);
        const double b = std::round(right);
        if (std::fabs(right) <= RealTolerance || b == 0.0) {
            return zero;
        }
        result = op == '\\' ? IntegerDivide(a, b) : std::fmod(a, b);
        break;
    }
    case '+':
        result = left + right;
        break;
    default:
        result = left - right;
        break;
    }
    return std::isfinite(result) ? Failure::None : Failure::Input;
}

Failure RunPass(std::string& text, std::string_view ops, std::string& out) {
    if (text.find_first_of(ops) == std::string::npos) {
        return Failure::None;
    }
    const bool signPass = ops == "+-";
    out.clear();
    std::size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        if (ops.find(c) == std::string_view::npos) {
            out += c;
            ++i;
            continue;
        }
        if (i + 1 == text.size()) {
            return Failure::Input;
        }
        if (out.empty() || !IsDigit(out.back())) {
            if (!signPass || (!out.empty() && (out.back() == '+' || out.back() == '-'))) {
                return Failure::Input;
            }
            out += c; // a sign, left to the number it leads
            ++i;
            continue;
        }
        std::size_t start = out.size();
        while (start > 0) {
            const char b = out[start - 1];
            const bool sign = b == '-' && (start == 1 || !IsDigit(out[start - 2]));
            if (!IsNumberByte(b) && !sign) {
                break;
            }
            --start;
        }
        if (text[i + 1] != '-' && !IsDigit(text[i + 1])) {
            return Failure::Input;
        }
        const std::size_t end = OperandEnd(text, i + 1);
        const double left = TextToNumber(std::string_view(out).substr(start));
        const double right = TextToNumber(std::string_view(text).substr(i + 1, end - i - 1));
        double result = 0.0;
        if (const Failure f = Operate(c, left, right, result); f != Failure::None) {
            return f;
        }
        out.resize(start);
        out += NumberToText(result);
        i = end;
    }
    text.swap(out);
    return Failure::None;
}

Failure EvaluateNormalised(std::string_view expression, double& value);

// Brackets from the inside out: the last "(" with the first ")" after it, each pair replaced by the
// text of its value. One right-to-left walk does this in the same order: the text right of the
// walk is kept reversed, and the ")" not yet taken are a stack whose top is the nearest one.
Failure ResolveBrackets(std::string_view text, std::string& flat) {
    std::string rev;
    rev.reserve(text.size() + 16);
    std::vector<std::size_t> closers;
    for (std::size_t j = text.size(); j-- > 0;) {
        const char c = text[j];
        if (c == ')') {
            closers.push_back(rev.size());
        }
        if (c != '(') {
            rev += c;
            continue;
        }
        if (closers.empty()) {
            return Failure::Bracket;
        }
        const std::size_t close = closers.back();
        closers.pop_back();
        // The inner text holds no brackets, so this recursion is never deeper than one level.
        const std::string inner(rev.rbegin(),
                                std::next(rev.rbegin(), static_cast<std::ptrdiff_t>(rev.size() - close - 1)));
        double v = 0.0;
        if (const Failure f = EvaluateNormalised(inner, v); f != Failure::None) {
            return f;
        }
        rev.resize(close);
        const std::string result = NumberToText(v);
        rev.append(result.rbegin(), result.rend());
        // A digit before a bracket multiplies; nothing is inserted after one.
        if (j > 0 && IsDigit(text[j - 1])) {
            rev += '*';
        }
    }
    flat.assign(rev.rbegin(), rev.rend());
    return Failure::None;
}

// Normalising a normalised text changes nothing, so inner texts skip that step.
Failure EvaluateNormalised(std::string_view expression, double& value) {
    if (expression.empty() ||
        std::string_view("(-0123456789stc").find(expression.front()) == std::string_view::npos) {
        return Failure::Input;
    }
    if (expression.back() != ')' && !IsDigit(expression.back())) {
        return Failure::Input;
    }
    if (expression.find("()") != std::string_view::npos) {
        return Failure::Input;
    }
    if (std::count(expression.begin(), expression.end(), '(') !=
        std::count(expression.begin(), expression.end(), ')')) {
        return Failure::Bracket;
    }
    std::string text;
    if (expression.find('(') != std::string_view::npos) {
        if (const Failure f = ResolveBrackets(expression, text); f != Failure::None) {
            return f;
        }
    } else {
        text.assign(expression);
    }
    if (const Failure f = ApplyTrigonometry(text); f != Failure::None) {
        return f;
    }
    std::string scratch;
    for (const std::string_view ops : {"^", "*/", "\\", "%", "+-"}) {
        if (const Failure f = RunPass(text, ops, scratch); f != Failure::None) {
            return f;
        }
    }
    const double result = TextToNumber(text);
    if (!std::isfinite(result)) {
        return Failure::Input;
    }
    value = result;
    return Failure::None;
}

} // namespace

std::string NormalizeExpression(std::string_view utf8Text) {
    std::string text = Utf8ToGbk(utf8Text);
    ReplaceAll(text, "\r\n", "");
    std::erase_if(text, [](char c) { return c == ' ' || c == '\t'; });
    ReplaceAll(text, "tan", "t");
    ReplaceAll(text, "cos", "c");
    ReplaceAll(text, "sin", "s");
    ReplaceAll(text, "mod", "%");
    ReplaceAll(text, ")(", ")*(");
    std::erase_if(text, [](char c) { return kAlphabet.find(c) == std::string_view::npos; });
    return text;
}

bool EvaluateExpression(std::string& expression, double& value, std::string& errorText) {
    expression = NormalizeExpression(expression);
    double result = 0.0;
    if (const Failure f = EvaluateNormalised(expression, result); f != Failure::None) {
        errorText = FailureText(f);
        return false;
    }
    value = result;
    return true;
}

} // namespace qv
