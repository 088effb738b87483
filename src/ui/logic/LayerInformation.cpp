#include "ui/logic/LayerInformation.h"

#include "document/AirPoint.h"
#include "document/AirProcess.h"
#include "document/Layer.h"
#include "document/RoomLoads.h"
#include "resources/NumberFormat.h"

#include <cmath>

LayerInformation GetLayerInformation(const CLayer& layer) {
    LayerInformation information;
    information.name = layer.GetName();
    for (const auto& object : layer.GetObjects()) {
        if (dynamic_cast<const CAirPoint*>(object.get())) {
            ++information.points;
        } else if (const auto* process = dynamic_cast<const CAirProcess*>(object.get())) {
            ++information.processes;
            if (const RoomInputs* room =
                    process->IsRoomProcess() ? process->GetRoomInputs() : nullptr) {
                ++information.roomProcesses;
                information.roomSensibleTotal += RoomSensibleLoad(*room);
                information.roomLatentTotal += RoomLatentLoad(*room);
                continue;
            }
            const double power = process->GetDemandPower();
            if (!std::isfinite(power))
                continue;
            if (power > 0.0)
                information.heatTotal += power;
            else
                information.coolTotal += std::abs(power);
        }
    }
    return information;
}

std::string LayerInformation::PointsText() const {
    return std::to_string(points);
}

std::string LayerInformation::ProcessesText() const {
    return std::to_string(processes);
}

std::string LayerInformation::HeatTotalText() const {
    return FormatNumber("%.1f kW", heatTotal);
}

std::string LayerInformation::CoolTotalText() const {
    return FormatNumber("%.1f kW", coolTotal);
}

std::string LayerInformation::RoomSensibleTotalText() const {
    return FormatNumber("%.1f kW", roomSensibleTotal);
}

std::string LayerInformation::RoomLatentTotalText() const {
    return FormatNumber("%.1f kW", roomLatentTotal);
}
