// The general size tables of round and rectangular steel tubes shown by the
// two table windows: constant data, one row a line, no Qt.
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

namespace qv {

// One outside diameter with the wall ranges made as seamless and as welded
// tube ("a～b" in mm, "—" where the table lists no such tube).
struct RoundTubeSize {
    std::string_view diameter;
    std::string_view seamless;
    std::string_view welded;
};

// One hollow section: its sides ("B" for a square tube, "H×B" otherwise) and
// the wall thicknesses made, blank-separated, in mm.
struct HollowSectionSize {
    std::string_view sides;
    std::string_view walls;
};

inline constexpr std::string_view NotListed = "—";
inline constexpr std::string_view RangeSign = "～";

std::span<const RoundTubeSize> RoundTubeSizes();
// How many rows of RoundTubeSizes() each of the three pages shows, in order.
inline constexpr std::array<std::size_t, 3> RoundTubePageRows{16, 16, 14};

std::span<const HollowSectionSize> SquareTubeSizes();
std::span<const HollowSectionSize> RectTubeSizes();

} // namespace qv
