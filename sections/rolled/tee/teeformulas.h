// Area of a user-defined T section, in cm2 from dimensions in mm.
#pragma once

namespace qv {

// The two fillets between flange and web per r squared: (4 - pi) / 2.
inline constexpr double TeeFilletAreaFactor = 0.42920367325;

// Evaluated step by step in this order, so that the float the page keeps is always the same.
inline double TeeSectionArea(double h, double b, double tw, double t, double r) {
    const double flange = b * t;
    const double webHeight = h - t;
    const double web = webHeight * tw;
    const double fillets = (r * r) * TeeFilletAreaFactor;
    const double sum = (flange + web) + fillets;
    return sum / 100;
}

} // namespace qv
