#include "document/AnnualEnergyTexts.h"

#include "document/AirPoint.h"
#include "document/AirProcess.h"
#include "resources/NumberFormat.h"
#include "resources/StringIds.h"
#include "resources/StringTable.h"

namespace {

const std::string eightSpaces(8, ' ');

bool HasUse(const AnnualEnergy& energy, EnergyUse use) {
    for (const ProcessEnergy& process : energy.processes)
        if (process.use == use)
            return true;
    return false;
}

} // namespace

std::string EnergyText(double kilowattHours, UnitSystem units) {
    return FormatNumber(NumberUnitFormatOf(units, Quantity::Energy),
                        ToShown(units, Quantity::Energy, kilowattHours));
}

std::string EnergyProcessName(const ProcessEnergy& energy) {
    const CAirProcess& process = *energy.process;
    std::string name = process.GetStartPoint()->GetName() + "->" + process.GetEndPoint()->GetName();
    if (process.GetType() == ProcessType::Mixing)
        name += "<-" + process.GetSecondPoint()->GetName();
    return name;
}

std::string EnergyProcessType(const ProcessEnergy& energy) {
    return energy.process->IsRoomProcess() ? LoadString(IDS_PROCESS_ROOM)
                                           : energy.process->GetName();
}

std::vector<EnergyTotal> EnergyTotals(const AnnualEnergy& energy) {
    std::vector<EnergyTotal> totals = {{IDS_ENERGY_TOTAL_HEATING, energy.heating},
                                       {IDS_ENERGY_TOTAL_COOLING, energy.cooling},
                                       {IDS_ENERGY_TOTAL_HUMIDIFYING, energy.humidifying}};
    if (HasUse(energy, EnergyUse::Recovery)) {
        totals.push_back({IDS_ENERGY_RECOVERED_HEAT, energy.recoveredHeat});
        totals.push_back({IDS_ENERGY_RECOVERED_COOLING, energy.recoveredCooling});
    }
    if (HasUse(energy, EnergyUse::Fan))
        totals.push_back({IDS_ENERGY_FAN_ELECTRIC, energy.fanElectric});
    return totals;
}

std::vector<std::string> AnnualEnergyLines(const AnnualEnergy& energy,
                                           const std::string& outdoorName,
                                           const std::string& weatherName, UnitSystem units) {
    std::vector<std::string> lines = {
        "", LoadString(IDS_ENERGY_TITLE),
        eightSpaces + FormatMessage(IDS_ENERGY_SOURCE,
                                    {outdoorName, weatherName, std::to_string(energy.hours)})};
    const std::string sixteenSpaces = eightSpaces + eightSpaces;
    for (const ProcessEnergy& process : energy.processes) {
        lines.push_back("");
        lines.push_back(eightSpaces + LoadString(IDS_REPORT_PROCESS_NAME) + ": " +
                        EnergyProcessName(process));
        lines.push_back(sixteenSpaces + LoadString(IDS_REPORT_PROCESS_TYPE) + ": " +
                        EnergyProcessType(process));
        lines.push_back(sixteenSpaces + LoadString(IDS_ENERGY_HEAT) + " = " +
                        EnergyText(process.heat, units));
        lines.push_back(sixteenSpaces + LoadString(IDS_ENERGY_COOLING) + " = " +
                        EnergyText(process.cooling, units));
        if (process.use == EnergyUse::Fan)
            lines.push_back(sixteenSpaces + LoadString(IDS_ENERGY_FAN_ELECTRIC) + " = " +
                            EnergyText(process.electric, units));
        lines.push_back(sixteenSpaces + LoadString(IDS_ENERGY_HOURS) + " = " +
                        std::to_string(process.hours) + " h");
    }
    lines.push_back("");
    for (const EnergyTotal& total : EnergyTotals(energy))
        lines.push_back(eightSpaces + LoadString(total.label) + " = " +
                        EnergyText(total.kilowattHours, units));
    return lines;
}

std::string AnnualEnergyRefusalText(AnnualEnergyRefusal refusal, const std::string& outdoorName) {
    return refusal == AnnualEnergyRefusal::NoWeather
               ? LoadString(IDS_ENERGY_NO_WEATHER)
               : FormatMessage(IDS_ENERGY_NO_PROCESS, {outdoorName});
}
