#pragma once

struct Command;

// psychar-cli dump: a chart document as one JSON object.
Command DumpCommand();
