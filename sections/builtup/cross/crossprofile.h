// The cross section: two H shapes whose webs cross at right angles.
#pragma once

#include "sections/builtup/computedprofile.h"

namespace qv {

// Two webs of the clear height less the square where they cross, and four flanges.
constexpr double SymmetricCrossArea(double h, double b, double tw, double t) {
    const double p1 = h - t * 2;
    const double p2 = p1 * tw * 2;
    const double p3 = tw * tw;
    const double p4 = p2 - p3;
    const double p5 = b * t * 4;
    return p4 + p5;
}

// The first web less the crossing, its two flanges, then the second web and its flanges.
constexpr double UnequalCrossArea(double h, double h1, double b, double b1, double tw, double tw1, double t,
                                  double t1) {
    const double q1 = h - t * 2;
    const double q2 = q1 * tw;
    const double q3 = tw * tw1;
    const double q4 = q2 - q3;
    const double q5 = b * t * 2;
    const double q6 = h1 - t1 * 2;
    const double q7 = q6 * tw1;
    const double q8 = b1 * t1 * 2;
    return q4 + q5 + q7 + q8;
}

inline constexpr ComputedProfile SymmetricCrossProfile{
    .prefix = "十",
    .inputCount = 4,
    .area = [](std::span<const double> d) { return SymmetricCrossArea(d[0], d[1], d[2], d[3]); },
};

// Inputs in spec text order: h, h1, b, b1, tw, tw1, t, t1.
inline constexpr ComputedProfile UnequalCrossProfile{
    .prefix = "十",
    .inputCount = 8,
    .area =
        [](std::span<const double> d) {
            return UnequalCrossArea(d[0], d[1], d[2], d[3], d[4], d[5], d[6], d[7]);
        },
    .form = SpecForm::Paired,
};

} // namespace qv
