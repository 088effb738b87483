#pragma once

#include "ui/logic/ChartTool.h"

class ChartToolContext;

// The chart view without a command: the cursor isolines follow the pointer over the chart
// area and the point panel shows the state under it; outside, the lines go and the panel
// is cleared.
class IdleTool : public ChartTool {
public:
    explicit IdleTool(ChartToolContext& toolContext) : context(toolContext) {}

    ViewMode Mode() const override { return ViewMode::IdleMode; }
    void Leave() override;
    std::optional<ViewCursor> Cursor() const override;
    void Move(PagePoint point, bool leftButtonDown) override;
    void Press(PagePoint) override {}
    void Release(PagePoint) override {}
    void DrawOverlay(CDC&, const PageRect&) const override {}
    int CursorHelpId() const override { return CursorHelpIds::chart; }
    std::string GuideSection() const override { return "properties"; }

protected:
    ChartToolContext& context;
};
