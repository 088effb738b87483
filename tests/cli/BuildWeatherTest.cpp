#include "CliTestSupport.h"

#include "thermo/Air.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class BuildWeatherTest : public CliFileTest {
protected:
    const char* const csv = "time,t,tDewPoint\n"
                            "2023-01-01 01:00,-5,-8\n"
                            "2023-01-01 02:00,-4,-8\n";
};

TEST_F(BuildWeatherTest, AWeatherFileBesideTheDescriptionIsTakenAtTheChartsPressure) {
    std::filesystem::create_directories(File("data"));
    WriteFileText(File("data/year.csv"), csv);
    const std::unique_ptr<CPsycharDoc> document =
        Open(BuiltChartFile("weather.hxc", R"({"pressure": 90000, "weather": "data/year.csv"})"));
    ASSERT_TRUE(document && document->weather);
    EXPECT_EQ(document->weather->name, "year.csv");
    ASSERT_EQ(document->weather->hours.size(), 2u);
    CAir air;
    air.SetRanges(90000, 0, 2, -50, 110);
    air.SetXH(document->weather->hours[0].x, document->weather->hours[0].h);
    EXPECT_NEAR(air.t, -5, 1e-9);
    EXPECT_NEAR(air.tDewPoint(), -8, 1e-6);
}

TEST_F(BuildWeatherTest, AWeatherFileThatCannotBeTakenWholeFailsTheBuild) {
    WriteFileText(File("bad.csv"), std::string(csv) + "2023-01-01 03:00,cold,-8\n");
    WriteFileText(File("notes.txt"), "milk\n");
    const std::string cases[] = {"\"bad.csv\"", "\"notes.txt\"", "\"missing.epw\"",
                                 "\".\"",       "\"\"",          "12"};
    for (const std::string& file : cases) {
        WriteFileText(File("d.json"), "{\"weather\": " + file + "}");
        const CliRun run = RunPsycharCli({"build", File("d.json"), "-o", File("out.hxc")});
        EXPECT_EQ(run.exitCode, 2) << file;
        EXPECT_NE(run.err.find("weather: "), std::string::npos) << run.err;
        EXPECT_FALSE(std::filesystem::exists(File("out.hxc"))) << file;
    }
}

// The six hours of the hand count beside the zone tests (two of them inside the heating
// season's comfort zone, 20 to 24 °C and 25 to 60 %), by x at 101325 Pa.
TEST_F(BuildWeatherTest, TheHoursInsideAZoneAreReportedAndDumped) {
    WriteFileText(File("six.csv"), "time,t,x\n"
                                   "2023-01-01 01:00,22,0.006\n"
                                   "2023-01-01 02:00,23,0.008\n"
                                   "2023-01-01 03:00,22,0.012\n"
                                   "2023-01-01 04:00,21,0.003\n"
                                   "2023-01-01 05:00,19,0.006\n"
                                   "2023-01-01 06:00,25,0.006\n");
    const std::string chart = BuiltChartFile("hours.hxc", R"({"weather": "six.csv",
        "layers": [{"name": "L", "zones": [{"name": "Office", "preset": "en16798-II-heating"},
                                           {"name": "Hot", "bounds": {"t": [40, 50]}}]}]})");
    const CliRun report = RunPsycharCli({"report", chart, "--lang", "en"});
    ASSERT_EQ(report.exitCode, 0) << report.err;
    EXPECT_NE(report.out.find("        Zone Office: no point inside; 2 h of 6 h of weather data "
                              "inside (33.3 %)\n"),
              std::string::npos)
        << report.out;
    EXPECT_NE(report.out.find("Zone Hot: no point inside; 0 h of 6 h"), std::string::npos);
    const CliRun polish = RunPsycharCli({"report", chart, "--lang", "pl"});
    EXPECT_NE(polish.out.find("; 2 h z 6 h danych pogodowych wewnątrz (33,3 %)"), std::string::npos)
        << polish.out;
    const CliRun dump = RunPsycharCli({"dump", chart});
    EXPECT_NE(dump.out.find("\"pointsInside\": [], \"weatherHours\": {\"inside\": 2, "
                            "\"total\": 6, \"share\": 33.333333333333336}"),
              std::string::npos)
        << dump.out;
}

} // namespace
