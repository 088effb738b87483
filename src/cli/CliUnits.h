#pragma once

#include "thermo/DisplayUnits.h"

class Arguments;

// The unit system of the texts a command prints for people and of the values it is given:
// the --units value ("si", "si-g" or "ip"), SI when none is given. Throws UsageError for
// another value.
UnitSystem CliUnitSystem(const Arguments& arguments);

// A value given to a command in the units, in SI. The total pressure is typed in Pa in
// both SI systems (hPa is only how it is shown), in psia in inch-pound.
double InputInSi(UnitSystem units, Quantity quantity, double given);
