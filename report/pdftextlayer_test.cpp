// The ToUnicode rewrite on CMaps of the forms PDF writers emit, and on files.
#include "report/pdftextlayer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace qv {
namespace {

TEST(EquivalentUnifiedIdeograph, RadicalsAndStrokesReadAsTheirIdeographs) {
    const struct {
        // A `to` of 0 means no ideograph is expected: U+2E80 is a radical without one, 工 is
        // already an ideograph, A is a plain letter, and U+2FE0 lies just past the Kangxi
        // radicals.
        char32_t from, to;
    } cases[] = {
        {0x2F2F, U'工'},   {0x2FBC, U'高'}, {0x2F17, U'十'},  {0x2EE9, U'黄'},
        {0x2EDA, U'页'},   {0x2F28, U'寸'}, {0x2EA4, 0x722B}, {0x2EA5, 0x722B}, // one range of two radicals
        {0x2E87, 0x20628},                                                      // an ideograph beyond the BMP
        {0x31D2, 0x4E3F},                                                       // a stroke
        {0x2E80, 0},       {U'工', 0},      {U'A', 0},        {0x2FE0, 0},
    };
    // All cases share this one assertion, so the message gives the failing code point in hex; the
    // cast makes the stream print it as a number.
    for (const auto& c : cases)
        EXPECT_EQ(EquivalentUnifiedIdeograph(c.from), c.to) << std::hex << static_cast<unsigned>(c.from);
}

// The map Qt's PDF writer emits: one single range and one range of listed targets.
const char* const WriterMap = "/CIDInit /ProcSet findresource begin\n"
                              "12 dict begin\n"
                              "begincmap\n"
                              "/CIDSystemInfo << /Registry (Adobe) /Ordering (UCS) /Supplement 0 >> def\n"
                              "/CMapName /Adobe-Identity-UCS def\n"
                              "/CMapType 2 def\n"
                              "1 begincodespacerange\n"
                              "<0000> <FFFF>\n"
                              "endcodespacerange\n"
                              "2 beginbfrange\n"
                              "<0000> <0000> <0000>\n"
                              "<0001> <0003> [<2F2F> <4E1A> <2EDA>]\n"
                              "endbfrange\n"
                              "endcmap\n"
                              "CMapName currentdict /CMap defineresource pop\n"
                              "end\n"
                              "end\n";

// The text between the first "beginbfchar\n", 12 characters long, and the last "endbfchar". With
// either marker missing the whole map comes back, so a failed comparison shows it. A second block
// would leave its markers in the result, so an exact match also proves there is just one.
std::string Entries(const std::string& map) {
    const std::size_t begin = map.find("beginbfchar\n");
    const std::size_t end = map.rfind("endbfchar");
    return begin == std::string::npos || end == std::string::npos ? map
                                                                  : map.substr(begin + 12, end - begin - 12);
}

TEST(RewriteToUnicodeMap, RadicalsAreReplacedInEveryFormOfEntry) {
    // The input has ranges only, yet the result lists one bfchar entry per code. 4E1A is no
    // radical and keeps its value, as does the zero target.
    const std::optional<std::string> rewritten = RewriteToUnicodeMap(WriterMap, EquivalentUnifiedIdeograph);
    ASSERT_TRUE(rewritten);
    EXPECT_EQ(Entries(*rewritten), "<0000> <0000>\n<0001> <5DE5>\n<0002> <4E1A>\n<0003> <9875>\n");
    EXPECT_NE(rewritten->find("<0000> <FFFF>\nendcodespacerange"), std::string::npos);
    EXPECT_FALSE(RewriteToUnicodeMap(*rewritten, EquivalentUnifiedIdeograph)) << "nothing left to change";

    // A range with one target counts up from it; a target beyond the BMP is a surrogate pair.
    const std::string ranges = "1 begincodespacerange <00> <FF> endcodespacerange "
                               "1 beginbfrange <10> <12> <2EA3> endbfrange "
                               "1 beginbfchar <20> <2E87> endbfchar";
    // Code 10 reads 2EA3, 11 reads 2EA4 and 12 reads 2EA5, each substituted on its own. For 20628,
    // the offset 10628 splits into 41 and 228, giving D841 and DE28. One-byte codes stay two
    // digits wide.
    const std::optional<std::string> counted = RewriteToUnicodeMap(ranges, EquivalentUnifiedIdeograph);
    ASSERT_TRUE(counted);
    EXPECT_EQ(Entries(*counted), "<10> <706C>\n<11> <722B>\n<12> <722B>\n<20> <D841DE28>\n");
}

TEST(RewriteToUnicodeMap, MapsItCannotReadAreLeftAlone) {
    // In turn: an empty map, an entry without a target, a map built on another, a range that ends
    // before it starts, and a block never closed. The last three hold 2F2F, so their refusal can't
    // come from having nothing to replace.
    const char* const cases[] = {
        "",
        "1 begincodespacerange <0000> <FFFF> endcodespacerange 1 beginbfchar <0001> endbfchar",
        "/Other usecmap 1 begincodespacerange <0000> <FFFF> endcodespacerange "
        "1 beginbfchar <0001> <2F2F> endbfchar",
        "1 begincodespacerange <0000> <FFFF> endcodespacerange 1 beginbfrange <0005> <0001> <2F2F> "
        "endbfrange",
        "1 begincodespacerange <0000> <FFFF> endcodespacerange 1 beginbfchar <0001> <2F2F>",
    };
    for (const char* map : cases)
        EXPECT_FALSE(RewriteToUnicodeMap(map, EquivalentUnifiedIdeograph)) << map;
}

TEST(RestorePrintedIdeographs, AFileThatIsNoPdfIsLeftAsItWas) {
    const std::filesystem::path path = std::filesystem::temp_directory_path() / "qv_not_a.pdf";
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // call below reads it.
    std::ofstream(path) << "not a PDF";
    // The set holds 工 but not its radical, so a replacement is wanted and the false result comes
    // from the file itself.
    EXPECT_FALSE(RestorePrintedIdeographs(path.string(), {U'工'}));
    std::stringstream kept;
    kept << std::ifstream(path).rdbuf();
    EXPECT_EQ(kept.str(), "not a PDF");
    EXPECT_FALSE(std::filesystem::exists(path.string() + ".ideographs"));
    // Removed before the last call, which needs the path to be missing.
    std::filesystem::remove(path);
    EXPECT_FALSE(RestorePrintedIdeographs(path.string(), {U'工'})) << "no file";
}

} // namespace
} // namespace qv
