#pragma once

#include "chart/ChartState.h"
#include "chart/IsolineSet.h"
#include "ui/logic/ChartTool.h"
#include "ui/logic/PendingProcess.h"

#include <functional>
#include <memory>
#include <string>

class CAirPoint;
class CAirProcess;
class ChartToolContext;

// What every tool that builds a process from existing points does: after the creation
// dialog's OK it waits for the press on the start point (the point under the pointer is
// highlighted; elsewhere the cursor isolines follow the pointer), makes the process there,
// and once the pointer moves with the button held the subclass's drag follows the pointer
// until the release completes the process as one step of the history. A process with a
// target is completed by the press itself, as one step too; a target the start cannot
// reach is refused with a message and the tool waits for another press.
//
// A release without a start point asks whether to go on; a command, Esc or a hint that
// may have removed the start point (an undo, a deletion, another layer activated) drops
// the process, and the view returns to idle.
class ProcessBuildTool : public ChartTool {
public:
    ProcessBuildTool(ChartToolContext& context, const PendingProcess& process, std::string endName,
                     IsolineSet isolines);
    ~ProcessBuildTool() override;
    ProcessBuildTool(const ProcessBuildTool&) = delete;
    ProcessBuildTool& operator=(const ProcessBuildTool&) = delete;

    ViewMode Mode() const override;
    // The highlight of the previous tool goes; the start point gets its own.
    void Enter() override;
    void Leave() override;
    std::optional<ViewCursor> Cursor() const override;
    void Move(PagePoint point, bool leftButtonDown) override;
    void Press(PagePoint point) override;
    void Release(PagePoint point) override;
    void DrawOverlay(CDC& dc, const PageRect& chartRect) const override;
    void OnUpdate(int hint) override;
    int CursorHelpId() const override { return CursorHelpIds::buildProcess; }
    std::string GuideSection() const override;

    const PendingProcess& GetPendingProcess() const { return pendingProcess; }
    const std::string& GetPendingName() const { return pendingName; }
    IsolineSet GetPendingIsolines() const { return pendingIsolines; }
    CAirProcess* GetNewProcess() const { return newProcess.get(); }

protected:
    // The mode, and the pointer shape, while the drag follows the pointer.
    virtual ViewMode DragMode() const = 0;
    virtual std::optional<ViewCursor> DragCursor() const = 0;
    // Each move with the button held, from the first one after the press.
    virtual void TrackDrag(PagePoint point) = 0;
    // The release after the drag.
    virtual void CompleteDrag(PagePoint point) = 0;

    // Completes newProcess with its end point under the pending name (or the free name
    // when that was taken meanwhile) as one step of the history named after the process,
    // and returns to idle. The status bar tells a changed name, or is emptied.
    void CompleteNewProcess(const std::string& endName);
    // The same for a tool that completes its process otherwise: complete makes the
    // document's changes and says whether it made any.
    void FinishBuild(const std::function<bool()>& complete);
    // The drag of a line that seeks a second point: the line snaps to the air point under
    // the pointer, which is highlighted, and the cursor isolines follow its end when the
    // press was over the chart area.
    void TrackToPointUnder(PagePoint point);
    // The name a new point of the process takes: the proposed one or, when it was taken
    // meanwhile or is except, the free one, said in the status bar at the completion.
    std::string TakeNewPointName(const std::string& proposed, const std::string& except = {});
    // Drops the process: the highlight goes, the process being built is deleted with the
    // drag's text in the status bar, and the view returns to idle.
    void Abandon();

    ChartToolContext& context;
    std::unique_ptr<CAirProcess> newProcess;
    // Whether the pointer was over the chart area at the press on the start point.
    bool insideAtPress = false;

private:
    enum class Phase {
        AwaitStart, // the next press must hit the start point
        Started,    // the process exists on its start point; waiting for a drag
        Dragging,   // the drag follows the pointer
    };

    void StartProcess(PagePoint point);
    // A process with a target: created at once at the target from its start, or refused
    // with the message when the start cannot reach it.
    void CompleteAtTarget(const CAirPoint& start, const ProcessTarget& target);
    // The drag moved the cursor point along; at the release it goes back to where the press
    // found it, without its isolines, so that undoing the process brings the document back
    // exactly as it was.
    void RestoreCursorPoint();
    // After a hint that may have removed the start point: the process being built goes, and
    // the drag's text in the status bar with it. The highlighted object may be gone too, so
    // it is forgotten, not touched.
    void DropProcessBeingBuilt();

    PendingProcess pendingProcess;
    std::string pendingName;
    IsolineSet pendingIsolines;
    Phase phase = Phase::AwaitStart;
    // The cursor point's state at the press on the start point, before the drag moved it.
    ChartState cursorAtPress;
    // The status-bar text of a name that had to change at the completion.
    std::string renameText;
};
