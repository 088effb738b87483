#include "cli/StateCommand.h"

#include "chart/StateRanges.h"
#include "cli/Arguments.h"
#include "cli/CliLanguage.h"
#include "cli/CliUnits.h"
#include "cli/Command.h"
#include "cli/Json.h"
#include "document/PointTexts.h"
#include "document/StateInput.h"
#include "resources/NumberFormat.h"
#include "resources/StringIds.h"
#include "resources/StringTable.h"
#include "thermo/Air.h"
#include "thermo/DisplayUnits.h"

#include <ostream>
#include <utility>

namespace {

const char* const helpText =
    "Usage: psychar-cli state [--pressure P] (--x X --h H | --t T --phi PERCENT | --t T --x X)\n"
    "                         [--ice] [--units si|si-g|ip] [--json] [--lang en|pl]\n"
    "\n"
    "Computes the moist-air state as a point of a chart does and prints its properties.\n"
    "\n"
    "  --pressure P    total pressure in Pa, psia with --units ip (default 100000 Pa)\n"
    "  --x X           humidity ratio, kg/kg (g/kg with --units si-g, gr/lb with ip)\n"
    "  --h H           specific enthalpy, kJ/kg of dry air (Btu/lb with --units ip)\n"
    "  --t T           dry-bulb temperature, deg C (deg F with --units ip)\n"
    "  --phi PERCENT   relative humidity, percent\n"
    "  --ice           saturation over ice below 0.01 deg C (frost point, ice bulb,\n"
    "                  relative humidity over ice), as a chart with that choice computes\n"
    "  --units si|si-g|ip  units of the inputs and the printed values: SI (default), SI\n"
    "                  with g/kg, or inch-pound; the JSON is SI whatever the units\n"
    "  --json          one JSON object in SI units, full precision (relative humidity\n"
    "                  as a fraction)\n"
    "  --lang en|pl    language of the labels (default: the user's language)\n";

// A number given in the shown unit of the quantity, in SI.
std::optional<double> SiNumber(const Arguments& arguments, const char* option, UnitSystem units,
                               Quantity quantity) {
    const std::optional<double> shown = arguments.GetNumber(option);
    if (!shown)
        return std::nullopt;
    return FromShown(units, quantity, *shown);
}

// The total pressure is typed in Pa in SI: hPa is only how it is shown.
std::optional<double> SiPressure(const Arguments& arguments, UnitSystem units) {
    if (units != UnitSystem::InchPound)
        return arguments.GetNumber("--pressure");
    return SiNumber(arguments, "--pressure", units, Quantity::Pressure);
}

CAir StateFromArguments(const Arguments& arguments, UnitSystem units) {
    const double pressure = SiPressure(arguments, units).value_or(100000.0);
    if (pressure <= 0.0)
        throw UsageError{"--pressure must be above 0"};
    const std::optional<double> x = SiNumber(arguments, "--x", units, Quantity::HumidityRatio);
    const std::optional<double> h = SiNumber(arguments, "--h", units, Quantity::Enthalpy);
    const std::optional<double> t = SiNumber(arguments, "--t", units, Quantity::Temperature);
    const std::optional<double> phi = arguments.GetNumber("--phi");
    if (x && *x < pointHumidityRatioRange.low)
        throw UsageError{"--x must not be negative"};
    if (phi && !relativeHumidityRange.Contains(*phi))
        throw UsageError{"--phi must lie between 0 and 100 percent"};

    StateInput input;
    if (x && h && !t && !phi)
        input = {StateInput::Given::HumidityRatioAndEnthalpy, *x, *h};
    else if (t && phi && !x && !h)
        input = {StateInput::Given::TemperatureAndHumidity, 0.0, 0.0, *t, *phi};
    else if (t && x && !h && !phi)
        input = {StateInput::Given::TemperatureAndHumidityRatio, *x, 0.0, *t};
    else
        throw UsageError{"give the state as --x and --h, --t and --phi, or --t and --x"};
    CAir air;
    SetPointRanges(air, pressure);
    air.SetSaturationOverIce(arguments.HasFlag("--ice"));
    const ChartState state = StateFromInput(air, input);
    air.SetXH(state.x, state.h);
    return air;
}

void PrintTexts(const CAir& air, UnitSystem units, std::ostream& out) {
    const PointTexts texts = FormatPointTexts(air, 1.0, false, units);
    out << LoadString(IDS_REPORT_ATMOSPHERIC_PRESSURE) << ' ' << texts.pressure << '\n';
    if (air.SaturationOverIce())
        out << LoadString(IDS_REPORT_SATURATION_OVER_ICE) << '\n';
    // The flux lines belong to a point on a chart, not to a state.
    constexpr std::size_t stateRows = 11;
    const auto rows = PointReportRows(texts);
    for (std::size_t i = 0; i < stateRows; ++i)
        out << LoadString(rows[i].labelId) << ' ' << *rows[i].text << '\n';
    out << LoadString(IDS_REPORT_AIR_STATE) << ": " << texts.state << '\n';
}

} // namespace

std::string AirStateJson(const CAir& air) {
    const std::pair<const char*, double> numbers[] = {
        {"pressure", air.pressure},
        {"x", air.x},
        {"h", air.h},
        {"t", air.t},
        {"phi", air.phi},
        {"v", air.v},
        {"density", StatePropertyValue(air, StateProperty::Density)},
        {"pv", air.pv},
        {"tDewPoint", air.tDewPoint()},
        {"tWetBulb", air.tWetBulb()},
        {"xSat", air.xSat},
        {"hSat", air.hSat()},
        {"fog", air.fog},
        {"tBoil", air.tBoil},
        {"hDewPoint", air.hDewPoint()},
    };
    std::string json = "{\"state\": " + std::to_string(air.state) +
                       ", \"stateText\": " + JsonString(StateText(air.Kind()));
    for (const auto& [key, value] : numbers)
        json += std::string(", \"") + key + "\": " + JsonNumber(value);
    return json + "}";
}

namespace {

void Run(const Arguments& arguments, std::ostream& out) {
    ChooseCliLanguage(arguments.Get("--lang"));
    const UnitSystem units = CliUnitSystem(arguments);
    const CAir air = StateFromArguments(arguments, units);
    if (arguments.HasFlag("--json"))
        out << AirStateJson(air) << '\n';
    else
        PrintTexts(air, units, out);
}

} // namespace

Command StateCommand() {
    return {"state",
            "properties of one moist-air state",
            helpText,
            {"--pressure", "--x", "--h", "--t", "--phi", "--lang", "--units"},
            {"--json", "--ice"},
            "",
            Run};
}
