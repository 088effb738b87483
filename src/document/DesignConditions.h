#pragma once

#include "document/WeatherData.h"

#include <optional>

class CAir;

// Design conditions taken from a year of hourly weather.
//
// A value "exceeded by p % of the hours" is read from the hours sorted by that value: of n
// hours, k = floor(n (100 - p) / 100) lie beyond it on the far side, and it is the (k + 1)th
// from that side. So the heating dry bulb of 1000 hours is the 5th coldest (4 hours are
// colder, 996 = 99.6 % are at least as warm), the cooling dry bulb the 5th warmest. A mean
// coincident value is the mean over the hours whose dry bulb lies within
// coincidentBand of the design dry bulb (the design hour itself always among them).
struct DesignConditions {
    static constexpr double coincidentBand = 0.5; // K

    std::size_t hours = 0;
    double heatingTemperature = 0;   // °C, exceeded by 99.6 % of the hours
    double heatingHumidityRatio = 0; // kg/kg, mean coincident with it
    double coolingTemperature = 0;   // °C, exceeded by 0.4 % of the hours
    double coolingWetBulb = 0;       // °C, mean coincident with it
    // kg/kg, the humidity ratio at the cooling dry bulb with that wet bulb (0 where the
    // balance gives none): the state of the cooling design point
    double coolingHumidityRatio = 0;
    double coolingEnthalpy = 0;   // kJ/kg, exceeded by 0.4 % of the hours
    double lowestTemperature = 0; // °C, the extremes of the year
    double highestTemperature = 0;
    double highestHumidityRatio = 0; // kg/kg
    double highestEnthalpy = 0;      // kJ/kg
};

// The design conditions of the hours, the wet bulbs computed in air's model at its
// pressure; nothing for no hours.
std::optional<DesignConditions> ComputeDesignConditions(const WeatherData& weather, CAir& air);
