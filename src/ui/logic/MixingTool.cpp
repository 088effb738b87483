#include "ui/logic/MixingTool.h"

#include "document/AirPoint.h"
#include "document/AirProcess.h"
#include "resources/StringIds.h"
#include "ui/logic/ChartToolContext.h"

void MixingTool::TrackDrag(PagePoint point) {
    TrackToPointUnder(point);
}

void MixingTool::CompleteDrag(PagePoint point) {
    auto* second = dynamic_cast<CAirPoint*>(context.HitTestAndHighlight(point));
    if (second == nullptr || second == newProcess->GetStartPoint()) {
        // Released on empty chart or on its own start: nothing is made.
        context.RemoveCursorIsolines();
        Abandon();
        return;
    }
    if (second->StartsProcess()) {
        Abandon();
        context.Ask(IDS_POINT_ALREADY_START, MessageButtons::Ok, MessageIcon::Warning);
        return;
    }
    context.Unhighlight();
    newProcess->SetSecondPoint(second);
    const std::string endName = TakeNewPointName(GetPendingName());
    if (newProcess->RemovesFog())
        newProcess->SetFogFreeName(TakeNewPointName(newProcess->GetFogFreeName(), endName));
    CompleteNewProcess(endName);
}
