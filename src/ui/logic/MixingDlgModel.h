#pragma once

#include "ui/logic/PendingProcess.h"
#include "ui/logic/ProcessDlgRules.h"

#include <optional>
#include <string>

class CLayer;

// The rules of the Mixing dialog: the mixing point's name (edit 1098); the mix factor, the
// first inlet's share of the mixture's dry-air flux, either taken from the inlets' fluxes
// when the mixing is completed (radio button 1111) or set on a slider (1112; slider 1101
// of hundredths from 1 to 99, opening at 0.5, label 1099 "A = %g %%  B = %g %%"); and
// whether the fog of the mix chamber is removed (check box 1100, on at first) into a
// fog-free point (name edit 1102, with its label 1103).
class MixingDlgModel {
public:
    static constexpr int nameControl = 1098;
    static constexpr int labelControl = 1099;
    static constexpr int removeFogControl = 1100;
    static constexpr int sliderControl = 1101;
    static constexpr int fogFreeNameControl = 1102;
    static constexpr int fogFreeLabelControl = 1103;
    static constexpr int calculateControl = 1111;
    static constexpr int setFactorControl = 1112;
    static constexpr int sliderTick = 9;

    enum FactorMode { CalculateFromFluxes, SetFactor };

    MixingDlgModel(std::string proposedName, std::string proposedFogFreeName);

    std::string name;
    std::string fogFreeName;
    bool removeFog = true;

    // The slider keeps its position while the factor is calculated, so that setting the
    // factor again returns to it.
    void SetFactorMode(FactorMode mode) { factorMode = mode; }
    FactorMode GetFactorMode() const { return factorMode; }
    ParameterSlider& Slider() { return slider; }
    const ParameterSlider& Slider() const { return slider; }
    // The share of the first inlet, or -1: calculate it from the inlets' fluxes.
    double GetFactor() const;
    // "A = 50 %  B = 50 %" of the slider's position.
    std::string GetLabel() const;
    bool IsSliderEnabled() const { return factorMode == SetFactor; }
    bool IsFogFreeNameEnabled() const { return removeFog; }

    // OK: the mixing point's name, then, when the fog is removed, the fog-free point's
    // name must be free on the active layer and differ from the mixing point's.
    std::optional<ProcessDlgRefusal> CheckOk(const CLayer* activeLayer) const;
    // A mixing with parameter1 = the factor (or -1), the remove-fog option and the
    // fog-free name.
    PendingProcess Result() const;

private:
    FactorMode factorMode = SetFactor;
    ParameterSlider slider;
};
