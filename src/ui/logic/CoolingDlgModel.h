#pragma once

#include "ui/logic/DialogControlIds.h"
#include "ui/logic/PendingProcess.h"
#include "ui/logic/ProcessDlgRules.h"
#include "ui/logic/ProcessTargetEntry.h"

#include <optional>
#include <string>

class CLayer;

// The rules of the Cooling dialog: the end point's name and the cooler's by-pass factor BF
// on a slider of hundredths from 0 to 25, opening at 0.1, with its label "BF = %g".
class CoolingDlgModel {
public:
    static constexpr int nameControl = CoolingDlgIds::nameEdit;
    static constexpr int sliderControl = CoolingDlgIds::bypassSlider;
    static constexpr int labelControl = CoolingDlgIds::bypassLabel;

    explicit CoolingDlgModel(std::string proposedName);

    std::string name;
    ProcessTargetEntry target{ProcessType::Cooling};
    ParameterSlider& Slider() { return slider; }
    const ParameterSlider& Slider() const { return slider; }
    double GetBypassFactor() const { return slider.GetValue(); }
    std::string GetLabel() const;

    std::optional<ProcessDlgRefusal> CheckOk(const CLayer* activeLayer) const;
    // A cooling with parameter1 = BF; the drag fixes the cooler's surface temperature.
    PendingProcess Result() const;

private:
    ParameterSlider slider;
};
