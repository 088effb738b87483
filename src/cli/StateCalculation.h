#pragma once

#include "thermo/Air.h"

#include <optional>
#include <span>
#include <string>

// A moist-air state as psychar-cli state is given it, in SI: the total pressure in Pa
// (100000 when none is given), and x in kg/kg with h in kJ/kg, t in °C with phi in
// percent, t with x, or t with its dew point or its wet bulb in °C (over ice below the
// triple point when overIce is set, as the state's own tDewPoint and tWetBulb read).
struct StateArguments {
    std::optional<double> pressure;
    std::optional<double> x;
    std::optional<double> h;
    std::optional<double> t;
    std::optional<double> phi;
    bool overIce = false; // saturation over ice below the triple point
    std::optional<double> tDewPoint;
    std::optional<double> tWetBulb;
};

// The input of a state that cannot be computed; the message names the option at fault.
struct StateArgumentError {
    std::string message;
};

// The state computed as a point of a chart does: the point ranges at the pressure, the
// state of the input, then SetXH. Throws StateArgumentError.
CAir ComputeState(const StateArguments& arguments);

// One number of a computed state, as `psychar-cli state --json` names it, in its SI unit.
struct StatePropertyColumn {
    const char* key;
    const char* unit; // "kg/kg", "degC", "1" for a fraction
    double (*value)(const CAir& air);
};

// Every number of a state, in the order of `psychar-cli state --json` (after "state" and
// "stateText").
std::span<const StatePropertyColumn> StatePropertyColumns();

// The state as one JSON object (the keys of `psychar-cli state --json`).
std::string AirStateJson(const CAir& air);
void AppendAirStateJson(std::string& out, const CAir& air);
