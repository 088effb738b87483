#include "cli/CliTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::stringstream stream(text);
    std::string part;
    while (std::getline(stream, part, separator))
        parts.push_back(part);
    if (!text.empty() && text.back() == separator && separator == ',')
        parts.push_back("");
    return parts;
}

// The text of "key": in a one-level JSON object, as it stands; empty for null.
std::string JsonField(const std::string& json, const std::string& key) {
    const std::string tag = "\"" + key + "\": ";
    const std::size_t at = json.find(tag);
    if (at == std::string::npos)
        return "<missing " + key + ">";
    const std::size_t start = at + tag.size();
    std::string text = json.substr(start, json.find_first_of(",}", start) - start);
    if (text == "null")
        return "";
    if (text.size() >= 2 && text.front() == '"')
        return text.substr(1, text.size() - 2);
    return text;
}

class StateCsvTest : public CliFileTest {};

struct BatchCase {
    std::vector<std::string> options; // shared by the batch and the single calls
    std::string header;
    // A row of the table and the options of the single state call that gives it.
    std::vector<std::pair<std::string, std::vector<std::string>>> rows;
};

TEST_F(StateCsvTest, EveryRowEqualsASingleStateCallToTheLastDigit) {
    const BatchCase cases[] = {
        {{},
         "t,phi,x,h,pressure",
         {
             {"20,50,,,", {"--t", "20", "--phi", "50"}},
             {",,0.01,45.6,", {"--x", "0.01", "--h", "45.6"}},
             {"19.70,,0.02,,", {"--t", "19.70", "--x", "0.02"}}, // water fog
             {"-10,,0.004,,90000", {"--t", "-10", "--x", "0.004", "--pressure", "90000"}},
             {" 35 , 100 ,,,", {"--t", "35", "--phi", "100"}},
             {"0.3,0,,,", {"--t", "0.3", "--phi", "0"}},
         }},
        // The rows share --pressure and --ice; a row's own pressure wins.
        {{"--pressure", "85000", "--ice"},
         "pressure,x,t",
         {
             {",0.001,-5", {"--t", "-5", "--x", "0.001"}},
             {"101325,0.003,-2", {"--t", "-2", "--x", "0.003", "--pressure", "101325"}},
         }},
        // The dew point and the wet bulb, over ice as well.
        {{},
         "t,tDewPoint,tWetBulb,pressure",
         {
             {"25,12,,", {"--t", "25", "--tDewPoint", "12"}},
             {"25,,18,", {"--t", "25", "--tWetBulb", "18"}},
             {"30,,30,101325", {"--t", "30", "--tWetBulb", "30", "--pressure", "101325"}},
         }},
        {{"--ice", "--units", "ip"},
         "t,tDewPoint,tWetBulb",
         {
             {"23,14,", {"--t", "23", "--tDewPoint", "14"}},
             {"23,,20", {"--t", "23", "--tWetBulb", "20"}},
         }},
        {{"--units", "ip"},
         "t,phi,pressure",
         {
             {"68,50,", {"--t", "68", "--phi", "50"}},
             {"95,30,14.2", {"--t", "95", "--phi", "30", "--pressure", "14.2"}},
         }},
    };
    for (const BatchCase& batch : cases) {
        std::string table = batch.header + "\r\n";
        for (const auto& row : batch.rows)
            table += row.first + "\r\n";
        WriteFileText(File("in.csv"), table);
        std::vector<std::string> args = {"state", "--csv", File("in.csv"), "-o", File("out.csv")};
        args.insert(args.end(), batch.options.begin(), batch.options.end());
        const CliRun run = RunPsycharCli(args);
        ASSERT_EQ(run.exitCode, exitOk) << run.err;
        EXPECT_TRUE(run.out.empty());

        const std::vector<std::string> lines = Split(ReadFileText(File("out.csv")), '\n');
        ASSERT_EQ(lines.size(), batch.rows.size() + 1) << batch.header;
        const std::vector<std::string> header = Split(lines[0], ',');
        EXPECT_EQ(lines[0], "state,stateText,pressure [Pa],x [kg/kg],h [kJ/kg],t [degC],phi [1],"
                            "v [m3/kg],density [kg/m3],pv [Pa],tDewPoint [degC],tWetBulb [degC],"
                            "xSat [kg/kg],hSat [kJ/kg],fog [kg/kg],tBoil [degC],"
                            "hDewPoint [kJ/kg]");
        for (std::size_t i = 0; i < batch.rows.size(); ++i) {
            std::vector<std::string> single = {"state", "--json", "--lang", "en"};
            single.insert(single.end(), batch.options.begin(), batch.options.end());
            for (std::size_t k = 0; k < batch.rows[i].second.size(); k += 2) {
                const std::string& option = batch.rows[i].second[k];
                // The row's pressure replaces the shared one.
                const auto shared = std::find(single.begin(), single.end(), option);
                if (shared != single.end())
                    single.erase(shared, shared + 2);
                single.push_back(option);
                single.push_back(batch.rows[i].second[k + 1]);
            }
            const CliRun expected = RunPsycharCli(single);
            ASSERT_EQ(expected.exitCode, exitOk) << expected.err;
            const std::vector<std::string> fields = Split(lines[i + 1], ',');
            ASSERT_EQ(fields.size(), header.size()) << lines[i + 1];
            for (std::size_t c = 0; c < header.size(); ++c) {
                const std::string key = header[c].substr(0, header[c].find(' '));
                EXPECT_EQ(fields[c], JsonField(expected.out, key))
                    << batch.rows[i].first << " column " << key;
            }
        }
    }
}

TEST_F(StateCsvTest, WritesToStandardOutputWithoutAnOutputFile) {
    WriteFileText(File("in.csv"), "x,h\n0.01,45.6");
    const CliRun toOut = RunPsycharCli({"state", "--csv", File("in.csv")});
    ASSERT_EQ(toOut.exitCode, exitOk) << toOut.err;
    const CliRun toDash = RunPsycharCli({"state", "--csv", File("in.csv"), "-o", "-"});
    EXPECT_EQ(toDash.out, toOut.out);
    EXPECT_EQ(Split(toOut.out, '\n').size(), 2u);
    EXPECT_EQ(toOut.out.rfind("state,stateText,pressure [Pa],", 0), 0u) << toOut.out;
}

TEST_F(StateCsvTest, ABadRowIsReportedWithItsLineAndNothingIsWritten) {
    const std::string longRow = "20," + std::string(5000, '5');
    const struct {
        std::string table;
        std::string message; // after "IN: "
    } cases[] = {
        {"", "line 1: the table has no header row"},
        {"t,rh\n",
         "line 1: unknown column 'rh' (the columns are t, phi, x, h, tDewPoint, tWetBulb and "
         "pressure)"},
        {"t,phi,t\n", "line 1: the column 't' is given twice"},
        {"t,phi\n20,50\n\n21,abc\n", "line 4: phi needs a number, not 'abc'"},
        {"t,phi\n20,50\n21,50,3\n", "line 3: has 3 fields, the header 2"},
        {"t,phi\n20,150\n", "line 2: phi must lie between 0 and 100 percent"},
        {"x,h\n-0.001,20\n", "line 2: x must not be negative"},
        {"t,phi,x\n20,50,0.01\n", "line 2: give the state as x and h, t and phi, t and x, t and "
                                  "tDewPoint, or t and tWetBulb"},
        {"t,tDewPoint\n20,21\n", "line 2: tDewPoint must lie between -50 deg C and t"},
        {"t,tWetBulb\n60,-40\n", "line 2: tWetBulb gives no state of t: it lies too far below it"},
        {"t,phi,pressure\n20,50,0\n", "line 2: pressure must be above 0"},
        {"t,phi\n" + longRow + "\n", "line 2: is longer than 4096 bytes"},
    };
    for (const auto& [table, message] : cases) {
        WriteFileText(File("in.csv"), table);
        WriteFileText(File("kept.csv"), "before\n");
        const CliRun run =
            RunPsycharCli({"state", "--csv", File("in.csv"), "--output", File("kept.csv")});
        EXPECT_EQ(run.exitCode, exitFile) << table;
        EXPECT_EQ(run.err, "psychar-cli state: " + File("in.csv") + ": " + message + "\n");
        EXPECT_EQ(ReadFileText(File("kept.csv")), "before\n");

        const CliRun fresh =
            RunPsycharCli({"state", "--csv", File("in.csv"), "--output", File("new.csv")});
        EXPECT_NE(fresh.exitCode, exitOk);
        EXPECT_FALSE(std::filesystem::exists(File("new.csv"))) << table;
    }
    std::filesystem::remove(File("kept.csv"));
    std::filesystem::remove(File("new.csv"));
    std::vector<std::string> left;
    for (const auto& entry : std::filesystem::directory_iterator(folder_))
        left.push_back(entry.path().filename().string());
    EXPECT_EQ(left, std::vector<std::string>{"in.csv"}) << "no temporary file is left";
}

TEST_F(StateCsvTest, BadCommandLines) {
    WriteFileText(File("in.csv"), "x,h\n0.01,45.6\n");
    const std::vector<std::string> commands[] = {
        {"state", "--csv", File("in.csv"), "--t", "20"},
        {"state", "--csv", File("in.csv"), "--json"},
        {"state", "--csv", File("missing.csv")},
        {"state", "--csv", folder_.string()},
    };
    for (const std::vector<std::string>& args : commands) {
        const CliRun run = RunPsycharCli(args);
        EXPECT_NE(run.exitCode, exitOk) << args.back();
        ExpectOneErrorLine(run, "state");
    }
}

} // namespace
