#pragma once

#include "document/ProcessCompletion.h"

#include <functional>

class CAirProcess;
class ChartToolContext;
class IProcessDialogs;

// Whether Edit reopens a dialog on the process: a linked room process, fan, or either side
// of a linked heat recovery.
bool IsEditableProcess(const CAirProcess& process);

// Edit on a room process, a fan or a heat recovery: the process's dialog reopened with the
// values it was made for; OK applies the values given (EditRoomProcess, EditFan,
// EditHeatRecovery) as one step of the history, named after the process. Cancel, or a
// process that is not editable, changes nothing.
class ProcessEditor {
public:
    ProcessEditor(ChartToolContext& context, IProcessDialogs& dialogs);

    void Edit(CAirProcess& process);

private:
    void EditRoom(CAirProcess& process);
    void EditFan(CAirProcess& process);
    void EditHeatRecovery(CAirProcess& process);
    // The step "Edit <type name>": the process loses its highlight and the selection first,
    // and the status bar's summary of it goes. Returns the edit's error.
    CompletionError Apply(CAirProcess& process, int typeNameId,
                          const std::function<CompletionError()>& edit);

    ChartToolContext& context;
    IProcessDialogs& dialogs;
};
