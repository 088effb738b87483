#pragma once

#include "document/FanInputs.h"
#include "thermo/DisplayUnits.h"
#include "ui/logic/DialogControlIds.h"
#include "ui/logic/ProcessDlgRules.h"

#include <optional>
#include <string>

class CLayer;

// The rules of the Fan dialog: the end point's name, the fan's electrical power in W
// (fanPowerRule, opening at 1000 W) and the share of it that heats the air (fanHeatShareRule,
// opening at 1). The control ids are this dialog's own: the help-id table has none, so the
// controls answer help with their What's This texts. In inch-pound the power is shown and
// typed in Btu/h; a power left as the dialog showed it hands over its exact value.
class FanDlgModel {
public:
    static constexpr int nameControl = FanDlgIds::nameEdit;
    static constexpr int powerControl = FanDlgIds::powerEdit;
    static constexpr int shareControl = FanDlgIds::heatShareEdit;

    explicit FanDlgModel(std::string proposedName, UnitSystem units = UnitSystem::SI);

    std::string name;
    std::string powerText;
    std::string shareText;

    // The dialog reopened on a fan: its inputs (as "%g" texts) and its end point's name,
    // which OK accepts as it stands. A text left as it opened hands over the exact value.
    void EditExisting(const FanInputs& fan, std::string endName);
    bool IsEditing() const { return !editedName.empty(); }
    // The unit of the power text: W, or Btu/h in inch-pound.
    const char* PowerUnit() const;
    UnitSystem GetUnits() const { return units; }

    // OK, in this order: the name free on the active layer (or the edited end point's own),
    // the power a number within 0 to 1000000 W, the share one within 0 to 1.
    std::optional<ProcessDlgRefusal> CheckOk(const CLayer* activeLayer) const;
    // The fan's inputs from the texts; valid once CheckOk passed.
    FanInputs Result() const;

private:
    // A power in W as the power text shows it, and the power of a typed text.
    std::string PowerText(double watts) const;
    double TypedPower(double shown) const;

    std::string editedName;
    FanInputs opened;
    UnitSystem units;
    // The power behind the text the dialog opened with, W.
    double openingPower;
};
