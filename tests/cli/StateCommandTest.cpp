#include "cli/Cli.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct CliResult {
    int exitCode;
    std::string out;
    std::string err;
};

CliResult RunCommand(const std::vector<std::string>& args) {
    std::ostringstream out, err;
    const int code = RunCli(args, out, err);
    return {code, out.str(), err.str()};
}

// The value of "key": in a one-level JSON object; NAN when absent, +INF for null.
double JsonValue(const std::string& json, const std::string& key) {
    const std::string tag = "\"" + key + "\": ";
    const std::size_t at = json.find(tag);
    if (at == std::string::npos)
        return NAN;
    const std::size_t start = at + tag.size();
    if (json.compare(start, 4, "null") == 0)
        return INFINITY;
    return std::strtod(json.c_str() + start, nullptr);
}

// The number text of "key": in a one-level JSON object, as it stands.
std::string JsonText(const std::string& json, const std::string& key) {
    const std::string tag = "\"" + key + "\": ";
    const std::size_t start = json.find(tag) + tag.size();
    return json.substr(start, json.find_first_of(",}", start) - start);
}

TEST(StateCommandTest, JsonOfAnUnsaturatedStateCarriesEveryProperty) {
    const CliResult result = RunCommand({"state", "--x", "0.01", "--h", "45.6", "--json"});
    ASSERT_EQ(result.exitCode, exitOk) << result.err;
    EXPECT_TRUE(result.err.empty());
    const std::string& json = result.out;
    // Published figures of this state, rounded to the digits shown.
    EXPECT_EQ(JsonValue(json, "state"), 0);
    EXPECT_NE(json.find("\"stateText\": \"Not saturated\""), std::string::npos);
    EXPECT_NEAR(JsonValue(json, "t"), 20.09, 0.005);
    EXPECT_NEAR(JsonValue(json, "phi"), 0.6729, 0.00005);
    EXPECT_NEAR(JsonValue(json, "pv"), 1582.6, 0.05);
    EXPECT_NEAR(JsonValue(json, "tDewPoint"), 13.85, 0.005);
    EXPECT_NEAR(JsonValue(json, "tWetBulb"), 16.16, 0.005);
    EXPECT_NEAR(JsonValue(json, "v"), 0.8467, 0.00005);
    EXPECT_NEAR(JsonValue(json, "density"), 1.0 / JsonValue(json, "v"), 1e-12);
    for (const char* key : {"pressure", "x", "h", "xSat", "hSat", "fog", "tBoil", "hDewPoint"})
        EXPECT_TRUE(std::isfinite(JsonValue(json, key))) << key;
    // Full precision: 17 significant digits survive a round trip.
    EXPECT_EQ(JsonValue(json, "x"), 0.01);
}

TEST(StateCommandTest, StateFromTemperatureAndRelativeHumidity) {
    const CliResult result = RunCommand({"state", "--t", "20", "--phi", "100", "--json"});
    ASSERT_EQ(result.exitCode, exitOk) << result.err;
    EXPECT_NEAR(JsonValue(result.out, "x"), 0.014891, 0.0000005);
    EXPECT_NEAR(JsonValue(result.out, "h"), 57.922, 0.0005);
}

TEST(StateCommandTest, StateFromTemperatureAndHumidityRatioInTheFog) {
    const CliResult result = RunCommand({"state", "--t", "19.70", "--x", "0.02", "--json"});
    ASSERT_EQ(result.exitCode, exitOk) << result.err;
    EXPECT_EQ(JsonValue(result.out, "state"), 1);
    EXPECT_NEAR(JsonValue(result.out, "t"), 19.70, 0.001);
    EXPECT_NEAR(JsonValue(result.out, "fog"), 0.0054, 0.0001);
}

TEST(StateCommandTest, RelativeHumidityBelowTheRangeIsNull) {
    const CliResult result =
        RunCommand({"state", "--x", "0.00001", "--h", "-60", "--json", "--lang", "en"});
    ASSERT_EQ(result.exitCode, exitOk) << result.err;
    EXPECT_NE(result.out.find("\"phi\": null"), std::string::npos) << result.out;
}

TEST(StateCommandTest, TextsFollowTheLanguage) {
    const CliResult english = RunCommand({"state", "--x", "0.01", "--h", "45.6", "--lang", "en"});
    ASSERT_EQ(english.exitCode, exitOk) << english.err;
    EXPECT_NE(english.out.find("Atmospheric pressure = 1000 hPa\n"), std::string::npos);
    EXPECT_NE(english.out.find("Dry bulb temperature = 20.1 st.C\n"), std::string::npos);
    EXPECT_NE(english.out.find("Relative humidity = 67.3 %\n"), std::string::npos);
    EXPECT_NE(english.out.find("Humidity ratio = 0.0100 kg/kg\n"), std::string::npos);
    EXPECT_NE(english.out.find("Air state: Not saturated\n"), std::string::npos);

    const CliResult polish = RunCommand({"state", "--x", "0.01", "--h", "45.6", "--lang", "pl"});
    ASSERT_EQ(polish.exitCode, exitOk) << polish.err;
    EXPECT_NE(polish.out.find("= 20,1 st.C\n"), std::string::npos) << polish.out;
    EXPECT_NE(polish.out.find("Niezamglone"), std::string::npos);
    EXPECT_EQ(polish.out.find("20.1"), std::string::npos);
    // JSON is for machines: a decimal point in every language.
    const CliResult json =
        RunCommand({"state", "--x", "0.01", "--h", "45.6", "--lang", "pl", "--json"});
    EXPECT_NE(json.out.find("\"x\": 0.01"), std::string::npos) << json.out;
}

// Winter air at -20 degC and 80 % over ice at 101325 Pa, with saturation over ice: the
// field's references (see SaturationOverIceTest for the tolerances).
TEST(StateCommandTest, IceTakesSaturationOverIceBelowTheTriplePoint) {
    const std::vector<std::string> winter = {"state", "--t",   "-20",        "--phi",
                                             "80",    "--ice", "--pressure", "101325"};
    std::vector<std::string> asJson = winter;
    asJson.push_back("--json");
    const CliResult result = RunCommand(asJson);
    ASSERT_EQ(result.exitCode, exitOk) << result.err;
    const std::string& json = result.out;
    EXPECT_NEAR(JsonValue(json, "x"), 0.000507, 0.000507 * 0.005);
    EXPECT_NEAR(JsonValue(json, "phi"), 0.8, 1e-12);
    EXPECT_NEAR(JsonValue(json, "tDewPoint"), -22.31, 0.05);
    EXPECT_NEAR(JsonValue(json, "xSat"), 0.000634, 0.000634 * 0.003);
    EXPECT_NEAR(JsonValue(json, "tWetBulb"), -20.306, 0.001);
    EXPECT_NEAR(JsonValue(json, "pv"), 0.8 * 103.24, 0.8 * 103.24 * 0.0005);

    // The texts name the model; without --ice the same air reads over water.
    std::vector<std::string> english = winter;
    english.insert(english.end(), {"--lang", "en"});
    const CliResult text = RunCommand(english);
    EXPECT_NE(text.out.find("Atmospheric pressure = 1013 hPa\nSaturation over ice below 0.01 "
                            "st. C (frost point, ice bulb)\n"),
              std::string::npos)
        << text.out;
    EXPECT_NE(text.out.find("Dewpoint temperature = -22.3 st.C\n"), std::string::npos);
    // In inch-pound the triple point is in deg F too.
    const CliResult inchPound =
        RunCommand({"state", "--t", "-4", "--phi", "80", "--ice", "--units", "ip", "--lang", "pl"});
    EXPECT_NE(inchPound.out.find("Nasycenie nad lodem poniżej 32,02 deg F (punkt "
                                 "szronu, termometr oszroniony)\n"),
              std::string::npos)
        << inchPound.out << inchPound.err;
    const CliResult water = RunCommand({"state", "--t", "-20", "--x", JsonText(json, "x"),
                                        "--pressure", "101325", "--lang", "en"});
    EXPECT_EQ(water.out.find("Saturation over ice"), std::string::npos);
    EXPECT_NE(water.out.find("Relative humidity = 65.7 %\n"), std::string::npos) << water.out;
    EXPECT_NE(water.out.find("Dewpoint temperature = -24.8 st.C\n"), std::string::npos);
}

TEST(StateCommandTest, DewPointBelowTheRangeIsShownAsABound) {
    const CliResult result = RunCommand({"state", "--x", "0", "--h", "20", "--lang", "en"});
    ASSERT_EQ(result.exitCode, exitOk) << result.err;
    EXPECT_NE(result.out.find("Dewpoint temperature < -50.0 st.C\n"), std::string::npos)
        << result.out;
}

// The same state typed in each unit system is the same state: the JSON, always SI, agrees.
TEST(StateCommandTest, InputsInTheChosenUnitsGiveTheSameState) {
    const std::vector<std::vector<std::string>> cases = {
        {"state", "--t", "20", "--x", "0.0073", "--pressure", "101325", "--json"},
        {"state", "--t", "20", "--x", "7.3", "--pressure", "101325", "--units", "si-g", "--json"},
        {"state", "--t", "68", "--x", "51.1", "--pressure", "14.6959487755", "--units", "ip",
         "--json"},
        {"state", "--t", "68", "--x", "0.0073", "--pressure", "14.6959487755", "--units", "ip-lb",
         "--json"},
    };
    const CliResult si = RunCommand(cases[0]);
    ASSERT_EQ(si.exitCode, exitOk) << si.err;
    for (const auto& args : cases) {
        const CliResult result = RunCommand(args);
        ASSERT_EQ(result.exitCode, exitOk) << result.err;
        for (const char* key : {"pressure", "x", "h", "t"})
            EXPECT_NEAR(JsonValue(result.out, key), JsonValue(si.out, key),
                        1e-9 * std::max(1.0, std::abs(JsonValue(si.out, key))))
                << args[2] << " " << key;
    }
    const CliResult enthalpy =
        RunCommand({"state", "--x", "51.1", "--h", "24.26", "--units", "ip", "--json"});
    ASSERT_EQ(enthalpy.exitCode, exitOk) << enthalpy.err;
    EXPECT_NEAR(JsonValue(enthalpy.out, "x"), 51.1 / 7000.0, 1e-15);
    EXPECT_NEAR(JsonValue(enthalpy.out, "h"), 24.26 * 2.326 - 1.006 * 17.78, 1e-9);
}

// 20 °C / 50 % at 101325 Pa printed in inch-pound units and with g/kg, in both languages.
TEST(StateCommandTest, TextsInTheChosenUnitsAndLanguage) {
    struct Case {
        std::vector<std::string> args;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {{"--t", "68", "--phi", "50", "--pressure", "14.6959487755", "--units", "ip", "--lang",
          "en"},
         {"Atmospheric pressure = 14.696 psia\n", "Dry bulb temperature = 68.0 deg F\n",
          "Humidity ratio = 50.8 gr/lb\n", "Enthalpy = 24.26 Btu/lb\n",
          "Specific volume of wet air = 13.36 ft3/lb\n"}},
        {{"--t", "68", "--phi", "50", "--pressure", "14.6959487755", "--units", "ip", "--lang",
          "pl"},
         {"Temperatura termometru suchego = 68,0 deg F\n", "Zawartość wilgoci = 50,8 gr/lb\n",
          "Entalpia = 24,26 Btu/lb\n"}},
        {{"--t", "20", "--phi", "50", "--pressure", "101325", "--units", "si-g", "--lang", "pl"},
         {"Ciśnienie atmosferyczne = 1013 hPa\n", "Zawartość wilgoci = 7,26 g/kg\n",
          "Entalpia = 38,6 kJ/kg\n"}},
        {{"--t", "68", "--phi", "50", "--pressure", "14.6959487755", "--units", "ip-lb", "--lang",
          "en"},
         {"Dry bulb temperature = 68.0 deg F\n", "Humidity ratio = 0.0073 lb/lb\n",
          "Enthalpy = 24.26 Btu/lb\n"}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args = {"state"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const CliResult result = RunCommand(args);
        ASSERT_EQ(result.exitCode, exitOk) << result.err;
        for (const std::string& line : c.lines)
            EXPECT_NE(result.out.find(line), std::string::npos) << line << result.out;
    }
}

TEST(StateCommandTest, BadArgumentsGiveOneLineAndExitCodeOne) {
    const std::vector<std::vector<std::string>> cases = {
        {"state"},
        {"state", "--x", "0.01"},
        {"state", "--x", "0.01", "--h", "45.6", "--t", "20"},
        {"state", "--x", "abc", "--h", "45.6"},
        {"state", "--x", "0.01", "--h"},
        {"state", "--x", "-0.01", "--h", "45.6"},
        {"state", "--t", "20", "--phi", "120"},
        {"state", "--x", "0.01", "--h", "45.6", "--pressure", "0"},
        {"state", "--x", "0.01", "--h", "45.6", "--lang", "de"},
        {"state", "--x", "0.01", "--h", "45.6", "--colour", "red"},
        {"state", "--x", "0.01", "--x", "0.02", "--h", "45.6"},
        {"state", "--x", "nan", "--h", "45.6"},
        {"state", "extra", "--x", "0.01", "--h", "45.6"},
        {"state", "--x", "0.01", "--h", "45.6", "--units", "imperial"},
        {"state", "--x", "0.01", "--h", "45.6", "--units"},
    };
    for (const auto& args : cases) {
        const CliResult result = RunCommand(args);
        std::string command;
        for (const auto& arg : args)
            command += arg + " ";
        EXPECT_EQ(result.exitCode, exitUsage) << command;
        EXPECT_TRUE(result.out.empty()) << command;
        ASSERT_FALSE(result.err.empty()) << command;
        EXPECT_EQ(result.err.find('\n'), result.err.size() - 1) << command << result.err;
    }
}

TEST(StateCommandTest, HelpDescribesTheProgramAndTheCommand) {
    const CliResult program = RunCommand({"--help"});
    EXPECT_EQ(program.exitCode, exitOk);
    EXPECT_NE(program.out.find("state"), std::string::npos);
    const CliResult command = RunCommand({"state", "--help"});
    EXPECT_EQ(command.exitCode, exitOk);
    EXPECT_NE(command.out.find("--phi PERCENT"), std::string::npos);
    const CliResult unknown = RunCommand({"frobnicate"});
    EXPECT_EQ(unknown.exitCode, exitUsage);
    EXPECT_FALSE(unknown.err.empty());
}

} // namespace
