#pragma once

#include "chart/ChartState.h"
#include "chart/DC.h"
#include "ui/logic/PointDialogRules.h"
#include "ui/logic/PointParameterBoxes.h"

#include <optional>
#include <string>

class CAirPoint;

// The rules of the Edit Air Point dialog for one point: its name, colour, temperature,
// humidity and fluxes. It opens by relative humidity and by volume flux with the point's
// values rounded down (t, relative humidity and fluxes to 2 decimals, x to 4); the flux
// relations of a flux change use the point's x and v until the user changes its state.
//
// What the user leaves as it was stays exactly as it was: an edit of the name alone keeps
// the point's state and flux to the last digit (the boxes show them rounded), a box the
// user did not retype keeps its exact value, and a flux the user did not type keeps the
// point's dry-air flux. The numbers
// are range-checked like the new-point dialog's when the user changed them.
class AirPointEditDlgModel {
public:
    // settings: the document's point settings (pressure and ranges); activeLayerColor: the
    // colour of the "By layer" entry.
    AirPointEditDlgModel(const PointSettings& settings, const CAirPoint& point,
                         COLORREF activeLayerColor, UnitSystem units = UnitSystem::SI);

    PointParameterBoxes& Boxes() { return boxes; }
    const PointParameterBoxes& Boxes() const { return boxes; }
    const std::string& GetOriginalName() const { return originalName; }
    COLORREF GetByLayerColor() const { return byLayerColor; }

    std::string name;
    // The colour chosen: a colour, or layerColor for "By layer".
    COLORREF chosenColor;

    // OK: the numbers when the user changed any, then a new name on the point's layer.
    std::optional<DialogInputError> CheckOk() const;

    // Whether the user changed the temperature, humidity or humidity ratio.
    bool IsStateChanged() const;
    // The point's new state: its own when the user changed none of the three; otherwise
    // that of the temperature with the relative humidity or the humidity ratio, as the
    // humidity mode selects, in the dialog's air.
    ChartState ResultState() const;
    // The point's new dry-air flux (kg/s): its own when the user typed no flux; otherwise
    // from the flux the mode selects, with the x and v of the point's new state.
    double ResultDryAirFlux() const;
    // layerColor when the chosen colour is the point's layer's colour or "By layer", else
    // the chosen colour.
    COLORREF ResultColor(COLORREF pointLayerColor) const;

private:
    PointParameterBoxes boxes;
    const CAirPoint& point;
    std::string originalName;
    COLORREF byLayerColor;
};
