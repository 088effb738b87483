#include "chart/ZoneBounds.h"

#include "thermo/Air.h"

namespace {

constexpr double edgeTolerance = 1e-9;

bool WithinRange(const ZoneRange& range, double value, double scale) {
    const double tolerance = edgeTolerance * scale;
    if (range.min && !(value >= *range.min - tolerance))
        return false;
    if (range.max && !(value <= *range.max + tolerance))
        return false;
    return true;
}

} // namespace

ValueRange LimitsOf(ZoneQuantity quantity) {
    switch (quantity) {
    case ZoneQuantity::phi:
        return {0.0, 100.0};
    case ZoneQuantity::x:
        return {0.0, 1.0};
    case ZoneQuantity::h:
        return {-200.0, 1000.0};
    case ZoneQuantity::t:
    case ZoneQuantity::tDewPoint:
        break;
    }
    return {-100.0, 200.0};
}

ZoneRange& RangeOf(ZoneBounds& bounds, ZoneQuantity quantity) {
    return const_cast<ZoneRange&>(RangeOf(static_cast<const ZoneBounds&>(bounds), quantity));
}

const ZoneRange& RangeOf(const ZoneBounds& bounds, ZoneQuantity quantity) {
    switch (quantity) {
    case ZoneQuantity::phi:
        return bounds.phi;
    case ZoneQuantity::x:
        return bounds.x;
    case ZoneQuantity::tDewPoint:
        return bounds.tDewPoint;
    case ZoneQuantity::h:
        return bounds.h;
    case ZoneQuantity::t:
        break;
    }
    return bounds.t;
}

double DewPointHumidityRatio(const CAir& model, double tDewPoint) {
    return model.HumidityRatio(tDewPoint, 1.0);
}

bool ZoneContains(const ZoneBounds& bounds, const CAir& model, double x, double h) {
    const double phi = 100.0 * model.RelativeHumidity(x, h);
    if (!(phi <= 100.0 + 100.0 * edgeTolerance))
        return false;
    if (!WithinRange(bounds.t, CAir::Temperature(x, h), 100.0) ||
        !WithinRange(bounds.phi, phi, 100.0) || !WithinRange(bounds.x, x, 0.01) ||
        !WithinRange(bounds.h, h, 100.0))
        return false;
    ZoneRange dewPointX;
    if (bounds.tDewPoint.min)
        dewPointX.min = DewPointHumidityRatio(model, *bounds.tDewPoint.min);
    if (bounds.tDewPoint.max)
        dewPointX.max = DewPointHumidityRatio(model, *bounds.tDewPoint.max);
    return WithinRange(dewPointX, x, 0.01);
}
