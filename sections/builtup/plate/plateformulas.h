// Plain plate weights from the thickness in mm, the density in g/cm3 and the size in mm.
#pragma once

namespace qv {

// mm x g/cm3 gives kg/m2.
inline double PlateUnitWeight(double thickness, double density) {
    return thickness * density;
}

// The size in m2 first, then the thickness, then the density.
inline double PlateWeight(double length, double width, double thickness, double density) {
    return length * width / 1e6 * thickness * density;
}

inline double PlateAreaWeight(double area, double thickness, double density) {
    return area / 1e6 * thickness * density;
}

} // namespace qv
