#pragma once

#include "document/WeatherData.h"

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// The most a weather file may hold: hours and bytes.
inline constexpr std::size_t maxWeatherHours = 100000;
inline constexpr std::size_t maxWeatherFileSize = 64u << 20;

// The unit a file's relative humidities were read in.
enum class PhiUnit { Percent, Fraction };

// What reading a weather file gave: the data, or the reason it was refused, and the lines
// that could not be read as an hour (left out, counted, the first one's line number kept).
struct WeatherImport {
    std::optional<WeatherData> data;
    std::string error; // in the interface language; empty when data holds the file
    std::size_t badLines = 0;
    std::size_t firstBadLine = 0; // 1-based line number in the file, 0 when none
    // The unit of a CSV file's relative humidity column; none for a file without one (an
    // EPW file's is percent, always).
    std::optional<PhiUnit> phiUnit;
};

// How each hour becomes a state: the total pressure (Pa) of an hour whose file gives no
// station pressure, and the saturation model (over ice below the triple point, as the
// document that takes the data computes).
struct WeatherStateModel {
    double pressure = 100000;
    bool saturationOverIce = false;
};

// Reads weather data from the text of a file. Two forms are known:
// - EnergyPlus weather (EPW): eight header lines, the first "LOCATION,city,state,country,
//   source,WMO,latitude,longitude,time zone,elevation"; then one line per hour with the
//   fields year, month, day, hour, minute, source flags, dry bulb (°C), dew point (°C),
//   relative humidity (%), station pressure (Pa), more fields not read. 99.9 marks a
//   missing dry bulb or dew point, 999 a missing humidity and 999999 a missing pressure.
// - CSV with a header line naming its columns, comma separated, decimal point: a first
//   time column "YYYY-MM-DD HH[:MM]" (or with a T), then "t" (°C) and one of "phi"
//   (relative humidity), "x" (kg/kg), "tDewPoint" or "tWetBulb" (°C), and optionally
//   "pressure" (Pa); other columns are not read. A field may stand in double quotes. A name may
//   carry its unit as the program's own tables write it ("t [degC]", "x [kg/kg]", "pressure [Pa]");
//   a column with another unit is not taken. "phi [%]" is in percent, "phi [1]" or "phi [-]" a
//   fraction; a bare "phi" is in percent (as weather files, psychar-cli state --csv and
//   build write it) unless most of its values lie within 0 to 1: then it is a fraction, and
//   the import says so (phiUnit).
// Each hour's state comes from its dry bulb and dew point (else its relative humidity, or
// in CSV its humidity ratio or wet bulb) at its own pressure where the file gives one,
// else model.pressure. An hour that cannot be read or gives an impossible state (a dew
// point above its dry bulb, a humidity outside 0..100 %) is a bad line, and so is a line that
// is no hour of its own: a CSV row with more fields than its header (decimal commas), a
// record at another minute of its hour than the first hour's (data taken more often than
// hourly), or a time already read (a year appended twice, a daylight-saving hour given
// twice). An EPW header short of its eight lines ends at the first hour. A text that is
// neither form (a CSV header separated by semicolons or tabs is refused as such), that holds
// no hour, or more than maxWeatherHours is refused.
WeatherImport ReadWeather(std::string_view text, const WeatherStateModel& model);

// Reads the weather file at path (a regular file of at most maxWeatherFileSize bytes);
// the data is named after the file's name.
WeatherImport ReadWeatherFile(const std::filesystem::path& path, const WeatherStateModel& model);
