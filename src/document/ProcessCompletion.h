#pragma once

#include "chart/IsolineSet.h"

#include <cstdint>
#include <memory>
#include <string>

class CAirPoint;
class CAirProcess;
class CPsycharDoc;

// Why a process could not be completed. The process is then deleted and nothing of the
// document has changed.
enum class CompletionError {
    None,
    MissingPoint,       // no start point, or a mixing without a second inlet other than its start
    PointAlreadyStarts, // the start or the second inlet already starts a process
    NameTaken,          // an object of the end point's name is on the active layer (or none is)
    SupplyStateNotKept, // a room's inlet that the process ending there pulls off the supply state
    ExtractTooLittle,   // a heat recovery whose extract air cannot give what its efficiencies ask
    TooHot,             // a fan that would warm its air beyond any temperature a point may hold
};

// What completing a process created; the objects belong to the active layer.
struct CompletedProcess {
    CompletionError error = CompletionError::None;
    CAirProcess* process = nullptr;
    CAirPoint* endPoint = nullptr;
    // A mixing that removes the fog: the fog-free point and the fog-removing process from
    // the mixing point to it. None when the mixing keeps its fog, or when the fog-free name
    // (the process's fogFreeName) is taken, in which case the mixing stands alone.
    CAirPoint* fogFreePoint = nullptr;
    CAirProcess* fogRemoving = nullptr;
};

// Completes a process being created, as the chart view does when the button is released:
// the end point is added to the active layer at the chart state of GetEndPosition() (a
// mixing's at the exact mixture of its inlets by its share), named
// endName, drawing the given isolines; AttachEndPoint sets the fluxes and links; the process is
// added to the active layer; a mixing with its option set adds the fog-free point named
// fogFreeName (at the saturation point of a fog mixture, else at the mixture) and the
// fog-removing process to it. Every new object is announced with HINT_OBJECT_ADDED (the end point
// first, then the process, then the fog-free point and its process) and the document is
// marked modified.
//
// The process comes with its start (SetStartPoint), its type, name, parameters and option,
// and for a mixing with its second inlet (SetSecondPoint); its end position is the one the
// last TrackEnd or SetSecondPoint left.
CompletedProcess CompleteProcess(CPsycharDoc& document, std::unique_ptr<CAirProcess> process,
                                 const std::string& endName, IsolineSet isolines);
