#include "document/PointTexts.h"

#include "resources/NumberFormat.h"
#include "resources/StringIds.h"
#include "thermo/Air.h"

#include <cmath>

namespace {

// Dew points of vapour pressures below the saturation pressure at -50 degC come out as
// -273.15; they are shown as a bound, not as a number.
constexpr double kLowestDewPoint = -50.0;

std::string ValueText(const char* format, double value) {
    return "= " + FormatNumber(format, value);
}

// Relative humidity has no finite value below -50 degC, where the saturation pressure is 0.
std::string PhiText(double phi) {
    if (!std::isfinite(phi))
        return "= n/a";
    return ValueText("%.1f %%", phi * 100.0);
}

std::string DewPointText(double tDewPoint) {
    if (tDewPoint < kLowestDewPoint)
        return "< -50.0 st.C";
    return ValueText("%.1f st.C", tDewPoint);
}

} // namespace

PointTexts FormatPointTexts(const CAir& air, double dryAirFlux, bool perSecondUnits) {
    const double moistAirFlux = (1.0 + air.x) * dryAirFlux;
    const double volumeFlux = moistAirFlux * air.v;
    const double perUnit = perSecondUnits ? 1.0 : 3600.0;
    const char* massFormat = perSecondUnits ? "%.4f kg/s" : "%.1f kg/h";
    const char* volumeFormat = perSecondUnits ? "%.4f m3/s" : "%.1f m3/h";

    PointTexts texts;
    texts.state = air.stateText;
    texts.x = ValueText("%.4f kg/kg", air.x);
    texts.h = ValueText("%.1f kJ/kg", air.h);
    texts.t = ValueText("%.1f st.C", air.t);
    texts.phi = PhiText(air.phi);
    texts.v = ValueText("%.2f m3/kg", air.v);
    texts.density = ValueText("%.2f kg/m3", 1.0 / air.v);
    texts.pv = ValueText("%.0f Pa", air.pv);
    texts.dewPoint = DewPointText(air.tDewPoint);
    texts.wetBulb = ValueText("%.1f st.C", air.tWetBulb);
    texts.xSat = ValueText("%.4f kg/kg", air.xSat);
    texts.fog = ValueText("%.4f kg/kg", air.fog);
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
