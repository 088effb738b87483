#pragma once

#include "ui/logic/IdleTool.h"

#include <cstdint>
#include <string>

// Insert > Air Point > Show, or "Show >" in the New Air Point dialog: the cursor isolines
// follow the pointer as in the idle tool, and a press over the chart area places a new
// point of the name and isoline flags there, as one step of the history; then the view
// returns to idle. A press outside the chart area places nothing (the not-allowed cursor
// says so).
class PlacePointTool : public IdleTool {
public:
    PlacePointTool(ChartToolContext& context, std::string pointName, std::uint16_t isolineFlags);

    ViewMode Mode() const override { return ViewMode::PlacePointMode; }
    std::optional<ViewCursor> Cursor() const override;
    void Press(PagePoint point) override;
    int CursorHelpId() const override { return CursorHelpIds::placePoint; }
    std::string GuideSection() const override { return "points"; }

    const std::string& GetPendingName() const { return pendingName; }
    std::uint16_t GetPendingFlags() const { return pendingFlags; }

private:
    std::string pendingName;
    std::uint16_t pendingFlags;
};
