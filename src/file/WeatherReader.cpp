#include "file/WeatherReader.h"

#include "archive/Windows1250.h"
#include "file/DocumentFile.h"
#include "file/InputFile.h"
#include "resources/StringIds.h"
#include "resources/StringTable.h"
#include "thermo/Air.h"
#include "thermo/WetBulbBalance.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <unordered_set>
#include <utility>
#include <vector>

namespace {

constexpr std::size_t epwHeaderLines = 8;
constexpr double missingTemperature = 99.9;
constexpr double missingHumidity = 999;
constexpr double missingPressure = 999999;
// Station pressures beyond any weather on the ground are read as a bad line.
constexpr double lowestPressure = 30000;
constexpr double highestPressure = 120000;
// Dry bulbs beyond any weather on the ground.
constexpr double lowestTemperature = -90;
constexpr double highestTemperature = 70;

// Splits the text into lines (LF or CR LF), calling line(number, text) for each.
template <typename Function> void ForEachLine(std::string_view text, Function line) {
    std::size_t number = 0;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view current = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        if (!current.empty() && current.back() == '\r')
            current.remove_suffix(1);
        if (!line(++number, current))
            return;
    }
}

std::vector<std::string_view> SplitFields(std::string_view line) {
    std::vector<std::string_view> fields;
    while (true) {
        const std::size_t comma = line.find(',');
        fields.push_back(line.substr(0, comma));
        if (comma == std::string_view::npos)
            return fields;
        line = line.substr(comma + 1);
    }
}

std::string_view WithoutBlanks(std::string_view field) {
    while (!field.empty() && (field.front() == ' ' || field.front() == '\t'))
        field.remove_prefix(1);
    while (!field.empty() && (field.back() == ' ' || field.back() == '\t'))
        field.remove_suffix(1);
    return field;
}

// A field without the blanks around it and without the double quotes that CSV writers put
// around texts ("time","t","phi").
std::string_view Trimmed(std::string_view field) {
    field = WithoutBlanks(field);
    if (field.size() >= 2 && field.front() == '"' && field.back() == '"')
        field = WithoutBlanks(field.substr(1, field.size() - 2));
    return field;
}

std::optional<double> Number(std::string_view field) {
    field = Trimmed(field);
    if (!field.empty() && field.front() == '+')
        field.remove_prefix(1);
    double value = 0;
    const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
    if (field.empty() || error != std::errc{} || end != field.data() + field.size() ||
        !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<int> Integer(std::string_view field, int low, int high) {
    field = Trimmed(field);
    int value = 0;
    const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
    if (field.empty() || error != std::errc{} || end != field.data() + field.size() ||
        value < low || value > high)
        return std::nullopt;
    return value;
}

// Turns an hour's readings into (x, h): the saturation pressures come from the model of
// the document, the humidity ratio from the hour's own total pressure.
class HourStates {
public:
    explicit HourStates(const WeatherStateModel& model) : defaultPressure(model.pressure) {
        air.SetRanges(std::max(model.pressure, highestPressure), 0, 2, -100, 200);
        air.SetSaturationOverIce(model.saturationOverIce);
    }

    double Pressure(std::optional<double> given) const { return given ? *given : defaultPressure; }

    static bool PlausibleTemperature(double t) {
        return t >= lowestTemperature && t <= highestTemperature;
    }
    static bool PlausiblePressure(double p) { return p >= lowestPressure && p <= highestPressure; }

    std::optional<double> FromDewPoint(double t, double tDewPoint, double p) const {
        if (!PlausibleTemperature(tDewPoint) || tDewPoint > t)
            return std::nullopt;
        return AtVapourPressure(air.SaturatedVapourPressure(tDewPoint), p);
    }
    std::optional<double> FromRelativeHumidity(double t, double phi, double p) const {
        if (!(phi >= 0 && phi <= 1))
            return std::nullopt;
        return AtVapourPressure(phi * air.SaturatedVapourPressure(t), p);
    }
    std::optional<double> FromWetBulb(double t, double tWetBulb, double p) const {
        if (!PlausibleTemperature(tWetBulb))
            return std::nullopt;
        return HumidityRatioAtWetBulb(air, t, tWetBulb, p);
    }
    std::optional<double> FromHumidityRatio(double t, double x, double p) const {
        const std::optional<double> xs = AtVapourPressure(air.SaturatedVapourPressure(t), p);
        if (!xs || !(x >= 0) || x > *xs * (1 + 1e-6))
            return std::nullopt;
        return x;
    }

private:
    static std::optional<double> AtVapourPressure(double pw, double p) {
        if (!(pw >= 0) || pw >= p)
            return std::nullopt;
        return CAir::epsilon * pw / (p - pw);
    }

    CAir air;
    double defaultPressure;
};

// An hour as a line gives it, with the minute of its time.
struct TimedHour {
    WeatherHour hour;
    int minute = 0;
};

// Collects the hours and the bad lines of a file.
class WeatherBuilder {
public:
    explicit WeatherBuilder(const WeatherStateModel& model) : states(model) {}

    const HourStates& States() const { return states; }

    // Adds the hour read at line; false once the file holds more hours than are taken. A
    // record at another minute of its hour than the first hour's is a bad line: the file holds
    // data taken more often than hourly, and each hour is one record. So is a time already
    // read (a year appended twice, a daylight-saving hour given twice): it would count twice.
    bool Add(const TimedHour& read, std::size_t line) {
        if ((firstMinute && read.minute != *firstMinute) ||
            !times.insert(TimeKey(read.hour)).second) {
            Bad(line);
            return true;
        }
        if (import.data->hours.size() >= maxWeatherHours) {
            tooMany = true;
            return false;
        }
        firstMinute = read.minute;
        import.data->hours.push_back(read.hour);
        return true;
    }
    void Bad(std::size_t line) {
        if (import.badLines++ == 0)
            import.firstBadLine = line;
    }

    void SetLocation(WeatherLocation location) { import.data->location = std::move(location); }
    void SetPhiUnit(PhiUnit unit) { import.phiUnit = unit; }

    WeatherImport Finish() {
        if (tooMany)
            return Refused(
                FormatMessage(IDS_WEATHER_TOO_MANY_HOURS, {std::to_string(maxWeatherHours)}));
        if (import.data->hours.empty() && import.badLines > 0)
            return Refused(FormatMessage(
                IDS_WEATHER_NO_HOUR_BAD_LINES,
                {std::to_string(import.badLines), std::to_string(import.firstBadLine)}));
        if (import.data->hours.empty())
            return Refused(LoadString(IDS_WEATHER_NO_HOUR));
        return std::move(import);
    }

    WeatherImport Refused(std::string message) {
        WeatherImport refused;
        refused.error = std::move(message);
        refused.badLines = import.badLines;
        refused.firstBadLine = import.firstBadLine;
        return refused;
    }

private:
    // The hour's date and time as one number, the same for the same time only.
    static std::uint32_t TimeKey(const WeatherHour& hour) {
        const auto year = static_cast<std::uint32_t>(hour.year + 32768);
        return ((year * 16 + hour.month) * 32 + hour.day) * 32 + hour.hour;
    }

    HourStates states;
    std::unordered_set<std::uint32_t> times;
    WeatherImport import{WeatherData{}, {}, 0, 0, std::nullopt};
    std::optional<int> firstMinute;
    bool tooMany = false;
};

WeatherHour MakeHour(int year, int month, int day, int hour, double t, double x) {
    return {static_cast<std::int16_t>(year),
            static_cast<std::uint8_t>(month),
            static_cast<std::uint8_t>(day),
            static_cast<std::uint8_t>(hour),
            x,
            CAir::Enthalpy(x, t)};
}

std::optional<TimedHour> EpwHour(const std::vector<std::string_view>& fields,
                                 const HourStates& states) {
    if (fields.size() < 10)
        return std::nullopt;
    const std::optional<int> year = Integer(fields[0], -9999, 9999);
    const std::optional<int> month = Integer(fields[1], 1, 12);
    const std::optional<int> day = Integer(fields[2], 1, 31);
    const std::optional<int> hour = Integer(fields[3], 0, 24);
    const std::optional<int> minute = Integer(fields[4], 0, 60);
    const std::optional<double> t = Number(fields[6]);
    const std::optional<double> tDew = Number(fields[7]);
    const std::optional<double> phi = Number(fields[8]);
    const std::optional<double> p = Number(fields[9]);
    if (!year || !month || !day || !hour || !minute || !t || !tDew || !phi || !p ||
        *t == missingTemperature || !HourStates::PlausibleTemperature(*t))
        return std::nullopt;
    std::optional<double> pressure;
    if (*p != missingPressure) {
        if (!HourStates::PlausiblePressure(*p))
            return std::nullopt;
        pressure = *p;
    }
    const double total = states.Pressure(pressure);
    std::optional<double> x;
    if (*tDew != missingTemperature)
        x = states.FromDewPoint(*t, *tDew, total);
    else if (*phi != missingHumidity)
        x = states.FromRelativeHumidity(*t, *phi / 100, total);
    if (!x)
        return std::nullopt;
    return TimedHour{MakeHour(*year, *month, *day, *hour, *t, *x), *minute};
}

WeatherLocation EpwLocation(std::string_view line) {
    const std::vector<std::string_view> fields = SplitFields(line);
    auto text = [&fields](std::size_t i) {
        return i < fields.size() ? Utf8OrWindows1250ToUtf8(Trimmed(fields[i])) : std::string();
    };
    auto number = [&fields](std::size_t i) {
        return i < fields.size() ? Number(fields[i]).value_or(0.0) : 0.0;
    };
    return {text(1), text(3), text(5), number(6), number(7), number(8), number(9)};
}

// Whether a line begins as an hour does, with its year, and not with a header's keyword.
bool StartsAsAnHour(std::string_view line) {
    line = Trimmed(line);
    return !line.empty() && (std::isdigit(static_cast<unsigned char>(line.front())) != 0 ||
                             line.front() == '-' || line.front() == '+');
}

WeatherImport ReadEpw(std::string_view text, const WeatherStateModel& model) {
    WeatherBuilder builder(model);
    // The header ends after its eight lines, or earlier where a file short of header lines
    // gives its first hour.
    bool header = true;
    ForEachLine(text, [&](std::size_t number, std::string_view line) {
        if (number == 1)
            builder.SetLocation(EpwLocation(line));
        header = header && number <= epwHeaderLines && (number == 1 || !StartsAsAnHour(line));
        if (header || Trimmed(line).empty())
            return true;
        const std::optional<TimedHour> hour = EpwHour(SplitFields(line), builder.States());
        if (!hour) {
            builder.Bad(number);
            return true;
        }
        return builder.Add(*hour, number);
    });
    return builder.Finish();
}

enum class CsvHumidity { RelativeHumidity, HumidityRatio, DewPoint, WetBulb };

struct CsvColumns {
    std::size_t fields = 0; // the header's; a line with more is no hour (decimal commas)
    std::size_t t = 0;
    std::size_t humidity = 0;
    CsvHumidity kind = CsvHumidity::RelativeHumidity;
    std::optional<std::size_t> pressure;
    // A relative humidity's unit as the header gives it: "%", "1" (a fraction), or none
    // (then the values decide, see PhiUnitOfValues).
    std::optional<PhiUnit> phiUnit;
};

// A column name with the unit the program's own tables write after it ("t [degC]"), or
// none: the name and the unit, or nothing for a unit that is not the column's.
struct ColumnName {
    std::string_view name;
    std::string_view unit;
};
std::optional<ColumnName> SplitColumnName(std::string_view header) {
    header = Trimmed(header);
    const std::size_t open = header.find(" [");
    if (open == std::string_view::npos)
        return ColumnName{header, {}};
    if (header.back() != ']')
        return std::nullopt;
    return ColumnName{header.substr(0, open), header.substr(open + 2, header.size() - open - 3)};
}

// Whether the unit is one the column may carry: none, or its SI unit as the program writes it.
bool TakesUnit(std::string_view name, std::string_view unit) {
    if (unit.empty())
        return true;
    if (name == "t" || name == "tDewPoint" || name == "tWetBulb")
        return unit == "degC";
    if (name == "x")
        return unit == "kg/kg";
    if (name == "pressure")
        return unit == "Pa";
    return name == "phi" && (unit == "%" || unit == "1" || unit == "-");
}

std::optional<CsvColumns> FindCsvColumns(std::string_view header) {
    const std::vector<std::string_view> names = SplitFields(header);
    std::optional<std::size_t> t, humidity, pressure;
    std::optional<PhiUnit> phiUnit;
    CsvHumidity kind = CsvHumidity::RelativeHumidity;
    const std::pair<std::string_view, CsvHumidity> humidityNames[] = {
        {"tDewPoint", CsvHumidity::DewPoint},
        {"phi", CsvHumidity::RelativeHumidity},
        {"x", CsvHumidity::HumidityRatio},
        {"tWetBulb", CsvHumidity::WetBulb},
    };
    // The first column is the time; the others are found by name.
    for (std::size_t i = 1; i < names.size(); ++i) {
        const std::optional<ColumnName> column = SplitColumnName(names[i]);
        if (!column || !TakesUnit(column->name, column->unit))
            continue;
        const std::string_view name = column->name;
        if (name == "t" && !t)
            t = i;
        if (name == "pressure" && !pressure)
            pressure = i;
        for (const auto& [humidityName, humidityKind] : humidityNames)
            if (name == humidityName && (!humidity || humidityKind < kind)) {
                humidity = i;
                kind = humidityKind;
                phiUnit.reset();
                if (column->unit == "%")
                    phiUnit = PhiUnit::Percent;
                else if (!column->unit.empty())
                    phiUnit = PhiUnit::Fraction;
            }
    }
    if (!t || !humidity)
        return std::nullopt;
    return CsvColumns{names.size(), *t, *humidity, kind, pressure, phiUnit};
}

// The unit of a relative humidity column whose header names none: percent, as weather files
// and the program's own inputs write it, unless most of its values lie within 0 to 1, as in
// a table of fractions (where a stray value above 1 is then a bad line, not a reason to read
// every other hour as nearly dry air).
PhiUnit PhiUnitOfValues(std::string_view text, std::size_t column) {
    std::size_t fractions = 0;
    std::size_t percents = 0;
    ForEachLine(text, [&](std::size_t number, std::string_view line) {
        if (number == 1)
            return true;
        const std::vector<std::string_view> fields = SplitFields(line);
        if (column < fields.size())
            if (const std::optional<double> value = Number(fields[column]); value && *value >= 0)
                ++(*value <= 1 ? fractions : percents);
        return true;
    });
    return fractions > percents ? PhiUnit::Fraction : PhiUnit::Percent;
}

// "YYYY-MM-DD HH", "YYYY-MM-DD HH:MM" or the same with a T between date and time.
std::optional<TimedHour> CsvTime(std::string_view field) {
    field = Trimmed(field);
    if (field.size() < 13 || field[4] != '-' || field[7] != '-' ||
        (field[10] != ' ' && field[10] != 'T') || (field.size() > 13 && field[13] != ':'))
        return std::nullopt;
    const std::optional<int> year = Integer(field.substr(0, 4), 0, 9999);
    const std::optional<int> month = Integer(field.substr(5, 2), 1, 12);
    const std::optional<int> day = Integer(field.substr(8, 2), 1, 31);
    const std::optional<int> hour = Integer(field.substr(11, 2), 0, 24);
    if (!year || !month || !day || !hour)
        return std::nullopt;
    const std::optional<int> minute =
        field.size() > 13 ? Integer(field.substr(14, 2), 0, 59) : std::optional<int>(0);
    if (!minute)
        return std::nullopt;
    TimedHour time;
    time.hour.year = static_cast<std::int16_t>(*year);
    time.hour.month = static_cast<std::uint8_t>(*month);
    time.hour.day = static_cast<std::uint8_t>(*day);
    time.hour.hour = static_cast<std::uint8_t>(*hour);
    time.minute = *minute;
    return time;
}

std::optional<TimedHour> CsvHour(const std::vector<std::string_view>& fields,
                                 const CsvColumns& columns, const HourStates& states) {
    const std::size_t needed =
        std::max({columns.t, columns.humidity, columns.pressure.value_or(0)});
    if (fields.size() <= needed || fields.size() > columns.fields)
        return std::nullopt;
    std::optional<TimedHour> time = CsvTime(fields[0]);
    const std::optional<double> t = Number(fields[columns.t]);
    const std::optional<double> humidity = Number(fields[columns.humidity]);
    if (!time || !t || !humidity || !HourStates::PlausibleTemperature(*t))
        return std::nullopt;
    std::optional<double> pressure;
    if (columns.pressure) {
        pressure = Number(fields[*columns.pressure]);
        if (!pressure || !HourStates::PlausiblePressure(*pressure))
            return std::nullopt;
    }
    const double total = states.Pressure(pressure);
    std::optional<double> x;
    switch (columns.kind) {
    case CsvHumidity::RelativeHumidity:
        x = states.FromRelativeHumidity(
            *t, columns.phiUnit == PhiUnit::Percent ? *humidity / 100 : *humidity, total);
        break;
    case CsvHumidity::HumidityRatio:
        x = states.FromHumidityRatio(*t, *humidity, total);
        break;
    case CsvHumidity::DewPoint:
        x = states.FromDewPoint(*t, *humidity, total);
        break;
    case CsvHumidity::WetBulb:
        x = states.FromWetBulb(*t, *humidity, total);
        break;
    }
    if (!x)
        return std::nullopt;
    const WeatherHour& hour = time->hour;
    return TimedHour{MakeHour(hour.year, hour.month, hour.day, hour.hour, *t, *x), time->minute};
}

WeatherImport ReadCsv(std::string_view text, CsvColumns columns, const WeatherStateModel& model) {
    WeatherBuilder builder(model);
    if (columns.kind == CsvHumidity::RelativeHumidity) {
        if (!columns.phiUnit)
            columns.phiUnit = PhiUnitOfValues(text, columns.humidity);
        builder.SetPhiUnit(*columns.phiUnit);
    }
    ForEachLine(text, [&](std::size_t number, std::string_view line) {
        if (number == 1 || Trimmed(line).empty())
            return true;
        const std::optional<TimedHour> hour = CsvHour(SplitFields(line), columns, builder.States());
        if (!hour) {
            builder.Bad(number);
            return true;
        }
        return builder.Add(*hour, number);
    });
    return builder.Finish();
}

std::string_view FirstLine(std::string_view text) {
    std::string_view line = text.substr(0, text.find('\n'));
    if (!line.empty() && line.back() == '\r')
        line.remove_suffix(1);
    // A byte order mark some editors write.
    if (line.substr(0, 3) == "\xEF\xBB\xBF")
        line.remove_prefix(3);
    return line;
}

// Whether a header names the weather columns when semicolons or tabs separate them, as a
// spreadsheet saves a table where the decimal separator is the comma.
bool IsSeparatedOtherwise(std::string_view header) {
    std::string commas(header);
    std::replace_if(
        commas.begin(), commas.end(), [](char c) { return c == ';' || c == '\t'; }, ',');
    return commas != header && FindCsvColumns(commas).has_value();
}

} // namespace

WeatherImport ReadWeather(std::string_view text, const WeatherStateModel& model) {
    if (text.substr(0, 3) == "\xEF\xBB\xBF")
        text.remove_prefix(3);
    const std::string_view first = FirstLine(text);
    if (first.substr(0, 9) == "LOCATION,")
        return ReadEpw(text, model);
    if (const std::optional<CsvColumns> columns = FindCsvColumns(first))
        return ReadCsv(text, *columns, model);
    WeatherImport refused;
    refused.error =
        LoadString(IsSeparatedOtherwise(first) ? IDS_WEATHER_NOT_COMMAS : IDS_WEATHER_NOT_WEATHER);
    return refused;
}

WeatherImport ReadWeatherFile(const std::filesystem::path& path, const WeatherStateModel& model) {
    std::vector<std::uint8_t> bytes;
    if (const std::optional<FileFailure> failure =
            ReadRegularFile(path, maxWeatherFileSize, bytes)) {
        WeatherImport refused;
        refused.error = ReadFailureError(*failure, path).message;
        return refused;
    }
    WeatherImport import =
        ReadWeather({reinterpret_cast<const char*>(bytes.data()), bytes.size()}, model);
    if (import.data)
        import.data->name = Utf8OrWindows1250ToUtf8(path.filename().string());
    return import;
}
