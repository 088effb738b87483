#include "cli/WeatherCommand.h"

#include "archive/Windows1250.h"
#include "chart/StateRanges.h"
#include "cli/Arguments.h"
#include "cli/CliLanguage.h"
#include "cli/Command.h"
#include "cli/CommandFiles.h"
#include "cli/Json.h"
#include "document/DesignConditions.h"
#include "file/WeatherReader.h"
#include "resources/NumberFormat.h"
#include "resources/StringIds.h"
#include "resources/StringTable.h"
#include "thermo/Air.h"
#include "thermo/StandardAtmosphere.h"

#include <filesystem>
#include <ostream>
#include <utility>

namespace {

const char* const helpText =
    "Usage: psychar-cli weather FILE [--pressure PA] [--ice] [--json] [--lang en|pl]\n"
    "\n"
    "Reads an hourly weather file, EnergyPlus weather (EPW) or CSV with a header naming a\n"
    "time column, t and one of phi (percent; phi [1] a fraction, as is a column whose\n"
    "values mostly lie within 0 to 1), x (kg/kg), tDewPoint or tWetBulb, optionally\n"
    "pressure (Pa), and prints its location, its hours and its design conditions.\n"
    "\n"
    "  --pressure PA   total pressure in Pa, 20000 to 200000, of hours without a station\n"
    "                  pressure and of the wet bulbs (default: the standard atmosphere at\n"
    "                  the station's elevation, -1000 to 11000 m)\n"
    "  --ice           saturation over ice below 0.01 deg C\n"
    "  --json          one JSON object, full precision\n"
    "  --lang en|pl    language of the texts and messages (default: the user's language)\n";

struct Summary {
    WeatherImport import;
    double pressure;
    DesignConditions design;
};

// The standard atmosphere at the station's elevation, which must lie where the standard
// atmosphere is taken.
double DefaultPressure(const std::string& path, const std::string& text) {
    // The elevation is known only after reading: read the location first at any pressure.
    const WeatherImport located = ReadWeather(text, {});
    const double elevation = located.data ? located.data->location.elevation : 0.0;
    if (!(elevation >= lowestAltitude && elevation <= highestAltitude))
        throw FileError{FileMessage(
            path, FormatMessage(IDS_WEATHER_CLI_ELEVATION,
                                {FormatNumber("%g", elevation), FormatNumber("%g", lowestAltitude),
                                 FormatNumber("%g", highestAltitude)}))};
    return StandardAtmospherePressure(elevation);
}

Summary Summarize(const Arguments& arguments) {
    const std::string& path = arguments.GetPositional().front();
    const std::optional<double> given = arguments.GetNumber("--pressure");
    if (given && !chartPressureRange.Contains(*given))
        throw UsageError{"--pressure must lie between 20000 and 200000 Pa"};
    const std::string text = ReadInputFile(path, maxWeatherFileSize);
    const bool overIce = arguments.HasFlag("--ice");
    const double pressure = given ? *given : DefaultPressure(path, text);
    WeatherImport import = ReadWeather(text, {pressure, overIce});
    if (!import.data)
        throw FileError{FileMessage(path, import.error)};
    import.data->name = Utf8OrWindows1250ToUtf8(std::filesystem::path(path).filename().string());
    CAir air;
    air.SetRanges(pressure, 0, 2, -50, 110);
    air.SetSaturationOverIce(overIce);
    const DesignConditions design = *ComputeDesignConditions(*import.data, air);
    return {std::move(import), pressure, design};
}

// The unit a CSV file's relative humidity was read in: "%", "1" (a fraction) or null.
const char* PhiUnitJson(std::optional<PhiUnit> unit) {
    if (!unit)
        return "null";
    return *unit == PhiUnit::Percent ? "\"%\"" : "\"1\"";
}

void PrintJson(const Summary& summary, std::ostream& out) {
    const WeatherData& data = *summary.import.data;
    const WeatherLocation& location = data.location;
    const DesignConditions& design = summary.design;
    out << "{\"name\": " << JsonString(data.name)
        << ", \"location\": {\"city\": " << JsonString(location.city)
        << ", \"country\": " << JsonString(location.country)
        << ", \"wmo\": " << JsonString(location.wmo)
        << ", \"latitude\": " << JsonNumber(location.latitude)
        << ", \"longitude\": " << JsonNumber(location.longitude)
        << ", \"timeZone\": " << JsonNumber(location.timeZone)
        << ", \"elevation\": " << JsonNumber(location.elevation) << "}"
        << ", \"hours\": " << data.hours.size() << ", \"badLines\": " << summary.import.badLines
        << ", \"firstBadLine\": " << summary.import.firstBadLine
        << ", \"phiUnit\": " << PhiUnitJson(summary.import.phiUnit)
        << ", \"pressure\": " << JsonNumber(summary.pressure) << ", \"design\": {"
        << "\"heating\": {\"t\": " << JsonNumber(design.heatingTemperature)
        << ", \"x\": " << JsonNumber(design.heatingHumidityRatio) << "}"
        << ", \"cooling\": {\"t\": " << JsonNumber(design.coolingTemperature)
        << ", \"tWetBulb\": " << JsonNumber(design.coolingWetBulb) << "}"
        << ", \"enthalpy\": {\"h\": " << JsonNumber(design.coolingEnthalpy) << "}"
        << ", \"extremes\": {\"tMin\": " << JsonNumber(design.lowestTemperature)
        << ", \"tMax\": " << JsonNumber(design.highestTemperature)
        << ", \"xMax\": " << JsonNumber(design.highestHumidityRatio)
        << ", \"hMax\": " << JsonNumber(design.highestEnthalpy) << "}}}\n";
}

void PrintText(const Summary& summary, std::ostream& out) {
    const WeatherData& data = *summary.import.data;
    const WeatherLocation& location = data.location;
    const DesignConditions& design = summary.design;
    const auto number = [](const char* format, double value) {
        return FormatNumber(format, value);
    };
    out << FormatMessage(IDS_WEATHER_LEGEND_SOURCE, {data.name}) << '\n';
    if (!location.city.empty())
        out << FormatMessage(IDS_WEATHER_CLI_LOCATION,
                             {location.city + ", " + location.country + " (WMO " + location.wmo +
                              "), " + number("%.2f", location.latitude) + ", " +
                              number("%.2f", location.longitude) + ", " +
                              number("%.0f m", location.elevation)})
            << '\n';
    out << FormatMessage(IDS_WEATHER_CLI_HOURS, {std::to_string(data.hours.size())}) << '\n';
    if (summary.import.badLines > 0)
        out << FormatMessage(IDS_WEATHER_CLI_BAD_LINES,
                             {std::to_string(summary.import.badLines),
                              std::to_string(summary.import.firstBadLine)})
            << '\n';
    if (summary.import.phiUnit == PhiUnit::Fraction)
        out << LoadString(IDS_WEATHER_CLI_PHI_FRACTION) << '\n';
    out << FormatMessage(IDS_WEATHER_CLI_PRESSURE, {number("%.0f", summary.pressure)}) << '\n'
        << FormatMessage(IDS_WEATHER_CLI_HEATING,
                         {number("%.1f", design.heatingTemperature),
                          number("%.2f", design.heatingHumidityRatio * 1000)})
        << '\n'
        << FormatMessage(IDS_WEATHER_CLI_COOLING, {number("%.1f", design.coolingTemperature),
                                                   number("%.1f", design.coolingWetBulb)})
        << '\n'
        << FormatMessage(IDS_WEATHER_CLI_ENTHALPY, {number("%.1f", design.coolingEnthalpy)}) << '\n'
        << FormatMessage(IDS_WEATHER_CLI_EXTREMES,
                         {number("%.1f", design.lowestTemperature),
                          number("%.1f", design.highestTemperature),
                          number("%.2f", design.highestHumidityRatio * 1000),
                          number("%.1f", design.highestEnthalpy)})
        << '\n';
}

void Run(const Arguments& arguments, std::ostream& out) {
    ChooseCliLanguage(arguments.Get("--lang"));
    const Summary summary = Summarize(arguments);
    if (arguments.HasFlag("--json"))
        PrintJson(summary, out);
    else
        PrintText(summary, out);
}

} // namespace

Command WeatherCommand() {
    return {"weather",
            "summary and design conditions of an hourly weather file",
            helpText,
            {"--pressure", "--lang"},
            {"--json", "--ice"},
            "the weather file to read",
            Run};
}
