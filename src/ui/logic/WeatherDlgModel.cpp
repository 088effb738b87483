#include "ui/logic/WeatherDlgModel.h"

#include "document/AirPoint.h"
#include "document/Hints.h"
#include "document/Layer.h"
#include "document/PsycharDoc.h"
#include "resources/NumberFormat.h"
#include "resources/StringIds.h"
#include "resources/StringTable.h"
#include "thermo/DisplayUnits.h"
#include "ui/logic/EditStep.h"

#include <algorithm>

namespace {

std::string Shown(UnitSystem units, Quantity quantity, double value) {
    return FormatNumber(NumberUnitFormatOf(units, quantity), ToShown(units, quantity, value));
}

// The station's elevation in m, or in ft in inch-pound.
std::string ElevationText(double metres, UnitSystem units) {
    if (IsInchPound(units))
        return FormatNumber("%.0f ft", metres / ipUnit::footInMetres);
    return FormatNumber("%.0f m", metres);
}

std::string LocationText(const WeatherLocation& location, UnitSystem units) {
    std::string text = location.city;
    if (!location.country.empty())
        text += ", " + location.country;
    if (!location.wmo.empty())
        text += " (WMO " + location.wmo + ")";
    return text + ", " + FormatNumber("%.2f", location.latitude) + ", " +
           FormatNumber("%.2f", location.longitude) + ", " +
           ElevationText(location.elevation, units);
}

// The document's air: its pressure, ranges and saturation model.
CAir DocumentAir(const CPsycharDoc& document) {
    if (const CAirPoint* diagramPoint = document.GetDiagramPoint())
        return diagramPoint->air;
    CAir air;
    air.SetRanges(document.settings.pointSettings.pressure, 0, 2, -50, 110);
    air.SetSaturationOverIce(document.settings.pointSettings.saturationOverIce);
    return air;
}

} // namespace

WeatherDlgModel::WeatherDlgModel(const CPsycharDoc& document) : air(DocumentAir(document)) {
    const WeatherData& data = *document.weather;
    design = ComputeDesignConditions(data, air).value_or(DesignConditions{});
    const UnitSystem units = document.displayUnits;
    const auto add = [this](Row row, std::string value) {
        rows.push_back({row, std::move(value)});
    };
    add(Row::Source, data.name);
    if (!data.location.city.empty())
        add(Row::Location, LocationText(data.location, units));
    add(Row::Hours, std::to_string(data.hours.size()));
    add(Row::Pressure, Shown(units, Quantity::Pressure, air.pressure));
    add(Row::HeatingTemperature, Shown(units, Quantity::Temperature, design.heatingTemperature));
    add(Row::HeatingHumidityRatio,
        Shown(units, Quantity::HumidityRatio, design.heatingHumidityRatio));
    add(Row::CoolingTemperature, Shown(units, Quantity::Temperature, design.coolingTemperature));
    add(Row::CoolingWetBulb, Shown(units, Quantity::Temperature, design.coolingWetBulb));
    add(Row::Enthalpy, Shown(units, Quantity::Enthalpy, design.coolingEnthalpy));
    add(Row::LowestTemperature, Shown(units, Quantity::Temperature, design.lowestTemperature));
    add(Row::HighestTemperature, Shown(units, Quantity::Temperature, design.highestTemperature));
    add(Row::HighestHumidityRatio,
        Shown(units, Quantity::HumidityRatio, design.highestHumidityRatio));
    add(Row::HighestEnthalpy, Shown(units, Quantity::Enthalpy, design.highestEnthalpy));
}

ChartState WeatherDlgModel::StateOf(Condition condition) const {
    const bool heating = condition == Condition::Heating;
    const double t = heating ? design.heatingTemperature : design.coolingTemperature;
    const double x = std::min(heating ? design.heatingHumidityRatio : design.coolingHumidityRatio,
                              air.HumidityRatio(t, 1.0));
    return {x, CAir::Enthalpy(x, t)};
}

std::string WeatherDlgModel::ProposedName(const CPsycharDoc& document, Condition condition) const {
    const std::string base = LoadString(
        condition == Condition::Heating ? IDS_WEATHER_HEATING_POINT : IDS_WEATHER_COOLING_POINT);
    const CLayer* layer = document.GetActiveLayer();
    if (layer == nullptr || layer->FindObject(base) == nullptr)
        return base;
    for (int k = 2;; ++k) {
        std::string name = base + " " + std::to_string(k);
        if (layer->FindObject(name) == nullptr)
            return name;
    }
}

std::optional<DialogInputError> WeatherDlgModel::CheckName(const CPsycharDoc& document,
                                                           const std::string& name) {
    return CheckPointName(name, document.GetActiveLayer());
}

std::optional<std::string> WeatherDlgModel::CheckState(const CPsycharDoc& document,
                                                       Condition condition) const {
    const PointSettings& settings = document.settings.pointSettings;
    const ChartState state = StateOf(condition);
    const double t = CAir::Temperature(state.x, state.h);
    if (t >= settings.tMin && t <= settings.tMax && state.x >= settings.xMin &&
        state.x <= settings.xMax)
        return std::nullopt;
    const UnitSystem units = document.displayUnits;
    const auto temperature = [units](double value) {
        return Shown(units, Quantity::Temperature, value);
    };
    const auto humidityRatio = [units](double value) {
        return Shown(units, Quantity::HumidityRatio, value);
    };
    return FormatMessage(IDS_WEATHER_POINT_OUTSIDE,
                         {temperature(t), humidityRatio(state.x), temperature(settings.tMin),
                          temperature(settings.tMax), humidityRatio(settings.xMin),
                          humidityRatio(settings.xMax)});
}

CAirPoint* WeatherDlgModel::Place(CPsycharDoc& document, IEditHistory* history, Condition condition,
                                  const std::string& name) const {
    if (document.GetActiveLayer() == nullptr || CheckName(document, name) ||
        CheckState(document, condition))
        return nullptr;
    const ChartState state = StateOf(condition);
    CAirPoint* placed = nullptr;
    RecordEdit(history, FormatMessage(IDS_EDIT_NEW_POINT, {name}), [&] {
        placed = document.AddPoint(state.x, state.h, name, {});
        if (placed != nullptr)
            document.UpdateAllViews(nullptr, HINT_OBJECT_ADDED, placed);
        return placed != nullptr;
    });
    return placed;
}
