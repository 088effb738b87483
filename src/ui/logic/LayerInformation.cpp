#include "ui/logic/LayerInformation.h"

#include "document/AirPoint.h"
#include "document/AirProcess.h"
#include "document/HeatRecovery.h"
#include "document/Layer.h"
#include "document/PointWalk.h"
#include "document/RoomLoads.h"
#include "resources/NumberFormat.h"

#include <cmath>

LayerInformation GetLayerInformation(const CLayer& layer) {
    LayerInformation information;
    information.name = layer.GetName();
    ForEachPointAndProcess(
        layer, [&information](const CAirPoint&) { ++information.points; },
        [&information](const CAirProcess& process) {
            ++information.processes;
            if (const RoomInputs* room =
                    process.IsRoomProcess() ? process.GetRoomInputs() : nullptr) {
                ++information.roomProcesses;
                information.roomSensibleTotal += RoomSensibleLoad(*room);
                information.roomLatentTotal += RoomLatentLoad(*room);
                return;
            }
            if (const FanInputs* fan = process.GetFanInputs())
                information.fanPowerTotal =
                    information.fanPowerTotal.value_or(0.0) + fan->power / 1000.0;
            if (process.IsHeatRecoverySupply())
                information.recoveredHeatTotal = information.recoveredHeatTotal.value_or(0.0) +
                                                 CurrentBalance(process).recoveredPower;
            const double power = process.GetDemandPower();
            if (!std::isfinite(power))
                return;
            if (power > 0.0)
                information.heatTotal += power;
            else
                information.coolTotal += std::abs(power);
        });
    return information;
}

std::string LayerInformation::PowerText(double kilowatts) const {
    return FormatNumber(NumberUnitFormatOf(units, Quantity::Power),
                        ToShown(units, Quantity::Power, kilowatts));
}

std::string LayerInformation::PointsText() const {
    return std::to_string(points);
}

std::string LayerInformation::ProcessesText() const {
    return std::to_string(processes);
}

std::string LayerInformation::HeatTotalText() const {
    return PowerText(heatTotal);
}

std::string LayerInformation::CoolTotalText() const {
    return PowerText(coolTotal);
}

std::string LayerInformation::RoomSensibleTotalText() const {
    return PowerText(roomSensibleTotal);
}

std::string LayerInformation::RoomLatentTotalText() const {
    return PowerText(roomLatentTotal);
}

std::string LayerInformation::RecoveredHeatTotalText() const {
    return recoveredHeatTotal ? PowerText(*recoveredHeatTotal) : std::string();
}

std::string LayerInformation::FanPowerTotalText() const {
    return fanPowerTotal ? PowerText(*fanPowerTotal) : std::string();
}
