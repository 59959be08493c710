#include "sections/materialtable.h"

namespace qv {

const std::array<MaterialEntry, MaterialCount>& MaterialTable() {
    static constexpr std::array<MaterialEntry, MaterialCount> table{{
        {0, "钢材", "7.85"},
        {1, "灰铸铁(≤HT200)", "7.2"},
        {2, "灰铸铁(≥HT250)", "7.35"},
        {3, "工业纯铁", "7.87"},
        {4, "铸钢", "7.8"},
        {5, "低碳钢(含碳0.1%)", "7.85"},
        {6, "中碳钢(含碳0.4%)", "7.82"},
        {7, "高碳钢(含碳1%)", "7.81"},
        {8, "高速钢(含钨9%)", "8.3"},
        {9, "高速钢(含钨18%)", "8.7"},
        {10, "不锈钢(1Cr18Ni9)", "7.93"},
        {11, "不锈钢(1Cr13)", "7.75"},
        {12, "不锈钢(1Cr17)", "7.7"},
        {13, "纯铜(紫铜)", "8.9"},
        {14, "工业纯铝", "2.71"},
        {15, "锌铜合金", "7.2"},
    }};
    return table;
}

std::string MaterialItemText(const MaterialEntry& entry) {
    std::string text(entry.name);
    text += ' ';
    text += entry.density;
    text += "g/cm3";
    return text;
}

} // namespace qv
