#pragma once

#include "ui/logic/PendingProcess.h"
#include "ui/logic/ProcessDlgRules.h"
#include "ui/logic/ProcessTargetEntry.h"

#include <optional>
#include <string>

class CLayer;

// The rules of the Spraying dialog: the end point's name (edit 1092), adiabatic spraying
// (check box 1096, off at first) and the chamber efficiency Eo on a slider (1094) of
// hundredths from 75 to 100, opening at 0.95, with its label (1093) "Eo = %g".
class SprayingDlgModel {
public:
    static constexpr int nameControl = 1092;
    static constexpr int labelControl = 1093;
    static constexpr int sliderControl = 1094;
    static constexpr int adiabaticControl = 1096;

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
