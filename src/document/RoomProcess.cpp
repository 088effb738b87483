#include "document/RoomProcess.h"

#include "chart/StateRanges.h"
#include "document/AirPoint.h"
#include "document/AirProcess.h"
#include "document/FluxPropagation.h"
#include "document/Hints.h"
#include "document/Layer.h"
#include "document/LayerValues.h"
#include "document/PsycharDoc.h"
#include "resources/NumberFormat.h"
#include "thermo/AirFlux.h"

#include <cmath>
#include <limits>
#include <vector>

namespace {

std::string Number(const char* format, double value) {
    return std::isfinite(value) ? FormatNumber(format, value) : notAvailableText;
}

// How far the chain may leave the inlet from the supply state: the digits the dialog and
// the process list show.
constexpr double supplyHumidityRatioTolerance = 1e-6; // kg/kg
constexpr double supplyEnthalpyTolerance = 0.01;      // kJ/kg

} // namespace

bool KeepsSupplyState(const CAirPoint& inlet, ChartState supply) {
    return std::abs(inlet.air.x - supply.x) <= supplyHumidityRatioTolerance &&
           std::abs(inlet.air.h - supply.h) <= supplyEnthalpyTolerance;
}

CRoomProcess::CRoomProcess(double pressure, bool saturationOverIce) {
    air.SetRanges(pressure, air.xMin, air.xMax, air.tMin, air.tMax);
    air.SetSaturationOverIce(saturationOverIce);
    Compute();
}

void CRoomProcess::SetInputs(const RoomInputs& values) {
    inputs = values;
    Compute();
}

void CRoomProcess::Compute() {
    roomState = {};
    inletState = {};
    inletHumidity = dryAirFlux = wetAirFlux = volumeFlux = 0.0;
    valid = false;

    const double moistureFlux = inputs.wetGains / 3600.0; // g/s, numerically kg/s x 1000
    totalHeatGains = inputs.heatGains + CAir::r0 * moistureFlux;
    direction =
        inputs.wetGains == 0.0 ? std::numeric_limits<double>::max() : totalHeatGains / moistureFlux;

    const RoomInputs& in = inputs;
    const bool computable = pointTemperatureRange.ContainsStrictly(in.roomTemperature) &&
                            relativeHumidityRange.ContainsStrictly(in.roomHumidity) &&
                            pointTemperatureRange.ContainsStrictly(in.inletTemperature) &&
                            in.inletTemperature != in.roomTemperature;
    if (computable) {
        const double phi = in.roomHumidity / 100.0;
        roomState = {air.HumidityRatio(in.roomTemperature, phi),
                     air.EnthalpyAtPhi(in.roomTemperature, phi)};
        inletState = ChooseInlet();
        ComputeInletOutputs();
    }
    FormatTexts();
}

ChartState CRoomProcess::ChooseInlet() const {
    const double tI = inputs.inletTemperature;
    const double W = inputs.wetGains;
    const double xR = roomState.x;
    ChartState first;
    ChartState second;
    if (W == 0.0) { // a vertical process line: straight below or above the room state
        const ChartState candidate{xR, air.EnthalpyAt(xR, tI)};
        (tI > air.DewPoint(xR) ? first : second) = candidate;
    } else {
        const CAir::Crossings crossings = air.IsothermCrossings(xR, roomState.h, direction, tI);
        first = {crossings.x1, crossings.h1};
        second = {crossings.x2, crossings.h2};
    }
    if (W > 0.0) { // the room adds moisture: the supply must be drier
        if (first.x > 0.0 && first.x < xR)
            return first;
        if (second.x > 0.0 && second.x < xR)
            return second;
    } else if (W == 0.0) {
        if (first.x > 0.0)
            return first;
        if (second.x > 0.0)
            return second;
    } else { // the room removes moisture: the supply must be moister
        if (first.x > 0.0 && first.x > xR)
            return first;
        if (second.x > 0.0 && second.x > xR)
            return second;
    }
    return {};
}

void CRoomProcess::ComputeInletOutputs() {
    const double xI = inletState.x;
    const double hI = inletState.h;
    // Without total heat gains but with moisture gains the room line is one of constant
    // enthalpy: the inlet has the room's enthalpy and no flux follows from the difference.
    const bool isenthalpic = totalHeatGains == 0.0 && inputs.wetGains != 0.0;
    const double flux = std::abs(totalHeatGains / 1000.0 / (roomState.h - hI));
    if (!(xI > 0.0 && xI < air.xMax) || isenthalpic || !std::isfinite(flux)) {
        inletState = {};
        return;
    }
    const double tI = inputs.inletTemperature;
    inletHumidity = xI >= air.HumidityRatio(tI, 1.0) ? 100.0 : 100.0 * air.RelativeHumidity(xI, hI);
    dryAirFlux = flux;
    wetAirFlux = MoistAirFlux(flux, xI);
    volumeFlux = VolumeFlux(flux, xI, air.Volume(xI, hI)) * 3600.0;
    valid = true;
}

double CRoomProcess::GetSensibleHeatRatio() const {
    if (totalHeatGains == 0.0)
        return std::numeric_limits<double>::quiet_NaN();
    return inputs.heatGains / totalHeatGains;
}

void CRoomProcess::FormatTexts() {
    texts.totalHeatGains = Number("%.1lf", totalHeatGains);
    // Without moisture gains the line is vertical: its direction is no number to show.
    texts.direction = inputs.wetGains == 0.0 ? notAvailableText : Number("%12.6lg", direction);
    texts.sensibleHeatRatio = Number("%.2lf", GetSensibleHeatRatio());
    texts.inletHumidity = Number("%.1lf", inletHumidity);
    texts.inletX = Number("%.4lf", inletState.x);
    texts.dryAirFlux = Number("%.4lf", dryAirFlux);
    texts.wetAirFlux = Number("%.4lf", wetAirFlux);
    texts.volumeFlux = Number("%.1lf", volumeFlux);
}

RoomProcessRequest CRoomProcess::GetRequest() const {
    RoomProcessRequest request;
    request.roomPointName = name;
    request.roomState = roomState;
    request.inletState = inletState;
    request.inletFlux = dryAirFlux;
    request.inputs = inputs;
    return request;
}

CompletedProcess CompleteRoomProcess(CPsycharDoc& document, CAirPoint& inlet,
                                     const RoomProcessRequest& request, IsolineSet isolines) {
    CompletedProcess completed;
    if (inlet.StartsProcess()) {
        completed.error = CompletionError::PointAlreadyStarts;
        return completed;
    }
    CLayer* layer = document.GetActiveLayer();
    if (layer == nullptr || layer->FindObject(request.roomPointName) != nullptr) {
        completed.error = CompletionError::NameTaken;
        return completed;
    }

    const CLayer* inletLayer = dynamic_cast<const CLayer*>(inlet.GetLayer());
    const LayerValues before(inletLayer != nullptr ? *inletLayer : *layer);
    SetState(inlet, request.inletState);
    inlet.UpdateLinked();
    // After the move: a mixing upstream that the move reshaped carries its own flux down the
    // chain, which the room's flux must replace.
    inlet.dryAirFlux = request.inletFlux;
    PropagateUserFlux(inlet);
    if (!KeepsSupplyState(inlet, request.inletState)) {
        before.Restore();
        completed.error = CompletionError::SupplyStateNotKept;
        return completed;
    }

    CAirPoint* room = document.AddPoint(request.roomState.x, request.roomState.h,
                                        request.roomPointName, isolines);
    auto process = std::make_unique<CAirProcess>(ProcessType::Polytropic);
    process->SetStartPoint(&inlet);
    process->AttachEndPoint(room);
    process->SetParameter1(Direction(StateOf(inlet), StateOf(*room)));
    process->SetParameter2(room->air.t - inlet.air.t);
    process->SetRoomInputs(&request.inputs);
    completed.endPoint = room;
    completed.process = process.get();
    layer->AddObject(std::move(process));
    document.UpdateAllViews(nullptr, HINT_OBJECT_ADDED, completed.process);
    document.UpdateAllViews(nullptr, HINT_REBUILD);
    document.SetModifiedFlag();
    return completed;
}
