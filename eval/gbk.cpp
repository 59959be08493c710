#include "eval/gbk.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <iconv.h>

namespace qv {

namespace {

bool IsAscii(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

unsigned Byte(std::string_view s, std::size_t i) {
    return static_cast<unsigned char>(s[i]);
}

bool IsGbkLead(unsigned b) {
    return b >= 0x81 && b <= 0xFE;
}
bool IsGbkTrail(unsigned b) {
    return b >= 0x40 && b <= 0xFE && b != 0x7F;
}

bool InRange(std::string_view s, std::size_t i, unsigned lo, unsigned hi) {
    return i < s.size() && Byte(s, i) >= lo && Byte(s, i) <= hi;
}

// Length of the well-formed UTF-8 sequence at the start of s, 0 if there is none.
std::size_t Utf8SequenceLength(std::string_view s) {
    if (s.empty()) {
        return 0;
    }
    const unsigned b = Byte(s, 0);
    if (b < 0x80) {
        return 1;
    }
    if (b >= 0xC2 && b <= 0xDF) {
        return InRange(s, 1, 0x80, 0xBF) ? 2 : 0;
    }
    if (b >= 0xE0 && b <= 0xEF) {
        const unsigned lo = b == 0xE0 ? 0xA0 : 0x80; // no overlong forms
        const unsigned hi = b == 0xED ? 0x9F : 0xBF; // no surrogates
        return InRange(s, 1, lo, hi) && InRange(s, 2, 0x80, 0xBF) ? 3 : 0;
    }
    if (b >= 0xF0 && b <= 0xF4) {
        const unsigned lo = b == 0xF0 ? 0x90 : 0x80;
        const unsigned hi = b == 0xF4 ? 0x8F : 0xBF; // nothing above U+10FFFF
        return InRange(s, 1, lo, hi) && InRange(s, 2, 0x80, 0xBF) && InRange(s, 3, 0x80, 0xBF) ? 4 : 0;
    }
    return 0;
}

// Bytes to pass over, replaced by one "?", where the converter stops.
std::size_t SkipUtf8(std::string_view rest) {
    return std::max<std::size_t>(Utf8SequenceLength(rest), 1);
}

std::size_t SkipGbk(std::string_view rest) {
    return rest.size() >= 2 && IsGbkLead(Byte(rest, 0)) && IsGbkTrail(Byte(rest, 1)) ? 2 : 1;
}

// One descriptor per direction and thread: opening one costs far more than a short conversion.
class Converter {
  public:
    Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
    ~Converter() {
        if (Ok()) {
            iconv_close(cd_);
        }
    }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    bool Ok() const { return cd_ != Invalid(); }
    iconv_t Get() const { return cd_; }

  private:
    static iconv_t Invalid() { return reinterpret_cast<iconv_t>(static_cast<std::intptr_t>(-1)); }
    iconv_t cd_;
};

template <typename Skip>
std::string Convert(const Converter& conv, std::string_view in, std::size_t growth, Skip skip) {
    std::string out(in.size() * growth + 4, '\0');
    std::size_t used = 0;
    auto append = [&](char c) {
        if (used == out.size()) {
            out.resize(out.size() * 2);
        }
        out[used++] = c;
    };
    std::size_t pos = 0;
    if (!conv.Ok()) {
        // Without the converter only ASCII survives.
        while (pos < in.size()) {
            const bool ascii = Byte(in, pos) < 0x80;
            append(ascii ? in[pos] : '?');
            pos += ascii ? 1 : std::min(skip(in.substr(pos)), in.size() - pos);
        }
        out.resize(used);
        return out;
    }
    iconv(conv.Get(), nullptr, nullptr, nullptr, nullptr);
    while (pos < in.size()) {
        // glibc's iconv takes a non-const input pointer but does not write through it.
        char* inPtr = const_cast<char*>(in.data() + pos);
        std::size_t inLeft = in.size() - pos;
        char* outPtr = out.data() + used;
        std::size_t outLeft = out.size() - used;
        const std::size_t r = iconv(conv.Get(), &inPtr, &inLeft, &outPtr, &outLeft);
        const int error = errno;
        pos = static_cast<std::size_t>(inPtr - in.data());
        used = static_cast<std::size_t>(outPtr - out.data());
        if (r != static_cast<std::size_t>(-1)) {
            break;
        }
        if (error == E2BIG) {
            out.resize(out.size() * 2);
            continue;
        }
        // EILSEQ or EINVAL (a sequence cut by the end of the text).
        const std::size_t n = std::min(skip(in.substr(pos)), in.size() - pos);
        append('?');
        pos += n;
    }
    out.resize(used);
    return out;
}

const Converter& ToGbk() {
    thread_local const Converter conv("GBK", "UTF-8");
    return conv;
}

const Converter& FromGbk() {
    thread_local const Converter conv("UTF-8", "GBK");
    return conv;
}

} // namespace

std::string Utf8ToGbk(std::string_view utf8) {
    if (IsAscii(utf8)) {
        return std::string(utf8);
    }
    // No character grows: ASCII stays one byte, every other one shrinks to at most two.
    return Convert(ToGbk(), utf8, 1, SkipUtf8);
}

std::string GbkToUtf8(std::string_view gbk) {
    if (IsAscii(gbk)) {
        return std::string(gbk);
    }
    return Convert(FromGbk(), gbk, 2, SkipGbk);
}

std::size_t GbkByteLength(std::string_view utf8) {
    if (IsAscii(utf8)) {
        return utf8.size();
    }
    return Utf8ToGbk(utf8).size();
}

std::string GbkMid(std::string_view utf8, std::size_t start, std::size_t length) {
    const std::string gbk = Utf8ToGbk(utf8);
    const std::size_t first = std::max<std::size_t>(start, 1) - 1;
    if (first >= gbk.size()) {
        return {};
    }
    const std::size_t last = first + std::min(length, gbk.size() - first); // one past the range
    std::string part;
    part.reserve(last - first);
    // Walk whole characters so that a cut one is recognised even when its bytes alone would
    // pair up with a neighbour.
    std::size_t i = 0;
    while (i < last) {
        const std::size_t n = i + 1 < gbk.size() && IsGbkLead(Byte(gbk, i)) ? 2 : 1;
        const std::size_t from = std::max(i, first);
        const std::size_t to = std::min(i + n, last);
        if (from < to) {
            if (from == i && to == i + n) {
                part.append(gbk, i, n);
            } else {
                part.append(to - from, '?');
            }
        }
        i += n;
    }
    return GbkToUtf8(part);
}

int CompareGbkBytes(std::string_view gbkA, std::string_view gbkB) {
    const std::size_t n = std::min(gbkA.size(), gbkB.size());
    // memcmp compares as unsigned char, which is the order wanted.
    const int c = n == 0 ? 0 : std::memcmp(gbkA.data(), gbkB.data(), n);
    if (c != 0) {
        return c < 0 ? -1 : 1;
    }
    if (gbkA.size() == gbkB.size()) {
        return 0;
    }
    return gbkA.size() < gbkB.size() ? -1 : 1;
}

int GbkCompare(std::string_view a, std::string_view b) {
    if (IsAscii(a) && IsAscii(b)) {
        return CompareGbkBytes(a, b);
    }
    return CompareGbkBytes(Utf8ToGbk(a), Utf8ToGbk(b));
}

std::string AsciiUpper(std::string_view utf8) {
    std::string out(utf8);
    for (char& c : out) {
        if (c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 'a' + 'A');
        }
    }
    return out;
}

} // namespace qv
