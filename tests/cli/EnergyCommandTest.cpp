#include "CliTestSupport.h"

#include "cli/JsonParser.h"
#include "support/HourTime.h"
#include "thermo/Air.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

// A chart of outdoor air O heated to 20 °C at 1 kg/s, holding 1000 hours at -5 °C with a
// dew point of -7.5 °C and 500 hours at 24 °C.
class EnergyCommandTest : public CliFileTest {
protected:
    std::string HeatedChart(const std::string& extra = "") {
        std::string csv = "time,t,tDewPoint\n";
        for (int i = 0; i < 1500; ++i)
            csv += i < 1000 ? HourTime(i) + ",-5,-7.5\n" : HourTime(i - 1000, 7) + ",24,10\n";
        WriteFileText(File("year.csv"), csv);
        return BuiltChartFile("unit.hxc",
                              R"({"weather": "year.csv", )" + extra + R"("layers": [{"name": "L",
            "points": [{"name": "O", "t": -5, "phi": 80, "dryAirFlux": 1}],
            "processes": [{"type": "heating", "start": "O", "end": "S",
                           "target": {"t": 20, "x": 0.002}}]}]})");
    }
};

TEST_F(EnergyCommandTest, TheHeatOfTheColdHoursAsJsonAndAsText) {
    const std::string chart = HeatedChart();
    const CliRun run = RunPsycharCli({"energy", chart, "--outdoor", "O", "--json"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const JsonValue json = ParseJson(run.out);
    EXPECT_EQ(json.Find("hours")->AsNumber(), 1500);
    const JsonValue& heating = json.Find("processes")->AsArray().at(0);
    EXPECT_EQ(heating.Find("name")->AsString(), "O->S");
    EXPECT_EQ(heating.Find("use")->AsString(), "heating");
    EXPECT_EQ(heating.Find("hours")->AsNumber(), 1000);
    CAir air;
    air.SetRanges(100000, 0, 2, -50, 110);
    const double x = air.HumidityRatio(-7.5, 1.0);
    const double expected = 1000 * (CAir::Enthalpy(x, 20) - CAir::Enthalpy(x, -5));
    EXPECT_NEAR(heating.Find("heat")->AsNumber(), expected, expected * 0.001);
    EXPECT_EQ(json.Find("totals")->Find("heating")->AsNumber(), heating.Find("heat")->AsNumber());

    const CliRun text = RunPsycharCli({"energy", chart, "--outdoor", "O", "--lang", "pl"});
    ASSERT_EQ(text.exitCode, 0) << text.err;
    EXPECT_NE(text.out.find("Energia roczna\n"), std::string::npos) << text.out;
    EXPECT_NE(text.out.find("Godziny pracy = 1000 h\n"), std::string::npos) << text.out;
}

TEST_F(EnergyCommandTest, TheReportGivesTheEnergyOfThePointMarkedAsOutdoorAir) {
    const CliRun unmarked = RunPsycharCli({"report", HeatedChart()});
    ASSERT_EQ(unmarked.exitCode, 0) << unmarked.err;
    EXPECT_EQ(unmarked.out.find("Annual energy"), std::string::npos);

    const std::string chart = HeatedChart(R"("outdoorAir": "O", )");
    const CliRun report = RunPsycharCli({"report", chart});
    ASSERT_EQ(report.exitCode, 0) << report.err;
    const CliRun energy = RunPsycharCli({"energy", chart, "--outdoor", "O"});
    ASSERT_EQ(energy.exitCode, 0) << energy.err;
    // The mark is energy's default point, and dump names it.
    EXPECT_EQ(RunPsycharCli({"energy", chart}).out, energy.out);
    EXPECT_NE(RunPsycharCli({"dump", chart})
                  .out.find("\"outdoorAir\": {\"layer\": \"L\", \"point\": \"O\"},"),
              std::string::npos);
    // The section is energy's text, after the layers, closed by the report's rule.
    const std::size_t section = report.out.find(energy.out);
    ASSERT_NE(section, std::string::npos) << report.out;
    EXPECT_EQ(report.out.substr(section + energy.out.size()), std::string(81, '-') + "\n");

    WriteFileText(File("d.json"), R"({"outdoorAir": "Nobody"})");
    const CliRun refused = RunPsycharCli({"build", File("d.json"), "-o", File("x.hxc")});
    EXPECT_EQ(refused.exitCode, 2);
    EXPECT_NE(refused.err.find("outdoorAir: no point is named Nobody"), std::string::npos)
        << refused.err;
}

TEST_F(EnergyCommandTest, InchPoundGivesTheTextInKBtuAsTheReportDoesAndTheJsonStaysInKWh) {
    const std::string chart = HeatedChart(R"("outdoorAir": "O", )");
    const CliRun si = RunPsycharCli({"energy", chart, "--json"});
    const CliRun ipJson = RunPsycharCli({"energy", chart, "--json", "--units", "ip"});
    ASSERT_EQ(ipJson.exitCode, 0) << ipJson.err;
    EXPECT_EQ(ipJson.out, si.out);

    const double heatKWh = ParseJson(si.out).Find("totals")->Find("heating")->AsNumber();
    const CliRun text = RunPsycharCli({"energy", chart, "--units", "ip", "--lang", "en"});
    ASSERT_EQ(text.exitCode, 0) << text.err;
    EXPECT_EQ(text.out.find("kWh"), std::string::npos) << text.out;
    const std::string heat = std::to_string(std::lround(heatKWh * 3.6e6 / 1055.05585262 / 1000));
    EXPECT_NE(text.out.find("= " + heat + " kBtu\n"), std::string::npos) << heat << "\n"
                                                                         << text.out;
    const CliRun report = RunPsycharCli({"report", chart, "--units", "ip", "--lang", "en"});
    EXPECT_NE(report.out.find(text.out), std::string::npos) << report.out;

    EXPECT_EQ(RunPsycharCli({"energy", chart, "--units", "kelvin"}).exitCode, 1);
}

TEST_F(EnergyCommandTest, RefusesAMissingPointAChainlessPointAndAChartWithoutWeather) {
    const std::string chart = HeatedChart();
    struct Case {
        std::vector<std::string> arguments;
        int exitCode;
        const char* message;
    };
    const std::string bare = BuiltChartFile("bare.hxc", R"({"layers": [{"name": "L",
        "points": [{"name": "O", "t": 0, "phi": 50}]}]})");
    const Case cases[] = {
        {{"energy", chart}, 1, "--outdoor NAME is required: the document marks no point"},
        {{"energy", chart, "--outdoor", "Q"}, 1, "No point of the document is named Q."},
        {{"energy", chart, "--outdoor", "S"}, 1, "The point S starts no process."},
        {{"energy", bare, "--outdoor", "O"}, 2, "The document holds no weather data."},
    };
    for (const Case& c : cases) {
        const CliRun run = RunPsycharCli(c.arguments);
        EXPECT_EQ(run.exitCode, c.exitCode) << run.err;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
        EXPECT_TRUE(run.out.empty());
    }
}

} // namespace
