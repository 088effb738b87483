#include "chart/ShownScale.h"

#include <cmath>
#include <string_view>

ShownScale ShownScale::Of(UnitSystem units, Quantity quantity) {
    ShownScale scale{units, quantity};
    const ShownUnit& unit = UnitOf(units, quantity);
    if (std::string_view(unit.text) == UnitOf(UnitSystem::SI, quantity).text)
        return {UnitSystem::SI, quantity};
    scale.factor = unit.scale / unit.divisor;
    scale.identity = false;
    return scale;
}

double RoundStep(double step) {
    const double decade = std::pow(10.0, std::floor(std::log10(step)));
    double best = decade;
    for (const double multiple : {1.0, 2.0, 5.0, 10.0}) {
        const double candidate = multiple * decade;
        if (std::abs(std::log(candidate / step)) < std::abs(std::log(best / step)))
            best = candidate;
    }
    return best;
}
