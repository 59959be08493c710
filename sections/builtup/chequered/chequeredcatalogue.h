// Chequered plate: three rib patterns, each with ten stored thicknesses.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace qv {

enum class ChequeredPattern { RoundBean = 0, Lentil = 1, Diamond = 2 };
inline constexpr std::size_t ChequeredPatternCount = 3;
inline constexpr std::size_t ChequeredRowCount = 10;

// One thickness of one pattern, every value shown as stored.
struct ChequeredRow {
    std::string_view designation; // the combo item, e.g. "t=2.5"
    std::string_view ribHeight;   // mm
    std::string_view unitWeight;  // kg/m2
};

// One line of the stored table: the thickness and its values for all three patterns.
struct ChequeredTableLine {
    std::string_view designation;
    std::string_view roundBeanRib;
    std::string_view roundBeanWeight;
    std::string_view lentilRib;
    std::string_view lentilWeight;
    std::string_view diamondRib;
    std::string_view diamondWeight;
};

extern const std::array<ChequeredTableLine, ChequeredRowCount> ChequeredTable;

// Row index of the pattern's table (the combo item index); nothing past the table.
ChequeredRow ChequeredRowAt(ChequeredPattern pattern, std::size_t index);

// The text put after the thickness in the spec text.
std::string_view ChequeredSpecSuffix(ChequeredPattern pattern);

// The weight of a plate from its weight per square metre and its size in mm:
// the product is formed first and then divided.
inline double ChequeredWeight(double unitWeight, double length, double width) {
    return unitWeight * length * width / 1e6;
}
inline double ChequeredAreaWeight(double unitWeight, double area) {
    return unitWeight * area / 1e6;
}

} // namespace qv
