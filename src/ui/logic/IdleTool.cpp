#include "ui/logic/IdleTool.h"

#include "document/Hints.h"
#include "ui/logic/ChartToolContext.h"

void IdleTool::Leave() {
    context.Unhighlight();
}

std::optional<ViewCursor> IdleTool::Cursor() const {
    return context.IsInsideChart() ? ViewCursor::Idle : ViewCursor::NotAllowed;
}

void IdleTool::Move(PagePoint point, bool) {
    if (context.IsInsideChart()) {
        context.ShowCursorIsolines(point);
    } else {
        context.RemoveCursorIsolines();
        context.SendAsView(HINT_CLEAR_PANEL);
    }
}
