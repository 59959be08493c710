// Volumes of solid and hollow balls, in cm3 from dimensions in mm.
#pragma once

#include "eval/expression.h"
#include "eval/numtext.h"

#include <algorithm>

namespace qv {

inline constexpr double FourPi = 4 * PiConstant;

// The radii are held as 32-bit floats, formed from the diameter in double precision.
inline float OuterRadius(double diameter) {
    return static_cast<float>(diameter / 2);
}
inline float InnerRadius(double diameter, double wall) {
    return static_cast<float>(diameter / 2 - wall);
}

// x^3 * 4pi in double precision from the float radius, then mm3 to cm3.
inline double BallVolume(float radius) {
    const double x = radius;
    const double product = x * x * x * FourPi;
    return product / 3000;
}

// A wall wider than the radius leaves no cavity: the ball is then solid, never
// heavier than a solid one. The wall check catches this only while the wall is typed.
inline double HollowBallVolume(float outer, float inner) {
    return BallVolume(outer) - BallVolume(std::max(inner, 0.0f));
}

// The wall may equal the radius; it must not exceed the float radius by more than the tolerance.
inline bool WallExceedsRadius(double wall, float outer) {
    return wall - outer > RealTolerance;
}

} // namespace qv
