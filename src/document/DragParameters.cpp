#include "document/DragParameters.h"

#include "document/AirPoint.h"
#include "document/AirProcess.h"
#include "document/ProcessStates.h"
#include "document/PsycharDoc.h"
#include "resources/NumberFormat.h"
#include "resources/StringIds.h"
#include "resources/StringTable.h"
#include "thermo/DisplayUnits.h"

#include <algorithm>
#include <cmath>

namespace {

std::string Number(const char* format, double value) {
    return std::isfinite(value) ? FormatNumber(format, value) : notAvailableText;
}

// The value in the unit system, with its unit.
std::string Shown(UnitSystem units, Quantity quantity, double value) {
    return Number(NumberUnitFormatOf(units, quantity), ToShown(units, quantity, value));
}

// The text of a drag in units other than the string table's own (°C and kJ/kg): the same
// sentence with each value followed by its unit.
std::string ShownText(const CAirProcess& process, const CAir& C, const CAir& S,
                      const CAirPoint& start, const CAirPoint& cursor, UnitSystem units) {
    switch (process.GetType()) {
    case ProcessType::Heating:
        return FormatMessage(IDS_STATUS_TEMPERATURE_DIFFERENCE_IN,
                             {Shown(units, Quantity::TemperatureDifference, C.t - S.t)});
    case ProcessType::Cooling:
        return FormatMessage(IDS_STATUS_COOLER_SURFACE_IN,
                             {Shown(units, Quantity::Temperature, process.GetParameter2()),
                              Shown(units, Quantity::TemperatureDifference, C.t - S.t)});
    case ProcessType::Spraying:
        return FormatMessage(IDS_STATUS_SPRAY_WATER_IN,
                             {Shown(units, Quantity::Temperature, C.tWetBulb())});
    case ProcessType::SteamInjection:
    case ProcessType::Polytropic:
        return FormatMessage(IDS_STATUS_STEAM_DIRECTION_IN,
                             {Shown(units, Quantity::EnthalpyDifference,
                                    ShownDirection(StateOf(start), StateOf(cursor)))});
    case ProcessType::Mixing:
    case ProcessType::FogRemoving:
        break;
    }
    return {};
}

// The parameters the drag fixes for the type, from the cursor's state C and the start's S.
void FixParameters(CAirProcess& process, const CAir& C, const CAir& S, const CAirPoint& start,
                   const CAirPoint& cursor) {
    switch (process.GetType()) {
    case ProcessType::Heating:
        process.SetParameter1(C.t - S.t);
        break;
    case ProcessType::Cooling:
        process.SetParameter2(std::min(C.t, process.GetTrackState().t));
        break;
    case ProcessType::Spraying:
        process.SetParameter2(C.tWetBulb());
        break;
    case ProcessType::SteamInjection:
        process.SetParameter2(C.x - S.x);
        break;
    case ProcessType::Polytropic:
        // A vertical drag has no finite direction: the text says so, the parameter holds 0.
        process.SetParameter1(Direction(StateOf(start), StateOf(cursor)));
        process.SetParameter2(C.t - S.t);
        break;
    case ProcessType::Mixing:
    case ProcessType::FogRemoving:
        break;
    }
}

// The text of a drag in the string table's own units, °C and kJ/kg.
std::string SIText(const CAirProcess& process, const CAir& C, const CAir& S, const CAirPoint& start,
                   const CAirPoint& cursor) {
    switch (process.GetType()) {
    case ProcessType::Heating:
        return FormatMessage(IDS_STATUS_TEMPERATURE_DIFFERENCE, {Number("%.1f", C.t - S.t)});
    case ProcessType::Cooling:
        return FormatMessage(IDS_STATUS_COOLER_SURFACE,
                             {Number("%.1f", process.GetParameter2()), Number("%.1f", C.t - S.t)});
    case ProcessType::Spraying:
        return FormatMessage(IDS_STATUS_SPRAY_WATER, {Number("%.1f", C.tWetBulb())});
    case ProcessType::SteamInjection:
        return FormatMessage(IDS_STATUS_STEAM_DIRECTION,
                             {Number("%.0f", ShownDirection(StateOf(start), StateOf(cursor)))});
    case ProcessType::Polytropic:
        return FormatMessage(IDS_STATUS_STEAM_DIRECTION,
                             {Number("%.1f", ShownDirection(StateOf(start), StateOf(cursor)))});
    case ProcessType::Mixing:
    case ProcessType::FogRemoving:
        break;
    }
    return {};
}

} // namespace

std::string FixDragParameters(CAirProcess& process, CAirPoint& cursor) {
    const CAirPoint* start = process.GetStartPoint();
    if (start == nullptr)
        return {};
    if (const std::optional<ChartState> exact = process.GetExactEnd())
        cursor.MoveStateTo(std::max(exact->x, 0.0), exact->h);
    else
        cursor.MoveStateToPage(process.GetEndPosition());
    const CAir& C = cursor.air;
    const CAir& S = start->air;
    FixParameters(process, C, S, *start, cursor);
    // SI with g/kg shows temperatures and enthalpies as SI does.
    const CPsycharDoc* document = cursor.GetDocument();
    if (document != nullptr && IsInchPound(document->displayUnits))
        return ShownText(process, C, S, *start, cursor, document->displayUnits);
    return SIText(process, C, S, *start, cursor);
}
