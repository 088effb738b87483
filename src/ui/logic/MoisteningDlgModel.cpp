#include "ui/logic/MoisteningDlgModel.h"

#include "document/AirProcess.h"
#include "resources/NumberFormat.h"

namespace {

constexpr double pascalsPerBar = 100000.0;
constexpr double zeroCelsius = 273.15;      // K
constexpr double lowestSteamPressure = 611; // Pa, about the triple point of water
constexpr double openingPressure = 100000;  // Pa, the saturated steam the dialog opens at

} // namespace

MoisteningDlgModel::MoisteningDlgModel(std::string proposedName) : name(std::move(proposedName)) {
    SetText(Pressure, FormatNumber("%g", openingPressure / pascalsPerBar));
}

int MoisteningDlgModel::ControlOf(Field field) {
    switch (field) {
    case Enthalpy:
        return enthalpyControl;
    case Temperature:
        return temperatureControl;
    case Pressure:
        break;
    }
    return pressureControl;
}

void MoisteningDlgModel::SetText(Field field, const std::string& text, bool focused) {
    texts[field] = text;
    if (!focused)
        return;
    if (field == Pressure)
        FromPressure(text);
    else if (field == Temperature)
        FromTemperature(text);
}

// A text that is no number reads as 0, which no steam state has.
void MoisteningDlgModel::FromPressure(const std::string& text) {
    const double p = ParseNumber(text).value_or(0.0) * pascalsPerBar;
    if (p > lowestSteamPressure && p < steam.maxPressure) {
        const double T = steam.SaturationTemperature(p);
        texts[Temperature] = FormatNumber("%.1f", T - zeroCelsius);
        texts[Enthalpy] = FormatNumber("%.1f", steam.SaturatedSteamEnthalpy(p) / 1000.0);
    } else {
        texts[Temperature] = notAvailableText;
        texts[Enthalpy] = notAvailableText;
    }
}

void MoisteningDlgModel::FromTemperature(const std::string& text) {
    const double T = ParseNumber(text).value_or(0.0) + zeroCelsius;
    if (T > zeroCelsius && T < steam.maxTemperature) {
        const double p = steam.SaturationPressure(T);
        texts[Pressure] = FormatNumber("%.5lf", p / pascalsPerBar);
        texts[Enthalpy] = FormatNumber("%.1lf", steam.SaturatedSteamEnthalpy(p) / 1000.0);
    } else {
        texts[Pressure] = notAvailableText;
        texts[Enthalpy] = notAvailableText;
    }
}

std::optional<ProcessDlgRefusal> MoisteningDlgModel::CheckOk(const CLayer* activeLayer) const {
    if (auto refusal = CheckNumber(texts[Enthalpy], enthalpyControl))
        return refusal;
    for (const Field helper : {Pressure, Temperature})
        if (texts[helper] != notAvailableText)
            if (auto refusal = CheckNumber(texts[helper], ControlOf(helper)))
                return refusal;
    return CheckNewPointName(name, activeLayer, nameControl);
}

PendingProcess MoisteningDlgModel::Result() const {
    PendingProcess pending;
    pending.type = static_cast<int>(ProcessType::SteamInjection);
    pending.typeName = CAirProcess::TypeName(ProcessType::SteamInjection, 0);
    pending.parameter1 = ParseNumber(texts[Enthalpy]).value_or(0.0);
    return pending;
}
