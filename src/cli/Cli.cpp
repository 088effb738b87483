#include "cli/Cli.h"

#include "cli/BuildCommand.h"
#include "cli/DumpCommand.h"
#include "cli/ExportCommand.h"
#include "cli/NewCommand.h"
#include "cli/RenderCommand.h"
#include "cli/ReportCommand.h"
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
    "  new      a new chart document, as the editor saves one\n"
    "  dump     a chart document as JSON\n"
    "  report   the text report of a chart document\n"
    "  render   a chart document as SVG, PNG or a printed PDF\n"
    "  export   the points and processes of a chart document as CSV\n"
    "  build    a chart document from a JSON description\n"
    "\n"
    "psychar-cli COMMAND --help describes a command; psychar-cli --version prints the\n"
    "version.\n";

} // namespace

int RunCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (args.empty() || args[0] == "--help" || args[0] == "-h") {
        out << kProgramHelp;
        return args.empty() ? kExitUsage : kExitOk;
    }
    if (args[0] == "--version") {
        out << "psychar-cli " PSYCHAR_VERSION "\n";
        return kExitOk;
    }
    const std::vector<std::string> rest(args.begin() + 1, args.end());
    if (args[0] == "state")
        return RunStateCommand(rest, out, err);
    if (args[0] == "new")
        return RunNewCommand(rest, out, err);
    if (args[0] == "dump")
        return RunDumpCommand(rest, out, err);
    if (args[0] == "report")
        return RunReportCommand(rest, out, err);
    if (args[0] == "render")
        return RunRenderCommand(rest, out, err);
    if (args[0] == "export")
        return RunExportCommand(rest, out, err);
    if (args[0] == "build")
        return RunBuildCommand(rest, out, err);
    err << "psychar-cli: unknown command '" << args[0] << "' (see psychar-cli --help)\n";
    return kExitUsage;
}
