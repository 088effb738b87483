#pragma once

#include "chart/ChartState.h"
#include "chart/IsolineSet.h"
#include "ui/logic/PointDialogRules.h"
#include "ui/logic/PointParameterBoxes.h"

#include <optional>
#include <string>

class CLayer;

// The rules of the New Air Point dialog: a name, the temperature with the relative
// humidity or the humidity ratio, one of three air fluxes and the isoline choice of a new
// point. It opens at 20 °C, 60 % and 1000 m3/h, by relative humidity and by volume flux.
//
// The dialog computes at the pressure of the settings it is given (the document's point
// settings), so that what it shows is the state the point is created with.
class AirPointDlgModel {
public:
    AirPointDlgModel(const PointSettings& settings, std::string activeLayerName,
                     std::string proposedName, UnitSystem units = UnitSystem::SI);

    PointParameterBoxes& Boxes() { return boxes; }
    const PointParameterBoxes& Boxes() const { return boxes; }
    const std::string& GetActiveLayerName() const { return activeLayerName; }

    std::string name;
    bool isolines = true; // the point draws the cursor's isolines

    // OK: the numbers, then the name on the layer. None when the dialog may close.
    std::optional<DialogInputError> CheckOk(const CLayer* activeLayer) const;
    // "Show >": the name only.
    std::optional<DialogInputError> CheckShow(const CLayer* activeLayer) const;

    // The new point's state from the input: by relative humidity x = HumidityRatio(t, φ)
    // and h = EnthalpyAtPhi(t, φ); by humidity ratio the x given and h = EnthalpyAt(x, t).
    // Computed with the air of the document's pressure (the diagram point's).
    ChartState PointState(const CAir& air) const;
    // The dry-air flux (kg/s) from the flux the mode selects, with the new point's x
    // (kg/kg) and v (m3/kg).
    double DryAirFlux(double x, double v) const;
    // The isolines of the new point: the cursor's when isolines is set, else none.
    IsolineSet Isolines(IsolineSet cursorIsolines) const {
        return isolines ? cursorIsolines : IsolineSet{};
    }

private:
    PointParameterBoxes boxes;
    std::string activeLayerName;
};
