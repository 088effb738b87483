#pragma once

#include <optional>
#include <string>

class CPsycharDoc;

// A value of a chart object that has no finite number: a file must never hold one, since
// the next open could only replace it.
struct NonFiniteValue {
    std::string layer; // name of the layer the object is on
    std::string name;  // the point's name, or the process's name with its points
    std::string field; // "x", "h", "dryAirFlux", "parameter1" or "parameter2"
};

// The first value without a finite number among the points' states and fluxes and the
// processes' parameters, on every user layer in layer and object order; none when every
// value is finite.
std::optional<NonFiniteValue> FindNonFiniteValue(const CPsycharDoc& document);
