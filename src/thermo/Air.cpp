#include "thermo/Air.h"

#include "thermo/IceSaturation.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

namespace {

// The regula falsi stops when its last step moved the replaced end by at most this, °C.
constexpr double searchTolerance = 1e-5;

// With one end fixed the regula falsi converges linearly: a few hundred iterations over the
// default ranges (about 270 for the wet bulb of 20 °C air, under 500 anywhere on a chart at
// 50 to 200 kPa). The cap is far above that; it only ends a search that cannot meet its
// stop rule (a bracket without a root, such as a pressure that puts DewPoint(xMax) below
// tMin) instead of letting it loop for ever.
constexpr int searchIterationLimit = 100000;

// The saturation pressure of the dry bulb must exceed the vapour pressure by this share
// before the dew point may be left uncomputed. Over the steam range d(ln psat)/dT is at
// most 0.113 / K over water and 0.124 / K over ice (at -50 °C), so the dry bulb then lies
// at least 0.008 K above the exact dew point, while the dew point's Newton inversion stops within
// 2e-5 K of it and the enthalpies involved round to about 1e-9 kJ/kg: the region test cannot come
// out otherwise.
constexpr double clearMargin = 1e-3;
// Beyond this humidity ratio, kg/kg, the exact test decides (the products could overflow).
constexpr double clearXLimit = 1e100;

} // namespace

// Regula falsi: m = a - (b - a) F(a) / (F(b) - F(a)), then m replaces the end whose F has
// the sign of F(m). It stops when F(m) is exactly 0, when m moved the replaced end by at
// most searchTolerance, or when F gives NaN (with that m). F(a) and F(b) are kept from the
// iteration that set a and b: F is a pure function, so evaluating them afresh would give
// the same values at three times the cost.
template <typename Function> double CAir::SearchTemperature(Function F, double upper) const {
    double a = tMin;
    double b = upper;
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
    : state(AirState::Unsaturated), x(0), h(0), t(0), phi(0), v(0), pv(0), xSat(0), fog(0),
      tBoil(0), pressure(100000), hSat0(0), tMin(-50), tMax(110), xMin(0), xMax(2.0) {
    ComputeRangeValues();
}

void CAir::ComputeRangeValues() {
    // Every state of a document shares the pressure and the ranges, and the values are
    // pure functions of them: each thread keeps the last ones it computed.
    struct RangeValues {
        bool valid = false;
        std::uint64_t pressureBits = 0;
        std::uint64_t xMaxBits = 0;
        bool saturationOverIce = false;
        double hSat0 = 0;
        double boilingPoint = 0;
        double dewPointAtXMax = 0;
    };
    thread_local RangeValues last;
    const std::uint64_t pressureBits = std::bit_cast<std::uint64_t>(pressure);
    const std::uint64_t xMaxBits = std::bit_cast<std::uint64_t>(xMax);
    if (!last.valid || last.pressureBits != pressureBits || last.xMaxBits != xMaxBits ||
        last.saturationOverIce != saturationOverIce) {
        last.valid = true;
        last.pressureBits = pressureBits;
        last.xMaxBits = xMaxBits;
        last.saturationOverIce = saturationOverIce;
        // The boundary between water fog and ice fog: saturated over water at 0 °C, in
        // either model, where the water fog's 0 °C isotherm begins.
        last.hSat0 =
            r0 * HumidityRatioAtVapourPressure(std::min(pressure, WaterSaturationPressure(0)));
        last.boilingPoint = SaturationTemperature(pressure);
        last.dewPointAtXMax = DewPoint(xMax);
    }
    hSat0 = last.hSat0;
    boilingPoint = last.boilingPoint;
    dewPointAtXMax = last.dewPointAtXMax;
}

bool CAir::SetRanges(double p, double xMin, double xMax, double tMin, double tMax) {
    if (xMin > xMax || tMin > tMax || p < 0)
        return false;
    const auto same = [](double a, double b) {
        return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
    };
    if (same(p, pressure) && same(xMin, this->xMin) && same(xMax, this->xMax) &&
        same(tMin, this->tMin) && same(tMax, this->tMax))
        return true;
    // The values still pending belong to the old pressure and ranges.
    ComputePending();
    pressure = p;
    this->xMin = xMin;
    this->xMax = xMax;
    this->tMin = tMin;
    this->tMax = tMax;
    ComputeRangeValues();
    return true;
}

void CAir::SetSaturationOverIce(bool overIce) {
    if (overIce == saturationOverIce)
        return;
    // The values still pending belong to the old model.
    ComputePending();
    saturationOverIce = overIce;
    ComputeRangeValues();
}

bool CAir::ClearlyUnsaturated(double x, double psat) const {
    if (!(x >= 0 && x <= clearXLimit))
        return false;
    const double pvDew = x * pressure / (x + epsilon);
    return psat > pvDew * (1 + clearMargin);
}

int CAir::ExactRegion(double x, double h, double& tDew, double& hDew) const {
    tDew = DewPoint(x);
    hDew = (cpa + cpv * x) * tDew + r0 * x;
    if (h >= hDew || WithinSaturationTolerance(x, h))
        return 0;
    if (h < hDew)
        return h >= hSat0 ? 1 : 2;
    return -1; // x or h is NaN: no region test holds
}

bool CAir::WithinSaturationTolerance(double x, double h) const {
    // The water content beyond saturation at h is at most the tolerance when air with that
    // much less water is saturated or unsaturated at h.
    const double xLess = x - saturationTolerance;
    return xLess >= 0 && h >= (cpa + cpv * xLess) * DewPoint(xLess) + r0 * xLess;
}

AirState CAir::Region(double x, double h) const {
    if (ClearlyUnsaturated(x, SaturationPressure(Temperature(x, h))))
        return AirState::Unsaturated;
    double tDew;
    double hDew;
    const int region = ExactRegion(x, h, tDew, hDew);
    return region < 0 ? state : static_cast<AirState>(region);
}

void CAir::SetUnsaturated(double x, double t, double psat) {
    const double p = pressure;
    state = AirState::Unsaturated;
    this->t = t;
    if (tBoil > t)
        phi = x * p / ((x + epsilon) * psat);
    else
        phi = x / (x + epsilon);
    xSat = HumidityRatioAtVapourPressure(std::min(p, psat));
    v = (x + epsilon) * Rv / (x + 1) * (t + T0) / p;
    wetBulbPending = true;
    // psat cancels out; outside the steam range (psat = 0) the quotient would be 0 / 0,
    // so the vapour pressure takes the value it reduces to.
    if (psat != 0)
        pv = psat * x * p / (psat * (x + epsilon));
    else
        pv = x * p / (x + epsilon);
    fog = 0;
}

AirState CAir::SetXH(double x, double h) {
    this->x = x;
    this->h = h;
    tBoil = boilingPoint;
    const double tDry = Temperature(x, h);
    const double psat = SaturationPressure(tDry);
    if (ClearlyUnsaturated(x, psat)) {
        stateX = x;
        stateH = h;
        dewPointPending = true;
        SetUnsaturated(x, tDry, psat);
        return state;
    }
    double tDew;
    double hDew;
    const int region = ExactRegion(x, h, tDew, hDew);
    if (region < 0) {
        // The region fields stay as they were, the pending ones with them.
        ComputePending();
    } else {
        stateX = x;
        stateH = h;
    }
    dewPointPending = false;
    dewPointValue = tDew;
    dewPointEnthalpyValue = hDew;
    if (region == 0) {
        saturationEnthalpyValue = hDew;
        SetUnsaturated(x, tDry, psat);
    } else if (region > 0) {
        state = static_cast<AirState>(region);
        t = region == 1 ? FogTemperatureWater(x, h) : FogTemperatureIce(x, h);
        // Water fog is saturated over its droplets, ice fog over its crystals.
        const double psatFog = region == 1 ? WaterSaturationPressure(t) : SaturationPressure(t);
        phi = 1;
        xSat = HumidityRatioAtVapourPressure(std::min(pressure, psatFog));
        saturationEnthalpyValue = Enthalpy(xSat, t);
        wetBulbPending = false;
        wetBulbValue = t;
        v = (xSat + epsilon) * Rv / (xSat + 1) * (t + T0) / pressure;
        pv = psatFog;
        fog = x - xSat;
    }
    return state;
}

void CAir::ComputeDewPoint() const {
    dewPointValue = DewPoint(stateX);
    dewPointEnthalpyValue = (cpa + cpv * stateX) * dewPointValue + r0 * stateX;
    saturationEnthalpyValue = dewPointEnthalpyValue;
    dewPointPending = false;
}

void CAir::ComputeWetBulb() const {
    wetBulbValue =
        stateH >= hSat0 ? FogTemperatureWater(stateX, stateH) : FogTemperatureIce(stateX, stateH);
    wetBulbPending = false;
}

void CAir::ComputePending() const {
    if (dewPointPending)
        ComputeDewPoint();
    if (wetBulbPending)
        ComputeWetBulb();
}

double CAir::Temperature(double x, double h) {
    return (h - r0 * x) / (cpa + cpv * x);
}

double CAir::HumidityRatio(double t, double phi) const {
    return HumidityRatioAtVapourPressure(phi * SaturatedVapourPressure(t));
}

double CAir::SaturatedVapourPressure(double t) const {
    return std::min(pressure, SaturationPressure(t));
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

double CAir::EnthalpyAt(double x, double t) const {
    const double td = DewPoint(x);
    if (t >= td)
        return Enthalpy(x, t);
    if (t >= 0)
        return FogEnthalpyWater(x, t);
    return FogEnthalpyIce(x, t);
}

double CAir::FogEnthalpyWater(double x, double t) const {
    const double xs = HumidityRatioAtVapourPressure(std::min(pressure, WaterSaturationPressure(t)));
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

template <typename Function>
double CAir::SearchFogTemperature(double x, double h, Function F) const {
    const double result = SearchTemperature(F, dewPointAtXMax);
    if (!(result > dewPointAtXMax))
        return result;
    // The root lay above the usual bracket, and the search went on beyond it. The fog
    // isotherm through (x, h) lies at or below the dry bulb of unsaturated air and below the
    // dew point of fog, and always below the boiling point: a result within that bound is
    // the root, one beyond it came from where the saturation humidity ratio is unbounded.
    const double bound = std::min(std::max(Temperature(x, h), DewPoint(x)), boilingPoint);
    if (result <= bound)
        return result;
    double upper = bound;
    double Fupper = F(upper);
    if (upper < boilingPoint && Fupper <= 0)
        return upper; // saturated air at its dry bulb: the root is the bound itself
    // Towards the boiling point F grows without bound: halve the distance to it until F
    // has the sign opposite to F(tMin).
    for (int halving = 1; !(Fupper > 0) && halving <= 64; ++halving) {
        upper = boilingPoint - (boilingPoint - dewPointAtXMax) / std::ldexp(1.0, halving);
        Fupper = F(upper);
    }
    return SearchTemperature(F, upper);
}

double CAir::FogTemperatureWater(double x, double h) const {
    return SearchFogTemperature(x, h,
                                [this, x, h](double t) { return FogEnthalpyWater(x, t) - h; });
}

double CAir::FogTemperatureIce(double x, double h) const {
    return std::min(0.0, SearchFogTemperature(
                             x, h, [this, x, h](double t) { return FogEnthalpyIce(x, t) - h; }));
}

double CAir::FogTemperature(double x, double h) const {
    if (h >= hSat0)
        return FogTemperatureWater(x, h);
    return FogTemperatureIce(x, h);
}

double CAir::TemperatureAtPhi(double h, double phi) const {
    return SearchTemperature([this, h, phi](double t) { return EnthalpyAtPhi(t, phi) - h; },
                             dewPointAtXMax);
}

double CAir::HumidityRatioAtVolume(double v, double phi) const {
    const double t = SearchTemperature([this, v, phi](double t) { return VolumeAtPhi(t, phi) - v; },
                                       dewPointAtXMax);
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
    if (saturationOverIce && t < triplePoint)
        return IceSaturation::Pressure(t + T0);
    return steam.SaturationPressure(t + T0);
}

double CAir::WaterSaturationPressure(double t) const {
    return steam.SaturationPressure(t + T0);
}

double CAir::SaturationTemperature(double p) const {
    if (saturationOverIce && p < IceSaturation::JoinPressure())
        return IceSaturation::Temperature(p) - T0;
    return steam.SaturationTemperature(p) - T0;
}
