#include "CliTestSupport.h"

#include <cstdlib>
#include <string>
#include <vector>

namespace {

using ExportCommandTest = CliFileTest;

// The rows of a CSV text (CR LF line ends, RFC 4180 quoting), each split into its fields.
std::vector<std::vector<std::string>> ReadCsv(const std::string& text) {
    std::vector<std::vector<std::string>> rows(1);
    std::string field;
    bool quoted = false;
    bool fieldStarted = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quoted) {
            if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
                field += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                field += c;
            }
        } else if (c == '"' && field.empty()) {
            quoted = true;
            fieldStarted = true;
        } else if (c == ',') {
            rows.back().push_back(field);
            field.clear();
            fieldStarted = true;
        } else if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            if (fieldStarted || !field.empty())
                rows.back().push_back(field);
            field.clear();
            fieldStarted = false;
            rows.emplace_back();
            ++i;
        } else {
            EXPECT_NE(c, '\n') << "a bare line feed outside quotes";
            field += c;
        }
    }
    EXPECT_TRUE(rows.back().empty() && field.empty()) << "the last row has no line end";
    rows.pop_back();
    return rows;
}

TEST_F(ExportCommandTest, PointsThenProcessesWithHeadersQuotingAndFullPrecision) {
    const std::string chart = BuiltChartFile("chart.hxc", R"({"layers": [
        {"name": "Supply, north", "points": [
            {"name": "Out \"A\"", "x": 0.01, "h": 45.6, "dryAirFlux": 2.0}],
         "processes": [{"type": "heating", "start": "Out \"A\"", "end": "E",
                        "target": {"t": 40, "x": 0.01}}]},
        {"name": "Hidden", "visible": false, "points": [{"name": "Q", "t": 20, "phi": 50}]}]})");
    const std::string csvPath = File("chart.csv");
    // The user's language does not change the machine output.
    const CliRun run = RunPsycharCli({"export", chart, "--csv", csvPath});
    ASSERT_EQ(run.exitCode, exitOk) << run.err;
    EXPECT_EQ(run.out, "");
    const std::string text = ReadFileText(csvPath);
    EXPECT_NE(text.find("\"Supply, north\",\"Out \"\"A\"\"\","), std::string::npos) << text;
    const std::vector<std::vector<std::string>> rows = ReadCsv(text);
    ASSERT_EQ(rows.size(), 1u + 3u + 1u + 1u + 1u); // header, 3 points, gap, header, process

    const std::vector<std::string>& header = rows[0];
    ASSERT_EQ(header.size(), 22u);
    EXPECT_EQ(header[0], "layer");
    EXPECT_EQ(header[1], "name");
    EXPECT_EQ(header[19], "dryAirFlux");
    EXPECT_EQ(header[21], "volumeFlux");
    const auto column = [&header](const std::string& name) {
        return static_cast<std::size_t>(std::find(header.begin(), header.end(), name) -
                                        header.begin());
    };
    const std::vector<std::string>& first = rows[1];
    ASSERT_EQ(first.size(), header.size());
    EXPECT_EQ(first[0], "Supply, north");
    EXPECT_EQ(first[1], "Out \"A\"");
    EXPECT_EQ(first[column("stateText")], "Not saturated");
    EXPECT_EQ(std::strtod(first[column("x")].c_str(), nullptr), 0.01); // 17 digits round trip
    EXPECT_EQ(std::strtod(first[column("dryAirFlux")].c_str(), nullptr), 2.0);
    const double v = std::strtod(first[column("v")].c_str(), nullptr);
    EXPECT_NEAR(std::strtod(first[column("moistAirFlux")].c_str(), nullptr), 2.02, 1e-12);
    EXPECT_NEAR(std::strtod(first[column("volumeFlux")].c_str(), nullptr), 2.02 * v, 1e-12);
    EXPECT_EQ(rows[2][1], "E");
    EXPECT_EQ(rows[3][0], "Hidden"); // hidden layers are exported

    EXPECT_TRUE(rows[4].empty());
    const std::vector<std::string> processHeader = {"Name",
                                                    "Layer",
                                                    "Type",
                                                    "Power demand",
                                                    "Initial volume flux",
                                                    "Final volume flux",
                                                    "Temperature difference",
                                                    "Moist flux",
                                                    "Notes",
                                                    "Sensible power (kW)",
                                                    "Latent power (kW)",
                                                    "SHR"};
    EXPECT_EQ(rows[5], processHeader);
    ASSERT_EQ(rows[6].size(), 12u);
    EXPECT_EQ(rows[6][0], "Out \"A\"->E");
    EXPECT_EQ(rows[6][1], "Supply, north");
    EXPECT_EQ(rows[6][2], "Heating");
    EXPECT_EQ(rows[6][6], "19.9 st.C");
    // The end point lies where the release put it, on a whole page unit, so a heating shows
    // the tiny change of x between the page columns as a moisture flux.
    EXPECT_NE(rows[6][7].find(" kg/h"), std::string::npos);
    EXPECT_NE(rows[6][4].find(" m3/h"), std::string::npos);
    EXPECT_EQ(rows[6][8], "");
    // The power's parts as numbers with all their digits: a heating is all sensible, but
    // for the tiny change of x between the page columns.
    const double power = std::strtod(rows[6][3].c_str(), nullptr);
    const double sensible = std::strtod(rows[6][9].c_str(), nullptr);
    const double latent = std::strtod(rows[6][10].c_str(), nullptr);
    EXPECT_NEAR(sensible + latent, power, 0.05) << rows[6][3]; // the power text has 1 decimal
    EXPECT_NEAR(latent, 0.0, 0.01 * sensible);
    EXPECT_NEAR(std::strtod(rows[6][11].c_str(), nullptr), 1.0, 0.01);
    EXPECT_NE(rows[6][9].find_first_of("eE."), std::string::npos) << "17 significant digits";

    ASSERT_EQ(RunPsycharCli({"export", chart, "--csv", csvPath, "--per-second"}).exitCode, exitOk);
    const std::vector<std::string> perSecond = ReadCsv(ReadFileText(csvPath))[6];
    EXPECT_NE(perSecond[4].find(" m3/s"), std::string::npos);
    EXPECT_NE(perSecond[7].find(" kg/s"), std::string::npos);
}

TEST_F(ExportCommandTest, NumbersKeepADecimalPointAfterAPolishCommand) {
    const std::string chart = BuiltChartFile("chart.hxc", R"({"layers": [{"name": "L",
        "points": [{"name": "P", "x": 0.01, "h": 45.6}],
        "processes": [{"type": "cooling", "start": "P", "end": "E", "target": {"t": 15, "x": 0.01}}]}]})");
    ASSERT_EQ(RunPsycharCli({"report", chart, "--lang", "pl"}).exitCode, exitOk);
    ASSERT_EQ(RunPsycharCli({"export", chart, "--csv", File("c.csv")}).exitCode, exitOk);
    const std::vector<std::vector<std::string>> rows = ReadCsv(ReadFileText(File("c.csv")));
    EXPECT_EQ(rows.back()[8], "BF = 0.10 tc = 15.0 st.C");
    EXPECT_EQ(rows[1][5], "0.01");
}

TEST_F(ExportCommandTest, TheCsvStaysSIWhateverTheUnits) {
    const std::string chart = BuiltChartFile("chart.hxc", R"({"layers": [{"name": "L",
        "points": [{"name": "P", "x": 0.01, "h": 45.6}],
        "processes": [{"type": "cooling", "start": "P", "end": "E", "target": {"t": 15, "x": 0.01}}]}]})");
    ASSERT_EQ(RunPsycharCli({"export", chart, "--csv", File("si.csv")}).exitCode, exitOk);
    ASSERT_EQ(RunPsycharCli({"export", chart, "--csv", File("ip.csv"), "--units", "ip"}).exitCode,
              exitOk);
    EXPECT_EQ(ReadFileText(File("ip.csv")), ReadFileText(File("si.csv")));
    const CliRun bad = RunPsycharCli({"export", chart, "--csv", File("x.csv"), "--units", "x"});
    EXPECT_EQ(bad.exitCode, exitUsage);
    ExpectOneErrorLine(bad, "export");
}

TEST_F(ExportCommandTest, TextsThatASpreadsheetWouldRunAsFormulasGetAnApostrophe) {
    const std::string chart = BuiltChartFile("chart.hxc", R"({"layers": [
        {"name": "@layer", "points": [
            {"name": "=1+1", "t": -10, "phi": 50}, {"name": "+A", "t": 30, "x": 0.01},
            {"name": "-B", "t": 20, "x": 0.005}, {"name": "a=b", "t": 20, "x": 0.005}],
         "processes": [{"type": "cooling", "start": "+A", "end": "=E",
                        "target": {"t": 15, "x": 0.01}}]}]})");
    ASSERT_EQ(RunPsycharCli({"export", chart, "--csv", File("c.csv")}).exitCode, exitOk);
    const std::vector<std::vector<std::string>> rows = ReadCsv(ReadFileText(File("c.csv")));
    ASSERT_EQ(rows.size(), 1u + 5u + 1u + 1u + 1u);
    const std::size_t tColumn = 7;
    ASSERT_EQ(rows[0][tColumn], "t");
    struct Case {
        std::size_t row;
        const char* layer;
        const char* name;
    };
    const Case cases[] = {
        {1, "'@layer", "'=1+1"}, {2, "'@layer", "'+A"},
        {3, "'@layer", "'-B"},   {4, "'@layer", "a=b"}, // only the first character counts
        {5, "'@layer", "'=E"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(rows[c.row][0], c.layer) << c.row;
        EXPECT_EQ(rows[c.row][1], c.name) << c.row;
    }
    // Numbers are numbers: a negative temperature keeps its sign and no apostrophe.
    EXPECT_EQ(std::strtod(rows[1][tColumn].c_str(), nullptr), -10.0) << rows[1][tColumn];
    EXPECT_EQ(rows[1][tColumn].front(), '-');
    // The process texts: its name starts with "+", a cooling's power with "-".
    const std::vector<std::string>& process = rows.back();
    EXPECT_EQ(process[0], "'+A->=E");
    EXPECT_EQ(process[1], "'@layer");
    EXPECT_EQ(process[3].substr(0, 2), "'-") << process[3];
    EXPECT_EQ(process[3].substr(process[3].size() - 3), " kW") << process[3];
}

TEST_F(ExportCommandTest, BadCommandLinesAndFiles) {
    const std::string chart = NewChartFile("new.hxc");
    struct Case {
        std::vector<std::string> args;
        int exitCode;
    };
    const Case cases[] = {
        {{"export", chart}, exitUsage},
        {{"export", "--csv", File("a.csv")}, exitUsage},
        {{"export", chart, "--csv"}, exitUsage},
        {{"export", chart, "--csv", File("a.csv"), "--json"}, exitUsage},
        {{"export", File("missing.hxc"), "--csv", File("a.csv")}, exitFile},
        {{"export", chart, "--csv", folder_.string()}, exitFile},
    };
    for (const Case& c : cases) {
        const CliRun run = RunPsycharCli(c.args);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.args.back();
        ExpectOneErrorLine(run, "export");
    }
    EXPECT_FALSE(std::filesystem::exists(File("a.csv")));
}

} // namespace
