#pragma once

#include "chart/StateRanges.h"

#include <optional>

class CAir;

// The range of one quantity a zone allows: each end optional (none: unbounded there).
struct ZoneRange {
    std::optional<double> min;
    std::optional<double> max;
    bool IsSet() const { return min.has_value() || max.has_value(); }
    friend bool operator==(const ZoneRange&, const ZoneRange&) = default;
};

// The bounds of a zone of the chart: dry bulb t (°C), relative humidity phi (percent, as
// the dialogs and build take it), humidity ratio x (kg/kg), dew point tDewPoint (°C) and
// enthalpy h (kJ/kg). A zone holds the unsaturated states that meet every bound; a bound
// is closed (its edge lies inside).
struct ZoneBounds {
    ZoneRange t;
    ZoneRange phi;
    ZoneRange x;
    ZoneRange tDewPoint;
    ZoneRange h;
    friend bool operator==(const ZoneBounds&, const ZoneBounds&) = default;
};

// The quantities a zone bounds, in the order of ZoneBounds.
enum class ZoneQuantity { t, phi, x, tDewPoint, h };
constexpr int zoneQuantityCount = 5;

// The values a bound of the quantity may take (build and the zone dialog refuse others):
// t and tDewPoint -100 to 200 °C, phi 0 to 100 %, x 0 to 1 kg/kg, h -200 to 1000 kJ/kg.
ValueRange LimitsOf(ZoneQuantity quantity);

ZoneRange& RangeOf(ZoneBounds& bounds, ZoneQuantity quantity);
const ZoneRange& RangeOf(const ZoneBounds& bounds, ZoneQuantity quantity);

// Whether the state (x in kg/kg, h in kJ/kg) lies in the zone, under the model's pressure
// and saturation model (relative humidity and dew point refer to ice below the triple
// point when the model takes saturation over ice). A state within a rounding of an edge
// (1e-9 of the quantity's scale) counts as on it, so that a point typed on the edge reads
// inside.
bool ZoneContains(const ZoneBounds& bounds, const CAir& model, double x, double h);

// The humidity ratio of the dew point tDewPoint (°C) under the model: x of saturated air
// at that temperature, kg/kg.
double DewPointHumidityRatio(const CAir& model, double tDewPoint);
