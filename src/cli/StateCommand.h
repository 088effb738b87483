#pragma once

#include <string>

class CAir;
struct Command;

// psychar-cli state: the properties of one moist-air state, computed as a chart point does.
Command StateCommand();

// The state as one JSON object (the keys of `psychar-cli state --json`).
std::string AirStateJson(const CAir& air);
