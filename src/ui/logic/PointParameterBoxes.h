#pragma once

#include "chart/ChartSettings.h"
#include "thermo/Air.h"
#include "thermo/DisplayUnits.h"

#include <array>
#include <optional>
#include <string>

// The parameter boxes both air point dialogs share: temperature, relative humidity and
// humidity ratio, and the volume, moist-air and dry-air fluxes, kept consistent while the
// user types by a moist-air state of the dialog's own.
//
// Each box holds the text the user sees. A box read for a calculation gives the number of
// its text, except that a box still showing the text the dialog opened with gives the
// exact value behind it (the text is rounded down); with KeepUntypedValues, so does a box
// still showing the text of the dialog's last rewrite. Texts are shown with the user's
// decimal separator and read with either.
//
// Values: t in °C, relative humidity in percent, x in kg/kg, volume flux in m3/h, mass
// fluxes in kg/s (whatever the document's units). The texts are in the unit system the
// boxes are made for: in SI as the values are, with g/kg for x in SI with g/kg, and in
// inch-pound °F, gr/lb, cfm and lb/h. A box's text converts to its value when it is read,
// and a value to the text when it is shown; a box kept at its exact value stays exact.
class PointParameterBoxes {
public:
    enum Box { Temperature, RelativeHumidity, HumidityRatio, VolumeFlux, MoistFlux, DryFlux };
    static constexpr int boxCount = 6;
    enum HumidityMode { ByRelativeHumidity = 0, ByHumidityRatio = 1 };
    enum FluxMode { ByVolume = 0, ByMoistMass = 1, ByDryMass = 2 };

    // The state computes at the pressure and within the ranges of the settings (the
    // document's point settings).
    explicit PointParameterBoxes(const PointSettings& settings, UnitSystem units = UnitSystem::SI);

    // The user changed the box's text. The rules of the box run; when the box has the
    // focus, the boxes they change are rewritten, and each rewritten box runs its own rules
    // without the focus (so without rewriting further).
    void SetText(Box box, const std::string& text, bool focused = true);
    const std::string& GetText(Box box) const { return boxes[box].text; }
    // The number the box holds now; none when its text is not a number.
    std::optional<double> Read(Box box) const;
    // Whether the box shows another text than the dialog opened with.
    bool IsChanged(Box box) const { return boxes[box].text != boxes[box].openingText; }
    // Whether the user has typed into the box since the dialog opened (a rewrite since does
    // not undo that).
    bool WasTyped(Box box) const { return boxes[box].typed; }
    // What the user did not type keeps its exact value (the edit dialog): a rewritten box
    // reads as the value behind its rounded text, and while no flux was typed a change of
    // the state derives the fluxes from the dry-air flux, which stays as it was.
    void KeepUntypedValues() { keepUntyped = true; }

    void SetHumidityMode(HumidityMode mode) { humidityMode = mode; }
    HumidityMode GetHumidityMode() const { return humidityMode; }
    void SetFluxMode(FluxMode mode) { fluxMode = mode; }
    FluxMode GetFluxMode() const { return fluxMode; }
    // The box a mode selects is editable, the others of its group are not.
    bool IsEnabled(Box box) const;

    // The flux relations of a flux change use this state's x and v (kg/kg, m3/kg) instead
    // of the dialog's (the edit dialog: the edited point's) until the user changes the
    // temperature or a humidity.
    void FixFluxState(double x, double v) { fixedFluxState = FluxState{x, v}; }

    // Opening: the box shows the value rounded down to the decimals, the exact value is
    // kept behind the text. The decimals are those of the SI text; a humidity ratio in
    // another unit takes that unit's decimals.
    void Open(Box box, double value, int decimals);
    // The box's value (in the unit Read gives) as it is written in the box's unit, and back.
    double ToText(Box box, double value) const;
    double FromText(Box box, double shown) const;
    // Whether the box's text is in another unit than its value.
    bool IsConverted(Box box) const { return ShownQuantity(box).has_value(); }
    // The unit text of the box in the boxes' unit system ("%" for the relative humidity).
    const char* UnitText(Box box) const;
    UnitSystem GetUnits() const { return units; }
    // The dialog's state: (x, h) at the settings' pressure.
    const CAir& GetState() const { return air; }
    CAir& GetState() { return air; }
    const PointSettings& GetSettings() const { return settings; }

    // value rounded down (towards minus infinity) to the decimals, as a text with the
    // user's separator.
    static std::string RoundedDown(double value, int decimals);

private:
    struct Entry {
        std::string text;
        std::string openingText;
        std::string writtenText;            // the text the dialog wrote last
        std::optional<double> writtenValue; // the exact value behind writtenText
        bool typed = false;
    };
    // Whether the user typed into any of the three flux boxes.
    bool FluxTyped() const {
        return WasTyped(VolumeFlux) || WasTyped(MoistFlux) || WasTyped(DryFlux);
    }
    struct FluxState {
        double x;
        double v;
    };

    // The rules of a changed box; rewrite tells whether it had the focus.
    void Recalculate(Box box, bool rewrite);
    // The three fluxes from one of them with the state (x, v). False when it is no number.
    bool FluxesFrom(Box flux, double x, double v, std::array<double, 3>& fluxes) const;
    // Shows the value with the decimals, keeps it behind the text and runs the box's rules
    // without the focus.
    void Rewrite(Box box, double value, int decimals);
    // The decimals of the box's text for the decimals of its SI text.
    int TextDecimals(Box box, int decimals) const;
    // The unit the box's text is in when it is not the SI unit of its value.
    std::optional<Quantity> ShownQuantity(Box box) const;
    bool keepUntyped = false;

    PointSettings settings;
    UnitSystem units;
    CAir air;
    std::array<Entry, boxCount> boxes;
    HumidityMode humidityMode = ByRelativeHumidity;
    FluxMode fluxMode = ByVolume;
    std::optional<FluxState> fixedFluxState;
};
