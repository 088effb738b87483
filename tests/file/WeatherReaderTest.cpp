#include "file/WeatherReader.h"

#include "support/HourTime.h"
#include "support/ScopedLanguage.h"
#include "thermo/Air.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

const char* const epwHeader = "LOCATION,Krakow,MA,POL,IWEC Data,125660,50.08,19.80,1.0,237.0\n"
                              "DESIGN CONDITIONS,0\n"
                              "TYPICAL/EXTREME PERIODS,0\n"
                              "GROUND TEMPERATURES,0\n"
                              "HOLIDAYS/DAYLIGHT SAVINGS,No,0,0,0\n"
                              "COMMENTS 1,made for the test\n"
                              "COMMENTS 2,\n"
                              "DATA PERIODS,1,1,Data,Sunday, 1/ 1,12/31\n";

// An EPW hour line: the fields the reader takes, then a few unused ones.
std::string EpwLine(int month, int day, int hour, double t, double tDew, double phi, double p) {
    return "1995," + std::to_string(month) + "," + std::to_string(day) + "," +
           std::to_string(hour) + ",60,A7A7," + std::to_string(t) + "," + std::to_string(tDew) +
           "," + std::to_string(phi) + "," + std::to_string(p) + ",0,0,315,0\n";
}

// The state (x, h) at pressure p, read back by the chart's own air.
CAir StateAt(const WeatherHour& hour, double p, bool overIce = false) {
    CAir air;
    air.SetRanges(p, 0, 2, -50, 110);
    air.SetSaturationOverIce(overIce);
    air.SetXH(hour.x, hour.h);
    return air;
}

TEST(WeatherReaderTest, EpwHoursLocationAndMissingValues) {
    std::string text = epwHeader;
    text += EpwLine(1, 1, 1, 20, 10, 53, 98000);     // line 9: dew point at its pressure
    text += EpwLine(1, 1, 2, 20, 99.9, 50, 98000);   // dew point missing: humidity
    text += EpwLine(1, 1, 3, -5, -8, 80, 999999);    // pressure missing: the document's
    text += EpwLine(1, 1, 4, 99.9, 5, 50, 98000);    // line 12: dry bulb missing
    text += EpwLine(1, 1, 5, 20, 99.9, 999, 98000);  // no humidity at all
    text += "1995,1,1,6,60,A7,twenty,10,50,98000\n"; // not a number
    text += "1995,1,1,7,60\n";                       // too few fields
    text += EpwLine(1, 1, 8, 20, 25, 100, 98000);    // dew point above the dry bulb
    text += EpwLine(12, 31, 24, 30, 20, 55, 101000);
    const WeatherImport import = ReadWeather(text, {95000, false});
    ASSERT_TRUE(import.data) << import.error;
    const WeatherData& data = *import.data;
    EXPECT_EQ(data.location.city, "Krakow");
    EXPECT_EQ(data.location.country, "POL");
    EXPECT_EQ(data.location.wmo, "125660");
    EXPECT_DOUBLE_EQ(data.location.latitude, 50.08);
    EXPECT_DOUBLE_EQ(data.location.longitude, 19.80);
    EXPECT_DOUBLE_EQ(data.location.timeZone, 1.0);
    EXPECT_DOUBLE_EQ(data.location.elevation, 237.0);
    EXPECT_EQ(import.badLines, 5u);
    EXPECT_EQ(import.firstBadLine, 12u);
    ASSERT_EQ(data.hours.size(), 4u);

    const CAir first = StateAt(data.hours[0], 98000);
    EXPECT_NEAR(first.t, 20, 1e-9);
    EXPECT_NEAR(first.tDewPoint(), 10, 1e-6);
    const CAir second = StateAt(data.hours[1], 98000);
    EXPECT_NEAR(second.phi, 0.5, 1e-9);
    const CAir third = StateAt(data.hours[2], 95000);
    EXPECT_NEAR(third.t, -5, 1e-9);
    EXPECT_NEAR(third.tDewPoint(), -8, 1e-6);
    const WeatherHour& last = data.hours[3];
    EXPECT_EQ(last.year, 1995);
    EXPECT_EQ(last.month, 12);
    EXPECT_EQ(last.day, 31);
    EXPECT_EQ(last.hour, 24);
}

// An EPW file short of header lines: its first hours are no header, and no hour is lost.
TEST(WeatherReaderTest, AnEpwHeaderShortOfLinesLosesNoHour) {
    std::string header = epwHeader;
    header.erase(header.find("COMMENTS 2"), std::string("COMMENTS 2,\n").size());
    const std::string text =
        header + EpwLine(1, 1, 1, 20, 10, 53, 98000) + EpwLine(1, 1, 2, 21, 10, 50, 98000);
    const WeatherImport import = ReadWeather(text, {});
    ASSERT_TRUE(import.data) << import.error;
    EXPECT_EQ(import.data->hours.size(), 2u);
    EXPECT_EQ(import.badLines, 0u);
    EXPECT_EQ(import.data->hours[0].hour, 1);
}

// Lines that are no hour of their own are bad lines, never hours: a row with more fields than
// the header names (decimal commas in a comma-separated file), the records between the
// hours of data taken more often than hourly, and a time already read, which would count twice.
TEST(WeatherReaderTest, LinesThatAreNoHourOfTheirOwnAreBadLines) {
    struct Case {
        std::string text;
        std::size_t hours;
        std::size_t badLines;
        std::size_t firstBadLine;
        const char* what;
    };
    const auto epwAt = [](int hour, int minute) {
        return "1995,1,1," + std::to_string(hour) + "," + std::to_string(minute) +
               ",A7,20,10,50,98000,0\n";
    };
    const Case cases[] = {
        {"time,t,phi\n2023-01-01 00:00,3,2,60\n2023-01-01 01:00,4,60\n", 1, 1, 2,
         "a decimal comma"},
        {"time,t,phi,pressure\n2023-01-01 00,3,60,5,100000\n2023-01-01 01,3,60,100000\n", 1, 1, 2,
         "a decimal comma with a pressure column"},
        {"time,t,phi\n2023-01-01 00:00,3,60\n2023-01-01 00:10,3,60\n2023-01-01 00:20,3,60\n"
         "2023-01-01 01:00,3,60\n",
         2, 2, 3, "ten-minute records"},
        {"time,t,phi\n2023-01-01 00:30,3,60\n2023-01-01 01:30,3,60\n", 2, 0, 0,
         "hourly at half past"},
        {std::string(epwHeader) + epwAt(1, 15) + epwAt(1, 30) + epwAt(1, 45) + epwAt(1, 60) +
             epwAt(2, 15),
         2, 3, 10, "an EPW file of quarter hours"},
        {std::string(epwHeader) + epwAt(1, 0) + epwAt(2, 0), 2, 0, 0, "an EPW file at minute 0"},
        {"time,t,phi\n2023-01-01 00,3,60\n2023-01-01 01,4,60\n2023-01-01 00,3,60\n"
         "2023-01-01 01,4,60\n",
         2, 2, 4, "a year appended twice"},
        {"time,t,phi\n2023-10-29 01,3,60\n2023-10-29 02,3,60\n2023-10-29 02,3,60\n"
         "2023-10-29 03,3,60\n",
         3, 1, 4, "a daylight-saving hour given twice"},
        {std::string(epwHeader) + epwAt(1, 0) + epwAt(2, 0) + epwAt(1, 0), 2, 1, 11,
         "an EPW hour given twice"},
        {"time,t,phi\n2023-01-01 01,3,60\n2023-01-02 01,3,60\n2023-02-01 01,3,60\n"
         "2024-01-01 01,3,60\n2023-01-01 02,3,60\n",
         5, 0, 0, "the same hour of another day, month or year"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const WeatherImport import = ReadWeather(c.text, {});
        ASSERT_TRUE(import.data) << import.error;
        EXPECT_EQ(import.data->hours.size(), c.hours);
        EXPECT_EQ(import.badLines, c.badLines);
        EXPECT_EQ(import.firstBadLine, c.firstBadLine);
    }
    const WeatherImport comma = ReadWeather(Case(cases[0]).text, {});
    ASSERT_TRUE(comma.data);
    EXPECT_NEAR(CAir::Temperature(comma.data->hours[0].x, comma.data->hours[0].h), 4, 1e-9);
}

// Texts of a file written in a single-byte code page are read as Windows-1250, never kept as
// invalid UTF-8 (which JSON output and a saved document could not hold unchanged).
TEST(WeatherReaderTest, HeaderTextsAndNamesBecomeUtf8) {
    const std::string line = "LOCATION,Krak\xF3w,MA,\xA3\xF3"
                             "d\x9F,IWEC,1,50,19,1,237\n";
    std::string text = line + std::string(epwHeader).substr(std::string(epwHeader).find('\n') + 1);
    text += EpwLine(1, 1, 1, 20, 10, 53, 98000);
    const WeatherImport import = ReadWeather(text, {});
    ASSERT_TRUE(import.data) << import.error;
    EXPECT_EQ(import.data->location.city, "Krak\xC3\xB3w");
    EXPECT_EQ(import.data->location.country, "\xC5\x81\xC3\xB3"
                                             "d\xC5\xBA");
    // Valid UTF-8 stays as it is.
    EXPECT_EQ(ReadWeather("LOCATION,Krak\xC3\xB3w" + text.substr(text.find(",MA")), {})
                  .data->location.city,
              "Krak\xC3\xB3w");
}

TEST(WeatherReaderTest, DewPointBelowFreezingFollowsTheSaturationModel) {
    const std::string text = epwHeader + EpwLine(1, 1, 1, -5, -10, 60, 100000);
    const WeatherImport water = ReadWeather(text, {100000, false});
    const WeatherImport ice = ReadWeather(text, {100000, true});
    ASSERT_TRUE(water.data && ice.data);
    EXPECT_NEAR(StateAt(water.data->hours[0], 100000, false).tDewPoint(), -10, 1e-6);
    EXPECT_NEAR(StateAt(ice.data->hours[0], 100000, true).tDewPoint(), -10, 1e-6);
    // The frost point holds less water than the dew point over supercooled water.
    EXPECT_LT(ice.data->hours[0].x, water.data->hours[0].x * 0.95);
}

TEST(WeatherReaderTest, CsvHumidityColumns) {
    struct Case {
        const char* header;
        const char* t;
        const char* humidity;
        double tolerance; // the wet bulb is read back to the precision of its search
        const char* what;
    };
    const Case cases[] = {
        {"time,t,phi,pressure", "25", "40", 1e-9, "relative humidity in percent"},
        {"time,t,x,pressure", "25", "0.008", 1e-12, "humidity ratio"},
        {"time,t,tDewPoint,pressure", "25", "12", 1e-6, "dew point"},
        {"time,t,tWetBulb,pressure", "25", "18", 1e-3, "wet bulb"},
        {"time,t,tWetBulb,pressure", "5", "-2", 1e-3, "ice bulb"},
    };
    for (const Case& c : cases) {
        const std::string text = std::string(c.header) + "\r\n2023-07-01 14:00," + c.t + "," +
                                 c.humidity + ",97000\r\n2023-07-01T15," + c.t + "," + c.humidity +
                                 ",97000\r\n";
        const WeatherImport import = ReadWeather(text, {101325, false});
        ASSERT_TRUE(import.data) << c.what << ": " << import.error;
        ASSERT_EQ(import.data->hours.size(), 2u) << c.what;
        EXPECT_EQ(import.badLines, 0u) << c.what;
        const WeatherHour& hour = import.data->hours[0];
        EXPECT_EQ(hour.year, 2023);
        EXPECT_EQ(hour.month, 7);
        EXPECT_EQ(hour.hour, 14);
        const CAir air = StateAt(hour, 97000);
        EXPECT_NEAR(air.t, std::stod(c.t), 1e-9) << c.what;
        const bool phi = std::string(c.header).find("phi") != std::string::npos;
        const double given = std::stod(c.humidity) / (phi ? 100 : 1);
        const double read = phi                                                      ? air.phi
                            : std::string(c.header).find(",x,") != std::string::npos ? air.x
                            : std::string(c.header).find("DewPoint") != std::string::npos
                                ? air.tDewPoint()
                                : air.tWetBulb();
        EXPECT_NEAR(read, given, c.tolerance) << c.what;
    }
}

// A CSV writer that quotes its texts (the header, the times) writes weather data all the same.
TEST(WeatherReaderTest, CsvFieldsInQuotesAreRead) {
    const WeatherImport import = ReadWeather("\"time\",\"t\",\"phi\"\n"
                                             "\"2023-01-01 01:00\",20.5,50\n"
                                             "\"2023-01-01 02:00\",\"21\",50\n",
                                             {100000, false});
    ASSERT_TRUE(import.data) << import.error;
    ASSERT_EQ(import.data->hours.size(), 2u);
    EXPECT_EQ(import.badLines, 0u);
    EXPECT_EQ(import.data->hours[0].hour, 1);
    EXPECT_NEAR(StateAt(import.data->hours[0], 100000).t, 20.5, 1e-9);
    EXPECT_NEAR(StateAt(import.data->hours[1], 100000).phi, 0.5, 1e-9);
}

TEST(WeatherReaderTest, CsvWithoutPressureTakesTheDocumentsAndCountsBadLines) {
    const std::string text = "date,t,phi,wind\n"
                             "2023-01-01 01:00,10,0.5,3\n"
                             "2023-01-01 02:00,10,1.5,3\n" // humidity above 100 %
                             "01.01.2023 03:00,10,0.5,3\n" // not a time the reader takes
                             "2023-01-01 04:00,10,0.5\n"
                             "\n";
    const WeatherImport import = ReadWeather(text, {90000, false});
    ASSERT_TRUE(import.data) << import.error;
    EXPECT_EQ(import.data->hours.size(), 2u);
    EXPECT_EQ(import.badLines, 2u);
    EXPECT_EQ(import.firstBadLine, 3u);
    EXPECT_NEAR(StateAt(import.data->hours[0], 90000).phi, 0.5, 1e-9);
}

TEST(WeatherReaderTest, RefusesWhatIsNotWeather) {
    const char* const texts[] = {
        "",
        "hello world\n",
        "time,t,v\n2023-01-01 01:00,10,0.8\n", // no humidity column
        "t,phi\n10,0.5\n",                     // no time column first
        "time,t,phi\nthis,is,not\n",           // no hour at all
        "\x89HXC\r\n\x1a\x00\x01binary",       // some other file
    };
    for (const char* text : texts) {
        const WeatherImport import = ReadWeather(text, {});
        EXPECT_FALSE(import.data) << text;
        EXPECT_FALSE(import.error.empty()) << text;
    }
}

// A table saved with semicolons (and decimal commas, as a spreadsheet in Polish writes it) or
// with tabs is refused with that reason, not as no weather at all.
TEST(WeatherReaderTest, ACsvFileSeparatedOtherwiseIsRefusedWithTheReason) {
    for (const char* text :
         {"time;t;phi\n2023-01-01 01;-5,5;80\n", "time\tt\tphi\n2023-01-01 01\t-5\t80\n"}) {
        const WeatherImport import = ReadWeather(text, {});
        EXPECT_FALSE(import.data);
        EXPECT_EQ(
            import.error.rfind("The weather file's columns are separated by semicolons or tabs", 0),
            0u)
            << import.error;
    }
    const ScopedLanguage polish(Language::Polish, ',');
    EXPECT_EQ(ReadWeather("time;t;phi\n", {}).error.rfind("Kolumny pliku pogodowego", 0), 0u);
    EXPECT_EQ(ReadWeather("time;t;v\n", {}).error, ReadWeather("hello\n", {}).error);
}

TEST(WeatherReaderTest, RefusalsAreInTheInterfaceLanguage) {
    const ScopedLanguage polish(Language::Polish, ',');
    struct Case {
        const char* text;
        const char* message;
    };
    const Case cases[] = {
        {"hello world\n", "Plik nie zawiera danych pogodowych: nie jest ani plikiem"},
        {"time,t,tDewPoint\n2023-01-01 01,10,12\n",
         "Plik pogodowy nie zawiera żadnej godziny, którą dałoby się odczytać: pominięto wiersze "
         "w liczbie 1, pierwszy z nich to wiersz 2."},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ReadWeather(c.text, {}).error.rfind(c.message, 0), 0u)
            << ReadWeather(c.text, {}).error;
}

TEST(WeatherReaderTest, AFileOfBadLinesOnlyNamesTheFirstOfThem) {
    // Every dew point above its dry bulb: no hour at all.
    const WeatherImport import =
        ReadWeather("time,t,tDewPoint\n\n2023-01-01 01,10,12\n2023-01-01 02,11,13\n", {});
    EXPECT_FALSE(import.data);
    EXPECT_EQ(import.error,
              "The weather file holds no hour that could be read. Lines left out: 2, the first "
              "at line 3.");
}

// The relative humidity's unit: the header's, else percent unless most values are fractions.
TEST(WeatherReaderTest, RelativeHumidityInPercentOrAsAFraction) {
    struct Case {
        const char* header;
        const char* values[3];
        std::optional<PhiUnit> unit; // none: the file is refused
        double phi;                  // of the first hour, a fraction
        std::size_t badLines;
    };
    const Case cases[] = {
        {"time,t,phi", {"50", "55", "60"}, PhiUnit::Percent, 0.5, 0},
        {"time,t,phi", {"0.5", "0.55", "0.6"}, PhiUnit::Fraction, 0.5, 0},
        {"time,t,phi", {"0.5", "0.6", "7"}, PhiUnit::Fraction, 0.5, 1},  // a stray 7 is bad
        {"time,t,phi", {"0.8", "40", "45"}, PhiUnit::Percent, 0.008, 0}, // very dry air
        {"time,t,phi", {"50", "55", "101"}, PhiUnit::Percent, 0.5, 1},
        {"time,t [degC],phi [%]", {"0.5", "0.6", "0.7"}, PhiUnit::Percent, 0.005, 0},
        {"time,t,phi [1]", {"0.5", "0.6", "70"}, PhiUnit::Fraction, 0.5, 1},
        {"time,t,phi [-]", {"0.5", "0.6", "0.7"}, PhiUnit::Fraction, 0.5, 0},
        {"time,t [degF],phi", {"50", "55", "60"}, std::nullopt, 0, 0}, // no t in degC
        {"time,t,phi [g/kg]", {"50", "55", "60"}, std::nullopt, 0, 0}, // no phi at all
    };
    for (const Case& c : cases) {
        std::string text = std::string(c.header) + "\n";
        for (int i = 0; i < 3; ++i)
            text += HourTime(i, 7) + ",20," + c.values[i] + "\n";
        const WeatherImport import = ReadWeather(text, {100000, false});
        SCOPED_TRACE(text);
        if (!c.unit) {
            EXPECT_FALSE(import.data);
            continue;
        }
        ASSERT_TRUE(import.data) << import.error;
        EXPECT_EQ(import.phiUnit, c.unit);
        EXPECT_EQ(import.badLines, c.badLines);
        EXPECT_NEAR(StateAt(import.data->hours[0], 100000).phi, c.phi, 1e-9);
    }
    EXPECT_FALSE(ReadWeather("time,t,x\n2023-07-01 14,20,0.008\n", {}).phiUnit);
}

TEST(WeatherReaderTest, RefusesMoreHoursThanTaken) {
    std::string text = "time,t,phi\n";
    for (int i = 0; i <= static_cast<int>(maxWeatherHours); ++i)
        text += HourTime(i) + ",10,0.5\n";
    const WeatherImport import = ReadWeather(text, {});
    EXPECT_FALSE(import.data);
    EXPECT_NE(import.error.find("100000"), std::string::npos) << import.error;
    text.resize(text.rfind('\n', text.size() - 2) + 1); // one hour fewer
    EXPECT_TRUE(ReadWeather(text, {}).data);
}

TEST(WeatherReaderTest, ReadsARegularFileOnlyAndNamesTheDataAfterIt) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("psychar-weather-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    const std::filesystem::path path = folder / "year.csv";
    std::ofstream(path) << "time,t,phi\n2023-01-01 01,10,0.5\n";
    const WeatherImport import = ReadWeatherFile(path, {});
    ASSERT_TRUE(import.data) << import.error;
    EXPECT_EQ(import.data->name, "year.csv");
    const WeatherImport folderImport = ReadWeatherFile(folder, {});
    EXPECT_FALSE(folderImport.data);
    EXPECT_FALSE(folderImport.error.empty());
    EXPECT_FALSE(ReadWeatherFile(folder / "missing.epw", {}).data);
    std::filesystem::remove_all(folder);
}

} // namespace
