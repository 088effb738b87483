#include "chart/Isohumes.h"

#include "chart/Angles.h"
#include "chart/Axis.h"
#include "chart/AxisCrdSys.h"
#include "chart/ChartArea.h"
#include "chart/DCSelection.h"
#include "chart/IsolineLabels.h"
#include "resources/NumberFormat.h"
#include "thermo/Air.h"

#include <cfloat>
#include <climits>
#include <cmath>
#include <cstddef>
#include <vector>

namespace {

const std::string labelFace = "Arial CE";
constexpr int labelHeight = 35;  // page units
constexpr int suffixMargin = 35; // the unit goes on a label this far inside the chart area

// int(count) truncated, 0 for a negative or undefined count (a zero or negative step), so
// that a degenerate setting draws nothing.
int TruncatedCount(double count) {
    if (!(count > 0.0))
        return 0;
    return count >= INT_MAX ? INT_MAX : static_cast<int>(count);
}

} // namespace

std::span<const PagePoint> CIsohumes::GetCurve(int index) const {
    const std::size_t count = static_cast<std::size_t>(pointsPerCurve);
    return std::span<const PagePoint>(points).subspan(static_cast<std::size_t>(index) * count,
                                                      count);
}

int CIsohumes::SetParams(const IsohumeSettings& s) {
    color = s.color;
    visible = s.visible;
    SetPen(0, PenStyle::Solid, 0, color);
    SetPen(1, PenStyle::Solid, 6, color);

    const CAir& air = *s.air;
    const CAxisCrdSys& coordSystem = *s.coordSystem;

    // Corners in the order lower left, lower right, upper right, upper left.
    const double hLow = coordSystem.GetCornerSecond()[0];
    const double hTop = coordSystem.GetCornerSecond()[2];
    labelLevel = (hTop - hLow) * 0.5;
    const double tb = air.BoilingPoint();

    curveCount = TruncatedCount(1.0 / s.step);
    pointsPerCurve = TruncatedCount((hTop - air.tMin) / s.traceStep);
    const int m = pointsPerCurve;
    points.assign(static_cast<std::size_t>(curveCount) * static_cast<std::size_t>(m), {});

    labels.clear();
    labelPoints.clear();
    shownLabels.clear();
    labels.reserve(static_cast<std::size_t>(curveCount));
    labelPoints.reserve(static_cast<std::size_t>(curveCount));
    int angleSum = 0;
    PagePoint previousPoint{0, 0};
    double x = 0.0;
    double h = 0.0;

    // Every curve is traced at the same temperatures: their saturated vapour pressures
    // are computed once.
    std::vector<double> traceTemperatures(static_cast<std::size_t>(m));
    std::vector<double> saturatedPressures(static_cast<std::size_t>(m));
    for (int i = 0; i < m; ++i) {
        double t = air.tMin + i * s.traceStep;
        if (tb > t && tb < t + s.traceStep)
            t = tb;
        traceTemperatures[static_cast<std::size_t>(i)] = t;
        saturatedPressures[static_cast<std::size_t>(i)] = air.SaturatedVapourPressure(t);
    }

    for (int D = 0; D < curveCount; ++D) {
        const double phi = 1.0 - D * s.step;
        double previousDifference = DBL_MAX;
        for (int i = 0; i < m; ++i) {
            const double t = traceTemperatures[static_cast<std::size_t>(i)];
            // On the saturation curve at the boiling point the humidity ratio is infinite:
            // the point repeats the previous one, and so does every later point.
            if (phi != 1.0 || tb > t) {
                x = air.HumidityRatioAtVapourPressure(
                    phi * saturatedPressures[static_cast<std::size_t>(i)]);
                h = CAir::Enthalpy(x, t);
            }
            const PagePoint point = coordSystem.ChartToPage(x, h);
            points[static_cast<std::size_t>(D) * static_cast<std::size_t>(m) +
                   static_cast<std::size_t>(i)] = point;

            // The direction where the curve has just risen through the label level.
            const double difference = labelLevel - h;
            if (difference < 0.0 && previousDifference >= 0.0 && tb > t)
                angleSum = static_cast<int>(angleSum + SegmentDegrees(previousPoint, point));
            previousDifference = difference;
            previousPoint = point;
        }
        const double tLabel = air.TemperatureAtPhi(labelLevel, phi);
        const double xLabel = air.HumidityRatio(tLabel, phi);
        labels.push_back(FormatNumber("%g", phi * 100.0));
        labelPoints.push_back(coordSystem.ChartToPage(xLabel, labelLevel));
    }
    labelAngle = curveCount == 0 ? 0 : angleSum / curveCount;

    const PageRect area = coordSystem.GetHorzAxis()->GetChartArea()->GetRect().Normalized();
    const PageRect inner{area.left + suffixMargin, area.top - suffixMargin,
                         area.right - suffixMargin, area.bottom + suffixMargin};
    for (std::size_t k = labels.size(); k-- > 0;) {
        if (inner.Contains(labelPoints[k])) {
            labels[k] += " %";
            break;
        }
    }
    return 1;
}

int CIsohumes::Draw(CDC* dc, const PageRect& /*update*/) {
    if (!visible)
        return 0;
    if (pointsPerCurve == 0)
        return 1;
    DCSelection selection(*dc);
    SelectPen(1);
    selection.Select(GetPen(1));
    for (int D = 0; D < curveCount; ++D) {
        if (D == 1) {
            SelectPen(0);
            selection.Select(GetPen(0));
        }
        dc->Polyline(GetCurve(D));
    }
    return 1;
}

int CIsohumes::DrawLabels(CDC* dc, int /*labelHeight*/, int /*option*/) {
    if (!visible)
        return 0;
    DrawIsolineLabels(*this, *dc, labelFace, labelHeight, labelAngle, labelPoints, labels,
                      shownLabels);
    return 1;
}

void CIsohumes::ThinLabels(LabelThinning& thinning) {
    shownLabels = thinning.Thin(labelPoints, labels, labelHeight, labelAngle);
}

void CIsohumes::AppendLabelBoxes(std::vector<LabelBox>& boxes) const {
    if (visible)
        ::AppendLabelBoxes(boxes, labelPoints, labels, shownLabels, labelHeight, labelAngle);
}
