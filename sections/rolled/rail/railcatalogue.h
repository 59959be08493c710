// Light, heavy and crane rails in one table. Rails have no area.
#pragma once

#include "sections/listcatalogue.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace qv {

struct RailRow {
    std::string_view item;
    std::string_view railHeight;
    std::string_view headWidth;
    std::string_view baseWidth;
    std::string_view webThickness;
    std::string_view unitWeight;
};

extern const RailRow RailRows[];
extern const std::size_t RailRowCount;

// "钢轨 " and the item; the first ten items lose their leading word "轻型" or "重型"
// (the item from its fifth GBK byte, at most 20 bytes).
std::string RailSpec(std::string_view item, std::size_t index);

// Fields in write order: railHeight, headWidth, baseWidth, webThickness, unitWeight.
const ListCatalogue& RailCatalogue();

} // namespace qv
