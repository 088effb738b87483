#include "ui/logic/GuideSection.h"

#include "ui/logic/ChartTool.h"

std::string GuideSectionOf(ZoomTool zoomTool, const ChartTool& tool) {
    return zoomTool != ZoomTool::NoZoom ? "zoom" : tool.GuideSection();
}

std::string ProcessKindSection(ProcessType type) {
    switch (type) {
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
