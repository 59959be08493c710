#pragma once

// Conversions between numbers and the plain decimal texts shown in the boxes.
// All of them ignore the C locale: the point is always ".", there is never an
// exponent and never a grouping separator.

#include <optional>
#include <string>
#include <string_view>

namespace qv {

// A real counts as zero when its magnitude is at most this; a exceeds b when a - b is larger than it.
inline constexpr double RealTolerance = 1e-7;

// Strict reading of a plain decimal: an optional leading "-", digits, an optional point and digits
// ("5." and ".5" are accepted, "." and "-" are not). Any other text, including blanks, "+",
// a second point, an exponent or trailing characters, gives 0; so does the empty text.
// A decimal too large for a double gives +/-infinity, one too small gives +/-0.
double TextToNumber(std::string_view text);
// The same reading, telling a text that is no plain decimal (none) from one that reads as 0.
std::optional<double> ReadNumber(std::string_view text);

// The value rounded to 15 significant digits as a plain decimal: no exponent, no trailing zeros,
// no trailing point, never "-0". Where the nearest such decimal would lie beyond the largest
// double, the last digit is cut toward zero instead, so a finite value's text always reads back
// as a finite value. NaN and infinities give "0".
std::string NumberToText(double x);

// The shortest plain decimal that reads back as the same float (through TextToNumber and a
// conversion to float). NaN and infinities give "0".
std::string SingleToText(float f);

// Rounds half away from zero to n decimals. The decision is made on the value's 15-digit decimal
// text, so 1.005 rounds to 1.01 as the reader of "1.005" expects. Returns the double nearest to the
// rounded decimal; a result of zero is +0. Where rounding up would pass the largest double, the
// last kept digit is cut toward zero instead. NaN and infinities are returned unchanged.
double RoundToDecimals(double x, int n);

// NumberToText(RoundToDecimals(x, n)): at most n decimals, trailing zeros dropped.
std::string FormatRounded(double x, int n);

} // namespace qv
