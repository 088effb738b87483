#pragma once

#include "document/HeatRecovery.h"
#include "document/ProcessCompletion.h"

#include <cstdint>
#include <string>

class CAirPoint;
class CAirProcess;
class CPsycharDoc;

// The document operations of a heat recovery: making one from two points, and the dialog's
// changes to one made before.

// The names of the outlets to create.
struct HeatRecoveryNames {
    std::string supply;  // S
    std::string exhaust; // X
};
// Creates a heat recovery from the outdoor point O and the extract point E: the outlets S
// and X at the balance, drawing the given isolines, and the polytropic processes O -> S and
// E -> X holding the pair, on the active layer. Nothing changes when O is E, or either starts
// a process already (PointAlreadyStarts), when a name is taken or the names are equal
// (NameTaken), or without fluxes or valid inputs (MissingPoint). HINT_OBJECT_ADDED is sent
// for every new object and the document is marked modified. The completed process is the
// supply side, the end point S.
CompletedProcess CompleteHeatRecovery(CPsycharDoc& document, CAirPoint& outdoor, CAirPoint& extract,
                                      const HeatRecoveryNames& names,
                                      const HeatRecoveryInputs& inputs, IsolineSet isolines);

// The heat recovery dialog's OK on a heat recovery made before, through either side: the
// supply side takes the inputs, the outlets S and X the names (CanRenamePoint, else
// NameTaken; equal names too), both outlets go onto the balance and the processes after
// them follow. HINT_REBUILD is sent and the document is marked modified. A process that is
// no side of a linked heat recovery, or inputs that are none, change nothing (MissingPoint).
CompletionError EditHeatRecovery(CPsycharDoc& document, CAirProcess& side,
                                 const HeatRecoveryNames& names, const HeatRecoveryInputs& inputs);
