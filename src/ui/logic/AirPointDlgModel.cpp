#include "ui/logic/AirPointDlgModel.h"

#include "document/StateInput.h"
#include "thermo/AirFlux.h"

namespace {

constexpr double openingTemperature = 20.0;     // °C
constexpr double openingRelativeHumidity = 0.6; // fraction
constexpr double openingVolumeFlux = 1000.0;    // m3/h

} // namespace

AirPointDlgModel::AirPointDlgModel(const PointSettings& settings, std::string layerName,
                                   std::string proposedName, UnitSystem units)
    : name(std::move(proposedName)), boxes(settings, units), activeLayerName(std::move(layerName)) {
    using Box = PointParameterBoxes::Box;
    CAir& air = boxes.GetState();
    const double x = air.HumidityRatio(openingTemperature, openingRelativeHumidity);
    air.SetXH(x, air.EnthalpyAtPhi(openingTemperature, openingRelativeHumidity));
    const double v = air.v;
    boxes.Open(Box::Temperature, openingTemperature, 0);
    boxes.Open(Box::RelativeHumidity, openingRelativeHumidity * 100.0, 0);
    boxes.Open(Box::HumidityRatio, x, 4);
    boxes.Open(Box::VolumeFlux, openingVolumeFlux, 0);
    boxes.Open(Box::MoistFlux, MoistAirFluxOfVolume(openingVolumeFlux / 3600.0, v), 2);
    boxes.Open(Box::DryFlux, DryAirFluxOfVolume(openingVolumeFlux / 3600.0, x, v), 2);
}

std::optional<DialogInputError> AirPointDlgModel::CheckOk(const CLayer* activeLayer) const {
    if (auto error = CheckParameterBoxes(boxes))
        return error;
    return CheckPointName(name, activeLayer);
}

std::optional<DialogInputError> AirPointDlgModel::CheckShow(const CLayer* activeLayer) const {
    return CheckPointName(name, activeLayer);
}

ChartState AirPointDlgModel::PointState(const CAir& air) const {
    using Box = PointParameterBoxes::Box;
    const double t = boxes.Read(Box::Temperature).value_or(0.0);
    if (boxes.GetHumidityMode() == PointParameterBoxes::ByRelativeHumidity)
        return StateFromInput(air, {StateInput::Given::TemperatureAndHumidity, 0.0, 0.0, t,
                                    boxes.Read(Box::RelativeHumidity).value_or(0.0)});
    return StateFromInput(air, {StateInput::Given::TemperatureAndHumidityRatio,
                                boxes.Read(Box::HumidityRatio).value_or(0.0), 0.0, t});
}

double AirPointDlgModel::DryAirFlux(double x, double v) const {
    using Box = PointParameterBoxes::Box;
    switch (boxes.GetFluxMode()) {
    case PointParameterBoxes::ByVolume:
        return DryAirFluxOfVolume(boxes.Read(Box::VolumeFlux).value_or(0.0) / 3600.0, x, v);
    case PointParameterBoxes::ByMoistMass:
        return DryAirFluxOfMoistAir(boxes.Read(Box::MoistFlux).value_or(0.0), x);
    case PointParameterBoxes::ByDryMass:
        break;
    }
    return boxes.Read(Box::DryFlux).value_or(0.0);
}
