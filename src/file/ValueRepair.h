#pragma once

#include "document/ProcessType.h"

#include <string>
#include <vector>

class CPsycharDoc;

// A value read from a chart file that the calculations cannot use, and what the open step
// put in its place. A by-pass factor of 1 or a spray efficiency of 0 divides by zero when
// the process is adjusted, and a value without a finite number (or a negative flux) spreads
// NaN into every point state of the chain; the kind's default keeps the document drawable
// and lets it save clean.
struct RepairedValue {
    std::string layer;  // name of the layer the object is on
    std::string name;   // object name: the point's name, or the process's type name
    std::string points; // a process's points, "start->end" or "start->end<-second"; empty
                        // for a point
    ProcessType type{}; // the process's kind; 0 for a point
    std::string field;  // "parameter1", "parameter2", "x", "h" or "dryAirFlux"
    double read;        // what the file held
    double repaired;    // what the document holds now
};

// Replaces, on every user layer, what the processes and points cannot use:
//   a cooling's by-pass factor outside [0, 1)       by 0.1
//   a spraying's efficiency of 0 or below            by 0.95
//   a mixing's factor outside [0, 1]                 by 0.5
//   any other parameter without a finite value       by 0
//   a dry-air flux below 0 or without a finite value by 0
//   a point's x or h without a finite value          by 0
// and lists what it replaced in layer and object order.
std::vector<RepairedValue> RepairUnusableValues(CPsycharDoc& document);
