#include "ui/logic/ProcessEditor.h"

#include "document/AirPoint.h"
#include "document/AirProcess.h"
#include "document/FanEdits.h"
#include "document/HeatRecoveryEdits.h"
#include "document/PsycharDoc.h"
#include "document/RoomProcessEdit.h"
#include "resources/StringIds.h"
#include "resources/StringTable.h"
#include "ui/logic/ChartToolContext.h"
#include "ui/logic/FanDlgModel.h"
#include "ui/logic/HeatRecoveryDlgModel.h"
#include "ui/logic/ProcessDialogs.h"
#include "ui/logic/RoomProcessDlgModel.h"

namespace {

const CAirProcess* RecoverySupplyOf(const CAirProcess& process) {
    return process.IsHeatRecoverySupply() ? &process : process.GetRecoveryPartner();
}

} // namespace

bool IsEditableProcess(const CAirProcess& process) {
    if (!process.IsLinked())
        return false;
    if (process.IsRoomProcess() || process.GetFanInputs() != nullptr)
        return true;
    const CAirProcess* partner = process.GetRecoveryPartner();
    return partner != nullptr && partner->IsLinked();
}

ProcessEditor::ProcessEditor(ChartToolContext& toolContext, IProcessDialogs& processDialogs)
    : context(toolContext), dialogs(processDialogs) {}

void ProcessEditor::Edit(CAirProcess& process) {
    if (!IsEditableProcess(process))
        return;
    if (process.IsRoomProcess())
        EditRoom(process);
    else if (process.GetFanInputs() != nullptr)
        EditFan(process);
    else
        EditHeatRecovery(process);
}

void ProcessEditor::EditRoom(CAirProcess& process) {
    const PointSettings& settings = context.Document().settings.pointSettings;
    RoomProcessDlgModel model(settings.pressure, std::string(), settings.saturationOverIce,
                              context.Document().displayUnits);
    model.EditExisting(*process.GetRoomInputs(), process.GetEndPoint()->GetName());
    if (!dialogs.RunRoomProcessDialog(model))
        return;
    const CompletionError error = Apply(process, IDS_PROCESS_ROOM, [&] {
        return EditRoomProcess(context.Document(), process, model.Result());
    });
    if (error == CompletionError::SupplyStateNotKept)
        context.Ask(IDS_ROOM_SUPPLY_NOT_DELIVERED, MessageButtons::Ok, MessageIcon::Warning);
}

void ProcessEditor::EditFan(CAirProcess& process) {
    FanDlgModel model({}, context.Document().displayUnits);
    model.EditExisting(*process.GetFanInputs(), process.GetEndPoint()->GetName());
    if (!dialogs.RunFanDialog(model))
        return;
    const CompletionError error = Apply(process, IDS_PROCESS_FAN, [&] {
        return ::EditFan(context.Document(), process, model.name, model.Result());
    });
    if (error == CompletionError::MissingPoint)
        context.Ask(IDS_PROCESS_NEEDS_FLUX, MessageButtons::Ok, MessageIcon::Warning);
    else if (error == CompletionError::TooHot)
        context.Ask(IDS_FAN_TOO_HOT, MessageButtons::Ok, MessageIcon::Warning);
}

void ProcessEditor::EditHeatRecovery(CAirProcess& process) {
    const CAirProcess& supply = *RecoverySupplyOf(process);
    HeatRecoveryDlgModel model({}, {});
    model.EditExisting(
        *supply.GetHeatRecovery(),
        {supply.GetEndPoint()->GetName(), supply.GetRecoveryPartner()->GetEndPoint()->GetName()});
    if (!dialogs.RunHeatRecoveryDialog(model))
        return;
    const CompletionError error = Apply(process, IDS_PROCESS_HEAT_RECOVERY, [&] {
        return ::EditHeatRecovery(context.Document(), process, model.names, model.Result());
    });
    if (error == CompletionError::ExtractTooLittle)
        context.Ask(IDS_EXTRACT_TOO_LITTLE, MessageButtons::Ok, MessageIcon::Warning);
}

CompletionError ProcessEditor::Apply(CAirProcess& process, int typeNameId,
                                     const std::function<CompletionError()>& edit) {
    CompletionError error = CompletionError::None;
    CPsycharDoc& document = context.Document();
    context.RecordStep(FormatMessage(IDS_EDIT_PROCESS, {LoadString(typeNameId)}), [&] {
        for (CAirProcess* side : {&process, process.GetRecoveryPartner()}) {
            if (side == nullptr)
                continue;
            if (side == context.GetHovered())
                context.ForgetHovered();
            side->SetDrawState(CGrphObj::Normal);
        }
        document.ClearSelection();
        // The hit summary in the status bar described the process as it was.
        context.SetStatusMessage("");
        error = edit();
        return error == CompletionError::None;
    });
    return error;
}
