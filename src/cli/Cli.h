#pragma once

#include <iosfwd>
#include <string>
#include <vector>

// Exit codes of psychar-cli.
constexpr int exitOk = 0;
constexpr int exitUsage = 1; // a command line it cannot run
constexpr int exitFile = 2;  // a file (or the output) that cannot be read or written, or
                             // whose contents are refused
// No arguments at all: the usage goes to stderr with the code scripts take for a usage
// error.
constexpr int exitNoArguments = 2;

// Runs psychar-cli with its arguments (without the program name), writing results to out
// and one-line errors to err; returns the exit code. A result that could not be written
// to out in full is an error.
int RunCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
