#include "cli/CliUnits.h"

#include "cli/Arguments.h"

#include <string>

UnitSystem CliUnitSystem(const Arguments& arguments) {
    const std::optional<std::string> name = arguments.Get("--units");
    if (!name)
        return UnitSystem::SI;
    if (const std::optional<UnitSystem> units = UnitSystemFromName(*name))
        return *units;
    throw UsageError{"--units takes si, si-g, ip or ip-lb, not '" + *name + "'"};
}

double InputInSi(UnitSystem units, Quantity quantity, double given) {
    if (quantity == Quantity::Pressure && !IsInchPound(units))
        return given;
    return FromShown(units, quantity, given);
}
