#pragma once

#include "chart/ChartState.h"
#include "chart/DC.h"
#include "document/ProcessType.h"
#include "ui/logic/ChartViewHost.h"
#include "ui/logic/PendingProcess.h"
#include "ui/logic/ViewMode.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

class CAirPoint;
class CAirProcess;
struct CompletedProcess;
class CDocumentView;
class CGrphObj;
class CPsycharDoc;
class CSerializable;
class IEditHistory;
class IPointDialogs;
class IProcessDialogs;

// The mouse side of a chart view: its mode, the cursor isolines that follow the pointer,
// the highlight of the object under the pointer, selecting and dragging points, placing
// new points, and the commands that belong to the view. The Qt view only translates its
// events into page points (tenths of a millimetre, y up) and button states, applies the
// cursor it is given and paints the overlay through DrawOverlay.
//
// The view's picture of the page is kept between repaints, so the cursor isolines and the
// dragged object are an overlay over it: erasing them is painting the picture again.
//
// Every change of the document is one step of the edit history, begun before its first
// change and ended after its last. Hints the machine sends "as the view" carry the view
// as sender, so the view does not receive them itself.
//
// Messages and the status bar's message pane go through the user-interface services
// (GetUiServices), as the document's own do. The document, the view, the history, the host
// and the dialogs must outlive the machine.
class ChartInteraction {
public:
    ChartInteraction(CPsycharDoc& document, CDocumentView* view, IEditHistory& history,
                     IChartViewHost& host, IPointDialogs& dialogs, IProcessDialogs& processDialogs);
    ~ChartInteraction();
    ChartInteraction(const ChartInteraction&) = delete;
    ChartInteraction& operator=(const ChartInteraction&) = delete;

    // --- Mouse, after the zoom view's own handling. ---

    // The pointer shape over the client area at the page point, or none where the mode
    // keeps the current one. Sets insideChart.
    std::optional<ViewCursor> OnSetCursor(PagePoint point);
    void OnMouseMove(PagePoint point, bool leftButtonDown);
    void OnLeftButtonDown(PagePoint point);
    void OnLeftButtonUp(PagePoint point);
    // A right press ends a zoom tool and then acts as a left press.
    // zoomToolSelected: whether a zoom tool is still selected after the zoom view's handling
    // (a right press cancels a zoom band but keeps the tool).
    void OnRightButtonDown(PagePoint point, bool zoomToolSelected);
    // Whether the context menu opens now (only in select mode).
    bool IsContextMenuAllowed() const { return mode == ViewMode::SelectMode; }
    // The pointer left the window.
    void OnMouseLeave();

    // --- The view's reactions. ---

    // A zoom command selected (true) or dropped (false) its tool.
    void OnZoomToolChanged(bool toolSelected);
    // Before the view scrolls or zooms, and when the pointer leaves: the cursor isolines go.
    void RemoveCursorIsolines();
    // The document's notifications as the view receives them.
    void OnUpdate(int hint, CSerializable* object);
    // Paints what lies over the kept picture: the cursor isolines in not-XOR, clipped to
    // the chart area, and the object being dragged in its rubber-band state.
    void DrawOverlay(CDC& dc);

    // --- Commands. ---

    // A command given while a point is dragged (its keys work with the button held) ends
    // the drag first, as a release there would: the move is a step of its own, and the
    // command's changes are neither folded into it nor lost when it ends.
    void EndDrag();
    // Esc: from the zoom tool, idle or placing a point to select mode; otherwise to idle.
    void OnSelectObject();
    // Insert > Air Point > Show: the next press places a point of the proposed name.
    void OnShowNewPoint();
    // Insert > Air Point > Parameters: the New Air Point dialog; OK creates the point,
    // "Show >" lets the next press place it.
    void OnNewPoint();
    // Edit > Air Point: the Edit Air Point dialog for the selected point.
    void OnEditPoint();
    // Edit point: when the selection is an air point in select mode.
    bool CanEditPoint() const;
    // Delete: the document's selected object, as one step of the history.
    void OnDelete();
    bool CanDelete() const;
    // Chart style: EU and USA exchanged; the chart is built again and refitted.
    void OnChartStyle();

    // Insert > Heating, Cooling, Spraying, Steam injection, Mixing, Polytropic: the
    // process's dialog with the proposed names; OK prepares the process, whose start point
    // the next press picks and whose end follows the drag. A process being built is dropped
    // first; Cancel leaves the view as it was.
    void OnCreateProcess(ProcessType type);
    // Insert > Room process: the room process dialog; OK lets the next press pick the inlet.
    void OnRoomProcess();
    // The command of the prepared process shows its check mark from the dialog's OK until
    // the process is complete or dropped.
    bool IsProcessChecked(ProcessType type) const;
    bool IsRoomProcessChecked() const { return mode == ViewMode::AwaitRoomInletMode; }

    bool IsSelectChecked() const;
    bool IsShowNewPointChecked() const { return mode == ViewMode::PlacePointMode; }

    // "P%d" of pointCounter + k for the smallest k from 1 whose name no object of the
    // active layer has.
    std::string ProposePointName() const;

    // --- Interaction members. ---
    ViewMode GetMode() const { return mode; }
    bool IsInsideChart() const { return insideChart; }
    bool IsCursorShown() const { return cursorShown; }
    CGrphObj* GetHovered() const { return hovered; }
    const std::string& GetPendingName() const { return pendingName; }
    std::uint16_t GetPendingFlags() const { return pendingFlags; }
    const PendingProcess& GetPendingProcess() const { return pendingProcess; }
    CAirProcess* GetNewProcess() const { return newProcess.get(); }

private:
    // Chart coordinates of a page point.
    ChartState ToChart(PagePoint point) const;
    bool IsInsideChartArea(PagePoint point) const;
    void ShowCursorIsolines(PagePoint point);
    // Entering a mode without the cursor: the lines go, and the panel no longer shows the
    // state that was under them.
    void RemoveCursorAndClearPanel();
    // The object of the active layer under the page point: the last air point hit in list
    // order, else the last other object hit. The status bar's message pane shows the hit's
    // summary, or nothing when the layer has objects and none was hit.
    CGrphObj* HitTest(PagePoint point) const;
    // The object under the pointer on the active layer becomes the highlighted one.
    CGrphObj* HitTestAndHighlight(PagePoint point);
    void Unhighlight();
    void ForgetHovered();
    // What a command does before it changes the mode: a drag in progress ends as a release
    // would, a process being built is dropped, the highlight goes.
    void LeaveMode();
    void DropZoomTool();

    void MoveDragged(PagePoint point);
    void BeginMove();
    void FinishMove();
    void PlacePoint(PagePoint point);
    // Abandons a prepared process: the highlight goes, the process being built is deleted
    // with the drag's text in the status bar, and its step of the history is dropped.
    void AbandonProcess();

    // --- Creating processes (ProcessCreation.cpp). ---

    // Before a creation dialog: a drag in progress ends, the zoom tool goes; a prepared
    // process stays until the dialog's OK replaces it.
    void LeaveForCreationDialog();
    // After a creation dialog's OK: the process waits for its start point.
    void PrepareProcess(const PendingProcess& process, const std::string& endName);
    // The press on the start point: the process begins there, as one step of the history.
    void StartProcess(PagePoint point);
    // The first move with the button held after the press starts the drag.
    void BeginProcessDrag(PagePoint point, bool leftButtonDown);
    void TrackProcessEnd(PagePoint point);
    void TrackMixingLine(PagePoint point);
    // Releases: the end point and the process are created; a mixing needs a free air point
    // other than its start under the pointer.
    void CompleteDraggedProcess();
    void CompleteMixing(PagePoint point);
    // Released while waiting for the start point: continue or drop the preparation.
    void AskToContinue();
    // The press on a room process's inlet, and the release after it.
    void ClickRoomInlet(PagePoint point);
    void FinishRoomProcess();
    // The name a new point takes: the proposed one, or, when an object of the active layer
    // took it meanwhile, the first free "P%d" other than except, said in the status bar.
    std::string FreeNewPointName(const std::string& proposed, const std::string& except = {});
    // The completion as one step of the history, named after the process; none when the
    // completion made nothing. Returns whether it made the process.
    bool RecordCompletion(const std::function<CompletedProcess()>& complete);
    // The drag moved the cursor point along; at the release it goes back to where the press
    // found it, without its isolines, so that undoing the process brings the document back
    // exactly as it was.
    void RestoreCursorPoint();
    // After a hint that may have removed or replaced the objects of the layers (an undo, a
    // deletion, another layer activated): the process being built goes, as its start point
    // may be gone, and the drag's text in the status bar with it. The highlighted object may be
    // gone too, so it is forgotten, not touched.
    void DropProcessBeingBuilt();

    void SendAsView(int hint, CSerializable* object = nullptr);

    CPsycharDoc& document;
    CDocumentView* view;
    IEditHistory& history;
    IChartViewHost& host;
    IPointDialogs& dialogs;
    IProcessDialogs& processDialogs;

    ViewMode mode = ViewMode::IdleMode;
    bool insideChart = false;
    bool cursorShown = false;
    CGrphObj* hovered = nullptr;
    std::string pendingName;
    std::uint16_t pendingFlags = 0;
    PendingProcess pendingProcess;
    std::unique_ptr<CAirProcess> newProcess;
    std::string roomPointName;
    ChartState roomState;
    ChartState inletState;
    double inletFlux = 0.0; // kg/s of dry air
    // The cursor point's state at the press on the start point, before the drag moved it.
    ChartState cursorAtPress;
    // The status-bar text of a name that had to change at the last completion.
    std::string renameText;

    // The dragged point's state and page position when the drag began; a release at that
    // position changes nothing.
    ChartState dragStart;
    PagePoint dragStartPage;
    bool moveEditOpen = false;
};
