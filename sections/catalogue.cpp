#include "sections/catalogue.h"

#include <algorithm>
#include <cassert>

namespace qv {

std::string_view EditionSuffix(CatalogueEdition edition) {
    return edition == CatalogueEdition::Edition98 ? "(98版)" : "(05版)";
}

std::string_view EditionStandard(CatalogueEdition edition) {
    return edition == CatalogueEdition::Edition98 ? "GB/T 11263-1998标准" : "GB/T 11263-2005标准";
}

SeriesCatalogue::SeriesCatalogue(SectionFamily family, CatalogueEdition edition,
                                 std::span<const CatalogueLine> lines)
    : family_(family), edition_(edition) {
    rows_.reserve(lines.size());
    struct Range {
        std::string_view text;
        SeriesItemKind kind;
        std::size_t first;
        std::size_t count;
    };
    std::vector<Range> ranges;
    for (const CatalogueLine& line : lines) {
        if (line.kind == LineKind::Size) {
            assert(!ranges.empty() && ranges.back().kind == SeriesItemKind::Group);
            ++ranges.back().count;
        } else {
            const SeriesItemKind kind =
                line.kind == LineKind::Single ? SeriesItemKind::Single : SeriesItemKind::Group;
            ranges.push_back({line.item, kind, rows_.size(), 1});
        }
        rows_.push_back(line.row);
    }
    // The rows are all in place now, so the spans stay valid.
    items_.reserve(ranges.size());
    for (const Range& range : ranges)
        items_.push_back(
            {range.text, range.kind, std::span<const SectionRow>(rows_).subspan(range.first, range.count)});
}

const SectionRow* SeriesCatalogue::findSize(std::string_view designation) const {
    for (const SeriesItem& item : items_) {
        if (item.kind != SeriesItemKind::Group)
            continue;
        const auto found = std::find_if(item.rows.begin(), item.rows.end(), [&](const SectionRow& row) {
            return row.designation == designation;
        });
        if (found != item.rows.end())
            return &*found;
    }
    return nullptr;
}

} // namespace qv
