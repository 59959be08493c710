// The two hot-rolled I-beam tables, normal and light.
#pragma once

#include "sections/listcatalogue.h"

#include <cstddef>
#include <string_view>

namespace qv {

struct IBeamRow {
    std::string_view item;
    std::string_view h;
    std::string_view b;
    std::string_view tw;
    std::string_view t;
    std::string_view r;
    std::string_view r1;
    std::string_view area;
    std::string_view unitWeight;
};

extern const IBeamRow NormalIBeamRows[];
extern const std::size_t NormalIBeamRowCount;
extern const IBeamRow LightIBeamRows[];
extern const std::size_t LightIBeamRowCount;

enum class IBeamTable { Normal, Light };

// Fields in write order: h, b, tw, t, r, r1, area, unitWeight.
const ListCatalogue& IBeamCatalogue(IBeamTable table);

} // namespace qv
