#include "ui/logic/MoisteningDlgModel.h"

#include "document/AirProcess.h"
#include "resources/NumberFormat.h"

namespace {

constexpr double pascalsPerBar = 100000.0;
constexpr double zeroCelsius = 273.15;      // K
constexpr double lowestSteamPressure = 611; // Pa, about the triple point of water
constexpr double openingPressure = 100000;  // Pa, the saturated steam the dialog opens at

} // namespace

MoisteningDlgModel::MoisteningDlgModel(std::string proposedName, UnitSystem shownUnits)
    : name(std::move(proposedName)), units(shownUnits) {
    texts[Pressure] = IsSI() ? FormatNumber("%g", openingPressure / pascalsPerBar)
                             : FormatNumber(NumberFormatOf(units, Quantity::Pressure),
                                            ToShown(units, Quantity::Pressure, openingPressure));
    ShowSteamAtPressure(openingPressure);
}

const char* MoisteningDlgModel::UnitText(Field field) const {
    switch (field) {
    case Enthalpy:
        return UnitOf(units, Quantity::EnthalpyDifference).text;
    case Temperature:
        return UnitOf(units, Quantity::Temperature).text;
    case Pressure:
        break;
    }
    return IsSI() ? "bar" : UnitOf(units, Quantity::Pressure).text;
}

void MoisteningDlgModel::ShowEnthalpy(double kilojoulesPerKilogram) {
    // The SI text's value: the dialog gives the same h'' whatever the units it shows.
    const std::string siText = FormatNumber("%.1f", kilojoulesPerKilogram);
    if (IsSI()) {
        texts[Enthalpy] = siText;
        return;
    }
    writtenEnthalpy = ParseNumber(siText);
    texts[Enthalpy] = FormatNumber(NumberFormatOf(units, Quantity::EnthalpyDifference),
                                   ToShown(units, Quantity::EnthalpyDifference, *writtenEnthalpy));
    writtenEnthalpyText = texts[Enthalpy];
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
    const double typed = ParseNumber(text).value_or(0.0);
    ShowSteamAtPressure(IsSI() ? typed * pascalsPerBar
                               : ::FromShown(units, Quantity::Pressure, typed));
}

void MoisteningDlgModel::ShowSteamAtPressure(double p) {
    if (p > lowestSteamPressure && p < steam.maxPressure) {
        const double t = steam.SaturationTemperature(p) - zeroCelsius;
        texts[Temperature] = FormatNumber("%.1f", ToShown(units, Quantity::Temperature, t));
        ShowEnthalpy(steam.SaturatedSteamEnthalpy(p) / 1000.0);
    } else {
        texts[Temperature] = notAvailableText;
        texts[Enthalpy] = notAvailableText;
    }
}

void MoisteningDlgModel::FromTemperature(const std::string& text) {
    const double typed = ParseNumber(text).value_or(0.0);
    const double T =
        (IsSI() ? typed : ::FromShown(units, Quantity::Temperature, typed)) + zeroCelsius;
    if (T > zeroCelsius && T < steam.maxTemperature) {
        const double p = steam.SaturationPressure(T);
        texts[Pressure] = IsSI() ? FormatNumber("%.5lf", p / pascalsPerBar)
                                 : FormatNumber("%.4f", ToShown(units, Quantity::Pressure, p));
        ShowEnthalpy(steam.SaturatedSteamEnthalpy(p) / 1000.0);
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
    if (auto refusal = CheckNewPointName(name, activeLayer, nameControl))
        return refusal;
    return target.Check();
}

PendingProcess MoisteningDlgModel::Result() const {
    PendingProcess pending;
    pending.type = static_cast<int>(ProcessType::SteamInjection);
    pending.typeName = CAirProcess::TypeName(ProcessType::SteamInjection, 0);
    const double shown = ParseNumber(texts[Enthalpy]).value_or(0.0);
    if (IsSI())
        pending.parameter1 = shown;
    else if (writtenEnthalpy && texts[Enthalpy] == writtenEnthalpyText)
        pending.parameter1 = *writtenEnthalpy;
    else
        pending.parameter1 = ::FromShown(units, Quantity::EnthalpyDifference, shown);
    pending.target = target.Result();
    return pending;
}
