#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

// The options of one psychar-cli command: "--name value" options, "--name" flags and
// positional arguments, checked against what the command accepts.
class Arguments {
public:
    // Throws UsageError for an option the command does not know, an option without its
    // value, or an option given twice.
    Arguments(const std::vector<std::string>& args, const std::set<std::string>& valueOptions,
              const std::set<std::string>& flags);

    bool Has(const std::string& option) const;
    bool HasFlag(const std::string& flag) const { return flags_.count(flag) != 0; }
    std::optional<std::string> Get(const std::string& option) const;
    // The option's value as a finite number; throws UsageError when it is not one.
    std::optional<double> GetNumber(const std::string& option) const;
    const std::vector<std::string>& GetPositional() const { return positional_; }

private:
    std::map<std::string, std::string> values_;
    std::set<std::string> flags_;
    std::vector<std::string> positional_;
};

// A command line the command cannot run; the message is shown as one line.
struct UsageError {
    std::string message;
};
