#pragma once

#include "chart/ChartState.h"
#include "chart/DC.h"
#include "document/ProcessType.h"

class CAirProcess;

// A process created by its end state rather than by a drag: "heat to 30 °C", "cool to a
// 12 °C leaving temperature", "humidify to 40 %". One quantity of the end is given; the
// kind's own rule (the constrained drag) fixes the rest, so the process is exactly what a
// drag released at the right place would make.
enum class TargetQuantity {
    Temperature,      // dry bulb, °C
    RelativeHumidity, // percent
    HumidityRatio,    // kg/kg
    Enthalpy,         // kJ/kg of dry air
};

struct ProcessTarget {
    TargetQuantity quantity = TargetQuantity::Temperature;
    double value = 0.0; // in the quantity's unit above
};

// Whether a process of the type (and option: an adiabatic spraying) can be sent to a value
// of the quantity: a heating to any but the humidity ratio it keeps; a cooling, a spraying
// with water of a chosen temperature and a steam injection to any. An adiabatic spraying,
// whose end does not follow the pointer, a mixing, whose end is the mixture of its inlets,
// and a polytropic process, whose end one quantity does not fix, take no target.
bool TakesTarget(ProcessType type, int option, TargetQuantity quantity);

// Where the target lies for a process on its start.
struct TargetReach {
    bool reached = false;
    // The state under the pointer whose constrained end holds the target (for TrackEndAt).
    ChartState pointer;
    // The values of the quantity the process reaches from its start inside the chart
    // area, lowest and highest; not a number when it reaches none.
    double lowest = 0.0;
    double highest = 0.0;
};

// Finds the pointer state for the target of a process being created: its start point set,
// its type, option and parameters given. The end must lie inside the chart area (page
// units) at x >= 0, as a drag's does. Where the kind's rule gives two ends of the value (a
// cooling reaching a temperature dry and wet) the one nearer the start wins: the dry one.
TargetReach FindTargetPointer(const CAirProcess& process, const ProcessTarget& target,
                              const PageRect& chartArea);

// FindTargetPointer, and when the target is reached TrackEndAt the pointer state, so that
// completing the process places its end point exactly at the target. An unreached target
// leaves the process as it was.
TargetReach TrackToTarget(CAirProcess& process, const ProcessTarget& target,
                          const PageRect& chartArea);
