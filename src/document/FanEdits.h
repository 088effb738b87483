#pragma once

#include "document/Fan.h"
#include "document/ProcessCompletion.h"

#include <cstdint>
#include <string>

class CAirPoint;
class CAirProcess;
class CPsycharDoc;

// The document operations of a fan: making one after a point, and the dialog's changes to
// one made before.

// Adds a fan after the start point: the end point named endName at the start's humidity
// ratio, warmer by the fan's rise at the start's flux, drawing the given isolines, and a heating
// from the start to it that holds the fan's inputs, both on the active layer. A start that
// already begins a process changes nothing (PointAlreadyStarts), nor does a taken end name
// (NameTaken) or a start without a dry-air flux (MissingPoint). HINT_OBJECT_ADDED is sent
// for the point and the process, and the document is marked modified.
CompletedProcess CompleteFan(CPsycharDoc& document, CAirPoint& start, const std::string& endName,
                             const FanInputs& fan, IsolineSet isolines);

// The fan dialog's OK on a fan made before: the fan takes the inputs and its end point the
// name (CanRenamePoint, else NameTaken), the end goes to the rise the inputs give at the
// start's flux, and the processes after it follow. HINT_REBUILD is sent and the document is
// marked modified. A process that is no linked fan, inputs that are no fan, or a start
// without a dry-air flux change nothing (MissingPoint).
CompletionError EditFan(CPsycharDoc& document, CAirProcess& fan, const std::string& endName,
                        const FanInputs& inputs);
