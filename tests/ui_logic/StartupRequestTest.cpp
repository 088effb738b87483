#include "ui/logic/StartupRequest.h"

#include <gtest/gtest.h>

namespace {

using Action = StartupRequest::Action;
using Fault = StartupRequest::Fault;

} // namespace

TEST(StartupRequestTest, ReadsFilesSwitchesAndPrintVerbs) {
    struct Case {
        std::vector<std::string> args;
        Action action;
        std::vector<std::string> files;
        std::string printer;
        bool showSplash;
        const char* what;
    };
    const Case cases[] = {
        {{}, Action::Open, {}, "", true, "no argument: a new document with the splash"},
        {{"chart.hxc"}, Action::Open, {"chart.hxc"}, "", true, "a file keeps the splash"},
        {{"a.hxc", "/home/u/b.hxc"},
         Action::Open,
         {"a.hxc", "/home/u/b.hxc"},
         "",
         true,
         "an absolute path is a file, not a switch"},
        {{"/Embedding"}, Action::Open, {}, "", false, "embedding turns the splash off"},
        {{"-automation", "a.hxc"},
         Action::Open,
         {"a.hxc"},
         "",
         false,
         "automation too, in any case"},
        {{"/p", "a.hxc"}, Action::Print, {"a.hxc"}, "", true, "print on the default printer"},
        {{"-P", "/tmp/a.hxc"}, Action::Print, {"/tmp/a.hxc"}, "", true, "the dash form"},
        {{"/pt", "a.hxc", "Office laser"},
         Action::Print,
         {"a.hxc"},
         "Office laser",
         true,
         "print on the printer named"},
        {{"--", "-odd.hxc", "/p"},
         Action::Open,
         {"-odd.hxc", "/p"},
         "",
         true,
         "after -- everything is a file"},
    };
    for (const Case& c : cases) {
        const StartupRequest request = ParseStartupArguments(c.args);
        EXPECT_EQ(request.action, c.action) << c.what;
        EXPECT_EQ(request.files, c.files) << c.what;
        EXPECT_EQ(request.printer, c.printer) << c.what;
        EXPECT_EQ(request.showSplash, c.showSplash) << c.what;
        EXPECT_EQ(request.fault, Fault::None) << c.what;
    }
}

TEST(StartupRequestTest, RefusesWhatItCannotCarryOut) {
    struct Case {
        std::vector<std::string> args;
        Fault fault;
        std::string argument;
        const char* what;
    };
    const Case cases[] = {
        {{"-x", "a.hxc"}, Fault::UnknownSwitch, "-x", "an unknown switch is not a file"},
        {{"a.hxc", "--print"}, Fault::UnknownSwitch, "--print", "wherever it stands"},
        {{"/p"}, Fault::MissingPrintFile, "/p", "print without a file"},
        {{"/p", "/Embedding"}, Fault::MissingPrintFile, "/p", "a switch is no file to print"},
        {{"/pt", "a.hxc"}, Fault::MissingPrinter, "/pt", "print-to without a printer"},
        {{"b.hxc", "/p", "a.hxc"}, Fault::FilesBesidePrint, "b.hxc", "one file per print"},
        {{"/p", "a.hxc", "/p", "c.hxc"}, Fault::FilesBesidePrint, "c.hxc", "two print verbs"},
    };
    for (const Case& c : cases) {
        const StartupRequest request = ParseStartupArguments(c.args);
        EXPECT_EQ(request.action, Action::Refuse) << c.what;
        EXPECT_EQ(request.fault, c.fault) << c.what;
        EXPECT_EQ(request.faultArgument, c.argument) << c.what;
    }
}
