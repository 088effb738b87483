#include "cli/Cli.h"
#include "file/DescriptorBuffer.h"

#include <iostream>

#include <unistd.h>

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    // Standard output through a buffer that keeps the reason of a failed write, which the
    // command's error then names.
    DescriptorBuffer standardOutput(STDOUT_FILENO);
    std::ostream out(&standardOutput);
    return RunCli(args, out, std::cerr);
}
