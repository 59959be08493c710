// Checks that the single-list catalogue tests share.
#pragma once

#include "eval/numtext.h"
#include "sections/listcatalogue.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

namespace qv::test {

// The half unit of a stored value's last digit.
inline double HalfUnit(std::string_view text) {
    const auto point = text.find('.');
    return point == std::string_view::npos
               ? 0.5
               : 0.5 * std::pow(10.0, -static_cast<double>(text.size() - point - 1));
}

// Every item once, found at its own index, every cell a positive number written as plain as it reads.
inline void ExpectWellFormed(const ListCatalogue& catalogue, std::size_t items, std::size_t fields) {
    ASSERT_EQ(catalogue.size(), items);
    ASSERT_EQ(catalogue.fieldCount(), fields);
    std::set<std::string_view> seen;
    for (std::size_t k = 0; k < catalogue.size(); ++k) {
        const std::string_view item = catalogue.items()[k];
        SCOPED_TRACE(std::string(item));
        EXPECT_TRUE(seen.insert(item).second) << "twice";
        EXPECT_EQ(catalogue.indexOf(item), k);
        for (std::string_view cell : catalogue.row(k)) {
            EXPECT_GT(TextToNumber(cell), 0) << cell;
            EXPECT_EQ(NumberToText(TextToNumber(cell)), cell);
        }
    }
}

// A weight per metre (kg/m) from an area (cm²) at 7.85 g/cm³, within both values' rounding.
inline void ExpectSteelWeight(std::string_view area, std::string_view unitWeight) {
    const double a = TextToNumber(area), w = TextToNumber(unitWeight);
    EXPECT_NEAR(w, a * 0.785, HalfUnit(unitWeight) + 0.785 * HalfUnit(area) + 0.0005 * w)
        << "area " << area << ", weight " << unitWeight;
}

} // namespace qv::test
