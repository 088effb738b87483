#pragma once

#include "document/ProcessCompletion.h"
#include "document/RoomProcess.h"

class CAirProcess;
class CPsycharDoc;

// The room dialog's OK on a room process made before: the process takes the request's
// inputs and is solved again as it was made. The room point takes the request's name (a
// name another object of its layer has changes nothing: NameTaken) and the room state, and
// the processes after it follow; the supply point takes the inlet state, the processes
// upstream adapt as to a point moved by the user, and it takes the dry-air flux as one the
// user set. The process gets its direction and temperature difference again. HINT_REBUILD is
// sent and the document is marked modified. A process that is no linked room process
// changes nothing (MissingPoint); where the chain does not leave the supply point at the
// supply state (KeepsSupplyState), every state, flux and parameter goes back to what it was
// (SupplyStateNotKept).
CompletionError EditRoomProcess(CPsycharDoc& document, CAirProcess& process,
                                const RoomProcessRequest& request);
