#pragma once

#include "thermo/DisplayUnits.h"

// A chart quantity in the unit its labels show, value in the quantity's SI unit. Axes,
// grids and isotherms put their divisions at round values of the shown unit; in SI they
// keep their own rules.
struct ShownScale {
    UnitSystem units = UnitSystem::SI;
    Quantity quantity = Quantity::Temperature;
    double factor = 1.0;  // shown units per SI unit
    bool identity = true; // the SI unit itself

    static ShownScale Of(UnitSystem units, Quantity quantity);

    double ToShown(double value) const { return ::ToShown(units, quantity, value); }
    double FromShown(double shown) const { return ::FromShown(units, quantity, shown); }
};

// The step of 1, 2 or 5 times a power of ten nearest to step by ratio (70 gives 50, 4.3
// gives 5); step must be above 0.
double RoundStep(double step);

// The divisions an axis draws for its main and sub unit given in the shown unit: the main
// one a round step, the sub one the whole part of it nearest to the sub unit's round step.
struct RoundDivisions {
    double main;
    double sub;
};
RoundDivisions RoundAxisDivisions(double mainUnit, double subUnit);
