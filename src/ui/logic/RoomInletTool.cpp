#include "ui/logic/RoomInletTool.h"

#include "document/ProcessCompletion.h"
#include "resources/StringIds.h"
#include "resources/StringTable.h"
#include "ui/logic/ChartToolContext.h"

RoomInletTool::RoomInletTool(ChartToolContext& toolContext, const RoomProcessRequest& request,
                             IsolineSet isolines)
    : PointPressTool(toolContext, isolines), room(request), typeName(LoadString(IDS_PROCESS_ROOM)) {
}

void RoomInletTool::PressOn(CAirPoint& inlet) {
    RoomProcessRequest request = room;
    request.roomPointName = TakeNewPointName(room.roomPointName);
    CompletionError error = CompletionError::None;
    context.RecordStep(FormatMessage(IDS_EDIT_NEW_PROCESS, {typeName}), [&] {
        error = CompleteRoomProcess(context.Document(), inlet, request, pendingIsolines).error;
        return error == CompletionError::None;
    });
    if (error == CompletionError::SupplyStateNotKept)
        context.Ask(IDS_ROOM_SUPPLY_NOT_DELIVERED, MessageButtons::Ok, MessageIcon::Warning);
}
