#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

class CAirPoint;
class CAirProcess;
class CPsycharDoc;
struct OutdoorAirMark;

// The annual energy of the unit drawn on the chart, over the document's weather data.
//
// The chain starts at a point the user names as outdoor air and follows the processes out of
// it. Each hour puts the outdoor point at the hour's state and passes the air through the
// chain, every process keeping what it was set to:
// - a heating keeps its end temperature (off when the air is warmer already);
// - a fan warms by its power at the flux (always on);
// - a cooling keeps its surface temperature and by-pass factor (off when the air is no
//   warmer than the surface);
// - a spraying keeps its water temperature (an adiabatic one the wet bulb) and efficiency;
// - a steam injection keeps its end humidity ratio (off when the air is that moist already);
// - a mixing keeps its factor, its other inlet staying as drawn;
// - the supply side of a heat recovery keeps its efficiencies, its extract air as drawn;
// - a polytropic process, a room process and a fog removal keep their end state;
// - the exhaust side of a heat recovery follows the balance with the supply inlet as drawn.
// The fluxes are the points' dry-air fluxes as drawn. A process's heat is what it gives the
// air (flux times the rise of enthalpy, kWh summed over the hours), its cooling what it takes;
// a mixing and a room process exchange none. The document does not change.
//
// Reference check: 1000 hours at -5 °C and 80 % heated at constant x to 20 °C with 1 kg/s of
// dry air give 1000 h x 1 kg/s x (h(20 °C) - h(-5 °C)) = about 25,250 kWh.

// What each process's energy counts towards in the totals.
enum class EnergyUse {
    Heating,     // heatings, and the heat of polytropic processes
    Cooling,     // coolings, and the cooling of polytropic processes
    Humidifying, // steam injections and sprayings
    Recovery,    // the supply side of a heat recovery: recovered heat or cooling
    Fan,         // fans: the electrical energy
    None,        // mixings, room processes, fog removals, exhaust sides
};

struct ProcessEnergy {
    const CAirProcess* process = nullptr;
    EnergyUse use = EnergyUse::None;
    double heat = 0.0;     // kWh given to the air
    double cooling = 0.0;  // kWh taken from the air
    double electric = 0.0; // kWh, a fan's electrical energy
    std::size_t hours = 0; // hours in operation
};

struct AnnualEnergy {
    std::size_t hours = 0;                // hours of weather data
    std::vector<ProcessEnergy> processes; // in the order of the chain
    // kWh: heatings' and polytropic heat; coolings' and polytropic cooling; the
    // humidifiers' heat (their cooling, that of a spraying with cold water, goes to cooling);
    // the heat and the cooling recovered; the fans' electrical energy.
    double heating = 0.0;
    double cooling = 0.0;
    double humidifying = 0.0;
    double recoveredHeat = 0.0;
    double recoveredCooling = 0.0;
    double fanElectric = 0.0;
};

// Why the energy cannot be computed.
enum class AnnualEnergyRefusal {
    NoWeather, // the document holds no weather data
    NoProcess, // the outdoor point starts no process
};

struct AnnualEnergyResult {
    std::optional<AnnualEnergy> energy;
    AnnualEnergyRefusal refusal = AnnualEnergyRefusal::NoWeather; // without energy
};

AnnualEnergyResult ComputeAnnualEnergy(const CPsycharDoc& document, const CAirPoint& outdoor);

// The air point of a user layer that the mark names, or none; the one the document's own
// mark names (CPsycharDoc::outdoorAir), or none.
const CAirPoint* MarkedPoint(const CPsycharDoc& document, const OutdoorAirMark& mark);
const CAirPoint* MarkedOutdoorPoint(const CPsycharDoc& document);

// The outdoor point's name among the document's user layers: the first point of that name,
// the active layer searched first; none when no point has it.
const CAirPoint* FindOutdoorPoint(const CPsycharDoc& document, const std::string& name);
