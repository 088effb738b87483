#pragma once

#include "ui/logic/PendingProcess.h"
#include "ui/logic/ProcessDlgRules.h"
#include "ui/logic/ProcessTargetEntry.h"

#include <optional>
#include <string>

class CLayer;

// The rules of the Cooling dialog: the end point's name (edit 1095) and the cooler's
// by-pass factor BF on a slider (1090) of hundredths from 0 to 25, opening at 0.1, with
// its label (1091) "BF = %g".
class CoolingDlgModel {
public:
    static constexpr int nameControl = 1095;
    static constexpr int sliderControl = 1090;
    static constexpr int labelControl = 1091;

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
