#include "ui/logic/AirPointEditDlgModel.h"

#include "chart/GrphObj.h"
#include "document/AirPoint.h"
#include "document/Layer.h"
#include "document/StateInput.h"
#include "thermo/AirFlux.h"

AirPointEditDlgModel::AirPointEditDlgModel(const PointSettings& settings,
                                           const CAirPoint& editedPoint, COLORREF activeLayerColor,
                                           UnitSystem units)
    : name(editedPoint.GetName()), chosenColor(editedPoint.GetColor()), boxes(settings, units),
      point(editedPoint), originalName(editedPoint.GetName()), byLayerColor(activeLayerColor) {
    using Box = PointParameterBoxes::Box;
    const CAir& state = point.air;
    CAir& air = boxes.GetState();
    boxes.KeepUntypedValues();
    air.SetXH(state.x, state.h);
    const double t = state.t;
    const double phi = state.phi;
    const double m = point.dryAirFlux;
    boxes.Open(Box::Temperature, t, 2);
    boxes.Open(Box::RelativeHumidity, phi * 100.0, 2);
    // The point's own x: that of saturated air at t (from t and φ) falls short of a fog's.
    boxes.Open(Box::HumidityRatio, state.x, 4);
    boxes.Open(Box::VolumeFlux, VolumeFlux(m, state.x, state.v) * 3600.0, 2);
    boxes.Open(Box::MoistFlux, MoistAirFlux(m, state.x), 2);
    boxes.Open(Box::DryFlux, m, 2);
    boxes.FixFluxState(state.x, state.v);
}

bool AirPointEditDlgModel::IsStateChanged() const {
    using Box = PointParameterBoxes::Box;
    return boxes.IsChanged(Box::Temperature) || boxes.IsChanged(Box::RelativeHumidity) ||
           boxes.IsChanged(Box::HumidityRatio);
}

std::optional<DialogInputError> AirPointEditDlgModel::CheckOk() const {
    using Box = PointParameterBoxes::Box;
    const bool fluxChanged = boxes.IsChanged(Box::VolumeFlux) || boxes.IsChanged(Box::MoistFlux) ||
                             boxes.IsChanged(Box::DryFlux);
    if (IsStateChanged() || fluxChanged) {
        if (auto error = CheckParameterBoxes(boxes))
            return error;
    }
    const auto* layer = dynamic_cast<const CLayer*>(point.GetLayer());
    return CheckPointName(name, layer, originalName);
}

ChartState AirPointEditDlgModel::ResultState() const {
    using Box = PointParameterBoxes::Box;
    if (!IsStateChanged())
        return {point.air.x, point.air.h};
    // The temperature with the humidity the mode lets the user type; the other humidity
    // box holds a rounded rewrite, whose state would miss the typed temperature.
    const double t = boxes.Read(Box::Temperature).value_or(0.0);
    if (boxes.GetHumidityMode() == PointParameterBoxes::ByRelativeHumidity)
        return StateFromInput(boxes.GetState(),
                              {StateInput::Given::TemperatureAndHumidity, 0.0, 0.0, t,
                               boxes.Read(Box::RelativeHumidity).value_or(0.0)});
    return StateFromInput(boxes.GetState(), {StateInput::Given::TemperatureAndHumidityRatio,
                                             boxes.Read(Box::HumidityRatio).value_or(0.0), 0.0, t});
}

double AirPointEditDlgModel::ResultDryAirFlux() const {
    using Box = PointParameterBoxes::Box;
    // A flux the user did not type keeps the point's dry-air flux, whatever its state does:
    // the fluxes of the chain (a room's supply flux among them) stay as they were.
    if (!boxes.WasTyped(Box::VolumeFlux) && !boxes.WasTyped(Box::MoistFlux) &&
        !boxes.WasTyped(Box::DryFlux))
        return point.dryAirFlux;
    // The flux the mode selects holds with the point's new state, as the dialog showed it.
    CAir state = point.air;
    if (IsStateChanged()) {
        const ChartState result = ResultState();
        state = boxes.GetState();
        state.SetXH(result.x, result.h);
    }
    switch (boxes.GetFluxMode()) {
    case PointParameterBoxes::ByVolume:
        return DryAirFluxOfVolume(boxes.Read(Box::VolumeFlux).value_or(0.0) / 3600.0, state.x,
                                  state.v);
    case PointParameterBoxes::ByMoistMass:
        return DryAirFluxOfMoistAir(boxes.Read(Box::MoistFlux).value_or(0.0), state.x);
    case PointParameterBoxes::ByDryMass:
        return boxes.Read(Box::DryFlux).value_or(point.dryAirFlux);
    }
    return point.dryAirFlux;
}

COLORREF AirPointEditDlgModel::ResultColor(COLORREF pointLayerColor) const {
    if (chosenColor == layerColor || chosenColor == pointLayerColor)
        return layerColor;
    return chosenColor;
}
