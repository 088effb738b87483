#include "ui/logic/RoomInletTool.h"

#include "document/AirPoint.h"
#include "document/AirProcess.h"
#include "document/ProcessCompletion.h"
#include "document/PsycharDoc.h"
#include "resources/StringIds.h"
#include "resources/StringTable.h"
#include "ui/logic/ChartToolContext.h"
#include "ui/logic/PointNames.h"

RoomInletTool::RoomInletTool(ChartToolContext& toolContext, const RoomProcessRequest& request,
                             std::uint16_t isolineFlags)
    : context(toolContext), room(request), pendingFlags(isolineFlags),
      typeName(LoadString(IDS_PROCESS_ROOM)) {}

void RoomInletTool::Enter() {
    context.Unhighlight();
}

void RoomInletTool::Leave() {
    context.Unhighlight();
    context.ReturnToIdle();
}

std::optional<ViewCursor> RoomInletTool::Cursor() const {
    return context.IsInsideChart() ? ViewCursor::Process : ViewCursor::NotAllowed;
}

void RoomInletTool::Move(PagePoint point, bool) {
    // The point under the pointer is highlighted: the press takes it.
    if (context.IsInsideChart() && context.HitTestAndHighlight(point) == nullptr)
        context.ShowCursorIsolines(point);
    else
        context.RemoveCursorIsolines();
}

void RoomInletTool::Press(PagePoint point) {
    auto* inlet = dynamic_cast<CAirPoint*>(context.HitTestAndHighlight(point));
    if (inlet == nullptr)
        return;
    context.Unhighlight();
    if (inlet->StartsProcess()) {
        // The release ends the tool.
        context.Ask(IDS_POINT_ALREADY_START, MessageButtons::Ok, MessageIcon::Warning);
        return;
    }
    CPsycharDoc& document = context.Document();
    renameText.clear();
    RoomProcessRequest request = room;
    request.roomPointName =
        NameForNewPoint(document.GetActiveLayer(), room.roomPointName, {}, renameText);
    CompletionError error = CompletionError::None;
    context.RecordStep(FormatMessage(IDS_EDIT_NEW_PROCESS, {typeName}), [&] {
        error = CompleteRoomProcess(document, *inlet, request, pendingFlags).error;
        return error == CompletionError::None;
    });
    if (error == CompletionError::SupplyStateNotKept)
        context.Ask(IDS_ROOM_SUPPLY_NOT_DELIVERED, MessageButtons::Ok, MessageIcon::Warning);
}

void RoomInletTool::Release(PagePoint) {
    // The press made the room process or nothing; either way the tool ends.
    context.RemoveCursorIsolines();
    context.SetStatusMessage(renameText);
    renameText.clear();
    context.ReturnToIdle();
    context.Host().SetCursor(ViewCursor::Idle);
}
