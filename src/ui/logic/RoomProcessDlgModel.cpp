#include "ui/logic/RoomProcessDlgModel.h"

#include "chart/StateRanges.h"
#include "resources/NumberFormat.h"
#include "resources/StringIds.h"
#include "resources/StringTable.h"

#include <cmath>

namespace {

constexpr ValueRange humidityRange{0.0, 100.0};      // %
constexpr ValueRange temperatureRange{-50.0, 800.0}; // °C

// The quantity an input or output is shown as in inch-pound, and the factor from the room's
// unit of it (W, g/h, m3/h) to the quantity's SI unit (kW, kg/s, m3/s).
struct ShownAs {
    Quantity quantity;
    double toSI = 1.0;
};
constexpr double wattsPerKilowatt = 1000.0;
constexpr double gramsPerHourPerKilogramPerSecond = 1000.0 * 3600.0;
constexpr double secondsPerHour = 3600.0;

// The members of the inputs in Input order.
double& InputOf(RoomInputs& inputs, RoomProcessDlgModel::Input input) {
    using Model = RoomProcessDlgModel;
    switch (input) {
    case Model::RoomHumidity:
        return inputs.roomHumidity;
    case Model::RoomTemperature:
        return inputs.roomTemperature;
    case Model::HeatGains:
        return inputs.heatGains;
    case Model::InletTemperature:
        return inputs.inletTemperature;
    case Model::WetGains:
        break;
    }
    return inputs.wetGains;
}

std::optional<ShownAs> InchPoundInput(RoomProcessDlgModel::Input input) {
    using Model = RoomProcessDlgModel;
    switch (input) {
    case Model::RoomTemperature:
    case Model::InletTemperature:
        return ShownAs{Quantity::Temperature};
    case Model::HeatGains:
        return ShownAs{Quantity::Power, 1.0 / wattsPerKilowatt};
    case Model::WetGains:
        return ShownAs{Quantity::MassFluxPerHour, 1.0 / gramsPerHourPerKilogramPerSecond};
    case Model::RoomHumidity:
        break;
    }
    return std::nullopt;
}

std::string Shown(UnitSystem units, Quantity quantity, double value) {
    return std::isfinite(value)
               ? FormatNumber(NumberFormatOf(units, quantity), ToShown(units, quantity, value))
               : notAvailableText;
}

} // namespace

RoomProcessDlgModel::RoomProcessDlgModel(double pressure, std::string proposedName,
                                         bool saturationOverIce, UnitSystem shownUnits)
    : name(std::move(proposedName)),
      room(pressure, saturationOverIce), inputTexts{"0", "0", "0", "0", "0"}, units(shownUnits) {
    Compute();
}

double RoomProcessDlgModel::InputValue(Input input) const {
    if (openedInputs && inputTexts[input] == openedTexts[input]) {
        RoomInputs opened = *openedInputs;
        return InputOf(opened, input);
    }
    const double typed = ParseNumber(inputTexts[input]).value_or(0.0);
    const std::optional<ShownAs> shown = InchPoundInput(input);
    if (!IsInchPound(units) || !shown)
        return typed;
    return FromShown(units, shown->quantity, typed) / shown->toSI;
}

std::string RoomProcessDlgModel::ShownInput(Input input, double value) const {
    const std::optional<ShownAs> shown = InchPoundInput(input);
    if (!IsInchPound(units) || !shown)
        return FormatNumber("%g", value);
    return FormatNumber("%g", ToShown(units, shown->quantity, value * shown->toSI));
}

const char* RoomProcessDlgModel::UnitText(Input input) const {
    const std::optional<ShownAs> shown = InchPoundInput(input);
    if (IsInchPound(units) && shown)
        return UnitOf(units, shown->quantity).text;
    switch (input) {
    case HeatGains:
        return "W";
    case WetGains:
        return "g/h";
    case RoomHumidity:
        return "%";
    case RoomTemperature:
    case InletTemperature:
        break;
    }
    return UnitOf(units, Quantity::Temperature).text;
}

const char* RoomProcessDlgModel::UnitText(Output output) const {
    const bool inchPound = IsInchPound(units);
    switch (output) {
    case TotalHeatGains:
        return inchPound ? UnitOf(units, Quantity::Power).text : "W";
    case Direction:
        return UnitOf(units, Quantity::EnthalpyDifference).text;
    case InletHumidity:
        return "%";
    case InletX:
        return UnitOf(units, Quantity::HumidityRatio).text;
    case DryAirFlux:
    case WetAirFlux:
        return inchPound ? UnitOf(units, Quantity::MassFluxPerHour).text
                         : UnitOf(units, Quantity::MassFluxPerSecond).text;
    case VolumeFlux:
        return UnitOf(units, Quantity::VolumeFluxPerHour).text;
    case SensibleHeatRatio:
        break;
    }
    return "";
}

int RoomProcessDlgModel::ControlOf(Input input) {
    constexpr int controls[inputCount] = {
        RoomProcessDlgIds::roomHumidityEdit, RoomProcessDlgIds::roomTemperatureEdit,
        RoomProcessDlgIds::heatGainsEdit, RoomProcessDlgIds::inletTemperatureEdit,
        RoomProcessDlgIds::moistureGainsEdit};
    return controls[input];
}

int RoomProcessDlgModel::ControlOf(Output output) {
    // The sensible heat ratio is shown without a control id.
    constexpr int controls[outputCount] = {
        RoomProcessDlgIds::totalHeatGainsEdit, RoomProcessDlgIds::directionEdit,
        RoomProcessDlgIds::inletHumidityEdit,  RoomProcessDlgIds::inletHumidityRatioEdit,
        RoomProcessDlgIds::dryAirFluxEdit,     RoomProcessDlgIds::wetAirFluxEdit,
        RoomProcessDlgIds::volumeFluxEdit,     0};
    return controls[output];
}

void RoomProcessDlgModel::EditExisting(const RoomInputs& inputs, std::string roomPointName) {
    RoomInputs opened = inputs;
    for (int index = 0; index < inputCount; ++index) {
        const auto input = static_cast<Input>(index);
        inputTexts[input] = ShownInput(input, InputOf(opened, input));
    }
    // In SI the "%g" texts are the values the dialog has always taken back.
    if (IsInchPound(units)) {
        openedInputs = inputs;
        openedTexts = inputTexts;
    }
    editedName = roomPointName;
    name = std::move(roomPointName);
    Compute();
}

void RoomProcessDlgModel::SetInputText(Input input, const std::string& text) {
    inputTexts[input] = text;
    Compute();
}

void RoomProcessDlgModel::Compute() {
    room.SetInputs({InputValue(RoomHumidity), InputValue(RoomTemperature), InputValue(HeatGains),
                    InputValue(WetGains), InputValue(InletTemperature)});
    if (units != UnitSystem::SI)
        FormatShownOutputs();
}

void RoomProcessDlgModel::FormatShownOutputs() {
    const RoomOutputTexts& texts = room.GetTexts();
    shownOutputs[InletX] = Shown(units, Quantity::HumidityRatio, room.GetInletState().x);
    const bool inchPound = IsInchPound(units);
    shownOutputs[TotalHeatGains] =
        inchPound ? Shown(units, Quantity::Power, room.GetTotalHeatGains() / wattsPerKilowatt)
                  : texts.totalHeatGains;
    shownOutputs[Direction] = texts.direction == notAvailableText || !inchPound
                                  ? texts.direction
                                  : Shown(units, Quantity::EnthalpyDifference, room.GetDirection());
    shownOutputs[InletHumidity] = texts.inletHumidity;
    shownOutputs[DryAirFlux] = inchPound
                                   ? Shown(units, Quantity::MassFluxPerHour, room.GetDryAirFlux())
                                   : texts.dryAirFlux;
    shownOutputs[WetAirFlux] = inchPound
                                   ? Shown(units, Quantity::MassFluxPerHour, room.GetWetAirFlux())
                                   : texts.wetAirFlux;
    shownOutputs[VolumeFlux] =
        inchPound ? Shown(units, Quantity::VolumeFluxPerHour, room.GetVolumeFlux() / secondsPerHour)
                  : texts.volumeFlux;
    shownOutputs[SensibleHeatRatio] = texts.sensibleHeatRatio;
}

const std::string& RoomProcessDlgModel::GetOutputText(Output output) const {
    if (units != UnitSystem::SI)
        return shownOutputs[output];
    const RoomOutputTexts& texts = room.GetTexts();
    switch (output) {
    case TotalHeatGains:
        return texts.totalHeatGains;
    case Direction:
        return texts.direction;
    case InletHumidity:
        return texts.inletHumidity;
    case InletX:
        return texts.inletX;
    case DryAirFlux:
        return texts.dryAirFlux;
    case WetAirFlux:
        return texts.wetAirFlux;
    case VolumeFlux:
        return texts.volumeFlux;
    case SensibleHeatRatio:
        break;
    }
    return texts.sensibleHeatRatio;
}

std::optional<ProcessDlgRefusal> RoomProcessDlgModel::CheckOk(const CLayer* activeLayer) const {
    struct Rule {
        Input input;
        std::optional<ValueRange> range;
    };
    const Rule rules[] = {{RoomHumidity, humidityRange},
                          {RoomTemperature, temperatureRange},
                          {HeatGains, std::nullopt},
                          {InletTemperature, temperatureRange},
                          {WetGains, std::nullopt}};
    for (const Rule& rule : rules) {
        const std::string& text = inputTexts[rule.input];
        const int control = ControlOf(rule.input);
        // A temperature's bounds in its shown unit.
        const bool converted = IsInchPound(units) && rule.input != RoomHumidity;
        const auto bound = [this, converted](double celsius) {
            return converted ? ToShown(units, Quantity::Temperature, celsius) : celsius;
        };
        if (auto refusal = rule.range ? CheckNumber(text, control, bound(rule.range->low),
                                                    bound(rule.range->high))
                                      : CheckNumber(text, control))
            return refusal;
    }
    if (editedName.empty() || name != editedName)
        if (auto refusal = CheckNewPointName(name, activeLayer, nameControl))
            return refusal;
    if (!room.IsValid())
        return ProcessDlgRefusal{ControlOf(InletTemperature),
                                 {DialogInputError::Kind::NameRefused,
                                  {},
                                  0.0,
                                  0.0,
                                  LoadString(IDS_WRONG_INLET_FLUX_PARAMETERS)}};
    return std::nullopt;
}

RoomProcessRequest RoomProcessDlgModel::Result() const {
    RoomProcessRequest request = room.GetRequest();
    request.roomPointName = name;
    return request;
}
