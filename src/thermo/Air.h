#pragma once

#include "thermo/Steam.h"

#include <limits>

// The region of a state: what SetXH returns and CAir::state holds. Where a number is
// written (the CSV, JSON and Python outputs) it is the enumerator's value. The texts that
// name them belong to the user interface's string table (StateText).
enum class AirState { Unsaturated = 0, WaterFog = 1, IceFog = 2 };

// One state of humid air at a total pressure, fixed by its humidity ratio x and specific
// enthalpy h (the coordinates of the h-x chart), with every property derived from them by
// SetXH, and the formulas the chart uses to trace isolines.
//
// Units: temperatures t in °C (273.15 is added before every steam call), pressures in Pa,
// humidity ratios x in kg water / kg dry air, enthalpies h in kJ / kg dry air, relative
// humidity phi as a fraction (1 = 100 %), specific volume v in m3 / kg humid air.
//
// SetXH computes at once what every reader of a state needs; the dew point (with hDewPoint
// and, for unsaturated air, hSat) and the wet bulb, which cost a Newton inversion and a
// regula falsi, are computed when they are first read and kept until the state changes.
// Reading such a value stores it, so one state must not be read from two threads at once
// before its values have been read on one.
//
// Two saturation models. The classic one, the default, takes CSteam's equation over liquid
// water for every temperature, below 0 °C as well. With saturation over ice
// (SetSaturationOverIce), every saturation below the triple point (0.01 °C) is over ice
// (IceSaturation): the saturation curve and the relative humidity refer to it there, the
// dew point below it is the frost point, the wet bulb below the 0 °C boundary is the ice
// bulb and fog there is ice fog from the saturation curve over ice. Water fog stays liquid
// water saturated over water, supercooled below 0 °C where a search passes there; with it
// hSat0 is the same in both models. Every value of a state whose temperatures (dry bulb,
// dew point, wet bulb) lie at or above 0.01 °C is the classic one to the last bit.
//
// The ice bulb is the psychrometric balance over ice: the temperature tw at which the
// state lies on the line of saturated air at tw plus ice at tw, h = hs(tw) + (x - xs(tw))
// hIce(tw), with the ice enthalpy hIce(t) = ci t - rm relative to liquid water at 0 °C (the
// model's constants below). The sublimation enthalpy it implies, hv - hIce = r0 + rm +
// (cpv - ci) t, is 2832.4 kJ/kg at 0 °C, within 0.07 % of the 2834.3 kJ/kg of IAPWS
// (IAPWS-95 for the vapour, IAPWS R10-06, 2009, for ice Ih) at the triple point; the ice
// fog isotherms use the same enthalpy, so the ice bulb lies on the isotherm of its
// temperature.
//
// No operation reports errors. A temperature outside the steam range (below -50.0001 °C or
// above the critical point) has a saturation pressure of 0; a dew point below the range
// comes out as -273.15 °C; a saturation humidity ratio at or above the boiling point is the
// largest double. Those values propagate into the results.
class CAir {
public:
    // Physical constants, exact as written.
    // Ratio of the gas constants of dry air and water vapour, 287 / 461.5.
    static constexpr double epsilon = 0.6218851570964247;
    // Gas constant of water vapour, J/(kg K).
    static constexpr double Rv = 461.5;
    // Specific heats of dry air, water vapour, liquid water and ice, kJ/(kg K).
    static constexpr double cpa = 1.006;
    static constexpr double cpv = 1.93;
    static constexpr double cw = 4.186;
    static constexpr double ci = 2.135;
    // Heat of evaporation at 0 °C and heat of melting of ice, kJ/kg.
    static constexpr double r0 = 2500;
    static constexpr double rm = 332.4;
    // Kelvin offset: T in K = t in °C + T0.
    static constexpr double T0 = 273.15;

    // kg/kg: air carrying at most this much water beyond saturation is saturated, not fog,
    // so that a state typed at 100 % and rounded in its last digits reads saturated.
    static constexpr double saturationTolerance = 1e-9;

    // Where a straight line of the chart crosses an isotherm (IsothermCrossings): (x1, h1)
    // on its unsaturated branch, (x2, h2) on its fog branch; a pair (0, 0) means no crossing.
    struct Crossings {
        double x1, h1, x2, h2;
    };

    // A state at 100000 Pa with the ranges -50..110 °C and 0..2.0 kg/kg, hSat0 for that
    // pressure and every property 0.
    CAir();

    // Sets the total pressure p (Pa) and the ranges (x in kg/kg, t in °C) and recomputes
    // what depends on them alone (hSat0, the boiling point, the dew point of xMax). Returns
    // false and changes nothing when xMin > xMax, tMin > tMax or p < 0. The state keeps its
    // values: those not read yet are computed first, under the old pressure and ranges.
    bool SetRanges(double p, double xMin, double xMax, double tMin, double tMax);

    // Chooses the saturation model: over ice below the triple point when overIce is true,
    // the classic model over liquid water otherwise (the default). As with SetRanges, the
    // state keeps its values (those not read yet are computed first, under the old model);
    // the next SetXH computes under the new one.
    void SetSaturationOverIce(bool overIce);
    bool SaturationOverIce() const { return saturationOverIce; }

    // Sets the state to (x in kg/kg, h in kJ/kg) and computes every property; returns the
    // new state's region. A NaN x or h leaves the region fields (state to fog, hSat and
    // tWetBulb among them) as they were and returns the previous region.
    AirState SetXH(double x, double h);

    // The state SetXH(x, h) would give, with nothing changed: the region test alone.
    AirState Region(double x, double h) const;

    // °C, dew point of the total water content x; -273.15 outside the steam range.
    double tDewPoint() const {
        if (dewPointPending)
            ComputeDewPoint();
        return dewPointValue;
    }
    // kJ/kg, saturated air with humidity ratio x.
    double hDewPoint() const {
        if (dewPointPending)
            ComputeDewPoint();
        return dewPointEnthalpyValue;
    }
    // kJ/kg, the saturation point that belongs to the state: hDewPoint for unsaturated air,
    // saturated air at t in fog.
    double hSat() const {
        if (dewPointPending)
            ComputeDewPoint();
        return saturationEnthalpyValue;
    }
    // °C, wet bulb (ice bulb below the 0 °C boundary); t in fog.
    double tWetBulb() const {
        if (wetBulbPending)
            ComputeWetBulb();
        return wetBulbValue;
    }
    // Computes now every value left to its first read, so that later reads only read
    // (several threads may then read the state at once).
    void ComputePending() const;

    // Enthalpy of unsaturated air, kJ/kg, at x (kg/kg) and t (°C).
    static double Enthalpy(double x, double t);

    // Temperature of unsaturated air, °C, at x (kg/kg) and h (kJ/kg).
    static double Temperature(double x, double h);

    // Humidity ratio, kg/kg, of air at t (°C) with relative humidity phi (fraction). The
    // vapour pressure is phi times the saturation pressure, capped at the total pressure;
    // where it reaches the total pressure the result is the largest double.
    double HumidityRatio(double t, double phi) const;

    // The vapour pressure of saturated air at t (°C), Pa: the saturation pressure capped at
    // the total pressure. HumidityRatio(t, phi) is
    // HumidityRatioAtVapourPressure(phi * SaturatedVapourPressure(t)), so callers tracing
    // several humidities at one temperature compute it once.
    double SaturatedVapourPressure(double t) const;

    // Humidity ratio, kg/kg, of air whose vapour pressure is pw (Pa); the largest double
    // where pw is the total pressure.
    double HumidityRatioAtVapourPressure(double pw) const;

    // Enthalpy, kJ/kg, of air at t (°C) with relative humidity phi (fraction).
    double EnthalpyAtPhi(double t, double phi) const;

    // Relative humidity (fraction) of unsaturated air at x (kg/kg) and h (kJ/kg), with no
    // boiling-point test (infinite where the saturation pressure is 0).
    double RelativeHumidity(double x, double h) const;

    // Dew point, °C, of air with humidity ratio x (kg/kg); -273.15 when the vapour pressure
    // is outside the steam range.
    double DewPoint(double x) const;

    // Boiling temperature of water at the total pressure, °C.
    double BoilingPoint() const { return boilingPoint; }

    // Enthalpy, kJ/kg, of the state (x in kg/kg, t in °C) in whichever region it lies:
    // unsaturated at or above the dew point of x, else water fog at t >= 0, else ice fog.
    double EnthalpyAt(double x, double t) const;

    // Enthalpy, kJ/kg, of saturated air at t (°C) carrying liquid water up to a total
    // humidity ratio x (kg/kg).
    double FogEnthalpyWater(double x, double t) const;

    // Enthalpy, kJ/kg, of saturated air at t (°C) carrying ice up to a total humidity
    // ratio x (kg/kg).
    double FogEnthalpyIce(double x, double t) const;

    // Specific volume, m3/kg humid air, of unsaturated air at x (kg/kg) and h (kJ/kg).
    double Volume(double x, double h) const;

    // Specific volume, m3/kg humid air, of air at t (°C) with relative humidity phi.
    double VolumeAtPhi(double t, double phi) const;

    // Enthalpy, kJ/kg, of air with humidity ratio x (kg/kg) at the temperature where its
    // specific volume is v (m3/kg humid air).
    double EnthalpyAtVolume(double x, double v) const;

    // Temperature, °C, at which water fog of total humidity ratio x (kg/kg) has enthalpy h
    // (kJ/kg): the fog isotherm through (x, h). Regula falsi over [tMin, DewPoint(xMax)],
    // widened below the boiling point where the root lies above DewPoint(xMax).
    double FogTemperatureWater(double x, double h) const;

    // Temperature, °C, at which ice fog of total humidity ratio x (kg/kg) has enthalpy h
    // (kJ/kg), never above 0 °C. Regula falsi as FogTemperatureWater.
    double FogTemperatureIce(double x, double h) const;

    // Fog temperature, °C, at (x in kg/kg, h in kJ/kg): water at h >= hSat0, else ice.
    double FogTemperature(double x, double h) const;

    // Temperature, °C, at which air with relative humidity phi (fraction) has enthalpy h
    // (kJ/kg). Regula falsi over [tMin, DewPoint(xMax)].
    double TemperatureAtPhi(double h, double phi) const;

    // Humidity ratio, kg/kg, of air with relative humidity phi (fraction) whose specific
    // volume is v (m3/kg humid air). Regula falsi on the temperature over
    // [tMin, DewPoint(xMax)].
    double HumidityRatioAtVolume(double v, double phi) const;

    // Crossings of the line h = h0 + k (x - x0) (x0 in kg/kg, h0 in kJ/kg, slope k in
    // kJ/kg per kg/kg) with the isotherm t (°C): on its unsaturated branch within
    // [xMin, saturation] and on its fog branch within [saturation, xMax]. The fog branch is
    // the water one for t > 0 and the ice one at t <= 0.
    Crossings IsothermCrossings(double x0, double h0, double k, double t) const;

    // Water or ice fog: a state beyond the saturation curve (and its tolerance).
    bool IsFog() const { return state != AirState::Unsaturated; }

    // The state's values, set by SetXH (x and h also by SetValuePosition before a Recalc).
    AirState state; // unsaturated (the saturation curve and saturationTolerance beyond it
                    // included), water fog or ice fog
    double x;       // kg/kg, total water content (vapour plus fog)
    double h;       // kJ/kg
    double t;       // °C, dry bulb
    double phi;     // fraction
    double v;       // m3/kg humid air; the density is 1 / v
    double pv;      // Pa, partial pressure of water vapour
    double xSat;    // kg/kg, saturated air at t
    double fog;     // kg/kg, condensed water or ice
    double tBoil;   // °C, boiling point of water at pressure (0 before the first SetXH)

    // The pressure, the ranges and what follows from them alone: set through SetRanges only.
    double pressure; // Pa, total (barometric) pressure
    double hSat0;    // kJ/kg, saturated air at 0 °C: water fog above, ice fog below
    double tMin;     // °C, lower bracket of every temperature search
    double tMax;     // °C, stored only
    double xMin;     // kg/kg
    double xMax;     // kg/kg, its dew point is the upper bracket of every search
    CSteam steam;

    // The triple point of water, °C: with saturation over ice, the saturation below it is
    // over ice.
    static constexpr double triplePoint = 0.01;

private:
    // Saturation pressure, Pa, at t in °C, in the state's model; 0 outside the steam range.
    // The one place that chooses the model for a temperature.
    double SaturationPressure(double t) const;

    // Saturation pressure over liquid water, Pa, at t in °C, whatever the model: the
    // saturation of water fog.
    double WaterSaturationPressure(double t) const;

    // Saturation temperature, °C, at p in Pa, in the state's model (the frost point below
    // the triple point's pressure with saturation over ice); -273.15 outside the range.
    double SaturationTemperature(double p) const;

    // Root in t (°C) of F by the regula falsi over [tMin, upper].
    template <typename Function> double SearchTemperature(Function F, double upper) const;
    // The fog temperature of (x, h) as the root of F: the search over
    // [tMin, DewPoint(xMax)], or where its root lies above that bracket, over a bracket
    // widened towards the boiling point that holds the root.
    template <typename Function> double SearchFogTemperature(double x, double h, Function F) const;

    // The values that depend only on the pressure and the ranges.
    void ComputeRangeValues();
    // True when air of humidity ratio x (kg/kg) whose dry bulb has the saturation pressure
    // psat (Pa) lies so far above its dew point that the region test h >= hDewPoint holds
    // whatever the dew point's last digits: the dew point is not needed to decide.
    bool ClearlyUnsaturated(double x, double psat) const;
    // True when (x, h) carries at most saturationTolerance of water beyond saturation.
    bool WithinSaturationTolerance(double x, double h) const;
    // The region of (x, h) by the exact test, with the dew point and its enthalpy.
    int ExactRegion(double x, double h, double& tDew, double& hDew) const;
    // The unsaturated values of humidity ratio x at dry bulb t with saturation pressure psat.
    void SetUnsaturated(double x, double t, double psat);
    void ComputeDewPoint() const;
    void ComputeWetBulb() const;

    bool saturationOverIce = false;
    double boilingPoint = 0;   // °C, at pressure
    double dewPointAtXMax = 0; // °C, the upper bracket of the temperature searches

    // The (x, h) of the last SetXH that changed the region fields: the pending values
    // belong to it, whatever is written to the public x and h since.
    double stateX = 0;
    double stateH = 0;
    mutable bool dewPointPending = false;
    mutable bool wetBulbPending = false;
    mutable double dewPointValue = 0;
    mutable double dewPointEnthalpyValue = 0;
    mutable double saturationEnthalpyValue = 0;
    mutable double wetBulbValue = 0;
};

// Inline: every vertex of a point's isohume goes through these.
inline double CAir::Enthalpy(double x, double t) {
    return (cpa + cpv * x) * t + r0 * x;
}

inline double CAir::HumidityRatioAtVapourPressure(double pw) const {
    // Where the vapour pressure reaches the total pressure: the largest double,
    // 1.7976931348623157e308.
    if (pressure - pw == 0)
        return std::numeric_limits<double>::max();
    return epsilon * pw / (pressure - pw);
}
