#pragma once

#include "chart/DC.h"
#include "chart/IsolineSet.h"
#include "document/ProcessType.h"
#include "document/ZonePlace.h"
#include "ui/logic/ChartTool.h"
#include "ui/logic/ChartToolContext.h"
#include "ui/logic/ChartViewHost.h"
#include "ui/logic/IdleTool.h"
#include "ui/logic/PendingProcess.h"
#include "ui/logic/ProcessEditor.h"
#include "ui/logic/ViewMode.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

class CAirProcess;
class CDocumentView;
class CGrphObj;
class CPsycharDoc;
class CSerializable;
class IEditHistory;
class IPointDialogs;
class IProcessDialogs;

// The mouse side of a chart view: the current tool (ChartTool) and the commands that swap
// it. The Qt view only translates its events into page points (tenths of a millimetre,
// y up) and button states, applies the cursor it is given and paints the overlay through
// DrawOverlay.
//
// The view's picture of the page is kept between repaints, so the cursor isolines and the
// dragged object are an overlay over it: erasing them is painting the picture again.
//
// Every change of the document is one step of the edit history, begun before its first
// change and ended after its last. The document, the view, the history, the host and the
// dialogs must outlive the interaction.
class ChartInteraction {
public:
    ChartInteraction(CPsycharDoc& document, CDocumentView* view, IEditHistory& history,
                     IChartViewHost& host, IPointDialogs& dialogs, IProcessDialogs& processDialogs);
    ~ChartInteraction();
    ChartInteraction(const ChartInteraction&) = delete;
    ChartInteraction& operator=(const ChartInteraction&) = delete;

    // --- Mouse, after the zoom view's own handling. Each event first decides whether the
    // pointer is over the chart area. ---

    // The pointer shape over the client area at the page point, or none where the tool
    // keeps the current one.
    std::optional<ViewCursor> OnSetCursor(PagePoint point);
    void OnMouseMove(PagePoint point, bool leftButtonDown);
    void OnLeftButtonDown(PagePoint point);
    void OnLeftButtonUp(PagePoint point);
    // A right press ends a zoom tool and then acts as a left press.
    // zoomToolSelected: whether a zoom tool is still selected after the zoom view's handling
    // (a right press cancels a zoom band but keeps the tool).
    void OnRightButtonDown(PagePoint point, bool zoomToolSelected);
    // Whether the context menu opens now (only in select mode).
    bool IsContextMenuAllowed() const { return GetMode() == ViewMode::SelectMode; }
    // The pointer left the window.
    void OnMouseLeave();
    // A left double click in the idle or the select mode: the topmost zone of the active
    // layer under the page point, whose dialog opens; none elsewhere, or off every zone.
    std::optional<ZonePlace> ZoneToEdit(PagePoint point) const;
    // The chart's tooltip at the page point: the tooltip texts (ZoneTipText) of the zones of
    // the shown layers holding the state there, one after another; empty outside the chart
    // area or every zone.
    std::string ZoneTip(PagePoint point) const;

    // --- The view's reactions. ---

    // A zoom command selected (true) or dropped (false) its tool.
    void OnZoomToolChanged(bool toolSelected);
    // Before the view scrolls or zooms, and when the pointer leaves: the cursor isolines go.
    void RemoveCursorIsolines();
    // The document's notifications as the view receives them.
    void OnUpdate(int hint, CSerializable* object);
    // Paints what lies over the kept picture: the cursor isolines in not-XOR, clipped to
    // the chart area, then the tool's own overlay.
    void DrawOverlay(CDC& dc);

    // --- Commands: the table of what each command makes of the tool. ---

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
    // Edit > Air Point: the Edit Air Point dialog for the selected point, or the process's
    // dialog for a selected room process, fan or heat recovery (OnEditProcess).
    void OnEditPoint();
    // Edit point: when the selection is an air point or an editable process (chosen on the
    // chart or in a pane) and the mouse is at rest: idle, select or zoom mode.
    bool CanEditPoint() const;
    // The dialog of a room process, a fan or a heat recovery reopened on it with the values
    // it was made for; OK applies the values given, as one step of the history
    // (ProcessEditor). Nothing happens for any other process, or while a point or a process
    // is being placed or dragged.
    void OnEditProcess(CAirProcess& process);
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
    // Insert > Fan: the fan dialog; OK lets the next press pick the fan's start.
    void OnFan();
    // Insert > Heat recovery: the heat recovery dialog; OK lets the next press pick the
    // outdoor point and the drag the extract point.
    void OnHeatRecovery();
    // The command of the prepared process shows its check mark from the dialog's OK until
    // the process is complete or dropped.
    bool IsProcessChecked(ProcessType type) const;
    bool IsRoomProcessChecked() const { return GetMode() == ViewMode::AwaitRoomInletMode; }
    bool IsFanChecked() const;
    bool IsHeatRecoveryChecked() const;

    bool IsSelectChecked() const;
    bool IsShowNewPointChecked() const { return GetMode() == ViewMode::PlacePointMode; }

    // "P%d" of pointCounter + k for the smallest k from 1 whose name no object of the
    // active layer has.
    std::string ProposePointName() const;

    // --- The tool and what it holds. ---
    const ChartTool& GetTool() const { return *tool; }
    ViewMode GetMode() const { return tool->Mode(); }
    bool IsInsideChart() const { return context.IsInsideChart(); }
    bool IsCursorShown() const { return context.IsCursorShown(); }
    CGrphObj* GetHovered() const { return context.GetHovered(); }
    // The name and isolines of the point the tool will make (placing a point or building a
    // process), empty and none for the other tools.
    std::string GetPendingName() const;
    IsolineSet GetPendingIsolines() const;
    // The process the tool builds; an empty record and none for the other tools.
    const PendingProcess& GetPendingProcess() const;
    CAirProcess* GetNewProcess() const;

private:
    // The tool of a command takes over and enters; the previous tool is gone.
    void Use(std::unique_ptr<ChartTool> commandTool);
    void UseIdle();
    // Before a creation dialog: a drag in progress ends, the zoom tool goes; a prepared
    // process stays until the dialog's OK replaces it.
    void LeaveForCreationDialog();

    ChartToolContext context;
    IPointDialogs& dialogs;
    IProcessDialogs& processDialogs;
    ProcessEditor processEditor;
    IdleTool idle;
    // The tool a command made; it outlives its return to idle until the next command, so
    // that it may finish the event in which it returned.
    std::unique_ptr<ChartTool> commandTool;
    ChartTool* tool = &idle;
};
