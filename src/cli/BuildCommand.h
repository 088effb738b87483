#pragma once

#include <iosfwd>
#include <string>
#include <vector>

// psychar-cli build: a chart document made from a JSON description.
int RunBuildCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
