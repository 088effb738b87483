#include "document/ProcessStates.h"

#include "chart/AxisCrdSys.h"

#include <algorithm>
#include <cmath>
#include <limits>

ChartState SaturatedAir(const CAir& air, double t) {
    return {air.HumidityRatio(t, 1.0), air.EnthalpyAtPhi(t, 1.0)};
}

ChartState FogFreeState(const CAir& air) {
    return air.IsFog() ? ChartState{air.xSat, air.hSat()} : ChartState{air.x, air.h};
}

ChartState Toward(ChartState from, ChartState to, double share) {
    return {from.x - (from.x - to.x) * share, from.h - (from.h - to.h) * share};
}

PagePoint ToPage(const CAxisCrdSys* coordSystem, ChartState state) {
    return coordSystem ? coordSystem->ChartToPage(state.x, state.h) : PagePoint{};
}

ChartState FromPage(const CAxisCrdSys* coordSystem, PagePoint page) {
    ChartState state;
    if (coordSystem != nullptr)
        coordSystem->PageToChart(page.x, page.y, state.x, state.h);
    return state;
}

IsothermLine IsothermThroughFogPoint(const CAir& air, double xw) {
    // The slope is taken over 0.01 kg/kg of fog to the right of the saturated state.
    constexpr double fogStep = 0.01;
    IsothermLine line;
    line.tw = air.DewPoint(xw);
    line.saturated = {xw, air.EnthalpyAt(xw, line.tw)};
    line.slope = (air.EnthalpyAt(xw + fogStep, line.tw) - line.saturated.h) / fogStep;
    return line;
}

bool MixingLine::IsStrictlyInside(double x) const {
    return x > std::min(a.x, b.x) && x < std::max(a.x, b.x);
}

ChartState MixingLine::Clamp(double x) const {
    if (IsStrictlyInside(x))
        return {x, ValueAt(x)};
    const ChartState& drier = a.x < b.x ? a : b;
    const ChartState& moister = a.x < b.x ? b : a;
    return x <= drier.x ? drier : moister;
}

double FluxShare(double m1, double m2) {
    const double sum = m1 + m2;
    return sum != 0.0 ? m1 / sum : 0.5;
}

double MixingLine::ShareOfA(double x) const {
    const double share = (b.x - x) / (b.x - a.x);
    // At b the quotient is 0 over a negative difference when a is the drier inlet: -0.
    return share == 0.0 ? 0.0 : share;
}

double ShownDirection(ChartState from, ChartState to) {
    if (SameHumidityRatio(from.x, to.x))
        return std::numeric_limits<double>::quiet_NaN();
    return (to.h - from.h) / (to.x - from.x);
}

double Direction(ChartState from, ChartState to) {
    const double direction = ShownDirection(from, to);
    return std::isfinite(direction) ? direction : 0.0;
}
