#include "cli/Cli.h"

#include "cli/StateCommand.h"

#include <ostream>

namespace {

const char* const kProgramHelp =
    "psychar-cli: the Psychar psychrometric chart from the command line.\n"
    "\n"
    "Usage: psychar-cli COMMAND [ARGUMENTS]\n"
    "\n"
    "Commands:\n"
    "  state    properties of one moist-air state\n"
    "\n"
    "psychar-cli COMMAND --help describes a command.\n";

} // namespace

int RunCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (args.empty() || args[0] == "--help" || args[0] == "-h") {
        out << kProgramHelp;
        return args.empty() ? kExitUsage : kExitOk;
    }
    const std::vector<std::string> rest(args.begin() + 1, args.end());
    if (args[0] == "state")
        return RunStateCommand(rest, out, err);
    err << "psychar-cli: unknown command '" << args[0] << "' (see psychar-cli --help)\n";
    return kExitUsage;
}
