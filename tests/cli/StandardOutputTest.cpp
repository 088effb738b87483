#include "CliTestSupport.h"
#include "file/FileDescriptor.h"

#include <csignal>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// What psychar-cli itself did with its standard output on a device.
struct ProgramRun {
    int exitCode = -1;
    std::string err;
};

// Runs the program with output as its standard output; -1 stands for a pipe whose reader
// has gone, as `psychar-cli dump big.hxc | head -c 10` leaves it. The program starts with
// the default action of SIGPIPE, as a shell starts it.
ProgramRun RunProgramWithOutput(int output, const std::vector<std::string>& args) {
    int errPipe[2];
    int closedPipe[2];
    if (::pipe(errPipe) != 0 || ::pipe(closedPipe) != 0)
        return {};
    ::close(closedPipe[0]);
    const pid_t pid = ::fork();
    if (pid == 0) {
        std::signal(SIGPIPE, SIG_DFL);
        ::dup2(output >= 0 ? output : closedPipe[1], STDOUT_FILENO);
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
    ::close(closedPipe[1]);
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

ProgramRun RunProgramInto(const char* device, const std::vector<std::string>& args) {
    const FileDescriptor output(::open(device, O_WRONLY | O_CLOEXEC));
    return RunProgramWithOutput(output.Get(), args);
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

// A reader that stops early (head) is an output error with its message, not a silent
// death by SIGPIPE (status 141).
TEST_F(StandardOutputTest, AClosedPipeIsAnErrorOfEveryCommandThatPrints) {
    const std::string chart = NewChartFile("chart.hxc");
    const std::vector<std::vector<std::string>> commands = {
        {"--version"},     {"state", "--t", "20", "--phi", "50"}, {"dump", chart},
        {"report", chart}, {"export", chart, "--csv", "-"},
    };
    for (const std::vector<std::string>& args : commands) {
        const ProgramRun closed = RunProgramWithOutput(-1, args);
        const std::string command = args[0].rfind("--", 0) == 0 ? "" : " " + args[0];
        EXPECT_EQ(closed.exitCode, exitFile) << args[0];
        EXPECT_EQ(closed.err,
                  "psychar-cli" + command + ": the output could not be written (Broken pipe)\n");
    }
}

} // namespace
