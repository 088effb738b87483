#pragma once

struct Command;

// psychar-cli new: writes a new chart document as the editor saves one at once.
Command NewCommand();
