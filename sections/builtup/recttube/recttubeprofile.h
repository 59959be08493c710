// The rectangular tube with sharp corners: four walls less the four corner overlaps.
#pragma once

#include "sections/builtup/computedprofile.h"

namespace qv {

constexpr double RectTubeArea(double h, double b, double t) {
    return (h * t * 2 + b * t * 2) - t * t * 4;
}

inline constexpr ComputedProfile RectTubeProfile{
    .prefix = "□",
    .inputCount = 3,
    .area = [](std::span<const double> d) { return RectTubeArea(d[0], d[1], d[2]); },
};

} // namespace qv
