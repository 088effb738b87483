#include "ui/logic/RoomProcessDlgModel.h"

#include "chart/StateRanges.h"
#include "resources/NumberFormat.h"
#include "resources/StringIds.h"
#include "resources/StringTable.h"

namespace {

constexpr ValueRange humidityRange{0.0, 100.0};      // %
constexpr ValueRange temperatureRange{-50.0, 800.0}; // °C

} // namespace

RoomProcessDlgModel::RoomProcessDlgModel(double pressure, std::string proposedName,
                                         bool saturationOverIce)
    : name(std::move(proposedName)),
      room(pressure, saturationOverIce), inputTexts{"0", "0", "0", "0", "0"} {
    Compute();
}

int RoomProcessDlgModel::ControlOf(Input input) {
    constexpr int controls[inputCount] = {1155, 1154, 1151, 1156, 1152};
    return controls[input];
}

int RoomProcessDlgModel::ControlOf(Output output) {
    constexpr int controls[outputCount] = {1153, 1161, 1157, 1162, 1160, 1159, 1158, 0};
    return controls[output];
}

void RoomProcessDlgModel::EditExisting(const RoomInputs& inputs, std::string roomPointName) {
    inputTexts[RoomHumidity] = FormatNumber("%g", inputs.roomHumidity);
    inputTexts[RoomTemperature] = FormatNumber("%g", inputs.roomTemperature);
    inputTexts[HeatGains] = FormatNumber("%g", inputs.heatGains);
    inputTexts[WetGains] = FormatNumber("%g", inputs.wetGains);
    inputTexts[InletTemperature] = FormatNumber("%g", inputs.inletTemperature);
    editedName = roomPointName;
    name = std::move(roomPointName);
    Compute();
}

void RoomProcessDlgModel::SetInputText(Input input, const std::string& text) {
    inputTexts[input] = text;
    Compute();
}

void RoomProcessDlgModel::Compute() {
    const auto value = [this](Input input) { return ParseNumber(inputTexts[input]).value_or(0.0); };
    room.SetInputs({value(RoomHumidity), value(RoomTemperature), value(HeatGains), value(WetGains),
                    value(InletTemperature)});
}

const std::string& RoomProcessDlgModel::GetOutputText(Output output) const {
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
        if (auto refusal = rule.range
                               ? CheckNumber(text, control, rule.range->low, rule.range->high)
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
