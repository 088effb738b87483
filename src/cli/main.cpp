#include "cli/Cli.h"
#include "file/DescriptorBuffer.h"

#include <csignal>
#include <iostream>

#include <unistd.h>

int main(int argc, char** argv) {
    // A reader that has gone (a pipe into head) makes a write fail with EPIPE, which the
    // command reports as any other output error, instead of ending the program silently.
    std::signal(SIGPIPE, SIG_IGN);
    std::vector<std::string> args(argv + 1, argv + argc);
    // Standard output through a buffer that keeps the reason of a failed write, which the
    // command's error then names.
    DescriptorBuffer standardOutput(STDOUT_FILENO);
    std::ostream out(&standardOutput);
    return RunCli(args, out, std::cerr);
}
