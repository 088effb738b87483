#pragma once

#include "ui/logic/DialogControlIds.h"
#include "ui/logic/PendingProcess.h"
#include "ui/logic/ProcessDlgRules.h"
#include "ui/logic/ProcessTargetEntry.h"

#include <optional>
#include <string>

class CLayer;

// The rules of the Spraying dialog: the end point's name, adiabatic spraying (a check box,
// off at first) and the chamber efficiency Eo on a slider of hundredths from 75 to 100,
// opening at 0.95, with its label "Eo = %g".
class SprayingDlgModel {
public:
    static constexpr int nameControl = SprayingDlgIds::nameEdit;
    static constexpr int labelControl = SprayingDlgIds::efficiencyLabel;
    static constexpr int sliderControl = SprayingDlgIds::efficiencySlider;
    static constexpr int adiabaticControl = SprayingDlgIds::adiabaticBox;

    explicit SprayingDlgModel(std::string proposedName);

    std::string name;
    bool adiabatic = false;
    // Only a spraying that is not adiabatic follows the pointer, so only it takes a target.
    ProcessTargetEntry target{ProcessType::Spraying};
    int GetOption() const { return adiabatic ? 1 : 0; }
    ParameterSlider& Slider() { return slider; }
    const ParameterSlider& Slider() const { return slider; }
    double GetEfficiency() const { return slider.GetValue(); }
    std::string GetLabel() const;

    std::optional<ProcessDlgRefusal> CheckOk(const CLayer* activeLayer) const;
    // A spraying with parameter1 = Eo and the adiabatic option, named "Spraying -
    // adiabatic" or "Spraying"; the drag fixes the water temperature.
    PendingProcess Result() const;

private:
    ParameterSlider slider;
};
