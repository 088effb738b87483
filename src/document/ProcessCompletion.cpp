#include "document/ProcessCompletion.h"

#include "document/AirPoint.h"
#include "document/AirProcess.h"
#include "document/Hints.h"
#include "document/Layer.h"
#include "document/ProcessStates.h"
#include "document/PsycharDoc.h"

namespace {

CompletionError CheckInlets(const CAirProcess& process) {
    const CAirPoint* start = process.GetStartPoint();
    const CAirPoint* second = process.GetSecondPoint();
    if (start == nullptr)
        return CompletionError::MissingPoint;
    if (process.GetType() == ProcessType::Mixing && (second == nullptr || second == start))
        return CompletionError::MissingPoint;
    if (start->StartsProcess() || (second != nullptr && second->StartsProcess()))
        return CompletionError::PointAlreadyStarts;
    return CompletionError::None;
}

// The state of the new end point: a mixing's is the mixture of its inlets by the share it
// will have, exactly (its place on the page follows from it); any other end is the state
// TrackEndAt left, or that of the position the drag left.
ChartState EndState(const CPsycharDoc& document, const CAirProcess& process) {
    if (process.GetType() != ProcessType::Mixing) {
        if (const std::optional<ChartState> exact = process.GetExactEnd())
            return *exact;
        return FromPage(document.GetCoordSystem(), process.GetEndPosition());
    }
    const CAirPoint& first = *process.GetStartPoint();
    const CAirPoint& second = *process.GetSecondPoint();
    const double factor = process.GetMixFactor();
    const double share =
        IsSetMixFactor(factor) ? factor : FluxShare(first.dryAirFlux, second.dryAirFlux);
    return MixingLine{StateOf(first), StateOf(second)}.MixtureAt(share);
}

CAirProcess* AddToActiveLayer(CPsycharDoc& document, std::unique_ptr<CAirProcess> process) {
    CAirProcess* added = process.get();
    document.GetActiveLayer()->AddObject(std::move(process));
    document.UpdateAllViews(nullptr, HINT_OBJECT_ADDED, added);
    return added;
}

// The fog-free point and the fog-removing process after a mixing that removes its fog.
void AddFogRemoving(CPsycharDoc& document, CompletedProcess& completed, IsolineSet isolines) {
    CAirPoint& mixingPoint = *completed.endPoint;
    const ChartState fogFree = FogFreeState(mixingPoint.air);
    CAirPoint* point =
        document.AddPoint(fogFree.x, fogFree.h, completed.process->GetFogFreeName(), isolines);
    if (point == nullptr)
        return;
    document.UpdateAllViews(nullptr, HINT_OBJECT_ADDED, point);
    auto fogRemoving = std::make_unique<CAirProcess>(ProcessType::FogRemoving);
    fogRemoving->SetStartPoint(&mixingPoint);
    fogRemoving->AttachEndPoint(point);
    completed.fogFreePoint = point;
    completed.fogRemoving = AddToActiveLayer(document, std::move(fogRemoving));
}

} // namespace

CompletedProcess CompleteProcess(CPsycharDoc& document, std::unique_ptr<CAirProcess> process,
                                 const std::string& endName, IsolineSet isolines) {
    CompletedProcess completed;
    if (process == nullptr) {
        completed.error = CompletionError::MissingPoint;
        return completed;
    }
    completed.error = CheckInlets(*process);
    if (completed.error != CompletionError::None)
        return completed;
    const ChartState end = EndState(document, *process);
    CAirPoint* endPoint = document.AddPoint(end.x, end.h, endName, isolines);
    if (endPoint == nullptr) {
        completed.error = CompletionError::NameTaken;
        return completed;
    }
    document.UpdateAllViews(nullptr, HINT_OBJECT_ADDED, endPoint);
    process->AttachEndPoint(endPoint);
    const bool removesFog = process->GetType() == ProcessType::Mixing && process->RemovesFog();
    completed.endPoint = endPoint;
    completed.process = AddToActiveLayer(document, std::move(process));
    if (removesFog)
        AddFogRemoving(document, completed, isolines);
    document.SetModifiedFlag();
    return completed;
}
