// The general size tables of round and rectangular steel tubes shown by the
// two table windows: constant data, one row a line, no Qt.
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

namespace qv {

// One outside diameter with the wall thicknesses its table lists for seamless
// and for welded tube: each wall in mm, blank-separated, in rising order; empty
// where that table has no such tube. The walls are the table's own values, not
// a range: the series skips sizes (no 6.5 above 273, no 4 for welded 70).
struct RoundTubeSize {
    std::string_view diameter;
    std::string_view seamless;
    std::string_view welded;
};

// One hollow section: its sides ("B" for a square tube, "H×B" otherwise) and
// the wall thicknesses its table lists, blank-separated, in mm.
struct HollowSectionSize {
    std::string_view sides;
    std::string_view walls;
};

std::span<const RoundTubeSize> RoundTubeSizes();
// How many rows of RoundTubeSizes() each of the three pages shows, in order.
inline constexpr std::array<std::size_t, 3> RoundTubePageRows{16, 16, 16};

std::span<const HollowSectionSize> SquareTubeSizes();
std::span<const HollowSectionSize> RectTubeSizes();

} // namespace qv
