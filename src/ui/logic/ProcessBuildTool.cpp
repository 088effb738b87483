#include "ui/logic/ProcessBuildTool.h"

#include "chart/ChartArea.h"
#include "document/AirPoint.h"
#include "document/AirProcess.h"
#include "document/DragParameters.h"
#include "document/Hints.h"
#include "document/ProcessCompletion.h"
#include "document/PsycharDoc.h"
#include "resources/StringIds.h"
#include "resources/StringTable.h"
#include "ui/logic/ChartToolContext.h"
#include "ui/logic/GuideSection.h"
#include "ui/logic/PointNames.h"
#include "ui/logic/ProcessTargetEntry.h"

ProcessBuildTool::ProcessBuildTool(ChartToolContext& toolContext, const PendingProcess& process,
                                   std::string endName, IsolineSet isolines)
    : context(toolContext), pendingProcess(process), pendingName(std::move(endName)),
      pendingIsolines(isolines) {}

ProcessBuildTool::~ProcessBuildTool() = default;

ViewMode ProcessBuildTool::Mode() const {
    if (phase == Phase::AwaitStart)
        return ViewMode::AwaitStartMode;
    return phase == Phase::Started ? ViewMode::ProcessStartedMode : DragMode();
}

std::string ProcessBuildTool::GuideSection() const {
    return ProcessKindSection(static_cast<ProcessType>(pendingProcess.type));
}

void ProcessBuildTool::Enter() {
    context.Unhighlight();
}

void ProcessBuildTool::Leave() {
    Abandon();
}

std::optional<ViewCursor> ProcessBuildTool::Cursor() const {
    if (phase == Phase::Started)
        return std::nullopt;
    if (phase == Phase::Dragging)
        return DragCursor();
    return context.IsInsideChart() ? ViewCursor::Process : ViewCursor::NotAllowed;
}

void ProcessBuildTool::Move(PagePoint point, bool leftButtonDown) {
    if (phase == Phase::AwaitStart) {
        // The point under the pointer is highlighted: the press takes it.
        if (context.IsInsideChart() && context.HitTestAndHighlight(point) == nullptr)
            context.ShowCursorIsolines(point);
        else
            context.RemoveCursorIsolines();
        return;
    }
    if (!leftButtonDown || !newProcess)
        return;
    if (phase == Phase::Started) {
        // The start point loses its highlight; the band takes over.
        context.Unhighlight();
        phase = Phase::Dragging;
        if (const std::optional<ViewCursor> cursor = DragCursor())
            context.Host().SetCursor(*cursor);
    }
    TrackDrag(point);
}

void ProcessBuildTool::Press(PagePoint point) {
    if (phase == Phase::AwaitStart)
        StartProcess(point);
}

void ProcessBuildTool::Release(PagePoint point) {
    if (phase == Phase::Dragging) {
        CompleteDrag(point);
    } else if (phase == Phase::AwaitStart &&
               context.Ask(IDS_FIRST_POINT_NOT_FOUND, MessageButtons::YesNo,
                           MessageIcon::Question) == MessageAnswer::No) {
        Abandon();
    }
}

void ProcessBuildTool::DrawOverlay(CDC& dc, const PageRect&) const {
    if (newProcess && phase == Phase::Dragging)
        newProcess->DrawTrackLine(&dc);
}

void ProcessBuildTool::OnUpdate(int hint) {
    if (hint == HINT_CHART_REFIT || hint == HINT_REBUILD || hint == HINT_ACTIVE_LAYER)
        DropProcessBeingBuilt();
}

void ProcessBuildTool::StartProcess(PagePoint point) {
    auto* start = dynamic_cast<CAirPoint*>(context.HitTestAndHighlight(point));
    if (start == nullptr)
        return;
    if (start->StartsProcess()) {
        context.Ask(IDS_POINT_ALREADY_START, MessageButtons::Ok, MessageIcon::Warning);
        return;
    }
    insideAtPress = context.IsInsideChart();
    newProcess = std::make_unique<CAirProcess>(static_cast<ProcessType>(pendingProcess.type),
                                               pendingProcess.option);
    newProcess->SetName(pendingProcess.typeName);
    newProcess->SetParameter1(pendingProcess.parameter1);
    newProcess->SetParameter2(pendingProcess.parameter2);
    newProcess->SetFogFreeName(pendingProcess.fogFreeName);
    newProcess->SetStartPoint(start);
    CAirPoint* cursor = context.Document().GetDiagramPoint();
    if (cursor != nullptr)
        cursorAtPress = {cursor->air.x, cursor->air.h};
    // The end starts at the constrained state of the start itself, so that a release
    // before the pointer came back over the chart still has an end.
    newProcess->TrackEnd(nullptr, start->GetPagePosition());
    if (pendingProcess.target) {
        CompleteAtTarget(*start, *pendingProcess.target);
        return;
    }
    if (cursor != nullptr)
        FixDragParameters(*newProcess, *cursor);
    phase = Phase::Started;
}

void ProcessBuildTool::CompleteAtTarget(const CAirPoint& start, const ProcessTarget& target) {
    const CChartArea* area = context.Document().GetChartArea();
    const TargetReach reach =
        area != nullptr ? TrackToTarget(*newProcess, target, area->GetRect()) : TargetReach{};
    if (!reach.reached) {
        // Nothing changes; the next press may try another point.
        newProcess.reset();
        context.Unhighlight();
        context.Ask(TargetNotReachedText(target, reach, start, context.Document().displayUnits),
                    MessageButtons::Ok, MessageIcon::Warning);
        return;
    }
    if (CAirPoint* cursor = context.Document().GetDiagramPoint())
        FixDragParameters(*newProcess, *cursor);
    CompleteNewProcess(TakeNewPointName(pendingName));
}

std::string ProcessBuildTool::TakeNewPointName(const std::string& proposed,
                                               const std::string& except) {
    return NameForNewPoint(context.Document().GetActiveLayer(), proposed, except, renameText);
}

void ProcessBuildTool::RestoreCursorPoint() {
    context.RemoveCursorIsolines();
    CAirPoint* cursor = context.Document().GetDiagramPoint();
    if (cursor == nullptr)
        return;
    cursor->MoveStateTo(cursorAtPress.x, cursorAtPress.h);
    cursor->ClearIsolines();
}

void ProcessBuildTool::CompleteNewProcess(const std::string& endName) {
    FinishBuild([&] {
        return CompleteProcess(context.Document(), std::move(newProcess), endName, pendingIsolines)
                   .error == CompletionError::None;
    });
}

void ProcessBuildTool::FinishBuild(const std::function<bool()>& complete) {
    RestoreCursorPoint();
    context.ReturnToIdle();
    context.RecordStep(FormatMessage(IDS_EDIT_NEW_PROCESS, {pendingProcess.typeName}), complete);
    context.Host().InvalidateOverlay();
    context.SetStatusMessage(renameText);
}

void ProcessBuildTool::TrackToPointUnder(PagePoint point) {
    const auto* target = dynamic_cast<CAirPoint*>(context.HitTestAndHighlight(point));
    const PagePoint end = newProcess->TrackEnd(nullptr, target ? target->GetPagePosition() : point);
    if (insideAtPress)
        context.ShowCursorIsolines(end);
    context.Host().InvalidateOverlay();
}

void ProcessBuildTool::Abandon() {
    context.Unhighlight();
    const bool banded = newProcess != nullptr;
    newProcess.reset();
    context.ReturnToIdle();
    if (banded) {
        context.Host().InvalidateOverlay();
        // The drag's parameter text described the process that is gone.
        context.SetStatusMessage("");
    }
}

void ProcessBuildTool::DropProcessBeingBuilt() {
    if (!newProcess)
        return;
    context.ForgetHovered();
    newProcess.reset();
    context.ReturnToIdle();
    context.Host().InvalidateOverlay();
    context.SetStatusMessage({});
}
