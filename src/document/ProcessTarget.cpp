#include "document/ProcessTarget.h"

#include "chart/AxisCrdSys.h"
#include "chart/StateRanges.h"
#include "document/AirPoint.h"
#include "document/AirProcess.h"
#include "document/ProcessStates.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <optional>
#include <vector>

namespace {

constexpr double notANumber = std::numeric_limits<double>::quiet_NaN();

// Samples along each branch of a pointer path: about 0.75 K or 0.0002 kg/kg apart on the
// widest, so that two solutions of one branch (a relative humidity rising and falling) are
// told apart. Each bracket is then halved to the last bit.
constexpr int samplesPerBranch = 400;
constexpr int halvings = 200;

// The widest heating a target is sought over, K above the start: beyond any chart's top.
constexpr double heatingSpan = 300.0;

// A residual below this after the halving is a solution; a bracket around a jump of the
// kind's rule (a cooler turning from dry to wet) leaves the size of the jump.
double Tolerance(TargetQuantity quantity) {
    return quantity == TargetQuantity::HumidityRatio ? 1e-10 : 1e-6;
}

// One stretch of pointer states along which the constrained end moves without a jump,
// walked from `from` to `to`, nearest the start first.
struct Branch {
    double from;
    double to;
    std::function<ChartState(double)> pointer;
};

// The pointer states a kind's end follows: the temperature under the pointer for a heating,
// a cooling and a spraying, the humidity ratio for a steam injection.
std::vector<Branch> BranchesOf(const CAirProcess& process) {
    const CAirPoint& start = *process.GetStartPoint();
    const CAir& air = start.air;
    const double x = air.x;
    const double tDew = air.DewPoint(x);
    // A temperature under the pointer: on the start's humidity ratio above its dew point,
    // saturated below it.
    const auto atTemperature = [&air, x, tDew](double t) {
        return t >= tDew ? ChartState{x, air.EnthalpyAt(x, t)} : SaturatedAir(air, t);
    };
    const double coldest = pointTemperatureRange.low;
    std::vector<Branch> branches;
    switch (process.GetType()) {
    case ProcessType::Heating:
        branches.push_back({air.t + 1.0, air.t + 1.0 + heatingSpan, atTemperature});
        break;
    case ProcessType::Cooling: {
        // Dry down to the dew point, then wet below it.
        const double warmest = air.t - 1.0;
        if (warmest > tDew)
            branches.push_back({warmest, tDew, atTemperature});
        const double wetFrom = std::min(warmest, std::nextafter(tDew, coldest));
        branches.push_back({wetFrom, coldest, atTemperature});
        break;
    }
    case ProcessType::Spraying: {
        const CAxisCrdSys* coordSystem = start.GetCoordSystem();
        const double warmestWater =
            air.DewPoint(coordSystem != nullptr ? coordSystem->GetFirstMax() : 0.0);
        branches.push_back({warmestWater, coldest, atTemperature});
        break;
    }
    case ProcessType::SteamInjection: {
        const CAxisCrdSys* coordSystem = start.GetCoordSystem();
        const double driest = x + 0.0001;
        const double moistest = coordSystem != nullptr ? coordSystem->GetFirstMax() : driest;
        const double h = air.h;
        if (moistest > driest)
            branches.push_back({driest, moistest, [h](double px) { return ChartState{px, h}; }});
        break;
    }
    default:
        break;
    }
    return branches;
}

// The end of the process and its value of the quantity for one pointer state, computed as
// TrackEndAt computes it.
class EndProbe {
public:
    EndProbe(const CAirProcess& process, TargetQuantity quantity, const PageRect& chartArea)
        : process(process), quantity(quantity), chartArea(chartArea.Normalized()),
          coordSystem(process.GetStartPoint()->GetCoordSystem()) {
        const CAir& start = process.GetStartPoint()->air;
        SetPointRanges(pointerState, start.pressure);
        pointerState.SetSaturationOverIce(start.SaturationOverIce());
        endState = pointerState;
    }

    // Not a number where the end leaves the chart area.
    double ValueAt(ChartState pointer) {
        pointerState.SetXH(pointer.x, pointer.h);
        const ChartState end = process.ConstrainedEnd(pointerState);
        if (!(end.x >= 0.0) || !std::isfinite(end.h) ||
            (coordSystem != nullptr && !chartArea.Contains(ToPage(coordSystem, end))))
            return notANumber;
        endState.SetXH(end.x, end.h);
        switch (quantity) {
        case TargetQuantity::Temperature:
            return endState.t;
        case TargetQuantity::RelativeHumidity:
            return endState.phi * 100.0;
        case TargetQuantity::HumidityRatio:
            return endState.x;
        case TargetQuantity::Enthalpy:
            return endState.h;
        }
        return notANumber;
    }

private:
    const CAirProcess& process;
    TargetQuantity quantity;
    PageRect chartArea;
    const CAxisCrdSys* coordSystem;
    CAir pointerState;
    CAir endState;
};

// Halves [a, b], whose residuals ra and rb differ in sign, down to the last bit; the
// parameter with the smaller residual, or none when that is no solution.
std::optional<double> Halve(EndProbe& probe, const Branch& branch, double target, double a,
                            double ra, double b, double rb, double tolerance) {
    for (int i = 0; i < halvings; ++i) {
        const double middle = a + (b - a) / 2.0;
        if (middle == a || middle == b)
            break;
        const double rm = probe.ValueAt(branch.pointer(middle)) - target;
        if (!std::isfinite(rm))
            return std::nullopt;
        if ((rm < 0.0) == (ra < 0.0)) {
            a = middle;
            ra = rm;
        } else {
            b = middle;
            rb = rm;
        }
    }
    const bool takeA = std::abs(ra) <= std::abs(rb);
    if (std::abs(takeA ? ra : rb) > tolerance)
        return std::nullopt;
    return takeA ? a : b;
}

} // namespace

bool TakesTarget(ProcessType type, int option, TargetQuantity quantity) {
    switch (type) {
    case ProcessType::Heating:
        return quantity != TargetQuantity::HumidityRatio;
    case ProcessType::Cooling:
    case ProcessType::SteamInjection:
        return true;
    case ProcessType::Spraying:
        return option == 0;
    default:
        return false;
    }
}

TargetReach FindTargetPointer(const CAirProcess& process, const ProcessTarget& target,
                              const PageRect& chartArea) {
    TargetReach reach;
    reach.lowest = reach.highest = notANumber;
    if (process.GetStartPoint() == nullptr ||
        !TakesTarget(process.GetType(), process.GetOption(), target.quantity) ||
        !std::isfinite(target.value))
        return reach;
    EndProbe probe(process, target.quantity, chartArea);
    const double tolerance = Tolerance(target.quantity);
    for (const Branch& branch : BranchesOf(process)) {
        double previous = 0.0;
        double previousResidual = notANumber;
        for (int i = 0; i <= samplesPerBranch; ++i) {
            const double s = i == samplesPerBranch
                                 ? branch.to
                                 : branch.from + (branch.to - branch.from) * i / samplesPerBranch;
            const double value = probe.ValueAt(branch.pointer(s));
            const double residual = value - target.value;
            if (std::isfinite(value)) {
                reach.lowest = std::isnan(reach.lowest) ? value : std::min(reach.lowest, value);
                reach.highest = std::isnan(reach.highest) ? value : std::max(reach.highest, value);
            }
            std::optional<double> found;
            if (std::abs(residual) <= tolerance)
                found = s;
            else if (std::isfinite(residual) && std::isfinite(previousResidual) &&
                     (residual < 0.0) != (previousResidual < 0.0))
                found = Halve(probe, branch, target.value, previous, previousResidual, s, residual,
                              tolerance);
            if (found) {
                reach.reached = true;
                reach.pointer = branch.pointer(*found);
                return reach;
            }
            previous = s;
            previousResidual = residual;
        }
    }
    return reach;
}

TargetReach TrackToTarget(CAirProcess& process, const ProcessTarget& target,
                          const PageRect& chartArea) {
    const TargetReach reach = FindTargetPointer(process, target, chartArea);
    if (reach.reached)
        process.TrackEndAt(reach.pointer);
    return reach;
}
