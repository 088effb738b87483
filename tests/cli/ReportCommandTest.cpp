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
