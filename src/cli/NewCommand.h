#pragma once

#include <iosfwd>
#include <string>
#include <vector>

// psychar-cli new: writes a new chart document as the editor saves one at once.
int RunNewCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
