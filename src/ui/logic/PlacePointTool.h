#pragma once

#include "chart/IsolineSet.h"
#include "ui/logic/IdleTool.h"

#include <string>

// Insert > Air Point > Show, or "Show >" in the New Air Point dialog: the cursor isolines
// follow the pointer as in the idle tool, and a press over the chart area places a new
// point of the name and isolines there, as one step of the history; then the view
// returns to idle. A press outside the chart area places nothing (the not-allowed cursor
// says so).
class PlacePointTool : public IdleTool {
public:
    PlacePointTool(ChartToolContext& context, std::string pointName, IsolineSet isolines);

    ViewMode Mode() const override { return ViewMode::PlacePointMode; }
    std::optional<ViewCursor> Cursor() const override;
    void Press(PagePoint point) override;
    int CursorHelpId() const override { return CursorHelpIds::placePoint; }
    std::string GuideSection() const override { return "points"; }

    const std::string& GetPendingName() const { return pendingName; }
    IsolineSet GetPendingIsolines() const { return pendingIsolines; }

private:
    std::string pendingName;
    IsolineSet pendingIsolines;
};
