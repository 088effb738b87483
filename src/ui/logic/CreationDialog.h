#pragma once

#include "document/ProcessType.h"
#include "thermo/DisplayUnits.h"
#include "ui/logic/PendingProcess.h"

#include <optional>
#include <string>

class CLayer;
class IProcessDialogs;

// Insert > Heating, Cooling, Spraying, Steam injection, Mixing or Polytropic: the creation
// dialog of the type, run on its model with the proposed end point name (a mixing's
// fog-free point proposed as the next free name on the active layer). The process it
// prepares, with endName the name the user gave; none when it was cancelled. The dialogs
// show and take their physical values in the units.
std::optional<PendingProcess> RunCreationDialog(IProcessDialogs& dialogs, ProcessType type,
                                                const CLayer* activeLayer, std::string& endName,
                                                UnitSystem units = UnitSystem::SI);
