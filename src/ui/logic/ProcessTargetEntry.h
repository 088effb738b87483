#pragma once

#include "document/ProcessTarget.h"
#include "document/ProcessType.h"
#include "thermo/DisplayUnits.h"
#include "ui/logic/ProcessDlgRules.h"

#include <optional>
#include <string>
#include <vector>

class CAirPoint;

// The optional target of a process creation dialog: a check box "End at a target" (off at
// first: the drag places the end), the quantity the end is sent to, among those the kind
// can reach, and its value in the quantity's unit of the document's display units (°C or °F,
// %, kg/kg, g/kg or gr/lb, kJ/kg or Btu/lb). With a target the press on the start point
// creates the process at once (TrackToTarget).
class ProcessTargetEntry {
public:
    // The ids the dialogs and the refusals name the three controls by; the help-id table
    // knows none of them, so each carries its own What's This text.
    static constexpr int useControl = 1400;
    static constexpr int quantityControl = 1401;
    static constexpr int valueControl = 1402;

    // type: the kind the dialog creates. Every option below is the one the process is
    // created with (an adiabatic spraying takes no target).
    explicit ProcessTargetEntry(ProcessType type);

    // The quantities the kind can be sent to with the option, in the combo box's order;
    // none for a kind that takes no target.
    std::vector<TargetQuantity> Quantities(int option = 0) const;
    bool IsAvailable(int option = 0) const { return !Quantities(option).empty(); }

    bool use = false;
    int quantityIndex = 0; // into Quantities(option)
    std::string valueText;
    // The units the value is typed in.
    UnitSystem units = UnitSystem::SI;

    // The unit shown after the value, for the quantity chosen.
    std::string UnitText(int option = 0) const;
    static std::string UnitOf(TargetQuantity quantity, UnitSystem units);
    // The display quantity a target quantity is converted as; none for the relative
    // humidity, a percentage in every system.
    static std::optional<Quantity> ShownQuantity(TargetQuantity quantity);

    // OK with the box ticked: the value must be a number, a temperature within the points'
    // range, a relative humidity within 0 to 100 %, a humidity ratio within the points'
    // range, each in the units typed. Whether the process reaches it is known only at its
    // start point.
    std::optional<ProcessDlgRefusal> Check(int option = 0) const;
    // The target in SI, when the box is ticked, the kind takes one and the value passes
    // Check.
    std::optional<ProcessTarget> Result(int option = 0) const;

private:
    std::optional<TargetQuantity> Chosen(int option) const;

    ProcessType type;
};

// The message for a target the process cannot reach from the start point, in the
// interface language and the display units: the value, the point's name and the range it
// does reach.
std::string TargetNotReachedText(const ProcessTarget& target, const TargetReach& reach,
                                 const CAirPoint& start, UnitSystem units);
