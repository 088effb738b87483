#pragma once

#include "ui/logic/DialogControlIds.h"
#include "ui/logic/PendingProcess.h"
#include "ui/logic/ProcessDlgRules.h"

#include <optional>
#include <string>

class CLayer;

// The rules of the Mixing dialog: the mixing point's name; the mix factor, the first
// inlet's share of the mixture's dry-air flux, either taken from the inlets' fluxes when the
// mixing is completed (a radio button) or set on a slider (the other radio button; a slider
// of hundredths from 1 to 99, opening at 0.5, with its label "A = %g %%  B = %g %%"); and
// whether the fog of the mix chamber is removed (a check box, on at first) into a fog-free
// point (a name edit with its label).
class MixingDlgModel {
public:
    static constexpr int nameControl = MixingDlgIds::nameEdit;
    static constexpr int labelControl = MixingDlgIds::factorLabel;
    static constexpr int removeFogControl = MixingDlgIds::removeFogBox;
    static constexpr int sliderControl = MixingDlgIds::factorSlider;
    static constexpr int fogFreeNameControl = MixingDlgIds::fogFreeNameEdit;
    static constexpr int fogFreeLabelControl = MixingDlgIds::fogFreeNameLabel;
    static constexpr int calculateControl = MixingDlgIds::calculateButton;
    static constexpr int setFactorControl = MixingDlgIds::setFactorButton;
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
