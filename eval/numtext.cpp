#include "eval/numtext.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace qv {

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// A decimal in scientific form: the value is 0.d1d2d3... * 10^(exponent + 1), d1 non-zero
// unless the value is zero.
struct Decimal {
    bool negative = false;
    std::array<char, 40> digits{};
    int count = 0;
    int exponent = 0;
};

void DropTrailingZeros(Decimal& d) {
    while (d.count > 0 && d.digits[static_cast<std::size_t>(d.count - 1)] == '0') {
        --d.count;
    }
}

// Splits the output of to_chars(..., chars_format::scientific[, precision]).
Decimal ParseScientific(const char* first, const char* last) {
    Decimal d;
    const char* p = first;
    if (p != last && *p == '-') {
        d.negative = true;
        ++p;
    }
    for (; p != last && *p != 'e'; ++p) {
        if (IsDigit(*p) && d.count < static_cast<int>(d.digits.size())) {
            d.digits[static_cast<std::size_t>(d.count++)] = *p;
        }
    }
    if (p != last) {
        ++p; // 'e'
        if (p != last && *p == '+') {
            ++p; // from_chars takes no '+'
        }
        std::from_chars(p, last, d.exponent);
    }
    DropTrailingZeros(d);
    return d;
}

// The decimal's value as the nearest double; false when that lies beyond the largest double.
bool ToDouble(const Decimal& d, double& value) {
    value = 0.0;
    if (d.count == 0) {
        return true;
    }
    char buf[64];
    char* p = buf;
    *p++ = d.digits[0];
    *p++ = '.';
    for (int i = 1; i < d.count; ++i) {
        *p++ = d.digits[static_cast<std::size_t>(i)];
    }
    *p++ = '0';
    *p++ = 'e';
    p = std::to_chars(p, buf + sizeof buf, d.exponent).ptr;
    if (std::from_chars(buf, p, value, std::chars_format::scientific).ec != std::errc()) {
        // Out of range: below the smallest double it is zero, above the largest no number.
        value = 0.0;
        return d.exponent < 0;
    }
    if (d.negative) {
        value = -value;
    }
    return std::isfinite(value);
}

Decimal Scientific(double x, int precision) {
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::scientific, precision);
    return ParseScientific(buf, res.ptr);
}

// Fifteen significant digits, rounded to nearest; at the very top of the range, where the nearest
// such decimal lies beyond the largest double, cut toward zero so the text still reads back.
Decimal Significant15(double x) {
    Decimal d = Scientific(x, 14);
    double back = 0.0;
    if (d.exponent >= std::numeric_limits<double>::max_exponent10 && !ToDouble(d, back)) {
        d = Scientific(x, 16);
        d.count = std::min(d.count, 15);
        DropTrailingZeros(d);
    }
    return d;
}

// Writes the decimal out in fixed position.
std::string WritePlain(const Decimal& d) {
    if (d.count == 0) {
        return "0";
    }
    std::string out;
    const auto digits = std::string_view(d.digits.data(), static_cast<std::size_t>(d.count));
    if (d.negative) {
        out += '-';
    }
    if (d.exponent >= 0) {
        const auto intDigits = static_cast<std::size_t>(d.exponent) + 1;
        if (digits.size() <= intDigits) {
            out += digits;
            out.append(intDigits - digits.size(), '0');
        } else {
            out += digits.substr(0, intDigits);
            out += '.';
            out += digits.substr(intDigits);
        }
    } else {
        out += "0.";
        out.append(static_cast<std::size_t>(-d.exponent - 1), '0');
        out += digits;
    }
    return out;
}

} // namespace

double TextToNumber(std::string_view text) {
    return ReadNumber(text).value_or(0.0);
}

std::optional<double> ReadNumber(std::string_view text) {
    std::size_t i = 0;
    const std::size_t n = text.size();
    bool negative = false;
    if (i < n && text[i] == '-') {
        negative = true;
        ++i;
    }
    bool nonZeroInteger = false;
    std::size_t digits = 0;
    for (; i < n && IsDigit(text[i]); ++i, ++digits) {
        nonZeroInteger = nonZeroInteger || text[i] != '0';
    }
    if (i < n && text[i] == '.') {
        for (++i; i < n && IsDigit(text[i]); ++i, ++digits) {
        }
    }
    if (i != n || digits == 0) {
        return std::nullopt;
    }
    double value = 0.0;
    const auto res = std::from_chars(text.data(), text.data() + n, value, std::chars_format::fixed);
    if (res.ec == std::errc::result_out_of_range) {
        // Only a number of at least 1 can overflow; anything else underflowed.
        const double magnitude = nonZeroInteger ? std::numeric_limits<double>::infinity() : 0.0;
        return negative ? -magnitude : magnitude;
    }
    if (res.ec != std::errc() || res.ptr != text.data() + n) {
        return std::nullopt;
    }
    return value;
}

std::string NumberToText(double x) {
    if (!std::isfinite(x)) {
        return "0";
    }
    return WritePlain(Significant15(x));
}

std::string SingleToText(float f) {
    if (!std::isfinite(f)) {
        return "0";
    }
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf, f, std::chars_format::scientific);
    return WritePlain(ParseScientific(buf, res.ptr));
}

double RoundToDecimals(double x, int n) {
    if (!std::isfinite(x) || x == 0.0) {
        return std::isfinite(x) ? 0.0 : x;
    }
    Decimal d = Significant15(x);
    n = std::clamp(n, -400, 400);        // beyond this every double is either kept whole or lost
    const int keep = d.exponent + n + 1; // digits at or above the n-th decimal
    if (keep < 0) {
        return 0.0;
    }
    if (keep < d.count) {
        const Decimal cut = [&] {
            Decimal t = d;
            t.count = keep;
            DropTrailingZeros(t);
            return t;
        }();
        if (d.digits[static_cast<std::size_t>(keep)] >= '5') {
            int i = keep - 1;
            while (i >= 0 && d.digits[static_cast<std::size_t>(i)] == '9') {
                --i;
            }
            if (i >= 0) {
                ++d.digits[static_cast<std::size_t>(i)];
                d.count = i + 1;
            } else {
                // All nines (or nothing kept): the carry makes a new leading 1.
                d.digits[0] = '1';
                d.count = 1;
                ++d.exponent;
            }
        } else {
            d = cut;
        }
        double value = 0.0;
        // Rounding up past the largest double cuts toward zero instead.
        return ToDouble(d, value) ? value : (ToDouble(cut, value), value);
    }
    double value = 0.0;
    ToDouble(d, value); // the 15 digits always read back
    return value;
}

std::string FormatRounded(double x, int n) {
    return NumberToText(RoundToDecimals(x, n));
}

} // namespace qv
