#pragma once

#include <iosfwd>
#include <string>
#include <vector>

// The editor's options that print and end the program before any window is made, so that
// they work without a display: --version ("psychar VERSION") and --help. Returns true when
// args (without the program name) hold one of them, after writing its text to out; the
// first of them counts. Anything else is left to the editor.
bool PrintProgramInformation(const std::vector<std::string>& args, const std::string& version,
                             std::ostream& out);
