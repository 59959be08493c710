/*
 * Corrects what the text of a finished PDF reads as when copied or searched, without touching what
 * is drawn. Some fonts' ToUnicode maps give a radical or similar character where the page was
 * printed with the equivalent unified ideograph. RestorePrintedIdeographs goes through the fonts
 * and passes each decoded map to RewriteToUnicodeMap, which parses it, substitutes characters and
 * writes a new map. A map that can't be fully understood is left as it is, and the original file
 * is replaced only once the new one has been written completely.
 */
#include "report/pdftextlayer.h"

#include <qpdf/BufferInputSource.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <qpdf/QPDFTokenizer.hh>
#include <qpdf/QPDFWriter.hh>

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <system_error>
#include <vector>

namespace qv {

namespace {

// Both ends belong to the range, and all characters in it share the one ideograph.
struct Equivalence {
    char32_t first;
    char32_t last;
    char32_t ideograph;
};

// Unicode's EquivalentUnifiedIdeograph.txt (Debian's unicode-data package), read when building.
constexpr Equivalence Equivalences[] = {
#include "equivalentideographs.inc"
};
// The binary search in EquivalentUnifiedIdeograph needs ascending ranges; the build stops if an
// entry lies wholly before the one ahead of it.
static_assert(std::is_sorted(std::begin(Equivalences), std::end(Equivalences),
                             [](const Equivalence& a, const Equivalence& b) { return a.last < b.first; }));

// Surrogate pairs are joined: D842 DFB7 becomes 0x10000 + (0x42 << 10) + 0x3B7 = U+20BB7. An odd
// byte at the end is dropped.
std::u32string FromUtf16Be(const std::string& bytes) {
    std::u32string out;
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
        char32_t unit = static_cast<unsigned char>(bytes[i]) << 8 | static_cast<unsigned char>(bytes[i + 1]);
        if (unit >= 0xD800 && unit < 0xDC00 && i + 3 < bytes.size()) {
            const char32_t low =
                static_cast<unsigned char>(bytes[i + 2]) << 8 | static_cast<unsigned char>(bytes[i + 3]);
            // A high surrogate without its low half is kept as it stands, and the following unit
            // is read on its own.
            if (low >= 0xDC00 && low < 0xE000) {
                unit = 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
                i += 2;
            }
        }
        out.push_back(unit);
    }
    return out;
}

// The inverse of FromUtf16Be. A lone surrogate is below 0x10000 and goes out as the same unit, so
// text that isn't substituted keeps its units.
std::string ToUtf16Be(const std::u32string& text) {
    std::string out;
    auto unit = [&out](char32_t u) {
        out.push_back(static_cast<char>(u >> 8));
        out.push_back(static_cast<char>(u & 0xFF));
    };
    for (char32_t c : text) {
        if (c >= 0x10000) {
            unit(0xD800 + ((c - 0x10000) >> 10));
            unit(0xDC00 + ((c - 0x10000) & 0x3FF));
        } else {
            unit(c);
        }
    }
    return out;
}

std::string Hex(const std::string& bytes) {
    static constexpr char digits[] = "0123456789ABCDEF";
    std::string out = "<";
    for (char b : bytes) {
        // char may be signed; without the cast a byte from 0x80 up would give a negative index.
        out.push_back(digits[static_cast<unsigned char>(b) >> 4]);
        out.push_back(digits[static_cast<unsigned char>(b) & 0xF]);
    }
    return out + ">";
}

// A source code one further: its bytes read as one big-endian number.
std::string Next(std::string code) {
    // A byte that wraps to 0 carries into the one before it: 00 FF becomes 01 00. The length never
    // changes, and all FF wraps to all 00.
    for (std::size_t i = code.size(); i-- > 0;)
        if (++code[i] != 0)
            break;
    return code;
}

// The entries of a ToUnicode CMap: its code space and what each code reads as.
struct ToUnicode {
    std::vector<std::pair<std::string, std::string>> codeSpace;
    // Keyed by the raw bytes, so codes of different length stay distinct even when they have the
    // same numeric value.
    std::map<std::string, std::u32string> entries;
};

// Ranges are expanded into single entries. Anything outside the forms handled here gives nullopt,
// since rewriting a half-understood map would lose entries. qpdf may also throw, which the caller
// catches.
std::optional<ToUnicode> Parse(const std::string& cmap) {
    auto input = std::make_shared<BufferInputSource>("ToUnicode", cmap);
    QPDFTokenizer tokenizer;
    tokenizer.allowEOF();
    ToUnicode map;
    enum class Section { None, CodeSpace, Char, Range } section = Section::None;
    std::vector<QPDFTokenizer::Token> operands; // of the current entry
    bool inArray = false;
    std::vector<std::string> array;
    for (;;) {
        const QPDFTokenizer::Token token = tokenizer.readToken(input, "ToUnicode", true);
        const auto type = token.getType();
        if (type == QPDFTokenizer::tt_eof)
            break;
        if (type == QPDFTokenizer::tt_bad)
            return std::nullopt;
        // Between sections, header words and entry counts are skipped, as Write supplies its own.
        // Maps that build on another map or hold CID or notdef ranges are given up, because
        // ToUnicode has no place for those.
        if (section == Section::None) {
            if (token.isWord("begincodespacerange"))
                section = Section::CodeSpace;
            else if (token.isWord("beginbfchar"))
                section = Section::Char;
            else if (token.isWord("beginbfrange"))
                section = Section::Range;
            else if (token.isWord("usecmap") || token.isWord("begincidrange") ||
                     token.isWord("beginnotdefrange"))
                return std::nullopt;
            continue;
        }
        if (token.isWord("endcodespacerange") || token.isWord("endbfchar") || token.isWord("endbfrange")) {
            // A section must not end in the middle of an entry.
            if (!operands.empty() || inArray)
                return std::nullopt;
            section = Section::None;
            continue;
        }
        // The array form lists one target per code, as in <01> <03> [<a> <b> <c>], and is valid
        // only after both end codes.
        if (section == Section::Range && type == QPDFTokenizer::tt_array_open && operands.size() == 2 &&
            !inArray) {
            inArray = true;
            continue;
        }
        if (inArray) {
            if (type == QPDFTokenizer::tt_string) {
                array.push_back(token.getValue());
                continue;
            }
            if (type != QPDFTokenizer::tt_array_close)
                return std::nullopt;
            inArray = false;
            std::string code = operands[0].getValue();
            const std::string& last = operands[1].getValue();
            for (const std::string& target : array) {
                // With equal lengths, comparing the bytes as strings is comparing the numbers. An
                // array with more targets than the range has codes is refused; one with fewer
                // leaves the remaining codes unmapped.
                if (code.size() != last.size() || code > last)
                    return std::nullopt;
                map.entries[code] = FromUtf16Be(target);
                code = Next(code);
            }
            array.clear();
            operands.clear();
            continue;
        }
        if (type != QPDFTokenizer::tt_string)
            return std::nullopt;
        operands.push_back(token);
        if (section == Section::CodeSpace && operands.size() == 2) {
            map.codeSpace.emplace_back(operands[0].getValue(), operands[1].getValue());
            operands.clear();
        } else if (section == Section::Char && operands.size() == 2) {
            map.entries[operands[0].getValue()] = FromUtf16Be(operands[1].getValue());
            operands.clear();
        } else if (section == Section::Range && operands.size() == 3) {
            std::string code = operands[0].getValue();
            const std::string last = operands[1].getValue();
            std::u32string target = FromUtf16Be(operands[2].getValue());
            // Equal length and ascending order guarantee that the loop below reaches the last
            // code, and back() needs a target that isn't empty.
            if (code.size() != last.size() || code > last || target.empty())
                return std::nullopt;
            // <0010> <0012> <4E00> gives 0010 to 4E00, 0011 to 4E01 and 0012 to 4E02. The end is
            // tested after storing, so a range ending in FFFF stops before the code wraps.
            for (;; code = Next(code)) {
                map.entries[code] = target;
                if (code == last)
                    break;
                ++target.back();
            }
            operands.clear();
        }
    }
    // Input cut off inside a section, or without any code space, doesn't count as a map.
    if (section != Section::None || map.codeSpace.empty())
        return std::nullopt;
    return map;
}

std::string Write(const ToUnicode& map) {
    std::string out = "/CIDInit /ProcSet findresource begin\n"
                      "12 dict begin\n"
                      "begincmap\n"
                      "/CIDSystemInfo << /Registry (Adobe) /Ordering (UCS) /Supplement 0 >> def\n"
                      "/CMapName /Adobe-Identity-UCS def\n"
                      "/CMapType 2 def\n";
    out += std::to_string(map.codeSpace.size()) + " begincodespacerange\n";
    for (const auto& [first, last] : map.codeSpace)
        out += Hex(first) + " " + Hex(last) + "\n";
    out += "endcodespacerange\n";
    // A section holds at most 100 entries.
    auto entry = map.entries.begin();
    // The iterator runs on from one section to the next: 250 entries become sections of 100, 100
    // and 50.
    for (std::size_t left = map.entries.size(); left > 0;) {
        const std::size_t count = std::min<std::size_t>(left, 100);
        out += std::to_string(count) + " beginbfchar\n";
        for (std::size_t k = 0; k < count; ++k, ++entry)
            out += Hex(entry->first) + " " + Hex(ToUtf16Be(entry->second)) + "\n";
        out += "endbfchar\n";
        left -= count;
    }
    out += "endcmap\n"
           "CMapName currentdict /CMap defineresource pop\n"
           "end\n"
           "end\n";
    return out;
}

} // namespace

// Returns 0 when there is no equivalent. The search finds the first range ending at or after c; c
// may still lie in the gap before it, which the check of first rules out.
char32_t EquivalentUnifiedIdeograph(char32_t c) {
    const auto* found = std::lower_bound(std::begin(Equivalences), std::end(Equivalences), c,
                                         [](const Equivalence& e, char32_t code) { return e.last < code; });
    return found != std::end(Equivalences) && found->first <= c ? found->ideograph : 0;
}

// nullopt covers both a map that couldn't be read and one with nothing to change, as the stream
// stays untouched either way. The substitute returns 0 to keep a character.
std::optional<std::string> RewriteToUnicodeMap(const std::string& cmap,
                                               const std::function<char32_t(char32_t)>& substitute) {
    std::optional<ToUnicode> map;
    try {
        map = Parse(cmap);
    } catch (const std::exception&) {
        return std::nullopt;
    }
    if (!map)
        return std::nullopt;
    bool changed = false;
    for (auto& [code, text] : map->entries)
        for (char32_t& c : text)
            if (const char32_t other = substitute(c); other != 0 && other != c) {
                c = other;
                changed = true;
            }
    if (!changed)
        return std::nullopt;
    return Write(*map);
}

// True also when nothing needed changing; on false the file at pdfPath is still the original.
bool RestorePrintedIdeographs(const std::string& pdfPath, const std::set<char32_t>& printed) {
    const auto substitute = [&printed](char32_t c) -> char32_t {
        const char32_t ideograph = EquivalentUnifiedIdeograph(c);
        // Replaces only when the page has the ideograph and not the character itself. With U+4E00
        // alone printed, U+2F00 becomes U+4E00; with both printed the code could mean either, so
        // it stays.
        return ideograph && !printed.count(c) && printed.count(ideograph) ? ideograph : 0;
    };
    // Next to the original, so the final rename stays within one directory.
    const std::string rewritten = pdfPath + ".ideographs";
    try {
        QPDF pdf;
        pdf.setSuppressWarnings(true);
        pdf.processFile(pdfPath.c_str());
        bool changed = false;
        std::set<QPDFObjGen> seen;
        for (QPDFObjectHandle font : pdf.getAllObjects()) {
            if (!font.isDictionary() || !font.getKey("/Type").isNameAndEquals("/Font"))
                continue;
            QPDFObjectHandle map = font.getKey("/ToUnicode");
            // Fonts can share one map; the object number makes sure it is rewritten once.
            if (!map.isStream() || !seen.insert(map.getObjGen()).second)
                continue;
            const std::shared_ptr<Buffer> data = map.getStreamData(qpdf_dl_generalized);
            const std::string text(reinterpret_cast<const char*>(data->getBuffer()), data->getSize());
            if (const std::optional<std::string> fixed = RewriteToUnicodeMap(text, substitute)) {
                // The new data is plain text, so the old filter and its parameters are cleared;
                // otherwise readers would try to decompress it.
                map.replaceStreamData(*fixed, QPDFObjectHandle::newNull(), QPDFObjectHandle::newNull());
                changed = true;
            }
        }
        if (!changed)
            return true;
        // qpdf still reads objects from the original while writing, so the output needs a path of
        // its own. Both objects are gone after this block, which releases the original before the
        // rename.
        QPDFWriter writer(pdf, rewritten.c_str());
        writer.write();
    } catch (const std::exception&) {
        std::error_code ignored;
        // Removes a partly written file; it may not exist yet, so an error here is ignored.
        std::filesystem::remove(rewritten, ignored);
        return false;
    }
    std::error_code error;
    std::filesystem::rename(rewritten, pdfPath, error);
    if (error) {
        std::filesystem::remove(rewritten, error);
        return false;
    }
    return true;
}

} // namespace qv
