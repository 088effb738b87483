#pragma once

struct Command;

// psychar-cli export: the points and processes of a chart document as CSV.
Command ExportCommand();
