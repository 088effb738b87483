#pragma once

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
    // m within lowestAltitude and highestAltitude; the standard atmosphere's pressure
    // there, rounded to whole Pa (the formula holds no finer).
    static PressureEntry FromAltitude(const std::string& text);
};
