#include "ui/logic/PlacePointTool.h"

#include "document/AirPoint.h"
#include "document/Hints.h"
#include "document/PsycharDoc.h"
#include "resources/StringIds.h"
#include "resources/StringTable.h"
#include "ui/logic/ChartToolContext.h"
#include "ui/logic/PointNames.h"

PlacePointTool::PlacePointTool(ChartToolContext& toolContext, std::string pointName,
                               IsolineSet isolines)
    : IdleTool(toolContext), pendingName(std::move(pointName)), pendingIsolines(isolines) {}

std::optional<ViewCursor> PlacePointTool::Cursor() const {
    return context.IsInsideChart() ? ViewCursor::Place : ViewCursor::NotAllowed;
}

void PlacePointTool::Press(PagePoint point) {
    if (!context.IsInsideChart())
        return;
    CPsycharDoc& document = context.Document();
    const ChartState state = context.ToChart(point);
    std::string renameText;
    const std::string name =
        NameForNewPoint(document.GetActiveLayer(), pendingName, {}, renameText);
    const bool placed = context.RecordStep(FormatMessage(IDS_EDIT_NEW_POINT, {name}), [&] {
        CAirPoint* added = document.AddPoint(state.x, state.h, name, pendingIsolines);
        context.RemoveCursorIsolines();
        if (added != nullptr)
            document.UpdateAllViews(nullptr, HINT_OBJECT_ADDED, added);
        return added != nullptr;
    });
    if (placed && !renameText.empty())
        context.SetStatusMessage(renameText);
    context.ReturnToIdle();
}
