#pragma once

#include "thermo/DisplayUnits.h"

#include <string>

// What a pressure typed by the user gives: the point panel's pressure box takes hPa, the
// pressure-from-altitude dialog an altitude in m. Either gives a pressure in Pa that a chart
// can be drawn for, or the message that refuses the text ("Enter a number.", "Enter a
// number between %1 and %2." with the bounds in the unit typed) in the interface language.
struct PressureEntry {
    double pressure = 0.0; // Pa, when accepted
    std::string refusal;   // empty when accepted

    bool IsAccepted() const { return refusal.empty(); }

    // hPa within the chart's pressure range, 200 to 2000 hPa; taken as typed.
    static PressureEntry FromHectopascals(const std::string& text);
    // The pressure in the unit system's pressure unit (hPa, or psia in inch-pound) within
    // the chart's range, given in that unit to its decimals and inside the range.
    static PressureEntry FromShown(const std::string& text, UnitSystem units);
    // m within lowestAltitude and highestAltitude; the standard atmosphere's pressure
    // there, rounded to whole Pa (the formula holds no finer).
    static PressureEntry FromAltitude(const std::string& text);
    // The altitude in the unit system's length: m, or ft in inch-pound, within the range
    // given in whole ft inside it.
    static PressureEntry FromAltitude(const std::string& text, UnitSystem units);
};

// The point panel's pressure spin in a unit system: it steps whole hPa, or hundredths of a
// psi in inch-pound, and a position counts steps from 0 Pa.
struct PressureSteps {
    UnitSystem units;
    double stepsPerUnit; // steps per hPa or psi
    int lowest;          // the chart's pressure range in steps, inside it
    int highest;
    // The pressure box's text after a step, and of the pressure as the chart has it.
    const char* steppedFormat;
    const char* exactFormat;

    static PressureSteps Of(UnitSystem units);
    // The pressure, Pa, of a position, and the position (truncated) of a pressure.
    double Pascals(int position) const;
    int Position(double pascals) const;
    // The pressure, Pa, in the shown unit.
    double Shown(double pascals) const { return ToShown(units, Quantity::Pressure, pascals); }
};
