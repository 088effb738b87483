#include "document/DragParameters.h"

#include "document/AirPoint.h"
#include "document/AirProcess.h"
#include "document/ProcessStates.h"
#include "resources/NumberFormat.h"
#include "resources/StringIds.h"
#include "resources/StringTable.h"

#include <algorithm>
#include <cmath>

namespace {

std::string Number(const char* format, double value) {
    return std::isfinite(value) ? FormatNumber(format, value) : notAvailableText;
}

void MoveCursor(CAirPoint& cursor, PagePoint page) {
    ChartState state = FromPage(cursor.GetCoordSystem(), page);
    cursor.MoveStateTo(std::max(state.x, 0.0), state.h);
}

} // namespace

std::string FixDragParameters(CAirProcess& process, CAirPoint& cursor) {
    const CAirPoint* start = process.GetStartPoint();
    if (start == nullptr)
        return {};
    MoveCursor(cursor, process.GetEndPosition());
    const CAir& C = cursor.air;
    const CAir& S = start->air;
    switch (process.GetType()) {
    case ProcessType::Heating:
        process.SetParameter1(C.t - S.t);
        return FormatMessage(IDS_STATUS_TEMPERATURE_DIFFERENCE, {Number("%.1f", C.t - S.t)});
    case ProcessType::Cooling: {
        const double tc = std::min(C.t, process.GetTrackState().t);
        process.SetParameter2(tc);
        return FormatMessage(IDS_STATUS_COOLER_SURFACE,
                             {Number("%.1f", tc), Number("%.1f", C.t - S.t)});
    }
    case ProcessType::Spraying:
        process.SetParameter2(C.tWetBulb());
        return FormatMessage(IDS_STATUS_SPRAY_WATER, {Number("%.1f", C.tWetBulb())});
    case ProcessType::SteamInjection:
        process.SetParameter2(C.x - S.x);
        return FormatMessage(IDS_STATUS_STEAM_DIRECTION,
                             {Number("%.0f", ShownDirection(StateOf(*start), StateOf(cursor)))});
    case ProcessType::Polytropic: {
        // A vertical drag has no finite direction: the text says so, the parameter holds 0.
        const double direction = ShownDirection(StateOf(*start), StateOf(cursor));
        process.SetParameter1(Direction(StateOf(*start), StateOf(cursor)));
        process.SetParameter2(C.t - S.t);
        return FormatMessage(IDS_STATUS_STEAM_DIRECTION, {Number("%.1f", direction)});
    }
    case ProcessType::Mixing:
    case ProcessType::FogRemoving:
        break;
    }
    return {};
}
