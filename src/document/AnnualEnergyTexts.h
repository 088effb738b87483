#pragma once

#include "document/AnnualEnergy.h"
#include "thermo/DisplayUnits.h"

#include <string>
#include <vector>

// The texts of the annual energy in the interface language, for the report section,
// psychar-cli energy and the Annual Energy dialog.

// "12345 kWh" with the program's decimal separator (whole kWh); in inch-pound whole kBtu.
std::string EnergyText(double kilowattHours, UnitSystem units = UnitSystem::SI);
// The process's name as the process list gives it ("O->S"), and its type text.
std::string EnergyProcessName(const ProcessEnergy& energy);
std::string EnergyProcessType(const ProcessEnergy& energy);

// The totals a reader looks for, each with its label: heating, cooling and humidifying
// always; the recovered heat and cooling where the chain has a heat recovery; the fans'
// electricity where it has a fan.
struct EnergyTotal {
    int label = 0; // string-table id
    double kilowattHours = 0.0;
};
std::vector<EnergyTotal> EnergyTotals(const AnnualEnergy& energy);

// The report's section: its title, the source line, a block per process (name, type,
// heat, cooling, hours in operation; a fan's electricity) and the totals, indented as the
// report's layers are.
std::vector<std::string> AnnualEnergyLines(const AnnualEnergy& energy,
                                           const std::string& outdoorName,
                                           const std::string& weatherName,
                                           UnitSystem units = UnitSystem::SI);

// Why the energy of the point cannot be computed, as a sentence.
std::string AnnualEnergyRefusalText(AnnualEnergyRefusal refusal, const std::string& outdoorName);
