#pragma once

#include "chart/StateRanges.h"

// The first parameter the dialog of a process sets, with the range its slider steps through
// (in hundredths) and the value it opens with. The dialogs, psychar-cli build and the
// repair of a file's values read them here.
struct ProcessParameterRule {
    ValueRange range;
    double defaultValue;
};

// Cooling: the by-pass factor BF of the cooler.
inline constexpr ProcessParameterRule bypassFactorRule{{0.0, 0.25}, 0.1};
// Spraying: the efficiency Eo of the spray chamber.
inline constexpr ProcessParameterRule sprayEfficiencyRule{{0.75, 1.0}, 0.95};
// Mixing: the share of the first inlet in the outlet's dry-air flux.
inline constexpr ProcessParameterRule mixFactorRule{{0.01, 0.99}, 0.5};
// Fan: the electrical power, W, and the share of it that heats the air.
inline constexpr ProcessParameterRule fanPowerRule{{0.0, 1.0e6}, 1000.0};
inline constexpr ProcessParameterRule fanHeatShareRule{{0.0, 1.0}, 1.0};
// Heat recovery: the temperature and the humidity efficiency on the supply side.
inline constexpr ProcessParameterRule temperatureEfficiencyRule{{0.0, 1.0}, 0.75};
inline constexpr ProcessParameterRule humidityEfficiencyRule{{0.0, 1.0}, 0.7};
