// The text layer of a printed PDF: what copying or searching the file reads.
// Some CJK fonts draw a unified ideograph and its CJK radical with one glyph,
// and a PDF writer that names each glyph by its lowest code point makes the
// file read the radical (⼯ for 工, ⻚ for 页). These routines put the printed
// ideographs back.
#pragma once

#include <functional>
#include <optional>
#include <set>
#include <string>

namespace qv {

// The unified ideograph that a CJK radical or stroke stands for (Unicode's
// Equivalent_Unified_Ideograph), or 0 where there is none.
char32_t EquivalentUnifiedIdeograph(char32_t c);

// A ToUnicode CMap with each code point c read as substitute(c) (c itself where
// substitute gives 0); nothing when no entry changes or the map holds what
// these simple maps never hold.
std::optional<std::string> RewriteToUnicodeMap(const std::string& cmap,
                                               const std::function<char32_t(char32_t)>& substitute);

// Rewrites the ToUnicode maps of the fonts in the PDF file so that a radical
// reads as its ideograph, for each radical that the printed texts do not hold
// while they hold its ideograph. False when the file could not be read or
// written; the file is then left as it was.
bool RestorePrintedIdeographs(const std::string& pdfPath, const std::set<char32_t>& printed);

} // namespace qv
