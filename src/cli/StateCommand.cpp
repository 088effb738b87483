#include "cli/StateCommand.h"

#include "cli/Arguments.h"
#include "cli/CliLanguage.h"
#include "cli/CliUnits.h"
#include "cli/Command.h"
#include "cli/CommandFiles.h"
#include "cli/StateCalculation.h"
#include "cli/StateCsv.h"
#include "document/PointTexts.h"
#include "resources/NumberFormat.h"
#include "resources/StringIds.h"
#include "resources/StringTable.h"
#include "thermo/Air.h"
#include "thermo/DisplayUnits.h"

#include <optional>
#include <ostream>
#include <string>

namespace {

const char* const helpText =
    "Usage: psychar-cli state [--pressure P] (--x X --h H | --t T --phi PERCENT | --t T --x X |\n"
    "                         --t T --tDewPoint TD | --t T --tWetBulb TW)\n"
    "                         [--ice] [--units si|si-g|ip|ip-lb] [--json] [--lang en|pl]\n"
    "\n"
    "Computes the moist-air state as a point of a chart does and prints its properties.\n"
    "\n"
    "  --pressure P    total pressure in Pa, psia with --units ip (default 100000 Pa)\n"
    "  --x X           humidity ratio, kg/kg (g/kg with --units si-g, gr/lb with ip)\n"
    "  --h H           specific enthalpy, kJ/kg of dry air (Btu/lb with --units ip)\n"
    "  --t T           dry-bulb temperature, deg C (deg F with --units ip)\n"
    "  --phi PERCENT   relative humidity, percent\n"
    "  --tDewPoint TD  dew point (frost point with --ice), deg C (deg F with --units ip)\n"
    "  --tWetBulb TW   wet bulb (ice bulb with --ice), deg C (deg F with --units ip)\n"
    "  --ice           saturation over ice below 0.01 deg C (frost point, ice bulb,\n"
    "                  relative humidity over ice), as a chart with that choice computes\n"
    "  --units si|si-g|ip|ip-lb  units of the inputs and the printed values: SI (default),\n"
    "                  SI with g/kg, or inch-pound with gr/lb or lb/lb; the JSON is SI\n"
    "                  whatever the units\n"
    "  --json          one JSON object in SI units, full precision (relative humidity\n"
    "                  as a fraction)\n"
    "  --lang en|pl    language of the labels (default: the user's language)\n"
    "\n"
    "Usage: psychar-cli state --csv IN [-o OUT] [--pressure P] [--ice] [--units si|si-g|ip|ip-lb]\n"
    "\n"
    "Computes a state for every row of the CSV file IN. Its header row names the inputs of\n"
    "the rows: t with phi, x, tDewPoint or tWetBulb, or x with h, and optionally pressure\n"
    "(rows without one take --pressure); a row leaves the columns it does not use empty. The\n"
    "inputs are in the units of --units. Every row gives a row of the properties of state\n"
    "--json, in SI units named in the header, full precision. A bad row is reported with its\n"
    "line number and nothing is written to OUT.\n"
    "\n"
    "  --csv IN        the CSV file of the inputs\n"
    "  -o, --output OUT  the CSV file to write; standard output without one or for -\n";

// A number given in the shown unit of the quantity, in SI.
std::optional<double> SiNumber(const Arguments& arguments, const char* option, UnitSystem units,
                               Quantity quantity) {
    const std::optional<double> given = arguments.GetNumber(option);
    if (!given)
        return std::nullopt;
    return InputInSi(units, quantity, *given);
}

CAir StateFromArguments(const Arguments& arguments, UnitSystem units) {
    StateArguments state;
    state.pressure = SiNumber(arguments, "--pressure", units, Quantity::Pressure);
    state.x = SiNumber(arguments, "--x", units, Quantity::HumidityRatio);
    state.h = SiNumber(arguments, "--h", units, Quantity::Enthalpy);
    state.t = SiNumber(arguments, "--t", units, Quantity::Temperature);
    state.phi = arguments.GetNumber("--phi");
    state.tDewPoint = SiNumber(arguments, "--tDewPoint", units, Quantity::Temperature);
    state.tWetBulb = SiNumber(arguments, "--tWetBulb", units, Quantity::Temperature);
    state.overIce = arguments.HasFlag("--ice");
    try {
        return ComputeState(state);
    } catch (const StateArgumentError& error) {
        throw UsageError{error.message};
    }
}

void PrintTexts(const CAir& air, UnitSystem units, std::ostream& out) {
    const PointTexts texts = FormatPointTexts(air, 1.0, false, units);
    out << LoadString(IDS_REPORT_ATMOSPHERIC_PRESSURE) << ' ' << texts.pressure << '\n';
    if (air.SaturationOverIce())
        out << SaturationOverIceText(units) << '\n';
    // The flux lines belong to a point on a chart, not to a state.
    constexpr std::size_t stateRows = 11;
    const auto rows = PointReportRows(texts);
    for (std::size_t i = 0; i < stateRows; ++i)
        out << LoadString(rows[i].labelId) << ' ' << *rows[i].text << '\n';
    out << LoadString(IDS_REPORT_AIR_STATE) << ": " << texts.state << '\n';
}

void RunBatch(const Arguments& arguments, UnitSystem units, std::ostream& out) {
    for (const char* option : {"--x", "--h", "--t", "--phi", "--tDewPoint", "--tWetBulb"}) {
        if (arguments.Has(option))
            throw UsageError{std::string("--csv takes the states from its file, not from ") +
                             option};
    }
    if (arguments.HasFlag("--json"))
        throw UsageError{"--csv writes CSV, not JSON"};
    StateCsvOptions options;
    options.pressure = SiNumber(arguments, "--pressure", units, Quantity::Pressure);
    options.overIce = arguments.HasFlag("--ice");
    options.units = units;
    // Machine output: English texts and a decimal point whatever the user's language.
    ChooseCliLanguage(std::string("en"));
    const std::string input = *arguments.Get("--csv");
    const std::optional<std::string> output = arguments.Get("--output");
    if (!output || *output == "-")
        WriteStateCsv(input, options, out);
    else
        WriteOutputFile(*output, [&](std::ostream& file) { WriteStateCsv(input, options, file); });
}

void Run(const Arguments& arguments, std::ostream& out) {
    const UnitSystem units = CliUnitSystem(arguments);
    if (arguments.Has("--csv"))
        return RunBatch(arguments, units, out);
    if (arguments.Has("--output"))
        throw UsageError{"--output goes with --csv"};
    ChooseCliLanguage(arguments.Get("--lang"));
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
            {"--pressure", "--x", "--h", "--t", "--phi", "--tDewPoint", "--tWetBulb", "--lang",
             "--units", "--csv", "--output"},
            {"--json", "--ice"},
            "",
            Run};
}
