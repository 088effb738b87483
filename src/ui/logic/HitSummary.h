#pragma once

#include <string>

class CGrphObj;

// The status bar's summary of the object under the pointer: an air point's name,
// temperature and relative humidity (formatted again with the document's units), a
// process's name, heat demand and volume fluxes (its texts as built last); empty for any
// other object.
std::string HitSummary(CGrphObj& object);
