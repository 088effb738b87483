#include "ui/logic/PointsTreeRows.h"

#include "document/AirPoint.h"

std::array<std::string, parameterEntryCount> ParameterEntryTexts(CAirPoint& point) {
    const PointTexts& shown = point.FormatTexts();
    return {shown.pressure,   shown.t,
            shown.phi,        shown.x,
            shown.h,          shown.v,
            shown.density,    shown.dewPoint,
            shown.wetBulb,    shown.pv,
            shown.xSat,       shown.fog,
            shown.dryAirFlux, shown.moistAirFlux,
            shown.volumeFlux, shown.state};
}
