#pragma once

#include "ui/logic/ProcessBuildTool.h"

// Insert > Heating, Cooling, Spraying, Steam injection or Polytropic: the end of the
// process follows the drag as the process allows, with the cursor isolines at the end and
// the process's parameter in the status bar; outside the chart area the end stays where it
// last was. The release creates the end point and the process.
class OneStreamProcessTool : public ProcessBuildTool {
public:
    using ProcessBuildTool::ProcessBuildTool;

protected:
    ViewMode DragMode() const override { return ViewMode::DragEndMode; }
    std::optional<ViewCursor> DragCursor() const override;
    void TrackDrag(PagePoint point) override;
    void CompleteDrag(PagePoint point) override;
};
