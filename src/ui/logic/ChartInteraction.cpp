#include "ui/logic/ChartInteraction.h"

#include "chart/AxisCrdSys.h"
#include "chart/ChartArea.h"
#include "document/AirPoint.h"
#include "document/AirProcess.h"
#include "document/DocumentView.h"
#include "document/Hints.h"
#include "document/Layer.h"
#include "document/PointEdits.h"
#include "document/PsycharDoc.h"
#include "document/UiServices.h"
#include "ui/logic/AirPointDlgModel.h"
#include "ui/logic/AirPointEditDlgModel.h"
#include "ui/logic/Confirmations.h"
#include "ui/logic/EditHistory.h"
#include "ui/logic/HitSummary.h"
#include "ui/logic/PointDialogs.h"
#include "ui/logic/PointNames.h"

#include <algorithm>

namespace {

void ClearStatusMessage() {
    if (CUiServices* services = GetUiServices())
        services->SetStatusMessage("");
}

} // namespace

ChartInteraction::ChartInteraction(CPsycharDoc& doc, CDocumentView* chartView,
                                   IEditHistory& editHistory, IChartViewHost& viewHost,
                                   IPointDialogs& pointDialogs, IProcessDialogs& creationDialogs)
    : document(doc), view(chartView), history(editHistory), host(viewHost), dialogs(pointDialogs),
      processDialogs(creationDialogs) {}

ChartInteraction::~ChartInteraction() {
    // The window closed before the release: the drag is abandoned, so that the point goes
    // back and the document's history, shared with its other windows, takes edits again.
    if (moveEditOpen)
        history.AbandonEdit();
}

ChartState ChartInteraction::ToChart(PagePoint point) const {
    ChartState state;
    if (const CAxisCrdSys* coordSystem = document.GetCoordSystem())
        coordSystem->PageToChart(point.x, point.y, state.x, state.h);
    return state;
}

bool ChartInteraction::IsInsideChartArea(PagePoint point) const {
    const CChartArea* area = document.GetChartArea();
    return area != nullptr && area->GetRect().Contains(point) && ToChart(point).x >= 0.0;
}

void ChartInteraction::SendAsView(int hint, CSerializable* object) {
    document.UpdateAllViews(view, hint, object);
}

// --- Cursor isolines ---

void ChartInteraction::ShowCursorIsolines(PagePoint point) {
    CAirPoint* diagramPoint = document.GetDiagramPoint();
    if (diagramPoint == nullptr)
        return;
    const ChartState state = ToChart(point);
    diagramPoint->MoveStateTo(std::max(state.x, 0.0), state.h);
    cursorShown = true;
    host.InvalidateOverlay();
    SendAsView(HINT_POINTER_STATE, diagramPoint);
}

void ChartInteraction::RemoveCursorIsolines() {
    if (!cursorShown)
        return;
    cursorShown = false;
    if (CAirPoint* diagramPoint = document.GetDiagramPoint())
        diagramPoint->ClearIsolines();
    host.InvalidateOverlay();
}

void ChartInteraction::RemoveCursorAndClearPanel() {
    if (!cursorShown)
        return;
    RemoveCursorIsolines();
    SendAsView(HINT_CLEAR_PANEL);
}

void ChartInteraction::DrawOverlay(CDC& dc) {
    const CChartArea* area = document.GetChartArea();
    if (area == nullptr)
        return;
    const PageRect chartRect = area->GetRect();
    if (cursorShown) {
        if (const CAirPoint* diagramPoint = document.GetDiagramPoint())
            diagramPoint->DrawIsolines(&dc, chartRect, RasterOp::NotXorPen);
    }
    if (mode == ViewMode::MoveMode && hovered != nullptr &&
        hovered->GetDrawState() == CGrphObj::RubberBand) {
        dc.SaveDC();
        dc.SetClipRect(chartRect);
        hovered->Draw(&dc, chartRect);
        dc.RestoreDC();
    }
    if (newProcess && (mode == ViewMode::DragEndMode || mode == ViewMode::DragMixMode))
        newProcess->DrawTrackLine(&dc);
}

// --- Highlight ---

CGrphObj* ChartInteraction::HitTest(PagePoint point) const {
    const CLayer* layer = document.GetActiveLayer();
    if (layer == nullptr)
        return nullptr;
    // Points first: a process line reaches its start point (a vertical one includes its
    // lower end), and would otherwise hide the point from every press.
    CGrphObj* hit = layer->FindObjectIf([point](CGrphObj& object) {
        return dynamic_cast<CAirPoint*>(&object) && object.HitTest(point) != 0;
    });
    if (hit == nullptr)
        hit = layer->FindObjectIf([point](CGrphObj& object) {
            return !dynamic_cast<CAirPoint*>(&object) && object.HitTest(point) != 0;
        });
    // An empty layer leaves the pane as it was.
    if (CUiServices* services = GetUiServices(); services && !layer->IsEmpty())
        services->SetStatusMessage(hit ? HitSummary(*hit) : std::string());
    return hit;
}

CGrphObj* ChartInteraction::HitTestAndHighlight(PagePoint point) {
    CGrphObj* hit = HitTest(point);
    if (hovered != hit)
        Unhighlight();
    if (hit != nullptr) {
        const int state = hit->GetDrawState();
        if (state == CGrphObj::Normal || state == CGrphObj::Selected) {
            hit->SetDrawState(state == CGrphObj::Normal ? CGrphObj::Inverse
                                                        : CGrphObj::Highlighted);
            document.UpdateAllViews(nullptr, HINT_DRAW_STATE, hit);
        }
        hovered = hit;
    }
    return hit;
}

void ChartInteraction::Unhighlight() {
    CGrphObj* object = hovered;
    hovered = nullptr;
    if (object == nullptr)
        return;
    const int state = object->GetDrawState();
    if (state == CGrphObj::Inverse || state == CGrphObj::Highlighted) {
        object->SetDrawState(state == CGrphObj::Inverse ? CGrphObj::Normal : CGrphObj::Selected);
        document.UpdateAllViews(nullptr, HINT_DRAW_STATE, object);
    }
}

void ChartInteraction::ForgetHovered() {
    hovered = nullptr;
}

// --- Mouse ---

std::optional<ViewCursor> ChartInteraction::OnSetCursor(PagePoint point) {
    if (mode == ViewMode::ZoomMode || mode == ViewMode::ProcessStartedMode ||
        mode == ViewMode::DragMixMode)
        return std::nullopt;
    if (!IsInsideChartArea(point)) {
        insideChart = false;
        return ViewCursor::NotAllowed;
    }
    insideChart = true;
    switch (mode) {
    case ViewMode::IdleMode:
        return ViewCursor::Idle;
    case ViewMode::SelectMode:
        insideChart = false;
        return ViewCursor::Arrow;
    case ViewMode::MoveStartMode:
    case ViewMode::MoveMode:
        if (dynamic_cast<CAirPoint*>(hovered))
            return ViewCursor::Move;
        return std::nullopt;
    case ViewMode::PlacePointMode:
        return ViewCursor::Place;
    case ViewMode::AwaitStartMode:
    case ViewMode::DragEndMode:
    case ViewMode::AwaitRoomInletMode:
        return ViewCursor::Process;
    default:
        return std::nullopt;
    }
}

void ChartInteraction::OnMouseMove(PagePoint point, bool leftButtonDown) {
    if (!cursorShown)
        SendAsView(HINT_CURSOR_MOVED);
    switch (mode) {
    case ViewMode::IdleMode:
    case ViewMode::PlacePointMode:
        if (insideChart) {
            ShowCursorIsolines(point);
        } else {
            RemoveCursorIsolines();
            SendAsView(HINT_CLEAR_PANEL);
        }
        break;
    case ViewMode::SelectMode:
        // A press on an object starts its drag even when the first move event already lies
        // off it: pointer events of a quick drag arrive many pixels apart.
        if (leftButtonDown && hovered != nullptr && document.GetSelection() == hovered) {
            mode = ViewMode::MoveStartMode;
            break;
        }
        if (dynamic_cast<CAirPoint*>(HitTestAndHighlight(point)))
            host.SetCursor(ViewCursor::Move);
        if (hovered != nullptr && leftButtonDown)
            mode = ViewMode::MoveStartMode;
        break;
    case ViewMode::MoveStartMode:
        ClearStatusMessage();
        BeginMove();
        mode = ViewMode::MoveMode;
        if (leftButtonDown)
            MoveDragged(point);
        break;
    case ViewMode::MoveMode:
        if (leftButtonDown)
            MoveDragged(point);
        break;
    case ViewMode::AwaitStartMode:
    case ViewMode::AwaitRoomInletMode:
        // The point under the pointer is highlighted: the press takes it.
        if (insideChart && HitTestAndHighlight(point) == nullptr)
            ShowCursorIsolines(point);
        else
            RemoveCursorIsolines();
        break;
    case ViewMode::ProcessStartedMode:
        BeginProcessDrag(point, leftButtonDown);
        break;
    case ViewMode::DragEndMode:
        if (leftButtonDown)
            TrackProcessEnd(point);
        break;
    case ViewMode::DragMixMode:
        if (leftButtonDown)
            TrackMixingLine(point);
        break;
    default:
        break;
    }
}

void ChartInteraction::MoveDragged(PagePoint point) {
    if (hovered == nullptr)
        return;
    if (insideChart) {
        hovered->DragTo(point.x, point.y);
        host.InvalidateOverlay();
        SendAsView(HINT_POINTER_STATE, hovered);
    } else {
        SendAsView(HINT_CLEAR_PANEL);
    }
}

void ChartInteraction::BeginMove() {
    if (hovered == nullptr)
        return;
    if (auto* point = dynamic_cast<CAirPoint*>(hovered)) {
        dragStart = {point->air.x, point->air.h};
        dragStartPage = point->GetPagePosition();
        history.BeginEdit(host.EditLabel(EditAction::MovePoint, point->GetName()));
        moveEditOpen = true;
    }
    hovered->BeginDrag();
    host.InvalidateOverlay();
}

void ChartInteraction::FinishMove() {
    CGrphObj* moved = hovered;
    mode = ViewMode::SelectMode;
    if (moved == nullptr) {
        if (moveEditOpen)
            history.AbandonEdit();
        moveEditOpen = false;
        return;
    }
    auto* point = dynamic_cast<CAirPoint*>(moved);
    const bool changed = point && point->GetPagePosition() != dragStartPage;
    if (point && !changed)
        // Back where it started: the state it had, not the one of the page point.
        point->SetValuePosition(dragStart.x, dragStart.h);
    moved->SetDrawState(CGrphObj::Normal);
    if (document.GetSelection() == moved)
        document.ClearSelection();
    else
        document.UpdateAllViews(nullptr, HINT_DRAW_STATE, moved);
    host.InvalidateOverlay();
    if (changed)
        FinishPointMove(document, *point);
    else
        document.UpdateAllViews(nullptr, HINT_REBUILD);
    SendAsView(HINT_CLEAR_PANEL);
    if (point)
        SendAsView(HINT_POINT_EDITED, point);
    if (moveEditOpen) {
        if (changed)
            history.EndEdit();
        else
            history.AbandonEdit();
    }
    moveEditOpen = false;
}

void ChartInteraction::OnLeftButtonDown(PagePoint point) {
    switch (mode) {
    case ViewMode::SelectMode:
        if (hovered != nullptr) {
            CGrphObj* object = hovered;
            document.ClearSelection();
            document.ToggleSelection(object);
        }
        break;
    case ViewMode::PlacePointMode:
        // The not-allowed cursor says so: no point outside the chart area or below x = 0.
        if (insideChart) {
            PlacePoint(point);
            mode = ViewMode::IdleMode;
        }
        break;
    case ViewMode::AwaitStartMode:
        StartProcess(point);
        break;
    case ViewMode::AwaitRoomInletMode:
        ClickRoomInlet(point);
        break;
    default:
        break;
    }
}

void ChartInteraction::PlacePoint(PagePoint point) {
    const ChartState state = ToChart(point);
    // An undo can bring back a point of the pending name while the view waits for the click.
    renameText.clear();
    const std::string name = FreeNewPointName(pendingName, {});
    history.BeginEdit(host.EditLabel(EditAction::NewPoint, name));
    CAirPoint* added = document.AddPoint(state.x, state.h, name, pendingFlags);
    RemoveCursorIsolines();
    if (added == nullptr) {
        history.AbandonEdit();
        return;
    }
    document.UpdateAllViews(nullptr, HINT_OBJECT_ADDED, added);
    history.EndEdit();
    if (CUiServices* services = GetUiServices(); services && !renameText.empty())
        services->SetStatusMessage(renameText);
    renameText.clear();
}

void ChartInteraction::OnLeftButtonUp(PagePoint point) {
    switch (mode) {
    case ViewMode::SelectMode:
        document.ClearSelection();
        break;
    case ViewMode::MoveStartMode:
        mode = ViewMode::SelectMode;
        break;
    case ViewMode::MoveMode:
        FinishMove();
        break;
    case ViewMode::AwaitStartMode:
        AskToContinue();
        break;
    case ViewMode::DragEndMode:
        CompleteDraggedProcess();
        break;
    case ViewMode::DragMixMode:
        CompleteMixing(point);
        break;
    case ViewMode::AwaitRoomInletMode:
        FinishRoomProcess();
        break;
    default:
        break;
    }
}

void ChartInteraction::OnRightButtonDown(PagePoint point, bool zoomToolSelected) {
    if (mode == ViewMode::ZoomMode && !zoomToolSelected)
        mode = ViewMode::IdleMode;
    OnLeftButtonDown(point);
}

void ChartInteraction::OnMouseLeave() {
    RemoveCursorIsolines();
    SendAsView(HINT_CLEAR_PANEL);
}

// --- Notifications ---

void ChartInteraction::OnZoomToolChanged(bool toolSelected) {
    LeaveMode();
    RemoveCursorAndClearPanel();
    mode = toolSelected ? ViewMode::ZoomMode : ViewMode::IdleMode;
}

void ChartInteraction::OnUpdate(int hint, CSerializable*) {
    switch (hint) {
    case HINT_CHART_REFIT:
        RemoveCursorIsolines();
        break;
    case HINT_REBUILD:
        ForgetHovered();
        break;
    case HINT_ACTIVE_LAYER:
        // The highlight belongs to the active layer only.
        Unhighlight();
        break;
    case HINT_CURSOR_MOVED:
        RemoveCursorIsolines();
        break;
    default:
        break;
    }
    if (hint == HINT_CHART_REFIT || hint == HINT_REBUILD || hint == HINT_ACTIVE_LAYER)
        DropProcessBeingBuilt();
}

// --- Commands ---

void ChartInteraction::DropZoomTool() {
    host.DropZoomTool();
}

void ChartInteraction::LeaveMode() {
    switch (mode) {
    case ViewMode::MoveStartMode:
        mode = ViewMode::SelectMode;
        break;
    case ViewMode::MoveMode:
        FinishMove();
        break;
    case ViewMode::ProcessStartedMode:
    case ViewMode::DragEndMode:
    case ViewMode::DragMixMode:
    case ViewMode::AwaitStartMode:
    case ViewMode::AwaitRoomInletMode:
        AbandonProcess();
        break;
    default:
        break;
    }
    Unhighlight();
}

void ChartInteraction::AbandonProcess() {
    Unhighlight();
    const bool banded = newProcess != nullptr;
    newProcess.reset();
    mode = ViewMode::IdleMode;
    if (banded) {
        host.InvalidateOverlay();
        // The drag's parameter text described the process that is gone.
        ClearStatusMessage();
    }
}

void ChartInteraction::EndDrag() {
    if (mode == ViewMode::MoveMode)
        FinishMove();
    else if (mode == ViewMode::MoveStartMode)
        mode = ViewMode::SelectMode;
}

void ChartInteraction::OnSelectObject() {
    const ViewMode from = mode;
    if (from == ViewMode::ZoomMode || from == ViewMode::IdleMode ||
        from == ViewMode::PlacePointMode) {
        if (from == ViewMode::ZoomMode)
            DropZoomTool();
        RemoveCursorAndClearPanel();
        mode = ViewMode::SelectMode;
        return;
    }
    LeaveMode();
    mode = ViewMode::IdleMode;
}

void ChartInteraction::OnShowNewPoint() {
    LeaveMode();
    DropZoomTool();
    pendingName = ProposePointName();
    pendingFlags = document.settings.pointSettings.isolineFlags;
    mode = ViewMode::PlacePointMode;
}

std::string ChartInteraction::ProposePointName() const {
    return FreePointName(document.GetActiveLayer());
}

void ChartInteraction::OnNewPoint() {
    LeaveMode();
    DropZoomTool();
    RemoveCursorIsolines();
    mode = ViewMode::IdleMode;
    const CLayer* layer = document.GetActiveLayer();
    CAirPoint* diagramPoint = document.GetDiagramPoint();
    if (layer == nullptr || diagramPoint == nullptr)
        return;
    const PointSettings& settings = document.settings.pointSettings;
    AirPointDlgModel model(settings, layer->GetName(), ProposePointName());
    switch (dialogs.RunNewPointDialog(model)) {
    case IPointDialogs::NewPointAnswer::Cancel:
        return;
    case IPointDialogs::NewPointAnswer::ShowOnChart:
        pendingName = model.name;
        pendingFlags = model.IsolineFlags(settings.isolineFlags);
        mode = ViewMode::PlacePointMode;
        return;
    case IPointDialogs::NewPointAnswer::Ok:
        break;
    }
    const ChartState state = model.PointState(diagramPoint->air);
    history.BeginEdit(host.EditLabel(EditAction::NewPoint, model.name));
    CAirPoint* point =
        document.AddPoint(state.x, state.h, model.name, model.IsolineFlags(settings.isolineFlags));
    if (point == nullptr) {
        history.AbandonEdit();
        return;
    }
    point->dryAirFlux = model.DryAirFlux(point->air.x, point->air.v);
    host.InvalidatePicture();
    SendAsView(HINT_OBJECT_ADDED, point);
    history.EndEdit();
}

bool ChartInteraction::CanEditPoint() const {
    return mode == ViewMode::SelectMode &&
           dynamic_cast<CAirPoint*>(document.GetSelection()) != nullptr;
}

void ChartInteraction::OnEditPoint() {
    if (!CanEditPoint())
        return;
    auto* point = dynamic_cast<CAirPoint*>(document.GetSelection());
    DropZoomTool();
    const CLayer* activeLayer = document.GetActiveLayer();
    AirPointEditDlgModel model(document.settings.pointSettings, *point,
                               activeLayer ? activeLayer->GetColor() : RGB(0, 0, 0));
    if (!dialogs.RunEditPointDialog(model))
        return;
    history.BeginEdit(host.EditLabel(EditAction::EditPoint, model.GetOriginalName()));
    if (point == hovered)
        ForgetHovered();
    point->SetDrawState(CGrphObj::Normal);
    document.ClearSelection();
    // The hit summary in the status bar described the point as it was.
    ClearStatusMessage();
    const ChartState state = model.ResultState();
    const CObjectLayer* layer = point->GetLayer();
    EditPoint(document, *point,
              {model.name, state.x, state.h, model.ResultDryAirFlux(),
               model.ResultColor(layer ? layer->GetColor() : RGB(0, 0, 0))});
    SendAsView(HINT_CLEAR_PANEL);
    SendAsView(HINT_POINT_EDITED, point);
    mode = ViewMode::SelectMode;
    history.EndEdit();
}

bool ChartInteraction::CanDelete() const {
    return document.CanDeleteSelected();
}

void ChartInteraction::OnDelete() {
    CGrphObj* selected = document.GetSelection();
    if (selected == nullptr || !CanDelete())
        return;
    if (selected == hovered)
        ForgetHovered();
    history.BeginEdit(host.EditLabel(EditAction::DeleteObject, selected->GetName()));
    if (!ConfirmDeleteSelected(document)) {
        history.AbandonEdit();
        return;
    }
    document.DeleteSelected();
    // The hit summary in the status bar described the object deleted.
    ClearStatusMessage();
    history.EndEdit();
}

void ChartInteraction::OnChartStyle() {
    LeaveMode();
    RemoveCursorIsolines();
    history.BeginEdit(host.EditLabel(EditAction::ChartStyle, std::string()));
    document.ToggleChartStyle();
    history.EndEdit();
}

bool ChartInteraction::IsSelectChecked() const {
    return mode == ViewMode::SelectMode || mode == ViewMode::MoveStartMode ||
           mode == ViewMode::MoveMode;
}
