// The computed section pages: a family's profile and the figures it gives.
// Pure C++; the pages feed it their boxes' texts and write back what it returns.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

namespace qv {

// How the hidden box holds the unrounded area: almost every page keeps it as a
// 32-bit float, the round tube as the double it computed.
enum class HeldPrecision { Single, Double };

// How the dimension texts go into the spec text: each one in turn, or in
// pairs written "first(second)" (the unequal cross).
enum class SpecForm { Joined, Paired };

// The area in mm2 from the dimensions' numbers, in spec text order.
using AreaFormula = double (*)(std::span<const double> d);

struct ComputedProfile {
    std::string_view prefix;
    std::size_t inputCount;
    AreaFormula area;
    std::string_view separator = "*";
    SpecForm form = SpecForm::Joined;
    HeldPrecision held = HeldPrecision::Single;
};

// The area as the hidden box holds it: its text and the value the page computes on.
struct HeldArea {
    double value;
    std::string text;
};

// What one recompute writes, in its order of writing.
struct ComputedFigures {
    std::string spec;
    std::string hiddenArea;
    std::string area;       // cm2, 2 decimals
    std::string unitWeight; // kg/m, 2 decimals
    std::string weight;     // kg, 3 decimals
};

// The density-dependent figures rebuilt from the hidden box's text.
struct DensityFigures {
    std::string unitWeight;
    std::string weight;
};

// The dimension texts as typed, unconverted and untrimmed.
std::string BuildSpec(const ComputedProfile& profile, std::span<const std::string> texts);

// The dimension texts read as plain numbers (empty or not a number gives 0).
HeldArea ComputeHeldArea(const ComputedProfile& profile, std::span<const std::string> texts);

// A dimension change: rho in g/cm3, length in m (0 when its box is empty or bad).
ComputedFigures Recompute(const ComputedProfile& profile, std::span<const std::string> texts, double rho,
                          double length);

// The weight after a length commit: the area carries only the digits of the hidden text.
std::string CommittedWeight(std::string_view hiddenArea, double rho, double length);

// A density change, from the hidden text and the evaluated length.
DensityFigures RecomputeForDensity(std::string_view hiddenArea, double rho, double length);

} // namespace qv
