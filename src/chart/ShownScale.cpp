#include "chart/ShownScale.h"

#include <algorithm>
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

RoundDivisions RoundAxisDivisions(double mainUnit, double subUnit) {
    const double main = RoundStep(mainUnit);
    const int parts = std::max(1, static_cast<int>(std::lround(main / RoundStep(subUnit))));
    return {main, main / parts};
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
