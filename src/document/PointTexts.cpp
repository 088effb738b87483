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
constexpr const char* lowestDewPointText = "< -50.0";

struct PropertyFormat {
    const char* number;
    const char* unit;
};

// By StateProperty.
constexpr PropertyFormat propertyFormats[statePropertyCount] = {
    {"%.1f", "st.C"},  {"%.1f", "%"},     {"%.4f", "kg/kg"}, {"%.1f", "kJ/kg"},
    {"%.2f", "m3/kg"}, {"%.2f", "kg/m3"}, {"%.1f", "st.C"},  {"%.1f", "st.C"},
    {"%.0f", "Pa"},    {"%.4f", "kg/kg"}, {"%.4f", "kg/kg"},
};

const PropertyFormat& FormatOf(StateProperty property) {
    return propertyFormats[static_cast<int>(property)];
}

std::string ValueText(const char* format, double value) {
    return "= " + FormatNumber(format, value);
}

// The tree's text of a property: the relation, the value and its unit.
std::string PropertyText(const CAir& air, StateProperty property) {
    const std::string value = StateValueText(property, StatePropertyValue(air, property));
    if (value == notAvailableText)
        return "= " + value;
    const std::string unit = FormatOf(property).unit;
    if (value == lowestDewPointText)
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

std::string StateValueText(StateProperty property, double value) {
    if (property == StateProperty::RelativeHumidity && !std::isfinite(value))
        return notAvailableText;
    if (property == StateProperty::DewPoint && value < lowestDewPoint)
        return lowestDewPointText;
    return FormatNumber(FormatOf(property).number, value);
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

PointTexts FormatPointTexts(const CAir& air, double dryAirFlux, bool perSecondUnits) {
    const double moistAirFlux = MoistAirFlux(dryAirFlux, air.x);
    const double volumeFlux = VolumeFlux(dryAirFlux, air.x, air.v);
    const double perUnit = perSecondUnits ? 1.0 : 3600.0;
    const char* massFormat = perSecondUnits ? "%.4f kg/s" : "%.1f kg/h";
    const char* volumeFormat = perSecondUnits ? "%.4f m3/s" : "%.1f m3/h";

    PointTexts texts;
    texts.state = StateText(air.Kind());
    texts.x = PropertyText(air, StateProperty::HumidityRatio);
    texts.h = PropertyText(air, StateProperty::Enthalpy);
    texts.t = PropertyText(air, StateProperty::Temperature);
    texts.phi = PropertyText(air, StateProperty::RelativeHumidity);
    texts.v = PropertyText(air, StateProperty::SpecificVolume);
    texts.density = PropertyText(air, StateProperty::Density);
    texts.pv = PropertyText(air, StateProperty::VapourPressure);
    texts.dewPoint = PropertyText(air, StateProperty::DewPoint);
    texts.wetBulb = PropertyText(air, StateProperty::WetBulb);
    texts.xSat = PropertyText(air, StateProperty::SaturationHumidityRatio);
    texts.fog = PropertyText(air, StateProperty::Fog);
    texts.pressure = ValueText("%.0f hPa", air.pressure / 100.0);
    texts.dryAirFlux = ValueText(massFormat, dryAirFlux * perUnit);
    texts.moistAirFlux = ValueText(massFormat, moistAirFlux * perUnit);
    texts.volumeFlux = ValueText(volumeFormat, volumeFlux * perUnit);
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
