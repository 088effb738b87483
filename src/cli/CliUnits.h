#pragma once

#include "thermo/DisplayUnits.h"

class Arguments;

// The unit system of the texts a command prints for people and of the values it is given:
// the --units value ("si", "si-g" or "ip"), SI when none is given. Throws UsageError for
// another value.
UnitSystem CliUnitSystem(const Arguments& arguments);
