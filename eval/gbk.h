#pragma once

// GBK byte semantics for texts held as UTF-8. Byte lengths, byte positions and byte order are
// those of the GBK encoding (two bytes per Chinese character or sign, one per ASCII character).
// Every function takes and returns UTF-8, except those whose names say GBK bytes.
//
// Conversion rules:
// - UTF-8 to GBK: a character that GBK cannot hold becomes "?"; so does every byte that does not
//   start a valid UTF-8 sequence.
// - GBK to UTF-8: a lead byte with a byte of the trail range that maps to no character becomes
//   one "?"; any other byte that does not form a character becomes one "?".
// - Where the C library offers no GBK converter, every non-ASCII character becomes "?".

#include <cstddef>
#include <string>
#include <string_view>

namespace qv {

std::string Utf8ToGbk(std::string_view utf8);
std::string GbkToUtf8(std::string_view gbk);

// Length of the text in GBK bytes.
std::size_t GbkByteLength(std::string_view utf8);

// The bytes from the 1-based byte position start, at most length of them (std::string_view::npos:
// to the end), as a byte-wise middle-part of the GBK text. A start below 1 counts as 1. A
// two-byte character cut by either end of the range leaves its included byte, which becomes "?".
std::string GbkMid(std::string_view utf8, std::size_t start, std::size_t length);

// Byte-wise unsigned comparison of the GBK forms: < 0, 0 or > 0; a text that is a prefix of the
// other is the smaller.
int GbkCompare(std::string_view a, std::string_view b);

// The same order on texts already converted with Utf8ToGbk; for sorting, convert each key once.
int CompareGbkBytes(std::string_view gbkA, std::string_view gbkB);

// Upper-cases a to z only; every other character, Chinese included, is left as it is.
std::string AsciiUpper(std::string_view utf8);

} // namespace qv
