#include "sections/listcatalogue.h"

#include <algorithm>
#include <cassert>

namespace qv {

std::string ItemTextSpec(std::string_view item, std::size_t) {
    return std::string(item);
}

std::string LightSpec(std::string_view item, std::size_t) {
    return std::string(item) + "(轻型)";
}

ListCatalogue::ListCatalogue(SectionFamily family, std::vector<std::string_view> items,
                             std::vector<std::string_view> cells, std::size_t fieldCount, SpecRule rule)
    : family_(family), items_(std::move(items)), cells_(std::move(cells)), fieldCount_(fieldCount),
      rule_(rule) {
    assert(cells_.size() == items_.size() * fieldCount_);
}

std::span<const std::string_view> ListCatalogue::row(std::size_t index) const {
    assert(index < items_.size());
    return std::span<const std::string_view>(cells_).subspan(index * fieldCount_, fieldCount_);
}

std::string ListCatalogue::spec(std::size_t index) const {
    assert(index < items_.size());
    return rule_(items_[index], index);
}

std::optional<ListPick> ListCatalogue::pick(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= items_.size())
        return std::nullopt;
    const auto k = static_cast<std::size_t>(index);
    return ListPick{spec(k), row(k)};
}

std::optional<std::size_t> ListCatalogue::indexOf(std::string_view designation) const {
    const auto found = std::find(items_.begin(), items_.end(), designation);
    if (found == items_.end())
        return std::nullopt;
    return static_cast<std::size_t>(found - items_.begin());
}

} // namespace qv
