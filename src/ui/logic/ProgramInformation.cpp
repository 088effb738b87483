#include "ui/logic/ProgramInformation.h"

#include <ostream>

namespace {

const char* const kProgramHelp =
    "Usage: psychar [OPTION] [FILE.hxc...]\n"
    "       psychar /p FILE.hxc\n"
    "       psychar /pt FILE.hxc PRINTER\n"
    "\n"
    "Psychar, the editor of the psychrometric h-x chart of moist air. Opens the chart\n"
    "documents named, or a new document when none is named.\n"
    "\n"
    "  /p FILE           print the chart document on the default printer and end\n"
    "  /pt FILE PRINTER  print the chart document on the printer named and end\n"
    "  /Embedding, /Automation\n"
    "                    started by another program: no splash picture\n"
    "  --                every argument after it is a file\n"
    "  --help            print this text and end\n"
    "  --version         print the version and end\n"
    "\n"
    "The switches may also start with '-' (-p, -pt).\n"
    "\n"
    "The options of Qt (-platform, -style, ...) are accepted too.\n";

} // namespace

bool PrintProgramInformation(const std::vector<std::string>& args, const std::string& version,
                             std::ostream& out) {
    for (const std::string& argument : args) {
        if (argument == "--version") {
            out << "psychar " << version << '\n';
            return true;
        }
        if (argument == "--help" || argument == "-h") {
            out << kProgramHelp;
            return true;
        }
    }
    return false;
}
