#include "ui/logic/PointPressTool.h"

#include "document/AirPoint.h"
#include "document/PsycharDoc.h"
#include "resources/StringIds.h"
#include "ui/logic/ChartToolContext.h"
#include "ui/logic/PointNames.h"

PointPressTool::PointPressTool(ChartToolContext& toolContext, IsolineSet isolines)
    : context(toolContext), pendingIsolines(isolines) {}

void PointPressTool::Enter() {
    context.Unhighlight();
}

void PointPressTool::Leave() {
    context.Unhighlight();
    context.ReturnToIdle();
}

std::optional<ViewCursor> PointPressTool::Cursor() const {
    return context.IsInsideChart() ? ViewCursor::Process : ViewCursor::NotAllowed;
}

void PointPressTool::Move(PagePoint point, bool) {
    // The point under the pointer is highlighted: the press takes it.
    if (context.IsInsideChart() && context.HitTestAndHighlight(point) == nullptr)
        context.ShowCursorIsolines(point);
    else
        context.RemoveCursorIsolines();
}

void PointPressTool::Press(PagePoint point) {
    auto* pressed = dynamic_cast<CAirPoint*>(context.HitTestAndHighlight(point));
    if (pressed == nullptr)
        return;
    context.Unhighlight();
    if (pressed->StartsProcess()) {
        // The release ends the tool.
        context.Ask(IDS_POINT_ALREADY_START, MessageButtons::Ok, MessageIcon::Warning);
        return;
    }
    renameText.clear();
    PressOn(*pressed);
}

void PointPressTool::Release(PagePoint) {
    // The press made the process or nothing; either way the tool ends.
    context.RemoveCursorIsolines();
    context.SetStatusMessage(renameText);
    renameText.clear();
    context.ReturnToIdle();
    context.Host().SetCursor(ViewCursor::Idle);
}

std::string PointPressTool::TakeNewPointName(const std::string& proposed) {
    return NameForNewPoint(context.Document().GetActiveLayer(), proposed, {}, renameText);
}
