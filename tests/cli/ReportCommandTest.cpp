#include "CliTestSupport.h"

#include <string>
#include <vector>

namespace {

using ReportCommandTest = CliFileTest;

std::vector<std::string> SplitLines(const std::string& text, const std::string& end) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t at = text.find(end); at != std::string::npos; at = text.find(end, start)) {
        lines.push_back(text.substr(start, at - start));
        start = at + end.size();
    }
    EXPECT_EQ(start, text.size()) << "the last line has no line end";
    return lines;
}

TEST_F(ReportCommandTest, NewDocumentGivesTheTenLinesOfItsEmptyLayer) {
    const std::string chart = NewChartFile("new.hxc");
    const CliRun run = RunPsycharCli({"report", chart, "--lang", "en"});
    ASSERT_EQ(run.exitCode, exitOk) << run.err;
    EXPECT_EQ(run.err, "");
    const std::vector<std::string> expected = {
        std::string(81, '='),
        "Chart file name: new",
        "Atmospheric pressure = 1000 hPa",
        std::string(81, '='),
        "",
        "Layer name: Layer1",
        "",
        "        Total heat demand = 0.0 kW",
        "        Total cool demand = 0.0 kW",
        std::string(81, '-'),
    };
    EXPECT_EQ(SplitLines(run.out, "\n"), expected);
    EXPECT_EQ(run.out.find('\r'), std::string::npos);
}

TEST_F(ReportCommandTest, CrLfEndsEveryLineAsTheClipboardTextDoes) {
    const std::string chart = NewChartFile("new.hxc");
    const CliRun run = RunPsycharCli({"report", chart, "--crlf", "--lang", "en"});
    ASSERT_EQ(run.exitCode, exitOk) << run.err;
    EXPECT_EQ(SplitLines(run.out, "\r\n").size(), 10u);
}

TEST_F(ReportCommandTest, UnitsAndLanguageFollowTheOptions) {
    const std::string chart = BuiltChartFile("flux.hxc", R"({"layers": [{"name": "Layer1",
        "points": [{"name": "P", "x": 0.01, "h": 45.6, "dryAirFlux": 1.5}],
        "processes": [{"type": "steam", "start": "P", "end": "E", "steamEnthalpy": 2600,
                       "target": {"x": 0.012, "h": 50}}]}]})");
    const CliRun perHour = RunPsycharCli({"report", chart, "--lang", "en"});
    ASSERT_EQ(perHour.exitCode, exitOk) << perHour.err;
    EXPECT_NE(perHour.out.find("Dry air mass flux = 5400.0 kg/h"), std::string::npos);

    const CliRun perSecond = RunPsycharCli({"report", chart, "--per-second", "--lang", "en"});
    ASSERT_EQ(perSecond.exitCode, exitOk) << perSecond.err;
    EXPECT_NE(perSecond.out.find("Dry air mass flux = 1.5000 kg/s"), std::string::npos);
    EXPECT_NE(perSecond.out.find(" kg/s\n"), std::string::npos);

    const CliRun polish = RunPsycharCli({"report", chart, "--per-second", "--lang", "pl"});
    ASSERT_EQ(polish.exitCode, exitOk) << polish.err;
    EXPECT_NE(polish.out.find("Ciśnienie atmosferyczne = 1000 hPa"), std::string::npos);
    EXPECT_NE(polish.out.find("= 1,5000 kg/s"), std::string::npos);
}

// The same document reported in each unit system and language: points, processes and the
// totals all in the chosen units.
TEST_F(ReportCommandTest, ValuesInTheChosenUnitSystem) {
    const std::string chart = BuiltChartFile("units.hxc", R"({"layers": [{"name": "Layer1",
        "points": [{"name": "P", "x": 0.01, "h": 45.6, "dryAirFlux": 1.5}],
        "processes": [{"type": "steam", "start": "P", "end": "E", "steamEnthalpy": 2600,
                       "target": {"x": 0.012, "h": 50}}]}]})");
    struct Case {
        std::vector<std::string> options;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {{"--units", "ip", "--lang", "en"},
         {"Atmospheric pressure = 14.504 psia\n", "Dry bulb temperature = 68.2 deg F\n",
          "Humidity ratio = 70.0 gr/lb\n", "Enthalpy = 27.29 Btu/lb\n",
          "Volume flux = 2717.9 cfm\n", "Dry air mass flux = 11905.0 lb/h\n",
          "Power demand = 26387 Btu/h\n", "Water mass flux = 23.8 lb/h\n",
          "Note: i'' = 1117.80 Btu/lb\n", "Total heat demand = 26387 Btu/h (2.20 tons)\n"}},
        {{"--units", "ip", "--lang", "pl"},
         {"Zawartość wilgoci = 70,0 gr/lb\n", "Entalpia = 27,29 Btu/lb\n",
          "= 26387 Btu/h (2,20 ton chł.)\n"}},
        {{"--units", "si-g", "--lang", "pl"},
         {"Ciśnienie atmosferyczne = 1000 hPa\n", "Zawartość wilgoci = 10,00 g/kg\n",
          "Entalpia = 45,6 kJ/kg\n", "= 7,7 kW\n"}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args = {"report", chart};
        args.insert(args.end(), c.options.begin(), c.options.end());
        const CliRun run = RunPsycharCli(args);
        ASSERT_EQ(run.exitCode, exitOk) << run.err;
        for (const std::string& line : c.lines)
            EXPECT_NE(run.out.find(line), std::string::npos) << line << run.out;
    }
    const CliRun si = RunPsycharCli({"report", chart, "--lang", "en"});
    EXPECT_EQ(RunPsycharCli({"report", chart, "--units", "si", "--lang", "en"}).out, si.out);
}

TEST_F(ReportCommandTest, BadCommandLinesAndFiles) {
    const std::string chart = NewChartFile("new.hxc");
    WriteFileText(File("damaged.hxc"), "not a chart");
    struct Case {
        std::vector<std::string> args;
        int exitCode;
    };
    const Case cases[] = {
        {{"report"}, exitUsage},
        {{"report", chart, chart}, exitUsage},
        {{"report", chart, "--units"}, exitUsage},
        {{"report", chart, "--units", "kelvin"}, exitUsage},
        {{"report", chart, "--lang", "de"}, exitUsage},
        {{"report", File("missing.hxc")}, exitFile},
        {{"report", File("damaged.hxc"), "--lang", "en"}, exitFile},
        {{"report", folder_.string()}, exitFile},
    };
    for (const Case& c : cases) {
        const CliRun run = RunPsycharCli(c.args);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.args.back();
        ExpectOneErrorLine(run, "report");
    }
    EXPECT_NE(RunPsycharCli({"report", File("damaged.hxc"), "--lang", "en"})
                  .err.find("Unexpected file format."),
              std::string::npos);
}

TEST_F(ReportCommandTest, EveryCommandDescribesItselfAndTheProgramListsThem) {
    for (const char* command : {"report", "render", "export", "build"}) {
        const CliRun run = RunPsycharCli({command, "--help"});
        EXPECT_EQ(run.exitCode, exitOk) << command;
        EXPECT_EQ(run.out.rfind(std::string("Usage: psychar-cli ") + command, 0), 0u) << run.out;
        const CliRun program = RunPsycharCli({"--help"});
        EXPECT_NE(program.out.find(std::string("  ") + command + " "), std::string::npos);
    }
}

} // namespace
