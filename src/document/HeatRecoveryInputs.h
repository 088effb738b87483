#pragma once

#include <cstdint>

// The kinds of heat recovery; the numbers are those stored in the extension record.
enum class HeatRecoveryKind : std::int32_t {
    Sensible = 1, // plate exchanger, run-around coil, sensible wheel: heat only
    Enthalpy = 2, // enthalpy wheel: heat and moisture
};

// What makes a pair of polytropic processes one heat recovery: the kind and its
// efficiencies on the supply side, each from 0 to 1. The temperature efficiency is
// (t_S - t_O) / (t_E - t_O), the humidity efficiency (x_S - x_O) / (x_E - x_O) (enthalpy
// kind only), with O the outdoor inlet, S the supply outlet and E the extract inlet.
struct HeatRecoveryInputs {
    HeatRecoveryKind kind = HeatRecoveryKind::Sensible;
    double temperatureEfficiency = 0.75;
    double humidityEfficiency = 0.0;

    bool operator==(const HeatRecoveryInputs&) const = default;
};
