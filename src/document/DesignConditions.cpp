#include "document/DesignConditions.h"

#include "thermo/Air.h"
#include "thermo/WetBulbBalance.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// The (k + 1)th of the values from the low end (low) or from the high end, k the hours
// beyond a value exceeded by 99.6 % (from the low end) or by 0.4 % (from the high end).
double Percentile(std::vector<double> values, bool fromLow) {
    const std::size_t k = std::min(values.size() - 1, values.size() * 4 / 1000);
    const auto nth = values.begin() + static_cast<std::ptrdiff_t>(k);
    if (fromLow)
        std::nth_element(values.begin(), nth, values.end());
    else
        std::nth_element(values.begin(), nth, values.end(), std::greater<double>());
    return *nth;
}

} // namespace

std::optional<DesignConditions> ComputeDesignConditions(const WeatherData& weather, CAir& air) {
    const std::vector<WeatherHour>& hours = weather.hours;
    if (hours.empty())
        return std::nullopt;
    std::vector<double> temperatures(hours.size());
    std::vector<double> enthalpies(hours.size());
    for (std::size_t i = 0; i < hours.size(); ++i) {
        temperatures[i] = CAir::Temperature(hours[i].x, hours[i].h);
        enthalpies[i] = hours[i].h;
    }
    DesignConditions design;
    design.hours = hours.size();
    design.heatingTemperature = Percentile(temperatures, true);
    design.coolingTemperature = Percentile(temperatures, false);
    design.coolingEnthalpy = Percentile(enthalpies, false);
    const auto [lowest, highest] = std::minmax_element(temperatures.begin(), temperatures.end());
    design.lowestTemperature = *lowest;
    design.highestTemperature = *highest;
    design.highestEnthalpy = *std::max_element(enthalpies.begin(), enthalpies.end());

    double heatingX = 0, coolingWetBulb = 0;
    std::size_t heatingHours = 0, coolingHours = 0;
    for (std::size_t i = 0; i < hours.size(); ++i) {
        design.highestHumidityRatio = std::max(design.highestHumidityRatio, hours[i].x);
        if (std::abs(temperatures[i] - design.heatingTemperature) <=
            DesignConditions::coincidentBand) {
            heatingX += hours[i].x;
            ++heatingHours;
        }
        if (std::abs(temperatures[i] - design.coolingTemperature) <=
            DesignConditions::coincidentBand) {
            air.SetXH(hours[i].x, hours[i].h);
            coolingWetBulb += air.tWetBulb();
            ++coolingHours;
        }
    }
    design.heatingHumidityRatio = heatingX / static_cast<double>(heatingHours);
    design.coolingWetBulb = coolingWetBulb / static_cast<double>(coolingHours);
    design.coolingHumidityRatio =
        HumidityRatioAtWetBulb(air, design.coolingTemperature, design.coolingWetBulb, air.pressure)
            .value_or(0.0);
    return design;
}
