#include "ui/logic/OneStreamProcessTool.h"

#include "document/AirProcess.h"
#include "document/DragParameters.h"
#include "document/PsycharDoc.h"
#include "ui/logic/ChartToolContext.h"

std::optional<ViewCursor> OneStreamProcessTool::DragCursor() const {
    return context.IsInsideChart() ? ViewCursor::Process : ViewCursor::NotAllowed;
}

void OneStreamProcessTool::TrackDrag(PagePoint point) {
    CAirPoint* cursor = context.Document().GetDiagramPoint();
    if (cursor == nullptr)
        return;
    // Outside the chart area the band and the parameters stay where they were.
    if (context.IsInsideChart()) {
        context.ShowCursorIsolines(newProcess->TrackEnd(nullptr, point));
        context.Host().InvalidateOverlay();
    }
    context.SetStatusMessage(FixDragParameters(*newProcess, *cursor));
}

void OneStreamProcessTool::CompleteDrag(PagePoint) {
    CompleteNewProcess(TakeNewPointName(GetPendingName()));
}
