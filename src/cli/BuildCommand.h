#pragma once

struct Command;

// psychar-cli build: a chart document made from a JSON description.
Command BuildCommand();
