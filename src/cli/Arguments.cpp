#include "cli/Arguments.h"

#include "resources/NumberFormat.h"

Arguments::Arguments(const std::vector<std::string>& args,
                     const std::set<std::string>& valueOptions,
                     const std::set<std::string>& flags) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg.size() < 2 || arg.compare(0, 2, "--") != 0) {
            positional_.push_back(arg);
            continue;
        }
        if (flags.count(arg) != 0) {
            if (!flags_.insert(arg).second)
                throw UsageError{arg + " is given twice"};
            continue;
        }
        if (valueOptions.count(arg) == 0)
            throw UsageError{"unknown option " + arg};
        if (i + 1 == args.size())
            throw UsageError{arg + " needs a value"};
        if (!values_.emplace(arg, args[++i]).second)
            throw UsageError{arg + " is given twice"};
    }
}

bool Arguments::Has(const std::string& option) const {
    return values_.count(option) != 0;
}

std::optional<std::string> Arguments::Get(const std::string& option) const {
    auto found = values_.find(option);
    if (found == values_.end())
        return std::nullopt;
    return found->second;
}

std::optional<double> Arguments::GetNumber(const std::string& option) const {
    std::optional<std::string> text = Get(option);
    if (!text)
        return std::nullopt;
    std::optional<double> number = ParseNumber(*text);
    if (!number)
        throw UsageError{option + " needs a number, not '" + *text + "'"};
    return number;
}
