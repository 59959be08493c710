// Lipped C and Z sections of one wall thickness.
#pragma once

#include "sections/builtup/computedprofile.h"

namespace qv {

// Web, two lips and two flanges at full length, less four corner squares.
constexpr double CSectionArea(double h, double b, double c, double t) {
    const double p1 = h * t;
    const double p2 = c * t * 2;
    const double p3 = b * t * 2;
    const double s = p1 + p2 + p3;
    const double p4 = t * t * 4;
    return s - p4;
}

// Web, two flanges of b - t and two full lips, less one square.
constexpr double ZSectionArea(double h, double b, double c, double t) {
    const double p1 = h * t;
    const double p2 = (b - t) * t * 2;
    const double p3 = c * t * 2;
    const double s = p1 + p2 + p3;
    const double p4 = t * t;
    return s - p4;
}

inline constexpr ComputedProfile CSectionProfile{
    .prefix = "C",
    .inputCount = 4,
    .area = [](std::span<const double> d) { return CSectionArea(d[0], d[1], d[2], d[3]); },
};

inline constexpr ComputedProfile ZSectionProfile{
    .prefix = "Z",
    .inputCount = 4,
    .area = [](std::span<const double> d) { return ZSectionArea(d[0], d[1], d[2], d[3]); },
};

} // namespace qv
