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

} // namespace
