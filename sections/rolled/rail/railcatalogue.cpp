#include "sections/rolled/rail/railcatalogue.h"

#include "eval/gbk.h"

namespace qv {

namespace {
// The light and heavy rails come first, each named with its weight class.
constexpr std::size_t ClassNamedRails = 10;
} // namespace

std::string RailSpec(std::string_view item, std::size_t index) {
    const std::string prefix = "钢轨 ";
    return index < ClassNamedRails ? prefix + GbkMid(item, 5, 20) : prefix + std::string(item);
}

const ListCatalogue& RailCatalogue() {
    static const ListCatalogue rails =
        ListCatalogue::FromRows(SectionFamily::Rail, std::span(RailRows, RailRowCount),
                                std::array{&RailRow::railHeight, &RailRow::headWidth, &RailRow::baseWidth,
                                           &RailRow::webThickness, &RailRow::unitWeight},
                                RailSpec);
    return rails;
}

} // namespace qv
