#include "ui/logic/ProgramInformation.h"

#include <ostream>

namespace {

const char* const kProgramHelp =
    "Usage: psychar [OPTION] [FILE.hxc...]\n"
    "\n"
    "Psychar, the editor of the psychrometric h-x chart of moist air. Opens the chart\n"
    "documents named, or a new document when none is named.\n"
    "\n"
    "  --help      print this text and end\n"
    "  --version   print the version and end\n"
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
