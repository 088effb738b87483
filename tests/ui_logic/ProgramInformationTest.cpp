#include "ui/logic/ProgramInformation.h"

#include <gtest/gtest.h>

#include <sstream>

TEST(ProgramInformationTest, PrintsOnlyForItsOptions) {
    struct Case {
        std::vector<std::string> args;
        bool handled;
        const char* outputStart;
        const char* what;
    };
    const Case cases[] = {
        {{}, false, "", "no argument starts the editor"},
        {{"chart.hxc"}, false, "", "a file starts the editor"},
        {{"-platform", "offscreen", "chart.hxc"}, false, "", "Qt's options are left to Qt"},
        {{"--version"}, true, "psychar 2.7.1\n", "the version"},
        {{"chart.hxc", "--version"}, true, "psychar 2.7.1\n", "wherever it stands"},
        {{"--help"}, true, "Usage: psychar ", "the help"},
        {{"-h"}, true, "Usage: psychar ", "the short help"},
        {{"--help", "--version"}, true, "Usage: psychar ", "the first one counts"},
        {{"--versions"}, false, "", "only the whole word"},
    };
    for (const Case& c : cases) {
        std::ostringstream out;
        EXPECT_EQ(PrintProgramInformation(c.args, "2.7.1", out), c.handled) << c.what;
        EXPECT_EQ(out.str().substr(0, std::string(c.outputStart).size()), c.outputStart) << c.what;
        if (!c.handled) {
            EXPECT_TRUE(out.str().empty()) << c.what;
        }
    }
}
