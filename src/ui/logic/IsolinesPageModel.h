#pragma once

#include "thermo/DisplayUnits.h"
#include "ui/logic/OptionNumbers.h"
#include "ui/logic/OptionsPage.h"

#include <string>

// The Isolines page: for the isotherms (step in deg C), the isohumes (step in percent) and
// the isochores (step in m3/kg) whether they are drawn, their step with a spin of ten
// positions, and their colour; whether the isochores are labelled with the density; and
// whether labels that would overlap another are left out. A
// family's step, spin and colour apply only while it is drawn.
//
// In inch-pound the isotherm step is shown in °F and the isochore step in ft3/lb, each as
// the round step the chart draws (a step of 2 °C draws every 5 °F); a step left as shown
// keeps its setting, a typed one is converted to SI.
class CIsolinesPageModel : public COptionsPage {
public:
    enum Family { Isotherms, Isohumes, Isochores, familyCount };
    static constexpr int spinMin = 1;
    static constexpr int spinMax = 10;

    struct Line {
        bool visible = true;
        NumberEdit step;
        COLORREF color = 0;
    };
    Line lines[familyCount];
    bool densityLabels = true;
    // Leave out the isoline labels that would overlap another label (on by default).
    bool thinLabels = true;
    // The units the steps are shown in; set before Load.
    UnitSystem units = UnitSystem::SI;
    // The unit of the family's step in another system than SI; none in SI.
    std::optional<const char*> UnitText(Family family) const;

    bool IsEnabled(Family family) const { return lines[family].visible; }

    // The spin position of the family's step text: isotherms the value, isohumes the value
    // / 10, isochores 100 x the value, each truncated and kept within 1 to 10.
    int SpinPosition(Family family) const;
    // A spin step to the position: the step text becomes the position's value ("%g").
    void SetStepFromSpin(Family family, int position);

    void Load(const ChartSettings& settings) override;
    // The steps in the order isochores, isohumes, isotherms.
    std::optional<FieldRefusal> Validate() const override;
    void Store(ChartSettings& settings) const override;
    // Isotherms every 2 deg C, isohumes every 10 %, isochores every 0.05 m3/kg, all drawn in
    // grey, density labels on, overlapping labels left out.
    void StoreDefaults(ChartSettings& settings, COLORREF windowColor) const override;
};
