// Page indices shared by the window and the pages.
#pragma once

namespace qv {

// Page index of the main page strip.
enum class SectionFamily {
    HBeam = 0,
    IBeam,
    Channel,
    Angle,
    Tee,
    Box,
    Cross,
    CSection,
    ZSection,
    Tube,
    Bar,
    Plate,
    RectTube,
    Sphere,
    Chequered,
    Rail
};
inline constexpr int SectionFamilyCount = 16;

// Page index of the inner tabs of the H and T pages.
enum class RolledTabPage { Rolled98 = 0, Rolled05 = 1, UserDefined = 2 };

} // namespace qv
