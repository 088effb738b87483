#pragma once

#include <string>
#include <vector>

class CPsycharDoc;

// The names of the zones holding the state (x in kg/kg, h in kJ/kg), of every user layer
// the document shows, in layer and zone order: what the point panel lists for the state
// under the pointer or the selected point.
std::vector<std::string> ZonesContaining(const CPsycharDoc& document, double x, double h);
