#include "ui/logic/SelectTool.h"

#include "document/AirPoint.h"
#include "document/Hints.h"
#include "document/PointEdits.h"
#include "document/PsycharDoc.h"
#include "document/ZoneEdits.h"
#include "resources/StringIds.h"
#include "resources/StringTable.h"
#include "ui/logic/ChartToolContext.h"
#include "ui/logic/EditHistory.h"

SelectTool::SelectTool(ChartToolContext& toolContext) : context(toolContext) {}

SelectTool::~SelectTool() {
    if (moveEditOpen)
        context.History().AbandonEdit();
}

ViewMode SelectTool::Mode() const {
    if (phase == Phase::MoveStart)
        return ViewMode::MoveStartMode;
    return phase == Phase::Move ? ViewMode::MoveMode : ViewMode::SelectMode;
}

void SelectTool::Enter() {
    context.RemoveCursorAndClearPanel();
}

void SelectTool::Leave() {
    EndDrag();
    context.Unhighlight();
}

void SelectTool::EndDrag() {
    if (phase == Phase::Move)
        FinishMove();
    else if (phase == Phase::MoveStart)
        phase = Phase::Select;
}

std::optional<ViewCursor> SelectTool::Cursor() const {
    if (!context.IsInsideChart())
        return ViewCursor::NotAllowed;
    if (phase == Phase::Select)
        return ViewCursor::Arrow;
    if (dynamic_cast<CAirPoint*>(context.GetHovered()))
        return ViewCursor::Move;
    return std::nullopt;
}

void SelectTool::Move(PagePoint point, bool leftButtonDown) {
    if (phase == Phase::Select) {
        // A press on an object starts its drag even when the first move event already lies
        // off it: pointer events of a quick drag arrive many pixels apart.
        CGrphObj* hovered = context.GetHovered();
        if (leftButtonDown && hovered != nullptr && context.Document().GetSelection() == hovered) {
            phase = Phase::MoveStart;
            return;
        }
        if (dynamic_cast<CAirPoint*>(context.HitTestAndHighlight(point)))
            context.Host().SetCursor(ViewCursor::Move);
        if (context.GetHovered() != nullptr && leftButtonDown)
            phase = Phase::MoveStart;
        return;
    }
    if (phase == Phase::MoveStart) {
        context.SetStatusMessage("");
        BeginMove();
        phase = Phase::Move;
    }
    if (leftButtonDown)
        MoveDragged(point);
}

void SelectTool::Press(PagePoint point) {
    if (phase != Phase::Select)
        return;
    CPsycharDoc& document = context.Document();
    if (CGrphObj* object = context.GetHovered()) {
        document.ClearSelection();
        document.ToggleSelection(object);
        return;
    }
    // Off every object: the topmost zone of the active layer under the pointer.
    const CLayer* layer = document.GetActiveLayer();
    if (layer == nullptr || !context.IsInsideChart())
        return;
    const ChartState state = context.ToChart(point);
    if (const std::optional<ZonePlace> zone = ZoneAt(document, *layer, state.x, state.h))
        document.SelectZone(*zone);
}

void SelectTool::Release(PagePoint) {
    if (phase == Phase::Select)
        context.Document().ClearSelection();
    else
        EndDrag();
}

void SelectTool::DrawOverlay(CDC& dc, const PageRect& chartRect) const {
    CGrphObj* dragged = context.GetHovered();
    if (phase != Phase::Move || dragged == nullptr ||
        dragged->GetDrawState() != CGrphObj::RubberBand)
        return;
    dc.SaveDC();
    dc.SetClipRect(chartRect);
    dragged->Draw(&dc, chartRect);
    dc.RestoreDC();
}

void SelectTool::MoveDragged(PagePoint point) {
    CGrphObj* dragged = context.GetHovered();
    if (dragged == nullptr)
        return;
    if (context.IsInsideChart()) {
        dragged->DragTo(point.x, point.y);
        context.Host().InvalidateOverlay();
        context.SendAsView(HINT_POINTER_STATE, dragged);
    } else {
        context.SendAsView(HINT_CLEAR_PANEL);
    }
}

void SelectTool::BeginMove() {
    CGrphObj* dragged = context.GetHovered();
    if (dragged == nullptr)
        return;
    if (auto* point = dynamic_cast<CAirPoint*>(dragged)) {
        dragStart = {point->air.x, point->air.h};
        dragStartPage = point->GetPagePosition();
        context.History().BeginEdit(FormatMessage(IDS_EDIT_MOVE_POINT, {point->GetName()}));
        moveEditOpen = true;
    }
    dragged->BeginDrag();
    context.Host().InvalidateOverlay();
}

void SelectTool::FinishMove() {
    CGrphObj* moved = context.GetHovered();
    CPsycharDoc& document = context.Document();
    IEditHistory& history = context.History();
    phase = Phase::Select;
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
    context.Host().InvalidateOverlay();
    if (changed)
        FinishPointMove(document, *point);
    else
        document.UpdateAllViews(nullptr, HINT_REBUILD);
    context.SendAsView(HINT_CLEAR_PANEL);
    if (point)
        context.SendAsView(HINT_POINT_EDITED, point);
    if (moveEditOpen) {
        if (changed)
            history.EndEdit();
        else
            history.AbandonEdit();
    }
    moveEditOpen = false;
}
