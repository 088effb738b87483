#include "chart/ZoneOutline.h"

#include "thermo/Air.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace {

constexpr double curveStep = 0.5; // K between traced vertices of a relative-humidity line
constexpr int bisectionSteps = 60;

// One bound as a half of the chart: the quantity of a state and the side that is inside.
struct Cut {
    std::function<double(const ChartXH&)> quantity;
    double limit;
    bool keepAbove;
    // The relative humidity (fraction) a curved cut follows; 0 for a straight cut.
    double tracedPhi = 0.0;

    bool Keeps(const ChartXH& state) const {
        const double value = quantity(state);
        return keepAbove ? value >= limit : value <= limit;
    }
};

// The state where the segment from inside to outside leaves the cut.
ChartXH Crossing(const Cut& cut, ChartXH inside, ChartXH outside) {
    for (int step = 0; step < bisectionSteps; ++step) {
        const ChartXH middle{(inside.x + outside.x) / 2, (inside.h + outside.h) / 2};
        (cut.Keeps(middle) ? inside : outside) = middle;
    }
    return inside;
}

// The states of the relative-humidity line between two of its states, both excluded.
void TraceHumidityLine(const CAir& model, double phi, const ChartXH& from, const ChartXH& to,
                       std::vector<ChartXH>& polygon) {
    const double tFrom = CAir::Temperature(from.x, from.h);
    const double tTo = CAir::Temperature(to.x, to.h);
    const int steps = static_cast<int>(std::ceil(std::abs(tTo - tFrom) / curveStep));
    for (int step = 1; step < steps; ++step) {
        const double t = tFrom + (tTo - tFrom) * step / steps;
        const double x = model.HumidityRatio(t, phi);
        polygon.push_back({x, CAir::Enthalpy(x, t)});
    }
}

// Sutherland-Hodgman against one cut; the piece from where the outline leaves the cut to
// where it comes back runs along the cut's line.
std::vector<ChartXH> Clip(const std::vector<ChartXH>& polygon, const Cut& cut, const CAir& model) {
    std::vector<ChartXH> clipped;
    const std::size_t count = polygon.size();
    bool leftCut = false;
    for (std::size_t i = 0; i < count; ++i) {
        const ChartXH& from = polygon[i];
        const ChartXH& to = polygon[(i + 1) % count];
        const bool fromKept = cut.Keeps(from), toKept = cut.Keeps(to);
        if (fromKept)
            clipped.push_back(from);
        if (fromKept == toKept)
            continue;
        const ChartXH crossing = fromKept ? Crossing(cut, from, to) : Crossing(cut, to, from);
        if (!fromKept && leftCut && cut.tracedPhi > 0)
            TraceHumidityLine(model, cut.tracedPhi, clipped.back(), crossing, clipped);
        clipped.push_back(crossing);
        leftCut = fromKept;
    }
    // The outline left the cut last and came back first: the line runs over the start.
    if (leftCut && cut.tracedPhi > 0 && !clipped.empty() && !cut.Keeps(polygon[0])) {
        std::vector<ChartXH> closing;
        TraceHumidityLine(model, cut.tracedPhi, clipped.back(), clipped.front(), closing);
        clipped.insert(clipped.end(), closing.begin(), closing.end());
    }
    return clipped;
}

void AddCuts(std::vector<Cut>& cuts, const ZoneRange& range,
             const std::function<double(const ChartXH&)>& quantity, double phiScale = 0.0) {
    if (range.min)
        cuts.push_back({quantity, *range.min, true, phiScale * *range.min});
    if (range.max)
        cuts.push_back({quantity, *range.max, false, phiScale * *range.max});
}

std::vector<Cut> MakeCuts(const ZoneBounds& bounds, const CAir& model) {
    std::vector<Cut> cuts;
    const auto x = [](const ChartXH& state) { return state.x; };
    AddCuts(cuts, bounds.x, x);
    ZoneRange dewPointX;
    if (bounds.tDewPoint.min)
        dewPointX.min = DewPointHumidityRatio(model, *bounds.tDewPoint.min);
    if (bounds.tDewPoint.max)
        dewPointX.max = DewPointHumidityRatio(model, *bounds.tDewPoint.max);
    AddCuts(cuts, dewPointX, x);
    AddCuts(cuts, bounds.h, [](const ChartXH& state) { return state.h; });
    AddCuts(cuts, bounds.t,
            [](const ChartXH& state) { return CAir::Temperature(state.x, state.h); });
    const auto percent = [&model](const ChartXH& state) {
        return 100.0 * model.RelativeHumidity(state.x, state.h);
    };
    ZoneRange saturated;
    saturated.max = 100.0;
    AddCuts(cuts, saturated, percent, 0.01);
    AddCuts(cuts, bounds.phi, percent, 0.01);
    return cuts;
}

} // namespace

std::vector<ChartXH> ZoneOutline(const ZoneBounds& bounds, const CAir& model,
                                 const std::array<double, 4>& cornerX,
                                 const std::array<double, 4>& cornerH) {
    std::vector<ChartXH> polygon;
    for (std::size_t corner = 0; corner < 4; ++corner)
        polygon.push_back({cornerX[corner], cornerH[corner]});
    for (const Cut& cut : MakeCuts(bounds, model)) {
        polygon = Clip(polygon, cut, model);
        if (polygon.size() < 3)
            return {};
    }
    return polygon;
}
