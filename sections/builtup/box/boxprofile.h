// The box section: two webs of the clear height between two full-width flanges.
#pragma once

#include "sections/builtup/computedprofile.h"

namespace qv {

constexpr double BoxArea(double h, double b, double tw, double t) {
    const double p1 = h - t * 2;
    const double p2 = p1 * tw * 2;
    const double p3 = b * t * 2;
    return p2 + p3;
}

inline constexpr ComputedProfile BoxProfile{
    .prefix = "BOX ",
    .inputCount = 4,
    .area = [](std::span<const double> d) { return BoxArea(d[0], d[1], d[2], d[3]); },
};

} // namespace qv
