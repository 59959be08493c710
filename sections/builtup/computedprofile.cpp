#include "sections/builtup/computedprofile.h"

#include "eval/numtext.h"

#include <vector>

namespace qv {

std::string BuildSpec(const ComputedProfile& profile, std::span<const std::string> texts) {
    std::string spec(profile.prefix);
    const std::size_t step = profile.form == SpecForm::Paired ? 2 : 1;
    for (std::size_t i = 0; i < texts.size(); i += step) {
        if (i > 0)
            spec += profile.separator;
        spec += texts[i];
        if (step == 2 && i + 1 < texts.size())
            spec += "(" + texts[i + 1] + ")";
    }
    return spec;
}

HeldArea ComputeHeldArea(const ComputedProfile& profile, std::span<const std::string> texts) {
    std::vector<double> d(profile.inputCount, 0.0);
    for (std::size_t i = 0; i < d.size() && i < texts.size(); ++i)
        d[i] = TextToNumber(texts[i]);
    const double a = profile.area(d);
    if (profile.held == HeldPrecision::Double)
        return {a, NumberToText(a)};
    const float a32 = static_cast<float>(a);
    return {static_cast<double>(a32), SingleToText(a32)};
}

ComputedFigures Recompute(const ComputedProfile& profile, std::span<const std::string> texts, double rho,
                          double length) {
    HeldArea held = ComputeHeldArea(profile, texts);
    const double a = held.value;
    return {BuildSpec(profile, texts), std::move(held.text), FormatRounded(a / 100, 2),
            FormatRounded(a * rho / 1000, 2), FormatRounded(a * rho * length / 1000, 3)};
}

std::string CommittedWeight(std::string_view hiddenArea, double rho, double length) {
    return FormatRounded(TextToNumber(hiddenArea) * rho * length / 1000, 3);
}

DensityFigures RecomputeForDensity(std::string_view hiddenArea, double rho, double length) {
    const double a = TextToNumber(hiddenArea);
    return {FormatRounded(a * rho / 1000, 2), FormatRounded(a * rho * length / 1000, 3)};
}

} // namespace qv
