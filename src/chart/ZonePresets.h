#pragma once

#include "chart/ZoneBounds.h"

#include <span>
#include <string_view>

// The zones engineers check a design against, by the bounds their standards state:
// - EN 16798-1, category II: the design ranges of operative temperature of offices and
//   similar rooms with its 25 to 60 % relative humidity criteria for humidification and
//   dehumidification: heating season 20 to 24 °C, cooling season 23 to 26 °C.
// - ASHRAE TC 9.9, Thermal Guidelines for Data Processing Environments (4th edition and
//   later), the recommended envelope: 18 to 27 °C dry bulb, dew point -9 to 15 °C and at most
//   60 % relative humidity; class A1 allowable: 15 to 32 °C, 8 to 80 %, dew point -12 to
//   17 °C.
// - ASHRAE Standard 55's upper humidity-ratio limit of 0.012 kg/kg, which is no zone of its
//   own: a bound a user adds to a zone (ashrae55MaxHumidityRatio).
struct ZonePreset {
    // The name build takes ("en16798-II-heating", ...).
    std::string_view id;
    // The string table entry of its name (both languages).
    int nameId;
    ZoneBounds bounds;
};

constexpr double ashrae55MaxHumidityRatio = 0.012; // kg/kg

std::span<const ZonePreset> ZonePresets();
// The preset of the id, or none.
const ZonePreset* FindZonePreset(std::string_view id);
