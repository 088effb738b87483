#include "CliTestSupport.h"

#include "cli/JsonParser.h"
#include "support/HourTime.h"
#include "thermo/StandardAtmosphere.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class WeatherCommandTest : public CliFileTest {
protected:
    // 1000 hours of a CSV at 0.0 .. 99.9 K above -30 °C, humidity 50 %, one bad line.
    std::string YearCsv() {
        std::string text = "time,t,phi\n";
        for (int s = 0; s < 1000; ++s)
            text += HourTime(s) + ":00," + std::to_string(s / 10.0 - 30) + ",0.5\n";
        text += HourTime(1000) + ":00,warm,0.5\n";
        const std::string path = File("year.csv");
        WriteFileText(path, text);
        return path;
    }
};

double Number(const JsonValue& json, std::string_view object, std::string_view key) {
    const JsonValue* outer = json.Find(object);
    const JsonValue* value = outer ? outer->Find(key) : nullptr;
    return value && value->IsNumber() ? value->AsNumber() : -1e300;
}

TEST_F(WeatherCommandTest, JsonSummaryWithDesignConditions) {
    const CliRun run = RunPsycharCli({"weather", YearCsv(), "--pressure", "95000", "--json"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const JsonValue json = ParseJson(run.out);
    EXPECT_EQ(json.Find("name")->AsString(), "year.csv");
    EXPECT_EQ(json.Find("hours")->AsNumber(), 1000);
    EXPECT_EQ(json.Find("badLines")->AsNumber(), 1);
    EXPECT_EQ(json.Find("firstBadLine")->AsNumber(), 1002);
    EXPECT_EQ(json.Find("pressure")->AsNumber(), 95000);
    const JsonValue& design = *json.Find("design");
    EXPECT_NEAR(Number(design, "heating", "t"), -29.6, 1e-9);
    EXPECT_NEAR(Number(design, "cooling", "t"), 69.5, 1e-9);
    EXPECT_NEAR(Number(design, "extremes", "tMin"), -30, 1e-9);
    EXPECT_NEAR(Number(design, "extremes", "tMax"), 69.9, 1e-9);
    EXPECT_GT(Number(design, "cooling", "tWetBulb"), 0);
    EXPECT_LT(Number(design, "cooling", "tWetBulb"), 69.5);
}

TEST_F(WeatherCommandTest, TextSummaryAndTheStandardAtmosphereByDefault) {
    const CliRun run = RunPsycharCli({"weather", YearCsv()});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.out.find("Hours: 1000\n"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("Bad lines left out: 1, the first at line 1002\n"), std::string::npos);
    EXPECT_NE(run.out.find("Heating design (99.6 %): t = -29.6 deg C"), std::string::npos);
    EXPECT_NE(run.out.find("Pressure: 101325 Pa"), std::string::npos) << run.out;

    std::string epw = "LOCATION,High,,XX,test,1,46.0,8.0,1.0,1500.0\n";
    for (int i = 0; i < 7; ++i)
        epw += "HEADER\n";
    epw += "2001,1,1,1,60,A7,-3.0,-6.0,80,999999,0\n";
    WriteFileText(File("high.epw"), epw);
    const CliRun high = RunPsycharCli({"weather", File("high.epw"), "--json"});
    ASSERT_EQ(high.exitCode, 0) << high.err;
    EXPECT_NEAR(ParseJson(high.out).Find("pressure")->AsNumber(), StandardAtmospherePressure(1500),
                1e-6);
}

// Wet bulbs at a pressure no chart is drawn for mean nothing: a given pressure must lie within
// the charts' range, and a station's elevation beyond the standard atmosphere needs one.
TEST_F(WeatherCommandTest, RefusesAPressureNoChartIsDrawnFor) {
    std::string epw = "LOCATION,Summit,,XX,test,1,46.0,8.0,1.0,50000\n";
    for (int i = 0; i < 7; ++i)
        epw += "HEADER\n";
    epw += "2001,1,1,1,60,A7,-3.0,-6.0,80,98000,0\n";
    WriteFileText(File("summit.epw"), epw);
    struct Case {
        std::vector<std::string> options;
        int exitCode;
        const char* message;
    };
    const Case cases[] = {
        {{"--pressure", "1"}, 1, "--pressure must lie between 20000 and 200000 Pa"},
        {{"--pressure", "1e9"}, 1, "--pressure must lie between 20000 and 200000 Pa"},
        {{}, 2, "The station's elevation (50000 m) lies outside -1000 to 11000 m"},
        {{"--pressure", "90000"}, 0, ""},
    };
    for (const Case& c : cases) {
        std::vector<std::string> arguments = {"weather", File("summit.epw"), "--lang", "en"};
        arguments.insert(arguments.end(), c.options.begin(), c.options.end());
        const CliRun run = RunPsycharCli(arguments);
        SCOPED_TRACE(c.message);
        EXPECT_EQ(run.exitCode, c.exitCode) << run.err;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
        if (c.exitCode != 0) {
            EXPECT_TRUE(run.out.empty()) << run.out;
        }
    }
}

TEST_F(WeatherCommandTest, TheSummaryAndItsRefusalInPolish) {
    const CliRun run = RunPsycharCli({"weather", YearCsv(), "--lang", "pl"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.out.find("Godziny: 1000\n"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("Obliczeniowe zimowe (99,6 %): t = -29,6 st. C"), std::string::npos)
        << run.out;
    WriteFileText(File("notes.txt"), "shopping list\nmilk\n");
    const CliRun refused = RunPsycharCli({"weather", File("notes.txt"), "--lang", "pl"});
    EXPECT_EQ(refused.exitCode, 2);
    EXPECT_NE(refused.err.find("Plik nie zawiera danych pogodowych"), std::string::npos)
        << refused.err;
}

TEST_F(WeatherCommandTest, RefusesWhatIsNoWeatherOrNoFile) {
    WriteFileText(File("notes.txt"), "shopping list\nmilk\n");
    const std::string cases[] = {File("notes.txt"), File("missing.epw"), File("")};
    for (const std::string& path : cases) {
        const CliRun run = RunPsycharCli({"weather", path});
        EXPECT_EQ(run.exitCode, 2) << path;
        ExpectOneErrorLine(run, "weather");
    }
}

} // namespace
