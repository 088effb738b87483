#include "ui/logic/ChartToolContext.h"

#include "chart/AxisCrdSys.h"
#include "chart/ChartArea.h"
#include "document/AirPoint.h"
#include "document/DocumentView.h"
#include "document/Hints.h"
#include "document/Layer.h"
#include "document/PointWalk.h"
#include "document/PsycharDoc.h"
#include "resources/StringTable.h"
#include "ui/logic/EditHistory.h"
#include "ui/logic/HitSummary.h"

#include <algorithm>
#include <cmath>

ChartToolContext::ChartToolContext(CPsycharDoc& doc, CDocumentView* chartView,
                                   IEditHistory& editHistory, IChartViewHost& viewHost)
    : document(doc), view(chartView), history(editHistory), host(viewHost) {}

ChartState ChartToolContext::ToChart(PagePoint point) const {
    ChartState state;
    if (const CAxisCrdSys* coordSystem = document.GetCoordSystem())
        coordSystem->PageToChart(point.x, point.y, state.x, state.h);
    return state;
}

void ChartToolContext::TrackPointer(PagePoint point) {
    const CChartArea* area = document.GetChartArea();
    insideChart = area != nullptr && area->GetRect().Contains(point) && ToChart(point).x >= 0.0;
}

void ChartToolContext::SendAsView(int hint, CSerializable* object) {
    document.UpdateAllViews(view, hint, object);
}

void ChartToolContext::SetStatusMessage(const std::string& text) const {
    if (CUiServices* services = GetUiServices())
        services->SetStatusMessage(text);
}

MessageAnswer ChartToolContext::Ask(int stringId, MessageButtons buttons, MessageIcon icon) const {
    return Ask(LoadString(stringId), buttons, icon);
}

MessageAnswer ChartToolContext::Ask(const std::string& text, MessageButtons buttons,
                                    MessageIcon icon) const {
    CUiServices* services = GetUiServices();
    return services ? services->ShowMessage(text, buttons, icon) : MessageAnswer::Ok;
}

bool ChartToolContext::RecordStep(const std::string& label, const std::function<bool()>& change) {
    history.BeginEdit(label);
    const bool changed = change();
    if (changed)
        history.EndEdit();
    else
        history.AbandonEdit();
    return changed;
}

// --- Cursor isolines ---

void ChartToolContext::ShowCursorIsolines(PagePoint point) {
    CAirPoint* diagramPoint = document.GetDiagramPoint();
    if (diagramPoint == nullptr)
        return;
    diagramPoint->MoveStateToPage(point);
    cursorShown = true;
    host.InvalidateOverlay();
    SendAsView(HINT_POINTER_STATE, diagramPoint);
}

void ChartToolContext::RemoveCursorIsolines() {
    if (!cursorShown)
        return;
    cursorShown = false;
    if (CAirPoint* diagramPoint = document.GetDiagramPoint())
        diagramPoint->ClearIsolines();
    host.InvalidateOverlay();
}

void ChartToolContext::RemoveCursorAndClearPanel() {
    if (!cursorShown)
        return;
    RemoveCursorIsolines();
    SendAsView(HINT_CLEAR_PANEL);
}

void ChartToolContext::DrawCursorIsolines(CDC& dc, const PageRect& chartRect) const {
    if (!cursorShown)
        return;
    if (const CAirPoint* diagramPoint = document.GetDiagramPoint())
        diagramPoint->DrawIsolines(&dc, chartRect, RasterOp::NotXorPen);
}

// --- Highlight ---

CGrphObj* ChartToolContext::NearestPointWithinReach(const CLayer& layer, PagePoint point) const {
    // A point takes a press 1 mm from it on the page; zoomed out, that is fewer pixels than
    // a hand can aim, so on the screen it reaches minimumHitPixels at least.
    const double reach = minimumHitPixels * host.PageUnitsPerPixel();
    CGrphObj* nearest = nullptr;
    double nearestDistance = reach;
    ForEachPoint(layer, [&](CAirPoint& airPoint) {
        const PagePoint at = airPoint.GetPagePosition();
        const double distance =
            std::hypot(static_cast<double>(at.x) - point.x, static_cast<double>(at.y) - point.y);
        if (distance < nearestDistance) {
            nearestDistance = distance;
            nearest = &airPoint;
        }
    });
    return nearest;
}

CGrphObj* ChartToolContext::HitTest(PagePoint point) const {
    const CLayer* layer = document.GetActiveLayer();
    if (layer == nullptr)
        return nullptr;
    // Points first: a process line reaches its start point (a vertical one includes its
    // lower end), and would otherwise hide the point from every press.
    CGrphObj* hit = layer->FindObjectIf([point](CGrphObj& object) {
        return dynamic_cast<CAirPoint*>(&object) && object.HitTest(point) != 0;
    });
    if (hit == nullptr)
        hit = NearestPointWithinReach(*layer, point);
    if (hit == nullptr)
        hit = layer->FindObjectIf([point](CGrphObj& object) {
            return !dynamic_cast<CAirPoint*>(&object) && object.HitTest(point) != 0;
        });
    // An empty layer leaves the pane as it was.
    if (!layer->IsEmpty())
        SetStatusMessage(hit ? HitSummary(*hit) : std::string());
    return hit;
}

CGrphObj* ChartToolContext::HitTestAndHighlight(PagePoint point) {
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

void ChartToolContext::Unhighlight() {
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
