#pragma once

#include <array>
#include <string>

class CAir;

// The parameter texts of an air point: every value formatted with its unit, as the points
// tree, the report and the status bar show them. The value texts begin with "= ".
struct PointTexts {
    std::string state;
    std::string x;
    std::string h;
    std::string t;
    std::string phi;
    std::string v;
    std::string density;
    std::string pv;
    std::string dewPoint;
    std::string wetBulb;
    std::string xSat;
    std::string fog;
    std::string pressure;
    std::string dryAirFlux;
    std::string moistAirFlux;
    std::string volumeFlux;
};

// Formats the texts of state air with a dry-air mass flux in kg/s; fluxes per hour
// (kg/h, m3/h) or, with perSecondUnits, per second (kg/s, m3/s).
PointTexts FormatPointTexts(const CAir& air, double dryAirFlux, bool perSecondUnits);

// One value line of a point's report block: the string id of its label and its text.
struct PointTextRow {
    int labelId;
    const std::string* text;
};

// The value lines of the report block in their order, dry-bulb temperature to volume flux.
std::array<PointTextRow, 14> PointReportRows(const PointTexts& texts);
