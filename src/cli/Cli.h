#pragma once

#include <iosfwd>
#include <string>
#include <vector>

// Exit codes of psychar-cli.
constexpr int kExitOk = 0;
constexpr int kExitUsage = 1;
constexpr int kExitFile = 2;

// Runs psychar-cli with its arguments (without the program name), writing results to out
// and one-line errors to err; returns the exit code.
int RunCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
