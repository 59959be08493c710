// The solid round bar.
#pragma once

#include "eval/expression.h"
#include "sections/builtup/computedprofile.h"

namespace qv {

constexpr double BarArea(double d) {
    return d * PiConstant / 2 * d / 2;
}

inline constexpr ComputedProfile BarProfile{
    .prefix = "D",
    .inputCount = 1,
    .area = [](std::span<const double> d) { return BarArea(d[0]); },
};

} // namespace qv
