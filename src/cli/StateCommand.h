#pragma once

#include <iosfwd>
#include <string>
#include <vector>

class CAir;

// psychar-cli state: the properties of one moist-air state, computed as a chart point does.
int RunStateCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// The state as one JSON object (the keys of `psychar-cli state --json`).
std::string AirStateJson(const CAir& air);
