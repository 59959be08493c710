// The round tube: the outer disc less the inner one, each held as a 32-bit float.
#pragma once

#include "eval/expression.h"
#include "sections/builtup/computedprofile.h"

namespace qv {

constexpr float TubeOuterArea(double d) {
    return static_cast<float>(d * PiConstant / 2 * d / 2);
}

constexpr float TubeInnerArea(double d, double t) {
    return static_cast<float>((d / 2 - t) * (d / 2 - t) * PiConstant);
}

// The difference is taken in double precision and kept so.
constexpr double TubeArea(double d, double t) {
    return static_cast<double>(TubeOuterArea(d)) - static_cast<double>(TubeInnerArea(d, t));
}

inline constexpr ComputedProfile TubeProfile{
    .prefix = "PIP",
    .inputCount = 2,
    .area = [](std::span<const double> d) { return TubeArea(d[0], d[1]); },
    .held = HeldPrecision::Double,
};

} // namespace qv
