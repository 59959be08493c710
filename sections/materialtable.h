// The materials a computed weight can use, in the order of the material list.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace qv {

struct MaterialEntry {
    int index;
    std::string_view name;
    std::string_view density; // g/cm3, as shown
};

inline constexpr std::size_t MaterialCount = 16;
inline constexpr int SteelMaterial = 0;

const std::array<MaterialEntry, MaterialCount>& MaterialTable();

// The list item: name, one blank, density and "g/cm3".
std::string MaterialItemText(const MaterialEntry& entry);

} // namespace qv
