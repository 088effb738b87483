#include "CliTestSupport.h"

#include "file/DescriptorBuffer.h"

#include <fcntl.h>
#include <unistd.h>

namespace {

class CliRunnerTest : public CliFileTest {};

TEST_F(CliRunnerTest, NoArgumentsPrintTheUsageOnStderr) {
    const CliRun run = RunPsycharCli({});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(run.out.empty());
    EXPECT_EQ(run.err, RunPsycharCli({"--help"}).out);
    EXPECT_NE(run.err.find("Usage: psychar-cli COMMAND"), std::string::npos);
}

TEST_F(CliRunnerTest, TheProgramListsEveryCommandAndEachDescribesItself) {
    const CliRun program = RunPsycharCli({"--help"});
    EXPECT_EQ(program.exitCode, exitOk);
    for (const char* command : {"state", "new", "dump", "report", "render", "export", "build"}) {
        EXPECT_NE(program.out.find(std::string("\n  ") + command + " "), std::string::npos)
            << command;
        const CliRun help = RunPsycharCli({command, "--help"});
        EXPECT_EQ(help.exitCode, exitOk) << command;
        EXPECT_TRUE(help.err.empty()) << command;
        EXPECT_EQ(help.out.rfind(std::string("Usage: psychar-cli ") + command, 0), 0u) << command;
    }
}

TEST_F(CliRunnerTest, UsageErrorsNameTheCommand) {
    struct Case {
        std::vector<std::string> args;
        std::string err;
    };
    const Case cases[] = {
        {{"frobnicate"}, "psychar-cli: unknown command 'frobnicate' (see psychar-cli --help)\n"},
        {{"dump"}, "psychar-cli dump: give the chart file to dump\n"},
        {{"dump", "a.hxc", "b.hxc"}, "psychar-cli dump: unexpected argument 'b.hxc'\n"},
        {{"state", "a.hxc"}, "psychar-cli state: unexpected argument 'a.hxc'\n"},
        {{"report", "a.hxc", "-o", "a"}, "psychar-cli report: unexpected argument '-o'\n"},
        {{"state", "-o", "a"}, "psychar-cli state: --output goes with --csv\n"},
        {{"report", "a.hxc", "--help", "--help"}, "psychar-cli report: --help is given twice\n"},
        {{"export", "a.hxc", "--csv"}, "psychar-cli export: --csv needs a value\n"},
    };
    for (const Case& c : cases) {
        const CliRun run = RunPsycharCli(c.args);
        EXPECT_EQ(run.exitCode, exitUsage) << c.err;
        EXPECT_EQ(run.err, c.err);
        EXPECT_TRUE(run.out.empty()) << c.err;
    }
}

TEST_F(CliRunnerTest, OutputThatCannotBeWrittenIsAnError) {
    const std::string chart = NewChartFile("new.hxc");
    const std::vector<std::vector<std::string>> commands = {
        {"--help"},
        {"state", "--help"},
        {"state", "--t", "20", "--phi", "50"},
        {"state", "--t", "20", "--phi", "50", "--json"},
        {"dump", chart},
        {"report", chart},
    };
    for (const std::vector<std::string>& args : commands) {
        // A device whose every write fails with "no space left".
        const int full = ::open("/dev/full", O_WRONLY | O_CLOEXEC);
        ASSERT_GE(full, 0);
        DescriptorBuffer buffer(full);
        std::ostream out(&buffer);
        std::ostringstream err;
        EXPECT_EQ(RunCli(args, out, err), exitFile) << args[0];
        const std::string command = args[0] == "--help" ? "" : " " + args[0];
        EXPECT_EQ(err.str(), "psychar-cli" + command +
                                 ": the output could not be written (No space left on device)\n");
        ::close(full);
    }
}

} // namespace
