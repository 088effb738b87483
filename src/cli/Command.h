#pragma once

#include <iosfwd>
#include <set>
#include <string>

class Arguments;

// One command of psychar-cli as the runner knows it. The runner reads the command's
// options, prints its help for --help, checks its positional argument, runs it and turns
// what it throws (UsageError, FileError) into one line on stderr and the exit code.
struct Command {
    std::string name;
    std::string summary; // its line in the program's help
    std::string help;    // what COMMAND --help prints
    // "--name value" options ("-o" is read as "--output") and "--name" flags; --help is
    // every command's.
    std::set<std::string> valueOptions;
    std::set<std::string> flags;
    // The one positional argument, as the message asks for it when it is missing ("the
    // chart file to dump"); empty for a command that takes none.
    std::string file;
    // Runs the command on checked arguments (the positional one, if any, is
    // arguments.GetPositional().front()), writing its results to out. Throws UsageError
    // or FileError.
    void (*run)(const Arguments& arguments, std::ostream& out);
};
