// One-level catalogues behind a single list box: each item is a designation
// with one stored row of texts, shown exactly as stored.
#pragma once

#include "sections/family.h"

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

// How the spec text of a pick is built from the picked item and its index.
using SpecRule = std::string (*)(std::string_view item, std::size_t index);

std::string ItemTextSpec(std::string_view item, std::size_t index); // the item unchanged
std::string LightSpec(std::string_view item, std::size_t index);    // the item followed by "(轻型)"

// What a pick writes: the spec text first, then the row's fields in write order.
struct ListPick {
    std::string spec;
    std::span<const std::string_view> fields;
};

class ListCatalogue {
  public:
    // cells holds fieldCount texts per item, row after row.
    ListCatalogue(SectionFamily family, std::vector<std::string_view> items,
                  std::vector<std::string_view> cells, std::size_t fieldCount, SpecRule rule);

    // From a table of rows whose designation is the member item; fields lists the
    // members in write order.
    template <typename Row, std::size_t Extent, std::size_t N>
    static ListCatalogue FromRows(SectionFamily family, std::span<const Row, Extent> rows,
                                  const std::array<std::string_view Row::*, N>& fields, SpecRule rule) {
        std::vector<std::string_view> items;
        std::vector<std::string_view> cells;
        items.reserve(rows.size());
        cells.reserve(rows.size() * N);
        for (const Row& row : rows) {
            items.push_back(row.item);
            for (std::string_view Row::*field : fields)
                cells.push_back(row.*field);
        }
        return ListCatalogue(family, std::move(items), std::move(cells), N, rule);
    }

    SectionFamily family() const { return family_; }
    const std::vector<std::string_view>& items() const { return items_; }
    std::size_t size() const { return items_.size(); }
    std::size_t fieldCount() const { return fieldCount_; }
    std::span<const std::string_view> row(std::size_t index) const;
    std::string spec(std::size_t index) const;
    // The pick of a list index; none for an index outside the list (-1 is no item).
    std::optional<ListPick> pick(int index) const;
    // The index of this exact designation.
    std::optional<std::size_t> indexOf(std::string_view designation) const;

  private:
    SectionFamily family_;
    std::vector<std::string_view> items_;
    std::vector<std::string_view> cells_;
    std::size_t fieldCount_;
    SpecRule rule_;
};

} // namespace qv
