#include "CliTestSupport.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// What psychar-cli itself did with its standard output on a device.
struct ProgramRun {
    int exitCode = -1;
    std::string err;
};

ProgramRun RunProgramInto(const char* device, const std::vector<std::string>& args) {
    int errPipe[2];
    if (::pipe(errPipe) != 0)
        return {};
    const pid_t pid = ::fork();
    if (pid == 0) {
        const int output = ::open(device, O_WRONLY);
        ::dup2(output, STDOUT_FILENO);
        ::dup2(errPipe[1], STDERR_FILENO);
        ::close(errPipe[0]);
        std::vector<std::string> arguments = {PSYCHAR_CLI_PROGRAM};
        arguments.insert(arguments.end(), args.begin(), args.end());
        std::vector<char*> argv;
        for (std::string& argument : arguments)
            argv.push_back(argument.data());
        argv.push_back(nullptr);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    ::close(errPipe[1]);
    ProgramRun run;
    char buffer[4096];
    for (ssize_t count; (count = ::read(errPipe[0], buffer, sizeof buffer)) > 0;)
        run.err.append(buffer, static_cast<std::size_t>(count));
    ::close(errPipe[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

using StandardOutputTest = CliFileTest;

// Every command that prints, printing to a full device, fails with one line that says so.
TEST_F(StandardOutputTest, AFullDeviceIsAnErrorOfEveryCommandThatPrints) {
    const std::string chart = NewChartFile("chart.hxc");
    const std::vector<std::vector<std::string>> commands = {
        {"--help"},
        {"--version"},
        {"state", "--t", "20", "--phi", "50"},
        {"state", "--x", "0.01", "--h", "45", "--json"},
        {"dump", chart},
        {"report", chart},
        {"export", chart, "--csv", "-"},
        {"state", "--help"},
        {"new", "--help"},
        {"dump", "--help"},
        {"report", "--help"},
        {"render", "--help"},
        {"export", "--help"},
        {"build", "--help"},
    };
    for (const std::vector<std::string>& args : commands) {
        const ProgramRun full = RunProgramInto("/dev/full", args);
        const std::string command = args[0].rfind("--", 0) == 0 ? "" : " " + args[0];
        EXPECT_EQ(full.exitCode, exitFile) << args[0] << " " << args.back();
        EXPECT_EQ(full.err, "psychar-cli" + command +
                                ": the output could not be written (No space left on device)\n");
        // The same command succeeds where its output has room.
        const ProgramRun null = RunProgramInto("/dev/null", args);
        EXPECT_EQ(null.exitCode, exitOk) << args[0] << " " << args.back() << ": " << null.err;
    }
}

} // namespace
