#pragma once

#include "thermo/DisplayUnits.h"

#include <optional>
#include <string>

class CLayer;

// What the Layer Information dialog shows of a layer: its name, how many points and
// processes it holds, and the sums of the plant processes' powers (kW), the heat demands
// (power above 0) and the cool demands (the size of a power at or below 0). A mixing has no
// power of its own and adds nothing, nor does a power without a finite value; both still
// count as processes. A room process's power is the room's load, not plant demand: the
// rooms' sensible and latent loads are summed apart (RoomLoads.h), and shown only for a
// layer that has room processes.
struct LayerInformation {
    std::string name;
    int points = 0;
    int processes = 0;
    double heatTotal = 0.0;
    double coolTotal = 0.0;
    int roomProcesses = 0;
    double roomSensibleTotal = 0.0;
    double roomLatentTotal = 0.0;
    // kW, listed apart as well, and only for a layer that has heat recoveries or fans: the
    // heat the supply sides recover and the fans' electrical power.
    std::optional<double> recoveredHeatTotal;
    std::optional<double> fanPowerTotal;

    // The unit system the totals are shown in.
    UnitSystem units = UnitSystem::SI;

    // "%d" of the counts and "%.1f kW" of the totals (in inch-pound "%.0f Btu/h"), with the
    // program's decimal separator.
    std::string PointsText() const;
    std::string ProcessesText() const;
    std::string HeatTotalText() const;
    std::string CoolTotalText() const;
    std::string RoomSensibleTotalText() const;
    std::string RoomLatentTotalText() const;
    // "%.1f kW" of the sums apart; empty without them.
    std::string RecoveredHeatTotalText() const;
    std::string FanPowerTotalText() const;

private:
    std::string PowerText(double kilowatts) const;
};

LayerInformation GetLayerInformation(const CLayer& layer);
