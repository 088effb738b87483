#include "cli/EnergyCommand.h"

#include "cli/Arguments.h"
#include "cli/CliLanguage.h"
#include "cli/CliUnits.h"
#include "cli/Command.h"
#include "cli/CommandFiles.h"
#include "cli/Json.h"
#include "document/AirPoint.h"
#include "document/AnnualEnergy.h"
#include "document/AnnualEnergyTexts.h"
#include "document/PsycharDoc.h"
#include "resources/StringIds.h"
#include "resources/StringTable.h"

#include <ostream>

namespace {

const char* const helpText =
    "Usage: psychar-cli energy FILE.hxc [--outdoor NAME] [--json] [--units si|si-g|ip|ip-lb]\n"
    "                          [--lang en|pl]\n"
    "\n"
    "Computes the annual energy of the unit drawn in the chart document over its weather\n"
    "data: each hour puts the outdoor point NAME at the hour's state and passes the air\n"
    "through the processes that follow it, each keeping its set point, and sums each\n"
    "process's heat and cooling (kWh) and its hours in operation. The document is not\n"
    "changed.\n"
    "\n"
    "  --outdoor NAME  the point of outdoor air the chain starts at: a point of the active\n"
    "                  layer, else the first of that name in the document (default: the\n"
    "                  point the document marks as outdoor air)\n"
    "  --json          one JSON object, full precision, in kWh whatever the units\n"
    "  --units si|si-g|ip|ip-lb  units of the text: kWh (SI, default) or kBtu (inch-pound)\n"
    "  --lang en|pl    language of the texts (default: the user's language)\n";

const char* UseName(EnergyUse use) {
    switch (use) {
    case EnergyUse::Heating:
        return "heating";
    case EnergyUse::Cooling:
        return "cooling";
    case EnergyUse::Humidifying:
        return "humidifying";
    case EnergyUse::Recovery:
        return "recovery";
    case EnergyUse::Fan:
        return "fan";
    case EnergyUse::None:
        break;
    }
    return "none";
}

void PrintJson(const AnnualEnergy& energy, const std::string& outdoor, const std::string& weather,
               std::ostream& out) {
    out << "{\"outdoor\": " << JsonString(outdoor) << ", \"weather\": " << JsonString(weather)
        << ", \"hours\": " << energy.hours << ", \"processes\": [";
    for (std::size_t i = 0; i < energy.processes.size(); ++i) {
        const ProcessEnergy& process = energy.processes[i];
        out << (i == 0 ? "" : ", ") << "{\"name\": " << JsonString(EnergyProcessName(process))
            << ", \"type\": " << JsonString(EnergyProcessType(process))
            << ", \"use\": " << JsonString(UseName(process.use))
            << ", \"heat\": " << JsonNumber(process.heat)
            << ", \"cooling\": " << JsonNumber(process.cooling)
            << ", \"electric\": " << JsonNumber(process.electric)
            << ", \"hours\": " << process.hours << "}";
    }
    out << "], \"totals\": {\"heating\": " << JsonNumber(energy.heating)
        << ", \"cooling\": " << JsonNumber(energy.cooling)
        << ", \"humidifying\": " << JsonNumber(energy.humidifying)
        << ", \"recoveredHeat\": " << JsonNumber(energy.recoveredHeat)
        << ", \"recoveredCooling\": " << JsonNumber(energy.recoveredCooling)
        << ", \"fanElectric\": " << JsonNumber(energy.fanElectric) << "}}\n";
}

void Run(const Arguments& arguments, std::ostream& out) {
    ChooseCliLanguage(arguments.Get("--lang"));
    const UnitSystem units = CliUnitSystem(arguments);
    const std::string& path = arguments.GetPositional().front();
    std::optional<std::string> name = arguments.Get("--outdoor");
    const std::unique_ptr<CPsycharDoc> document = OpenChartFile(path).document;
    const CAirPoint* outdoor =
        name ? FindOutdoorPoint(*document, *name) : MarkedOutdoorPoint(*document);
    if (!name && outdoor == nullptr)
        throw UsageError{"--outdoor NAME is required: the document marks no point as outdoor air"};
    if (outdoor == nullptr)
        throw UsageError{FormatMessage(IDS_ENERGY_NO_POINT, {*name})};
    if (!name)
        name = outdoor->GetName();
    const AnnualEnergyResult result = ComputeAnnualEnergy(*document, *outdoor);
    if (!result.energy) {
        const std::string message = AnnualEnergyRefusalText(result.refusal, *name);
        if (result.refusal == AnnualEnergyRefusal::NoWeather)
            throw FileError{FileMessage(path, message)};
        throw UsageError{message};
    }
    const std::string& weather = document->weather->name;
    if (arguments.HasFlag("--json")) {
        PrintJson(*result.energy, *name, weather, out);
        return;
    }
    for (const std::string& line : AnnualEnergyLines(*result.energy, *name, weather, units))
        out << line << '\n';
}

} // namespace

Command EnergyCommand() {
    return {"energy",   "the annual energy of a unit over the document's weather data",
            helpText,   {"--outdoor", "--lang", "--units"},
            {"--json"}, "the chart file",
            Run};
}
