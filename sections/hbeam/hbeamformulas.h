// Areas of user-defined H sections, in cm2 from dimensions in mm.
#pragma once

namespace qv {

// The four fillets of the symmetric section use 0.8584, the unequal one the
// fuller factor; both multiply r squared.
inline constexpr double SymmetricFilletFactor = 0.8584;
inline constexpr double FilletAreaFactor = 0.8584073465;

inline double SymmetricHArea(double h, double b, double tw, double t, double r) {
    return (tw * (h - t * 2) + b * t * 2 + r * r * SymmetricFilletFactor) / 100;
}

inline double UnequalHArea(double h, double b, double b1, double tw, double t, double t1, double r) {
    return (b * t + b1 * t1 + (h - t - t1) * tw + r * r * FilletAreaFactor) / 100;
}

} // namespace qv
