#include "cli/WeatherCommand.h"

#include "cli/Arguments.h"
#include "cli/Command.h"
#include "cli/CommandFiles.h"
#include "cli/Json.h"
#include "document/DesignConditions.h"
#include "file/WeatherReader.h"
#include "resources/NumberFormat.h"
#include "thermo/Air.h"
#include "thermo/StandardAtmosphere.h"

#include <filesystem>
#include <ostream>
#include <utility>

namespace {

const char* const helpText =
    "Usage: psychar-cli weather FILE [--pressure PA] [--ice] [--json]\n"
    "\n"
    "Reads an hourly weather file, EnergyPlus weather (EPW) or CSV with a header naming a\n"
    "time column, t and one of phi (fraction), x (kg/kg), tDewPoint or tWetBulb, optionally\n"
    "pressure (Pa), and prints its location, its hours and its design conditions.\n"
    "\n"
    "  --pressure PA   total pressure in Pa of hours without a station pressure and of the\n"
    "                  wet bulbs (default: the standard atmosphere at the station's\n"
    "                  elevation)\n"
    "  --ice           saturation over ice below 0.01 deg C\n"
    "  --json          one JSON object, full precision\n";

struct Summary {
    WeatherImport import;
    double pressure;
    DesignConditions design;
};

double DefaultPressure(const std::string& text) {
    // The elevation is known only after reading: read the location first at any pressure.
    const WeatherImport located = ReadWeather(text, {});
    return StandardAtmospherePressure(located.data ? located.data->location.elevation : 0.0);
}

Summary Summarize(const Arguments& arguments) {
    const std::string& path = arguments.GetPositional().front();
    const std::optional<double> given = arguments.GetNumber("--pressure");
    if (given && *given <= 0.0)
        throw UsageError{"--pressure must be above 0 Pa"};
    const std::string text = ReadInputFile(path, maxWeatherFileSize);
    const bool overIce = arguments.HasFlag("--ice");
    const double pressure = given ? *given : DefaultPressure(text);
    WeatherImport import = ReadWeather(text, {pressure, overIce});
    if (!import.data)
        throw FileError{FileMessage(path, import.error)};
    import.data->name = std::filesystem::path(path).filename().string();
    CAir air;
    air.SetRanges(pressure, 0, 2, -50, 110);
    air.SetSaturationOverIce(overIce);
    const DesignConditions design = *ComputeDesignConditions(*import.data, air);
    return {std::move(import), pressure, design};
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
    out << "Weather data: " << data.name << '\n';
    if (!location.city.empty())
        out << "Location: " << location.city << ", " << location.country << " (WMO " << location.wmo
            << "), " << FormatNumber("%.2f", location.latitude) << ", "
            << FormatNumber("%.2f", location.longitude) << ", "
            << FormatNumber("%.0f m", location.elevation) << '\n';
    out << "Hours: " << data.hours.size() << '\n';
    if (summary.import.badLines > 0)
        out << "Bad lines left out: " << summary.import.badLines << ", the first at line "
            << summary.import.firstBadLine << '\n';
    out << "Pressure: " << FormatNumber("%.0f Pa", summary.pressure) << '\n'
        << "Heating design (99.6 %): t = " << FormatNumber("%.1f", design.heatingTemperature)
        << " deg C, mean coincident x = "
        << FormatNumber("%.2f", design.heatingHumidityRatio * 1000) << " g/kg\n"
        << "Cooling design (0.4 %): t = " << FormatNumber("%.1f", design.coolingTemperature)
        << " deg C, mean coincident wet bulb = " << FormatNumber("%.1f", design.coolingWetBulb)
        << " deg C\n"
        << "Enthalpy (0.4 %): h = " << FormatNumber("%.1f", design.coolingEnthalpy) << " kJ/kg\n"
        << "Extremes: t = " << FormatNumber("%.1f", design.lowestTemperature) << " .. "
        << FormatNumber("%.1f", design.highestTemperature)
        << " deg C, x max = " << FormatNumber("%.2f", design.highestHumidityRatio * 1000)
        << " g/kg, h max = " << FormatNumber("%.1f", design.highestEnthalpy) << " kJ/kg\n";
}

void Run(const Arguments& arguments, std::ostream& out) {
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
            {"--pressure"},
            {"--json", "--ice"},
            "the weather file to read",
            Run};
}
