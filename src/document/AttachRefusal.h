#pragma once

// Why a process read from a file could not be linked to its points.
enum class AttachRefusal {
    UnknownType,   // the type number names no kind of process
    PointNotFound, // a point name matches no air point of the process's layer (or the
                   // process is on a system layer, whose points are never linked)
    PointTaken,    // a point of it ends (or leaves through) another process
    ClosesLoop,    // the process would close a loop of processes
};
