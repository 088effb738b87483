#pragma once

#include "document/FanInputs.h"
#include "document/ProcessCompletion.h"

#include <cstdint>
#include <string>

class CAirPoint;
class CAirProcess;
class CPsycharDoc;

// A fan warms the air it moves at constant humidity ratio: the share of its electrical power
// that becomes heat, over the dry-air flux times the specific heat of the moist air
// (cpa + cpv x, kJ/(kg K), the constants of thermo/Air.h). 1000 W on 1 kg/s of dry air at
// x = 0 warm it by 1 / 1.006 = 0.994 K.

// The temperature rise, K, of air of humidity ratio x (kg/kg) at a dry-air flux in kg/s.
// Not a finite number without a flux.
double FanTemperatureRise(const FanInputs& fan, double dryAirFlux, double x);
// The electrical power, W, that gives the rise at the share, flux and x. Not a finite number
// without a share or a flux.
double FanPowerForRise(double rise, double heatShare, double dryAirFlux, double x);
// Whether the inputs describe a fan: a power and a share within fanPowerRule and
// fanHeatShareRule (document/ProcessParameters.h).
bool IsValidFan(const FanInputs& fan);

// Adds a fan after the start point: the end point named endName at the start's humidity
// ratio, warmer by the fan's rise at the start's flux, with the isoline flags, and a heating
// from the start to it that holds the fan's inputs, both on the active layer. A start that
// already begins a process changes nothing (PointAlreadyStarts), nor does a taken end name
// (NameTaken) or a start without a dry-air flux (MissingPoint). HINT_OBJECT_ADDED is sent
// for the point and the process, and the document is marked modified.
CompletedProcess CompleteFan(CPsycharDoc& document, CAirPoint& start, const std::string& endName,
                             const FanInputs& fan, std::uint16_t isolineFlags);

// The fan dialog's OK on a fan made before: the fan takes the inputs and its end point the
// name (CanRenamePoint, else NameTaken), the end goes to the rise the inputs give at the
// start's flux, and the processes after it follow. HINT_REBUILD is sent and the document is
// marked modified. A process that is no linked fan, inputs that are no fan, or a start
// without a dry-air flux change nothing (MissingPoint).
CompletionError EditFan(CPsycharDoc& document, CAirProcess& fan, const std::string& endName,
                        const FanInputs& inputs);
