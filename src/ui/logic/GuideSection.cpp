#include "ui/logic/GuideSection.h"

#include "document/ProcessType.h"

namespace {

std::string ProcessKindSection(int type) {
    switch (static_cast<ProcessType>(type)) {
    case ProcessType::Heating:
        return "heating";
    case ProcessType::Cooling:
        return "cooling";
    case ProcessType::Spraying:
        return "spraying";
    case ProcessType::SteamInjection:
        return "steam";
    case ProcessType::Mixing:
    case ProcessType::FogRemoving:
        return "mixing";
    case ProcessType::Polytropic:
        return "polytropic";
    }
    return "kinds";
}

} // namespace

std::string GuideSectionOf(ViewMode mode, ZoomTool tool, int pendingProcessType) {
    if (tool != ZoomTool::NoZoom || mode == ViewMode::ZoomMode)
        return "zoom";
    switch (mode) {
    case ViewMode::IdleMode:
    case ViewMode::ZoomMode:
        break;
    case ViewMode::SelectMode:
    case ViewMode::MoveStartMode:
    case ViewMode::MoveMode:
    case ViewMode::PlacePointMode:
        return "points";
    case ViewMode::AwaitStartMode:
    case ViewMode::ProcessStartedMode:
    case ViewMode::DragEndMode:
    case ViewMode::DragMixMode:
        return ProcessKindSection(pendingProcessType);
    case ViewMode::AwaitRoomInletMode:
        return "room";
    }
    return "properties";
}
