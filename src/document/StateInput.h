#pragma once

#include "chart/ChartState.h"

class CAir;

// An air state as a user gives it: by humidity ratio and enthalpy, by temperature and
// relative humidity, or by temperature and humidity ratio. The point dialogs, psychar-cli
// state and psychar-cli build take a state this way.
struct StateInput {
    enum class Given {
        HumidityRatioAndEnthalpy,
        TemperatureAndHumidity,
        TemperatureAndHumidityRatio
    };
    Given given = Given::HumidityRatioAndEnthalpy;
    double x = 0.0;   // kg/kg
    double h = 0.0;   // kJ/kg
    double t = 0.0;   // °C
    double phi = 0.0; // relative humidity, percent
};

// What is wrong with the input of a new point's state.
enum class StateInputFault {
    None,
    Temperature,      // t outside pointTemperatureRange
    RelativeHumidity, // phi outside relativeHumidityRange
    HumidityRatio,    // x outside pointHumidityRatioRange
    StateTemperature, // the temperature of the state of x and h lies outside the range
    NoFiniteState,    // the state has no finite humidity ratio or enthalpy
};

// The chart state of the input, computed with air's formulas (its pressure): (x, h);
// (HumidityRatio(t, phi), EnthalpyAtPhi(t, phi)); (x, EnthalpyAt(x, t)). No range is checked.
ChartState StateFromInput(const CAir& air, const StateInput& input);

// The first fault of the input of a new point, the ranges of what is given checked in the
// order the New Air Point dialog checks them (t, then phi or x), then the state it gives:
// None when a point can take it.
StateInputFault CheckPointInput(const CAir& air, const StateInput& input);
