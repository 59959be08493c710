// The hot-rolled angle tables, equal and unequal. Leg lengths and thickness
// are only in the designation ("∠100*63*8"); the rows hold the radii, the
// centroid distances, the area and the weight per metre.
#pragma once

#include "sections/listcatalogue.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace qv {

struct EqualAngleRow {
    std::string_view item;
    std::string_view r;
    std::string_view r1;
    std::string_view z0;
    std::string_view area;
    std::string_view unitWeight;
};

struct UnequalAngleRow {
    std::string_view item;
    std::string_view r;
    std::string_view r1;
    std::string_view zx; // from the back of the long leg
    std::string_view zy; // from the back of the short leg
    std::string_view area;
    std::string_view unitWeight;
};

extern const EqualAngleRow EqualAngleRows[];
extern const std::size_t EqualAngleRowCount;
extern const UnequalAngleRow UnequalAngleRows[];
extern const std::size_t UnequalAngleRowCount;

// "L" and the item from its third GBK byte, at most 12 bytes: the item without its sign "∠".
std::string AngleSpec(std::string_view item, std::size_t index);

enum class AngleTable { Equal, Unequal };

// Fields in write order: equal r, r1, z0, area, unitWeight; unequal r, r1, zx, zy, area, unitWeight.
const ListCatalogue& AngleCatalogue(AngleTable table);

} // namespace qv
