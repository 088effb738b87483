#pragma once

#include <string>
#include <vector>

// What the program is asked to do by its command line: open files (a new document when
// none is named), or print one file and end, as the desktop's print verbs ask. Switches
// start with '-' or '/' and are matched without regard to case; since '/' also starts an
// absolute path, an argument that starts with '/' and names no switch is a file. "--"
// ends the switches: every argument after it is a file.
//
//   /p FILE            print FILE on the default printer and end
//   /pt FILE PRINTER   print FILE on PRINTER and end
//   /Embedding, /Automation
//                      started by another program: no splash
struct StartupRequest {
    enum class Action { Open, Print, Refuse };
    enum class Fault {
        None,
        UnknownSwitch,    // faultArgument: the switch
        MissingPrintFile, // faultArgument: the print switch
        MissingPrinter,   // faultArgument: the print switch
        FilesBesidePrint, // faultArgument: the first file beside the one to print
    };

    Action action = Action::Open;
    // Open: the files in their order; Print: the one file.
    std::vector<std::string> files;
    // Print: the printer /pt names; empty for the default printer.
    std::string printer;
    bool showSplash = true;
    // Refuse: what is wrong, and with which argument.
    Fault fault = Fault::None;
    std::string faultArgument;
};

// The request of the arguments without the program name (and without the options Qt
// takes for itself).
StartupRequest ParseStartupArguments(const std::vector<std::string>& args);
