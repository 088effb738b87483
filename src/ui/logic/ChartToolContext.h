#pragma once

#include "chart/ChartState.h"
#include "chart/DC.h"
#include "ui/logic/ChartViewHost.h"
#include "ui/logic/UiServices.h"

#include <functional>
#include <string>

class CDocumentView;
class CGrphObj;
class CLayer;
class CPsycharDoc;
class CSerializable;
class IEditHistory;

// What every mouse tool of a chart view works with: the document, the view and its edit
// history, whether the pointer is over the chart area, the cursor isolines that follow the
// pointer and the highlight of the object under it.
//
// Hints sent "as the view" carry the view as sender, so the view does not receive them
// itself. Messages and the status bar's message pane go through the user-interface
// services (GetUiServices). The document, the view, the history and the host must outlive
// the context.
class ChartToolContext {
public:
    ChartToolContext(CPsycharDoc& document, CDocumentView* view, IEditHistory& history,
                     IChartViewHost& host);
    ChartToolContext(const ChartToolContext&) = delete;
    ChartToolContext& operator=(const ChartToolContext&) = delete;

    CPsycharDoc& Document() const { return document; }
    IEditHistory& History() const { return history; }
    IChartViewHost& Host() const { return host; }

    // Chart coordinates of a page point.
    ChartState ToChart(PagePoint point) const;
    // The one place that decides insideChart, at every pointer event: the page point lies
    // in the chart area's rectangle and at a humidity ratio of 0 or more.
    void TrackPointer(PagePoint point);
    bool IsInsideChart() const { return insideChart; }

    void SendAsView(int hint, CSerializable* object = nullptr);
    void SetStatusMessage(const std::string& text) const;
    MessageAnswer Ask(int stringId, MessageButtons buttons, MessageIcon icon) const;
    MessageAnswer Ask(const std::string& text, MessageButtons buttons, MessageIcon icon) const;
    // One step of the history under the label: begun before change, ended when change
    // reports that it changed the document, else abandoned. Returns what change reported.
    bool RecordStep(const std::string& label, const std::function<bool()>& change);

    // --- Cursor isolines: the diagram point's, drawn as an overlay. ---
    void ShowCursorIsolines(PagePoint point);
    void RemoveCursorIsolines();
    // Entering a tool without the cursor: the lines go, and the panel no longer shows the
    // state that was under them.
    void RemoveCursorAndClearPanel();
    bool IsCursorShown() const { return cursorShown; }
    // The cursor isolines in not-XOR, clipped to the chart area.
    void DrawCursorIsolines(CDC& dc, const PageRect& chartRect) const;

    // --- The highlighted object under the pointer. ---

    // The object of the active layer under the page point: the last air point hit in list
    // order, else the last other object hit. The status bar's message pane shows the hit's
    // summary, or nothing when the layer has objects and none was hit.
    CGrphObj* HitTest(PagePoint point) const;
    // A screen pixel distance within which a press reaches a point whatever the zoom.
    static constexpr double minimumHitPixels = 6.0;
    // The object under the pointer on the active layer becomes the highlighted one.
    CGrphObj* HitTestAndHighlight(PagePoint point);
    void Unhighlight();
    // The highlighted object may be gone: it is forgotten, not touched.
    void ForgetHovered() { hovered = nullptr; }
    CGrphObj* GetHovered() const { return hovered; }

    // --- The tool's end. ---

    // The tool is done: the view takes its idle tool at once. The tool that asked stays
    // alive until the next command, so it may finish the event it is handling.
    void ReturnToIdle() const {
        if (returnToIdle)
            returnToIdle();
    }
    void SetReturnToIdle(std::function<void()> swap) { returnToIdle = std::move(swap); }

private:
    // The point of the layer nearest to the page point within minimumHitPixels on the
    // screen, or none.
    CGrphObj* NearestPointWithinReach(const CLayer& layer, PagePoint point) const;
    CPsycharDoc& document;
    CDocumentView* view;
    IEditHistory& history;
    IChartViewHost& host;

    bool insideChart = false;
    bool cursorShown = false;
    CGrphObj* hovered = nullptr;
    std::function<void()> returnToIdle;
};
