#pragma once

struct Command;

// psychar-cli state: the properties of one moist-air state, computed as a chart point does,
// or of every row of a CSV file.
Command StateCommand();
