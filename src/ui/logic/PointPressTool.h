#pragma once

#include "chart/IsolineSet.h"
#include "ui/logic/ChartTool.h"

#include <string>

class CAirPoint;
class ChartToolContext;

// What every tool does whose one press on a free air point makes its process there (a room
// process on its inlet, a fan on its start): the point under the pointer is highlighted
// (elsewhere the cursor isolines follow the pointer), a press on a point that starts a
// process already is refused with a message, and the release ends the tool, whatever the
// press made.
class PointPressTool : public ChartTool {
public:
    // The highlight of the previous tool goes; the point under the pointer gets its own.
    void Enter() override;
    void Leave() override;
    std::optional<ViewCursor> Cursor() const override;
    void Move(PagePoint point, bool leftButtonDown) override;
    void Press(PagePoint point) override;
    void Release(PagePoint point) override;
    void DrawOverlay(CDC&, const PageRect&) const override {}
    int CursorHelpId() const override { return CursorHelpIds::buildProcess; }

protected:
    PointPressTool(ChartToolContext& context, IsolineSet isolines);

    // The press found a free air point: the process is made there as one step of the
    // history.
    virtual void PressOn(CAirPoint& point) = 0;
    // The name a new point of the process takes: the proposed one or, when it was taken
    // meanwhile, the free one, said in the status bar at the release.
    std::string TakeNewPointName(const std::string& proposed);

    ChartToolContext& context;
    IsolineSet pendingIsolines;

private:
    // The status-bar text of a name that had to change at the press.
    std::string renameText;
};
