#include "cli/StateCalculation.h"

#include "chart/StateRanges.h"
#include "cli/Json.h"
#include "document/PointTexts.h"
#include "document/StateInput.h"

CAir ComputeState(const StateArguments& arguments) {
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

    StateInput input;
    if (x && h && !t && !phi)
        input = {StateInput::Given::HumidityRatioAndEnthalpy, *x, *h};
    else if (t && phi && !x && !h)
        input = {StateInput::Given::TemperatureAndHumidity, 0.0, 0.0, *t, *phi};
    else if (t && x && !h && !phi)
        input = {StateInput::Given::TemperatureAndHumidityRatio, *x, 0.0, *t};
    else
        throw StateArgumentError{"give the state as --x and --h, --t and --phi, or --t and --x"};
    CAir air;
    SetPointRanges(air, pressure);
    air.SetSaturationOverIce(arguments.overIce);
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
        .Integer(air.state)
        .Raw(", \"stateText\": ")
        .String(StateText(air.Kind()));
    for (const StatePropertyColumn& column : StatePropertyColumns())
        json.Raw(", \"").Raw(column.key).Raw("\": ").Number(column.value(air));
    json.Raw("}");
}

std::string AirStateJson(const CAir& air) {
    std::string json;
    AppendAirStateJson(json, air);
    return json;
}
