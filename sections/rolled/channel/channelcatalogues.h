// The two hot-rolled channel tables, normal and light. Designations carry the
// channel sign "【", which the spec text keeps.
#pragma once

#include "sections/listcatalogue.h"

#include <cstddef>
#include <string_view>

namespace qv {

struct ChannelRow {
    std::string_view item;
    std::string_view h;
    std::string_view b;
    std::string_view tw;
    std::string_view t;
    std::string_view r;
    std::string_view r1;
    std::string_view z0; // centroid from the back of the web
    std::string_view area;
    std::string_view unitWeight;
};

extern const ChannelRow NormalChannelRows[];
extern const std::size_t NormalChannelRowCount;
extern const ChannelRow LightChannelRows[];
extern const std::size_t LightChannelRowCount;

enum class ChannelTable { Normal, Light };

// Fields in write order: h, b, tw, t, r, r1, z0, area, unitWeight.
const ListCatalogue& ChannelCatalogue(ChannelTable table);

} // namespace qv
