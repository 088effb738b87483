#include "cli/StateCalculation.h"

#include "chart/StateRanges.h"
#include "cli/Json.h"
#include "document/PointTexts.h"
#include "document/StateInput.h"
#include "thermo/WetBulbBalance.h"

#include <cmath>
#include <utility>

namespace {

// The humidity ratio of air at t whose dew point (frost point over ice) is tDewPoint.
double DewPointHumidityRatio(const CAir& air, double t, double tDewPoint) {
    if (!pointTemperatureRange.Contains(tDewPoint) || tDewPoint > t)
        throw StateArgumentError{"--tDewPoint must lie between -50 deg C and --t"};
    const double pw = air.SaturatedVapourPressure(tDewPoint);
    if (!(pw < air.pressure))
        throw StateArgumentError{"--tDewPoint lies above the boiling point at the pressure"};
    return air.HumidityRatioAtVapourPressure(pw);
}

double WetBulbHumidityRatio(const CAir& air, double t, double tWetBulb) {
    if (!pointTemperatureRange.Contains(tWetBulb) || tWetBulb > t)
        throw StateArgumentError{"--tWetBulb must lie between -50 deg C and --t"};
    const std::optional<double> x = HumidityRatioAtWetBulb(air, t, tWetBulb, air.pressure);
    if (!x)
        throw StateArgumentError{"--tWetBulb gives no state of --t: it lies too far below it"};
    return *x;
}

// The command line reads no "nan" or "inf"; other callers hand over any double.
void CheckFinite(const StateArguments& arguments) {
    const std::pair<const char*, const std::optional<double>*> inputs[] = {
        {"--pressure", &arguments.pressure},
        {"--x", &arguments.x},
        {"--h", &arguments.h},
        {"--t", &arguments.t},
        {"--phi", &arguments.phi},
        {"--tDewPoint", &arguments.tDewPoint},
        {"--tWetBulb", &arguments.tWetBulb}};
    for (const auto& [name, value] : inputs) {
        if (*value && !std::isfinite(**value))
            throw StateArgumentError{std::string(name) + " needs a finite number"};
    }
}

} // namespace

CAir ComputeState(const StateArguments& arguments) {
    CheckFinite(arguments);
    const double pressure = arguments.pressure.value_or(100000.0);
    if (!(pressure > 0.0))
        throw StateArgumentError{"--pressure must be above 0"};
    const std::optional<double>& x = arguments.x;
    const std::optional<double>& h = arguments.h;
    const std::optional<double>& t = arguments.t;
    const std::optional<double>& phi = arguments.phi;
    if (x && *x < pointHumidityRatioRange.low)
        throw StateArgumentError{"--x must not be negative"};
    if (phi && !relativeHumidityRange.Contains(*phi))
        throw StateArgumentError{"--phi must lie between 0 and 100 percent"};

    const std::optional<double>& tDew = arguments.tDewPoint;
    const std::optional<double>& tWet = arguments.tWetBulb;
    const int given = !!x + !!h + !!t + !!phi + !!tDew + !!tWet;
    CAir air;
    SetPointRanges(air, pressure);
    air.SetSaturationOverIce(arguments.overIce);

    StateInput input;
    if (given != 2)
        throw StateArgumentError{"give the state as --x and --h, --t and --phi, --t and --x, "
                                 "--t and --tDewPoint, or --t and --tWetBulb"};
    if (x && h)
        input = {StateInput::Given::HumidityRatioAndEnthalpy, *x, *h};
    else if (t && phi)
        input = {StateInput::Given::TemperatureAndHumidity, 0.0, 0.0, *t, *phi};
    else if (t && x)
        input = {StateInput::Given::TemperatureAndHumidityRatio, *x, 0.0, *t};
    else if (t && tDew)
        input = {StateInput::Given::TemperatureAndHumidityRatio,
                 DewPointHumidityRatio(air, *t, *tDew), 0.0, *t};
    else if (t && tWet)
        input = {StateInput::Given::TemperatureAndHumidityRatio,
                 WetBulbHumidityRatio(air, *t, *tWet), 0.0, *t};
    else
        throw StateArgumentError{"give the state as --x and --h, --t and --phi, --t and --x, "
                                 "--t and --tDewPoint, or --t and --tWetBulb"};
    const ChartState state = StateFromInput(air, input);
    air.SetXH(state.x, state.h);
    return air;
}

namespace {

const StatePropertyColumn propertyColumns[] = {
    {"pressure", "Pa", [](const CAir& air) { return air.pressure; }},
    {"x", "kg/kg", [](const CAir& air) { return air.x; }},
    {"h", "kJ/kg", [](const CAir& air) { return air.h; }},
    {"t", "degC", [](const CAir& air) { return air.t; }},
    {"phi", "1", [](const CAir& air) { return air.phi; }},
    {"v", "m3/kg", [](const CAir& air) { return air.v; }},
    {"density", "kg/m3",
     [](const CAir& air) { return StatePropertyValue(air, StateProperty::Density); }},
    {"pv", "Pa", [](const CAir& air) { return air.pv; }},
    {"tDewPoint", "degC", [](const CAir& air) { return air.tDewPoint(); }},
    {"tWetBulb", "degC", [](const CAir& air) { return air.tWetBulb(); }},
    {"xSat", "kg/kg", [](const CAir& air) { return air.xSat; }},
    {"hSat", "kJ/kg", [](const CAir& air) { return air.hSat(); }},
    {"fog", "kg/kg", [](const CAir& air) { return air.fog; }},
    {"tBoil", "degC", [](const CAir& air) { return air.tBoil; }},
    {"hDewPoint", "kJ/kg", [](const CAir& air) { return air.hDewPoint(); }},
};

} // namespace

std::span<const StatePropertyColumn> StatePropertyColumns() {
    return propertyColumns;
}

void AppendAirStateJson(std::string& out, const CAir& air) {
    JsonBuffer json(out);
    json.Raw("{\"state\": ")
        .Integer(static_cast<int>(air.state))
        .Raw(", \"stateText\": ")
        .String(StateText(air.state));
    for (const StatePropertyColumn& column : StatePropertyColumns())
        json.Raw(", \"").Raw(column.key).Raw("\": ").Number(column.value(air));
    json.Raw("}");
}

std::string AirStateJson(const CAir& air) {
    std::string json;
    AppendAirStateJson(json, air);
    return json;
}
