#pragma once

struct Command;

// psychar-cli energy FILE.hxc [--outdoor NAME] [--json] [--lang en|pl]: the annual energy of
// the unit whose chain starts at the outdoor point, over the document's weather data.
Command EnergyCommand();
