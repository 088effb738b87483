#include "document/PointTexts.h"

#include "resources/NumberFormat.h"
#include "resources/StringIds.h"
#include "resources/StringTable.h"
#include "thermo/Air.h"
#include "thermo/AirFlux.h"

#include <cmath>

namespace {

// Dew points of vapour pressures below the saturation pressure at -50 degC come out as
// -273.15; they are shown as a bound, not as a number.
constexpr double lowestDewPoint = -50.0;

// The quantity of each StateProperty but the relative humidity, which is shown in percent
// in every system.
constexpr Quantity propertyQuantities[statePropertyCount] = {
    Quantity::Temperature,   Quantity::Temperature,    Quantity::HumidityRatio,
    Quantity::Enthalpy,      Quantity::SpecificVolume, Quantity::Density,
    Quantity::Temperature,   Quantity::Temperature,    Quantity::VapourPressure,
    Quantity::HumidityRatio, Quantity::HumidityRatio,
};

Quantity QuantityOf(StateProperty property) {
    return propertyQuantities[static_cast<int>(property)];
}

std::string ValueText(UnitSystem units, Quantity quantity, double siValue) {
    return "= " +
           FormatNumber(NumberUnitFormatOf(units, quantity), ToShown(units, quantity, siValue));
}

// The tree's text of a property: the relation, the value and its unit.
std::string PropertyText(const CAir& air, StateProperty property, UnitSystem units) {
    const std::string value = StateValueText(property, StatePropertyValue(air, property), units);
    if (value == notAvailableText)
        return "= " + value;
    const std::string unit = StatePropertyUnit(property, units);
    if (value.rfind("< ", 0) == 0)
        return value + " " + unit;
    return "= " + value + " " + unit;
}

} // namespace

double StatePropertyValue(const CAir& air, StateProperty property) {
    switch (property) {
    case StateProperty::Temperature:
        return air.t;
    case StateProperty::RelativeHumidity:
        return air.phi * 100.0;
    case StateProperty::HumidityRatio:
        return air.x;
    case StateProperty::Enthalpy:
        return air.h;
    case StateProperty::SpecificVolume:
        return air.v;
    case StateProperty::Density:
        return 1.0 / air.v;
    case StateProperty::DewPoint:
        return air.tDewPoint();
    case StateProperty::WetBulb:
        return air.tWetBulb();
    case StateProperty::VapourPressure:
        return air.pv;
    case StateProperty::SaturationHumidityRatio:
        return air.xSat;
    case StateProperty::Fog:
        return air.fog;
    }
    return 0.0;
}

std::string StateValueText(StateProperty property, double value, UnitSystem units) {
    if (property == StateProperty::RelativeHumidity)
        return std::isfinite(value) ? FormatNumber("%.1f", value) : notAvailableText;
    const Quantity quantity = QuantityOf(property);
    const char* format = NumberFormatOf(units, quantity);
    if (property == StateProperty::DewPoint && value < lowestDewPoint)
        return "< " + FormatNumber(format, ToShown(units, quantity, lowestDewPoint));
    return FormatNumber(format, ToShown(units, quantity, value));
}

const char* StatePropertyUnit(StateProperty property, UnitSystem units) {
    if (property == StateProperty::RelativeHumidity)
        return "%";
    return UnitOf(units, QuantityOf(property)).text;
}

std::string StateText(AirState kind) {
    switch (kind) {
    case AirState::Unsaturated:
        return LoadString(IDS_NOT_SATURATED);
    case AirState::WaterFog:
        return LoadString(IDS_FOG_WATER);
    case AirState::IceFog:
        break;
    }
    return LoadString(IDS_FOG_RIME);
}

PointTexts FormatPointTexts(const CAir& air, double dryAirFlux, bool perSecondUnits,
                            UnitSystem units) {
    const double moistAirFlux = MoistAirFlux(dryAirFlux, air.x);
    const double volumeFlux = VolumeFlux(dryAirFlux, air.x, air.v);
    const Quantity mass = perSecondUnits ? Quantity::MassFluxPerSecond : Quantity::MassFluxPerHour;
    const Quantity volume =
        perSecondUnits ? Quantity::VolumeFluxPerSecond : Quantity::VolumeFluxPerHour;

    PointTexts texts;
    texts.state = StateText(air.state);
    texts.x = PropertyText(air, StateProperty::HumidityRatio, units);
    texts.h = PropertyText(air, StateProperty::Enthalpy, units);
    texts.t = PropertyText(air, StateProperty::Temperature, units);
    texts.phi = PropertyText(air, StateProperty::RelativeHumidity, units);
    texts.v = PropertyText(air, StateProperty::SpecificVolume, units);
    texts.density = PropertyText(air, StateProperty::Density, units);
    texts.pv = PropertyText(air, StateProperty::VapourPressure, units);
    texts.dewPoint = PropertyText(air, StateProperty::DewPoint, units);
    texts.wetBulb = PropertyText(air, StateProperty::WetBulb, units);
    texts.xSat = PropertyText(air, StateProperty::SaturationHumidityRatio, units);
    texts.fog = PropertyText(air, StateProperty::Fog, units);
    texts.pressure = ValueText(units, Quantity::Pressure, air.pressure);
    texts.dryAirFlux = ValueText(units, mass, dryAirFlux);
    texts.moistAirFlux = ValueText(units, mass, moistAirFlux);
    texts.volumeFlux = ValueText(units, volume, volumeFlux);
    return texts;
}

std::array<PointTextRow, 14> PointReportRows(const PointTexts& texts) {
    return {{
        {IDS_REPORT_DRY_BULB_TEMPERATURE, &texts.t},
        {IDS_REPORT_RELATIVE_HUMIDITY, &texts.phi},
        {IDS_REPORT_HUMIDITY_RATIO, &texts.x},
        {IDS_REPORT_ENTHALPY, &texts.h},
        {IDS_REPORT_SPECIFIC_VOLUME, &texts.v},
        {IDS_REPORT_DENSITY, &texts.density},
        {IDS_REPORT_DEWPOINT_TEMPERATURE, &texts.dewPoint},
        {IDS_REPORT_WET_BULB_TEMPERATURE, &texts.wetBulb},
        {IDS_REPORT_VAPOUR_PRESSURE, &texts.pv},
        {IDS_REPORT_SATURATION_HUMIDITY_RATIO, &texts.xSat},
        {IDS_REPORT_FOG_CONTENTS, &texts.fog},
        {IDS_REPORT_DRY_AIR_MASS_FLUX, &texts.dryAirFlux},
        {IDS_REPORT_WET_AIR_MASS_FLUX, &texts.moistAirFlux},
        {IDS_REPORT_VOLUME_FLUX, &texts.volumeFlux},
    }};
}

std::string SaturationOverIceText(UnitSystem units) {
    return LoadString(IsInchPound(units) ? IDS_REPORT_SATURATION_OVER_ICE_IN_FAHRENHEIT
                                         : IDS_REPORT_SATURATION_OVER_ICE);
}
