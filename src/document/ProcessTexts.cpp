// The powers, the texts of the list and the report part of a process: the members of
// CAirProcess that put its states into words.

#include "document/AirProcess.h"

#include "document/AirPoint.h"
#include "document/Fan.h"
#include "document/HeatRecovery.h"
#include "document/Layer.h"
#include "document/PsycharDoc.h"
#include "document/Report.h"
#include "document/RoomLoads.h"
#include "resources/NumberFormat.h"
#include "resources/StringIds.h"
#include "resources/StringTable.h"
#include "thermo/AirFlux.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

const std::string indent(8, ' ');

// The value formatted by a format with one floating conversion, or the not-available word
// in place of the number and its unit when the value has no finite value.
std::string Number(const char* format, double value) {
    if (!std::isfinite(value))
        return notAvailableText;
    return FormatNumber(format, value);
}

// The value, given in SI, in the unit system with its unit.
std::string Shown(UnitSystem units, Quantity quantity, double siValue) {
    return Number(NumberUnitFormatOf(units, quantity), ToShown(units, quantity, siValue));
}

// The value, given in SI, in the unit system with two decimals and its unit.
std::string ShownTwoDecimals(UnitSystem units, Quantity quantity, double siValue) {
    const std::string format = std::string("%.2f ") + UnitOf(units, quantity).text;
    return Number(format.c_str(), ToShown(units, quantity, siValue));
}

// A room process's note: its sensible and latent loads (the room state and the supply
// temperature are its points'), and whether the supply air meets them.
std::string RoomNotes(const RoomInputs& inputs, bool loadsMet, UnitSystem units) {
    std::string notes = Number(NumberFormatOf(units, Quantity::Power),
                               ToShown(units, Quantity::Power, RoomSensibleLoad(inputs))) +
                        " + " + Shown(units, Quantity::Power, RoomLatentLoad(inputs));
    if (!loadsMet)
        notes += ", " + LoadString(IDS_ROOM_LOADS_NOT_MET);
    return notes;
}

std::string VolumeFluxText(const CAirPoint& point, bool perSecondUnits, UnitSystem units) {
    const double volumeFlux = VolumeFlux(point.dryAirFlux, point.air.x, point.air.v); // m3/s
    return Shown(units,
                 perSecondUnits ? Quantity::VolumeFluxPerSecond : Quantity::VolumeFluxPerHour,
                 volumeFlux);
}

} // namespace

double CAirProcess::GetPower() const {
    if (!HasPoints() || type == ProcessType::Mixing)
        return 0.0;
    return (endPoint->air.h - startPoint->air.h) * endPoint->dryAirFlux;
}

double CAirProcess::GetMoistureFlux() const {
    if (!HasPoints() || type == ProcessType::Mixing)
        return 0.0;
    return (endPoint->air.x - startPoint->air.x) * endPoint->dryAirFlux;
}

double CAirProcess::GetDemandPower() const {
    return fanInputs || recoveryPartner ? 0.0 : GetPower();
}

double CAirProcess::GetSensiblePower() const {
    if (!HasPoints() || type == ProcessType::Mixing)
        return 0.0;
    const CAir& start = startPoint->air;
    const CAir& end = endPoint->air;
    const double specificHeat = CAir::cpa + CAir::cpv * (start.x + end.x) / 2.0;
    return endPoint->dryAirFlux * specificHeat * (end.t - start.t);
}

double CAirProcess::GetLatentPower() const {
    return GetPower() - GetSensiblePower();
}

double CAirProcess::GetSensibleHeatRatio() const {
    const double total = GetPower();
    const double sensible = GetSensiblePower();
    const double larger = std::max(std::abs(sensible), std::abs(total - sensible));
    if (!(std::abs(total) >= 0.01 * larger) || total == 0.0)
        return std::numeric_limits<double>::quiet_NaN();
    return sensible / total;
}

void CAirProcess::BuildTexts(bool perSecondUnits, UnitSystem units) {
    if (!HasPoints())
        return;
    const CAirPoint& start = *startPoint;
    const CAirPoint& end = *endPoint;
    const bool mixing = type == ProcessType::Mixing;
    if (!texts)
        texts = std::make_unique<Texts>();
    Texts& t = *texts;

    t.layerText = layer != nullptr ? layer->GetName() : std::string();
    t.nameText = start.GetName() + "->" + end.GetName();
    if (mixing)
        t.nameText += "<-" + secondPoint->GetName();
    t.typeText = name;
    t.powerText = Shown(units, Quantity::Power, fanInputs ? fanInputs->power / 1000.0 : GetPower());
    if (recoveryPartner != nullptr)
        t.powerText = Shown(units, Quantity::Power, CurrentBalance(*this).recoveredPower);

    t.moistureFluxText =
        Shown(units, perSecondUnits ? Quantity::MassFluxPerSecond : Quantity::MassFluxPerHour,
              GetMoistureFlux());
    t.initialFluxText = VolumeFluxText(start, perSecondUnits, units);
    if (mixing)
        t.initialFluxText += " + " + VolumeFluxText(*secondPoint, perSecondUnits, units);
    t.finalFluxText = VolumeFluxText(end, perSecondUnits, units);
    t.tempDifferenceText =
        mixing ? "--------"
               : Shown(units, Quantity::TemperatureDifference, end.air.t - start.air.t);
    t.sensiblePowerText = Shown(units, Quantity::Power, GetSensiblePower());
    t.latentPowerText = Shown(units, Quantity::Power, GetLatentPower());
    t.sensibleHeatRatioText = mixing ? "--------" : Number("%.2f", GetSensibleHeatRatio());

    switch (type) {
    case ProcessType::Mixing:
        t.notesText = Number("%.0f %%", 100.0 * GetMixFactor()) + " do " +
                      Number("%.0f %%", 100.0 * (1.0 - GetMixFactor()));
        break;
    case ProcessType::Cooling:
        t.notesText = "BF = " + Number("%.2f", GetBypassFactor()) +
                      " tc = " + Shown(units, Quantity::Temperature, GetCoolerSurfaceTemperature());
        break;
    case ProcessType::Spraying:
        t.notesText = "Eo = " + Number("%.2f", GetChamberEfficiency()) +
                      " tw = " + Shown(units, Quantity::Temperature, GetWaterTemperature());
        break;
    case ProcessType::SteamInjection:
        t.notesText = "i'' = " + Shown(units, Quantity::EnthalpyDifference, GetSteamEnthalpy());
        break;
    case ProcessType::Polytropic:
        t.notesText = "dI/dx = " + Shown(units, Quantity::EnthalpyDifference, GetDirection());
        break;
    case ProcessType::Heating:
        t.notesText.clear();
        if (fanInputs)
            t.notesText =
                "Pe = " + ShownTwoDecimals(units, Quantity::Power, fanInputs->power / 1000.0) +
                " x " + Number("%.2f", fanInputs->heatShare) + ", dt = " +
                ShownTwoDecimals(units, Quantity::TemperatureDifference, end.air.t - start.air.t) +
                (IsFanEndHeld(start.air.t,
                              FanTemperatureRise(*fanInputs, start.dryAirFlux, start.air.x))
                     ? ", " + LoadString(IDS_FAN_LIMITED)
                     : std::string());
        break;
    case ProcessType::FogRemoving:
        t.notesText.clear();
        break;
    }
    if (IsRoomProcess()) {
        t.typeText = LoadString(IDS_PROCESS_ROOM);
        t.notesText = RoomNotes(*roomInputs, MeetsItsRoomLoads(), units);
    }
    if (recoveryPartner != nullptr)
        t.notesText = HeatRecoveryNotes(*this, perSecondUnits, units);
}

bool CAirProcess::MeetsItsRoomLoads() const {
    return IsRoomProcess() && HasPoints() &&
           MeetsRoomLoads(*roomInputs, {startPoint->air.x, startPoint->air.h},
                          {endPoint->air.x, endPoint->air.h}, endPoint->dryAirFlux);
}

std::vector<std::string> CAirProcess::ReportLines() const {
    const auto label = [](int id) { return indent + indent + LoadString(id); };
    const Texts& t = TextsOrNone();
    return {
        std::string(),
        indent + LoadString(IDS_REPORT_PROCESS_NAME) + ": " + t.nameText,
        label(IDS_REPORT_PROCESS_TYPE) + ": " + t.typeText,
        label(PowerLabel()) + " = " + t.powerText,
        label(IDS_REPORT_INITIAL_VOLUME_FLUX) + " = " + t.initialFluxText,
        label(IDS_REPORT_FINAL_VOLUME_FLUX) + " = " + t.finalFluxText,
        label(IDS_REPORT_TEMPERATURE_DIFFERENCE) + " = " + t.tempDifferenceText,
        label(IDS_REPORT_WATER_MASS_FLUX) + " = " + t.moistureFluxText,
        label(IDS_REPORT_NOTE) + ": " + t.notesText,
    };
}

int CAirProcess::PowerLabel() const {
    if (fanInputs)
        return IDS_REPORT_FAN_POWER;
    return recoveryPartner ? IDS_REPORT_RECOVERED_HEAT : IDS_REPORT_POWER_DEMAND;
}

CGrphObj::ReportPart CAirProcess::MakeReportPart(bool perSecondUnits) {
    const CPsycharDoc* document = GetDocument();
    BuildTexts(perSecondUnits, document ? document->displayUnits : UnitSystem::SI);
    ReportPart part{.lines = ReportLines(), .power = GetDemandPower()};
    if (fanInputs)
        part.fanPower = fanInputs->power / 1000.0;
    if (IsHeatRecoverySupply())
        part.recoveredHeat = CurrentBalance(*this).recoveredPower;
    if (IsRoomProcess()) {
        part.roomLoads = true;
        part.roomSensibleLoad = RoomSensibleLoad(*roomInputs);
        part.roomLatentLoad = RoomLatentLoad(*roomInputs);
    }
    return part;
}
