#include "ui/logic/FanTool.h"

#include "document/AirPoint.h"
#include "document/FanEdits.h"
#include "resources/StringIds.h"
#include "resources/StringTable.h"
#include "ui/logic/ChartToolContext.h"

FanTool::FanTool(ChartToolContext& toolContext, std::string name, const FanInputs& inputs,
                 IsolineSet isolines)
    : PointPressTool(toolContext, isolines), endName(std::move(name)), fan(inputs),
      typeName(LoadString(IDS_PROCESS_FAN)) {}

void FanTool::PressOn(CAirPoint& start) {
    if (!(start.dryAirFlux > 0.0)) {
        context.Ask(IDS_PROCESS_NEEDS_FLUX, MessageButtons::Ok, MessageIcon::Warning);
        return;
    }
    const std::string name = TakeNewPointName(endName);
    CompletionError error = CompletionError::None;
    context.RecordStep(FormatMessage(IDS_EDIT_NEW_PROCESS, {typeName}), [&] {
        error = CompleteFan(context.Document(), start, name, fan, pendingIsolines).error;
        return error == CompletionError::None;
    });
    if (error == CompletionError::TooHot)
        context.Ask(IDS_FAN_TOO_HOT, MessageButtons::Ok, MessageIcon::Warning);
}
