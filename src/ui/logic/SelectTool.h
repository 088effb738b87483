#pragma once

#include "chart/ChartState.h"
#include "ui/logic/ChartTool.h"

class ChartToolContext;

// Esc: the object under the pointer on the active layer is highlighted, with its summary
// in the status bar; a press selects it while the button is held (a right press keeps the
// selection for the context menu), and a drag moves an air point: its processes follow on
// release, as one step of the history. A release where the drag began changes nothing.
// A press off every object selects the topmost zone of the active layer under it.
class SelectTool : public ChartTool {
public:
    explicit SelectTool(ChartToolContext& context);
    // A window closed before the release abandons the drag, so that the point goes back and
    // the document's history, shared with its other windows, takes edits again.
    ~SelectTool() override;
    SelectTool(const SelectTool&) = delete;
    SelectTool& operator=(const SelectTool&) = delete;

    ViewMode Mode() const override;
    // Select mode shows no cursor isolines: they go, and the panel no longer shows the state
    // that was under them.
    void Enter() override;
    void Leave() override;
    std::optional<ViewCursor> Cursor() const override;
    void Move(PagePoint point, bool leftButtonDown) override;
    void Press(PagePoint point) override;
    void Release(PagePoint point) override;
    void DrawOverlay(CDC& dc, const PageRect& chartRect) const override;
    void EndDrag() override;
    int CursorHelpId() const override { return CursorHelpIds::select; }
    std::string GuideSection() const override { return "points"; }

private:
    enum class Phase {
        Select,    // highlight under the pointer
        MoveStart, // pressed on the highlighted object and moved: a drag begins
        Move,      // the object follows the pointer
    };

    void BeginMove();
    void MoveDragged(PagePoint point);
    void FinishMove();

    ChartToolContext& context;
    Phase phase = Phase::Select;
    // The dragged point's state and page position when the drag began; a release at that
    // position changes nothing.
    ChartState dragStart;
    PagePoint dragStartPage;
    bool moveEditOpen = false;
};
