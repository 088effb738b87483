#include "ui/logic/StartupRequest.h"

#include <algorithm>
#include <cctype>

namespace {

enum class Switch { None, Print, PrintTo, Embedded, Unknown };

std::string Lowercase(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

Switch SwitchOf(const std::string& argument) {
    if (argument.size() < 2 || (argument[0] != '-' && argument[0] != '/'))
        return Switch::None;
    const std::string name = Lowercase(argument.substr(1));
    if (name == "p")
        return Switch::Print;
    if (name == "pt")
        return Switch::PrintTo;
    if (name == "embedding" || name == "automation")
        return Switch::Embedded;
    // An absolute path is no switch.
    return argument[0] == '/' ? Switch::None : Switch::Unknown;
}

StartupRequest Refuse(StartupRequest::Fault fault, const std::string& argument) {
    StartupRequest request;
    request.action = StartupRequest::Action::Refuse;
    request.fault = fault;
    request.faultArgument = argument;
    return request;
}

} // namespace

StartupRequest ParseStartupArguments(const std::vector<std::string>& args) {
    StartupRequest request;
    std::vector<std::string> printFiles;
    bool switchesEnded = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& argument = args[i];
        if (!switchesEnded && argument == "--") {
            switchesEnded = true;
            continue;
        }
        const Switch kind = switchesEnded ? Switch::None : SwitchOf(argument);
        switch (kind) {
        case Switch::None:
            request.files.push_back(argument);
            break;
        case Switch::Embedded:
            request.showSplash = false;
            break;
        case Switch::Unknown:
            return Refuse(StartupRequest::Fault::UnknownSwitch, argument);
        case Switch::Print:
        case Switch::PrintTo: {
            const std::size_t needed = kind == Switch::Print ? 1 : 2;
            for (std::size_t k = 1; k <= needed; ++k)
                if (i + k >= args.size() || SwitchOf(args[i + k]) != Switch::None)
                    return Refuse(k == 1 ? StartupRequest::Fault::MissingPrintFile
                                         : StartupRequest::Fault::MissingPrinter,
                                  argument);
            request.action = StartupRequest::Action::Print;
            printFiles.push_back(args[i + 1]);
            request.printer = kind == Switch::PrintTo ? args[i + 2] : std::string();
            i += needed;
            break;
        }
        }
    }
    if (request.action != StartupRequest::Action::Print)
        return request;
    // One file is printed per run; any other file named is one too many.
    if (!request.files.empty())
        return Refuse(StartupRequest::Fault::FilesBesidePrint, request.files.front());
    if (printFiles.size() > 1)
        return Refuse(StartupRequest::Fault::FilesBesidePrint, printFiles[1]);
    request.files = printFiles;
    return request;
}
