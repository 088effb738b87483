#include "ui/logic/Confirmations.h"

#include "document/PsycharDoc.h"
#include "resources/StringIds.h"
#include "resources/StringTable.h"
#include "ui/logic/UiServices.h"

namespace {

bool Confirm(int stringId, MessageButtons buttons, MessageAnswer go) {
    CUiServices* services = GetUiServices();
    return services != nullptr &&
           services->ShowMessage(LoadString(stringId), buttons, MessageIcon::Warning) == go;
}

} // namespace

bool ConfirmDeleteSelected(const CPsycharDoc& document) {
    return !document.DeleteSelectedRemovesProcesses() ||
           Confirm(IDS_ERASE_POINT_QUERY, MessageButtons::OkCancel, MessageAnswer::Ok);
}

bool ConfirmEraseAll() {
    return Confirm(IDS_DELETE_ALL_QUERY, MessageButtons::YesNo, MessageAnswer::Yes);
}
