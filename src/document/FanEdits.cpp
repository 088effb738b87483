#include "document/FanEdits.h"

#include "chart/StateRanges.h"
#include "document/AirPoint.h"
#include "document/AirProcess.h"
#include "document/Hints.h"
#include "document/Layer.h"
#include "document/PointEdits.h"
#include "document/PsycharDoc.h"
#include "resources/StringIds.h"
#include "resources/StringTable.h"

#include <cmath>
#include <memory>

namespace {

// Whether the end of that rise is a temperature a point may hold.
bool IsHoldableRise(const CAirPoint& start, double rise) {
    return pointTemperatureRange.Contains(start.air.t + rise);
}

} // namespace

CompletedProcess CompleteFan(CPsycharDoc& document, CAirPoint& start, const std::string& endName,
                             const FanInputs& fan, IsolineSet isolines) {
    CompletedProcess completed;
    const double rise = FanTemperatureRise(fan, start.dryAirFlux, start.air.x);
    if (!IsValidFan(fan) || !std::isfinite(rise)) {
        completed.error = CompletionError::MissingPoint;
        return completed;
    }
    if (start.StartsProcess()) {
        completed.error = CompletionError::PointAlreadyStarts;
        return completed;
    }
    if (!IsHoldableRise(start, rise)) {
        completed.error = CompletionError::TooHot;
        return completed;
    }
    CLayer* layer = document.GetActiveLayer();
    if (layer == nullptr || layer->FindObject(endName) != nullptr) {
        completed.error = CompletionError::NameTaken;
        return completed;
    }
    const CAir& S = start.air;
    CAirPoint* end = document.AddPoint(S.x, S.EnthalpyAt(S.x, S.t + rise), endName, isolines);
    if (end == nullptr) {
        completed.error = CompletionError::NameTaken;
        return completed;
    }
    document.UpdateAllViews(nullptr, HINT_OBJECT_ADDED, end);
    auto process = std::make_unique<CAirProcess>(ProcessType::Heating);
    process->SetName(LoadString(IDS_PROCESS_FAN));
    process->SetFanInputs(&fan);
    process->SetStartPoint(&start);
    process->AttachEndPoint(end);
    process->SetParameter1(rise);
    completed.endPoint = end;
    completed.process = process.get();
    layer->AddObject(std::move(process));
    document.UpdateAllViews(nullptr, HINT_OBJECT_ADDED, completed.process);
    document.SetModifiedFlag();
    return completed;
}

CompletionError EditFan(CPsycharDoc& document, CAirProcess& fan, const std::string& endName,
                        const FanInputs& inputs) {
    if (fan.GetFanInputs() == nullptr || !fan.IsLinked())
        return CompletionError::MissingPoint;
    const CAirPoint& start = *fan.GetStartPoint();
    const double rise = FanTemperatureRise(inputs, start.dryAirFlux, start.air.x);
    if (!IsValidFan(inputs) || !std::isfinite(rise))
        return CompletionError::MissingPoint;
    if (!IsHoldableRise(start, rise))
        return CompletionError::TooHot;
    CAirPoint& end = *fan.GetEndPoint();
    if (!CanRenamePoint(end, endName))
        return CompletionError::NameTaken;
    end.SetName(endName);
    fan.SetFanInputs(&inputs);
    fan.SetParameter1(rise);
    fan.UpdateEnd();
    document.UpdateAllViews(nullptr, HINT_REBUILD);
    document.SetModifiedFlag();
    return CompletionError::None;
}
