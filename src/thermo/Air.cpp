#include "thermo/Air.h"

#include "resources/StringIds.h"
#include "resources/StringTable.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Saturation humidity ratio where the vapour pressure reaches the total pressure: the
// largest double, 1.7976931348623157e308.
constexpr double unboundedHumidityRatio = std::numeric_limits<double>::max();

// The regula falsi stops when its last step moved the replaced end by at most this, °C.
constexpr double searchTolerance = 1e-5;

// With one end fixed the regula falsi converges linearly: a few hundred iterations over the
// default ranges (about 270 for the wet bulb of 20 °C air, under 500 anywhere on a chart at
// 50 to 200 kPa). The cap is far above that; it only ends a search that cannot meet its
// stop rule (a bracket without a root, such as a pressure that puts DewPoint(xMax) below
// tMin) instead of letting it loop for ever.
constexpr int searchIterationLimit = 100000;

} // namespace

// Regula falsi: m = a - (b - a) F(a) / (F(b) - F(a)), then m replaces the end whose F has
// the sign of F(m). It stops when F(m) is exactly 0, when m moved the replaced end by at
// most searchTolerance, or when F gives NaN (with that m). F(a) and F(b) are kept from the
// iteration that set a and b: F is a pure function, so evaluating them afresh would give
// the same values at three times the cost.
template <typename Function> double CAir::SearchTemperature(Function F) const {
    double a = tMin;
    double b = DewPoint(xMax);
    double Fa = F(a);
    double Fb = F(b);
    double m = a;
    for (int iteration = 0; iteration < searchIterationLimit; ++iteration) {
        m = a - (b - a) * Fa / (Fb - Fa);
        const double Fm = F(m);
        if (std::isnan(Fa) || std::isnan(Fb) || std::isnan(Fm))
            return m;
        if (Fm == 0)
            return m;
        double replaced;
        if (Fm * Fa < 0) {
            replaced = b;
            b = m;
            Fb = Fm;
        } else {
            replaced = a;
            a = m;
            Fa = Fm;
        }
        if (std::fabs(m - replaced) <= searchTolerance)
            return m;
    }
    return m;
}

CAir::CAir()
    : state(0), pressure(100000), x(0), h(0), hDewPoint(0), t(0), phi(0), v(0), pv(0), tDewPoint(0),
      tWetBulb(0), xSat(0), hSat(0), fog(0), tBoil(0), hSat0(0), tMin(-50), tMax(110), xMin(0),
      xMax(2.0) {
    hSat0 = r0 * HumidityRatio(0, 1);
}

bool CAir::SetRanges(double p, double xMin, double xMax, double tMin, double tMax) {
    if (xMin > xMax || tMin > tMax || p < 0)
        return false;
    pressure = p;
    this->xMin = xMin;
    this->xMax = xMax;
    this->tMin = tMin;
    this->tMax = tMax;
    hSat0 = r0 * HumidityRatio(0, 1);
    return true;
}

int CAir::SetXH(double x, double h) {
    this->x = x;
    this->h = h;
    tDewPoint = DewPoint(x);
    tBoil = BoilingPoint();
    hDewPoint = (cpa + cpv * x) * tDewPoint + r0 * x;
    const double p = pressure;
    if (h >= hDewPoint) {
        state = 0;
        t = Temperature(x, h);
        const double psat = SaturationPressure(t);
        if (tBoil > t)
            phi = x * p / ((x + epsilon) * psat);
        else
            phi = x / (x + epsilon);
        xSat = HumidityRatio(t, 1);
        hSat = hDewPoint;
        v = (x + epsilon) * Rv / (x + 1) * (t + T0) / p;
        if (h >= hSat0)
            tWetBulb = FogTemperatureWater(x, h);
        else
            tWetBulb = FogTemperatureIce(x, h);
        // psat cancels out; outside the steam range (psat = 0) the quotient would be 0 / 0,
        // so the vapour pressure takes the value it reduces to.
        if (psat != 0)
            pv = psat * x * p / (psat * (x + epsilon));
        else
            pv = x * p / (x + epsilon);
        fog = 0;
        stateText = LoadString(IDS_NOT_SATURATED);
    } else if (h < hDewPoint) {
        if (h >= hSat0) {
            state = 1;
            t = FogTemperatureWater(x, h);
        } else {
            state = 2;
            t = FogTemperatureIce(x, h);
        }
        phi = 1;
        xSat = HumidityRatio(t, 1);
        hSat = EnthalpyAtPhi(t, 1);
        tWetBulb = t;
        v = (xSat + epsilon) * Rv / (xSat + 1) * (t + T0) / p;
        pv = SaturationPressure(t);
        fog = x - xSat;
        stateText = LoadString(state == 1 ? IDS_FOG_WATER : IDS_FOG_RIME);
    }
    // Otherwise x or h is NaN, no region test holds and the region fields stay as they were.
    return state;
}

double CAir::Enthalpy(double x, double t) {
    return (cpa + cpv * x) * t + r0 * x;
}

double CAir::Temperature(double x, double h) {
    return (h - r0 * x) / (cpa + cpv * x);
}

double CAir::HumidityRatio(double t, double phi) const {
    const double pw = phi * std::min(pressure, SaturationPressure(t));
    if (pressure - pw == 0)
        return unboundedHumidityRatio;
    return epsilon * pw / (pressure - pw);
}

double CAir::EnthalpyAtPhi(double t, double phi) const {
    return Enthalpy(HumidityRatio(t, phi), t);
}

double CAir::RelativeHumidity(double x, double h) const {
    return x * pressure / (SaturationPressure(Temperature(x, h)) * (x + epsilon));
}

double CAir::DewPoint(double x) const {
    return SaturationTemperature(x * pressure / (x + epsilon));
}

double CAir::BoilingPoint() const {
    return SaturationTemperature(pressure);
}

double CAir::EnthalpyAt(double x, double t) const {
    const double td = DewPoint(x);
    if (t >= td)
        return Enthalpy(x, t);
    if (t >= 0)
        return FogEnthalpyWater(x, t);
    return FogEnthalpyIce(x, t);
}

double CAir::FogEnthalpyWater(double x, double t) const {
    const double xs = HumidityRatio(t, 1);
    return (r0 + cpv * t) * xs + cpa * t + (x - xs) * cw * t;
}

double CAir::FogEnthalpyIce(double x, double t) const {
    const double xs = HumidityRatio(t, 1);
    return (r0 + cpv * t) * xs + cpa * t + (x - xs) * (ci * t - rm);
}

double CAir::Volume(double x, double h) const {
    return (x + epsilon) * Rv / (x + 1) * (Temperature(x, h) + T0) / pressure;
}

double CAir::VolumeAtPhi(double t, double phi) const {
    const double xs = HumidityRatio(t, phi);
    return (xs + epsilon) * Rv / (xs + 1) * (t + T0) / pressure;
}

double CAir::EnthalpyAtVolume(double x, double v) const {
    const double t = (1 + x) * v * pressure / ((x + epsilon) * Rv) - T0;
    return Enthalpy(x, t);
}

double CAir::FogTemperatureWater(double x, double h) const {
    return SearchTemperature([this, x, h](double t) { return FogEnthalpyWater(x, t) - h; });
}

double CAir::FogTemperatureIce(double x, double h) const {
    return std::min(0.0,
                    SearchTemperature([this, x, h](double t) { return FogEnthalpyIce(x, t) - h; }));
}

double CAir::FogTemperature(double x, double h) const {
    if (h >= hSat0)
        return FogTemperatureWater(x, h);
    return FogTemperatureIce(x, h);
}

double CAir::TemperatureAtPhi(double h, double phi) const {
    return SearchTemperature([this, h, phi](double t) { return EnthalpyAtPhi(t, phi) - h; });
}

double CAir::HumidityRatioAtVolume(double v, double phi) const {
    const double t =
        SearchTemperature([this, v, phi](double t) { return VolumeAtPhi(t, phi) - v; });
    return HumidityRatio(t, phi);
}

CAir::Crossings CAir::IsothermCrossings(double x0, double h0, double k, double t) const {
    Crossings crossings{0, 0, 0, 0};
    const double b0 = h0 - k * x0;
    const double xs = HumidityRatio(t, 1);
    const double r = r0 + cpv * t;

    // Unsaturated branch: h = cpa t + r x.
    if (r - k != 0) {
        crossings.x1 = (b0 - cpa * t) / (r - k);
        crossings.h1 = (r * b0 - cpa * t * k) / (r - k);
        if (crossings.x1 < xMin || crossings.x1 > xs) {
            crossings.x1 = 0;
            crossings.h1 = 0;
        }
    }

    // Fog branch: h = (r - u) xs + cpa t + u x, water above 0 °C, ice at and below it.
    const double u = t > 0 ? cw * t : ci * t - rm;
    const double d0 = (r - u) * xs + cpa * t;
    if (u - k != 0) {
        crossings.x2 = (b0 - d0) / (u - k);
        crossings.h2 = (u * b0 - d0 * k) / (u - k);
        if (crossings.x2 < xs || crossings.x2 > xMax) {
            crossings.x2 = 0;
            crossings.h2 = 0;
        }
    }
    return crossings;
}

double CAir::SaturationPressure(double t) const {
    return steam.SaturationPressure(t + T0);
}

double CAir::SaturationTemperature(double p) const {
    return steam.SaturationTemperature(p) - T0;
}
