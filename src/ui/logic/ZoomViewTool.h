#pragma once

#include "ui/logic/ChartTool.h"
#include "ui/logic/ChartToolContext.h"

// Zoom in or Zoom out selected a tool: the mouse belongs to the zoom view, which sets its
// own cursor and draws its own band; the chart view only stays out of its way.
class ZoomViewTool : public ChartTool {
public:
    explicit ZoomViewTool(ChartToolContext& toolContext) : context(toolContext) {}

    ViewMode Mode() const override { return ViewMode::ZoomMode; }
    void Leave() override { context.Unhighlight(); }
    std::optional<ViewCursor> Cursor() const override { return std::nullopt; }
    void Move(PagePoint, bool) override {}
    void Press(PagePoint) override {}
    void Release(PagePoint) override {}
    void DrawOverlay(CDC&, const PageRect&) const override {}
    int CursorHelpId() const override { return CursorHelpIds::chart; }
    std::string GuideSection() const override { return "zoom"; }

private:
    ChartToolContext& context;
};
