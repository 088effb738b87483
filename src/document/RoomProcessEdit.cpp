#include "document/RoomProcessEdit.h"

#include "document/AirPoint.h"
#include "document/AirProcess.h"
#include "document/FluxPropagation.h"
#include "document/Hints.h"
#include "document/Layer.h"
#include "document/LayerValues.h"
#include "document/PointEdits.h"
#include "document/ProcessStates.h"
#include "document/PsycharDoc.h"

CompletionError EditRoomProcess(CPsycharDoc& document, CAirProcess& process,
                                const RoomProcessRequest& request) {
    if (!process.IsRoomProcess() || !process.IsLinked())
        return CompletionError::MissingPoint;
    CAirPoint& supply = *process.GetStartPoint();
    CAirPoint& room = *process.GetEndPoint();
    const auto* layer = dynamic_cast<const CLayer*>(room.GetLayer());
    if (layer == nullptr)
        return CompletionError::MissingPoint;
    if (!CanRenamePoint(room, request.roomPointName))
        return CompletionError::NameTaken;

    const LayerValues before(*layer);
    SetState(supply, request.inletState);
    supply.UpdateLinked();
    SetState(room, request.roomState);
    if (room.outProcess != nullptr)
        room.outProcess->UpdateEnd();
    process.SetParameter1(Direction(StateOf(supply), StateOf(room)));
    process.SetParameter2(room.air.t - supply.air.t);
    // After the moves: a mixing upstream that the supply's move reshaped carries its own
    // flux down the chain, which the room's flux must replace.
    supply.dryAirFlux = request.inletFlux;
    PropagateUserFlux(supply);
    if (!KeepsSupplyState(supply, request.inletState)) {
        before.Restore();
        return CompletionError::SupplyStateNotKept;
    }
    if (request.roomPointName != room.GetName())
        room.SetName(request.roomPointName);
    process.SetRoomInputs(&request.inputs);
    document.UpdateAllViews(nullptr, HINT_REBUILD);
    document.SetModifiedFlag();
    return CompletionError::None;
}
