#include "cli/Cli.h"

#include "cli/Arguments.h"
#include "cli/BuildCommand.h"
#include "cli/Command.h"
#include "cli/CommandFiles.h"
#include "cli/DumpCommand.h"
#include "cli/EnergyCommand.h"
#include "cli/ExportCommand.h"
#include "cli/NewCommand.h"
#include "cli/RenderCommand.h"
#include "cli/ReportCommand.h"
#include "cli/StateCommand.h"
#include "cli/WeatherCommand.h"
#include "file/DescriptorBuffer.h"

#include <algorithm>
#include <cstring>
#include <ostream>

namespace {

// Every command, in the order the program's help lists them.
const std::vector<Command>& Commands() {
    static const std::vector<Command> commands = {
        StateCommand(),  NewCommand(),   DumpCommand(),    ReportCommand(), RenderCommand(),
        ExportCommand(), BuildCommand(), WeatherCommand(), EnergyCommand(),
    };
    return commands;
}

std::string ProgramHelp() {
    std::string help = "psychar-cli: the Psychar psychrometric chart from the command line.\n"
                       "\n"
                       "Usage: psychar-cli COMMAND [ARGUMENTS]\n"
                       "\n"
                       "Commands:\n";
    for (const Command& command : Commands())
        help += "  " + command.name + std::string(9 - command.name.size(), ' ') + command.summary +
                "\n";
    return help +
           "\n"
           "psychar-cli COMMAND --help describes a command; psychar-cli --version prints the\n"
           "version.\n";
}

const Command* FindCommand(const std::string& name) {
    const std::vector<Command>& commands = Commands();
    const auto found =
        std::find_if(commands.begin(), commands.end(),
                     [&name](const Command& command) { return command.name == name; });
    return found != commands.end() ? &*found : nullptr;
}

// Everything written to out has reached it: a full disk or a closed pipe is an error, not
// a result cut short.
void CheckOutput(std::ostream& out) {
    if (out.flush())
        return;
    const auto* descriptor = dynamic_cast<const DescriptorBuffer*>(out.rdbuf());
    const int error = descriptor != nullptr ? descriptor->Error() : 0;
    throw FileError{std::string("the output could not be written") +
                    (error != 0 ? std::string(" (") + std::strerror(error) + ")" : "")};
}

void Run(const Command& command, const std::vector<std::string>& args, std::ostream& out) {
    std::set<std::string> flags = command.flags;
    flags.insert("--help");
    const Arguments arguments(command.valueOptions.count("--output") != 0 ? WithLongOptions(args)
                                                                          : args,
                              command.valueOptions, flags);
    if (arguments.HasFlag("--help")) {
        out << command.help;
        return;
    }
    const std::vector<std::string>& positional = arguments.GetPositional();
    const std::size_t expected = command.file.empty() ? 0 : 1;
    if (positional.size() < expected)
        throw UsageError{"give " + command.file};
    if (positional.size() > expected)
        throw UsageError{"unexpected argument '" + positional[expected] + "'"};
    command.run(arguments, out);
}

} // namespace

int RunCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (args.empty()) {
        err << ProgramHelp();
        return exitNoArguments;
    }
    std::string prefix = "psychar-cli: ";
    try {
        if (args[0] == "--help" || args[0] == "-h") {
            out << ProgramHelp();
        } else if (args[0] == "--version") {
            out << "psychar-cli " PSYCHAR_VERSION "\n";
        } else {
            const Command* command = FindCommand(args[0]);
            if (command == nullptr)
                throw UsageError{"unknown command '" + args[0] + "' (see psychar-cli --help)"};
            prefix = "psychar-cli " + command->name + ": ";
            Run(*command, std::vector<std::string>(args.begin() + 1, args.end()), out);
        }
        CheckOutput(out);
        return exitOk;
    } catch (const UsageError& error) {
        err << prefix << error.message << '\n';
        return exitUsage;
    } catch (const FileError& error) {
        err << prefix << error.message << '\n';
        return exitFile;
    }
}
