#include "chart/Isochores.h"

#include "chart/Angles.h"
#include "chart/Axis.h"
#include "chart/AxisCrdSys.h"
#include "chart/ChartArea.h"
#include "chart/DCSelection.h"
#include "chart/IsolineLabels.h"
#include "chart/ShownScale.h"
#include "resources/NumberFormat.h"
#include "thermo/Air.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstddef>

namespace {

// Arial, not Arial CE: the superscript three of the unit is in the Western character set.
const std::string labelFace = "Arial";
constexpr int labelHeight = 35;  // page units
constexpr int suffixMargin = 35; // the unit goes on a label this far inside the chart area
constexpr int maxIsochores = 10000;

// int(value) truncated towards zero, 0 where it has no int value (a zero step).
int Truncated(double value) {
    if (!(std::fabs(value) < INT_MAX))
        return 0;
    return static_cast<int>(value);
}

} // namespace

int CIsochores::SetParams(const IsochoreSettings& s) {
    color = s.color;
    visible = s.visible;
    SetPen(0, PenStyle::Solid, 0, color);
    SetPen(1, PenStyle::DashDot, 0, color);

    CAir& air = *s.air;
    const CAxisCrdSys& coordSystem = *s.coordSystem;
    const double step = s.step;

    // The shared state is left at the last corner evaluated; documents save it.
    for (std::size_t c = 0; c < cornerVolumes.size(); ++c) {
        air.SetXH(coordSystem.GetCornerFirst()[c], coordSystem.GetCornerSecond()[c]);
        cornerVolumes[c] = air.v;
    }
    const auto [leastVolume, greatestVolume] =
        std::minmax_element(cornerVolumes.begin(), cornerVolumes.end());
    // In other units than m3/kg the isochores lie at round steps of the shown unit, and
    // their labels give the shown volume (or density).
    const CChartArea& chartArea = *coordSystem.GetHorzAxis()->GetChartArea();
    const UnitSystem units = chartArea.GetDisplayUnits();
    const ShownScale shown = ShownScale::Of(units, Quantity::SpecificVolume);
    const double shownStep = shown.identity ? step : RoundStep(step * shown.factor);
    const double shownFirst = Truncated(shown.ToShown(*leastVolume) / shownStep + 1) * shownStep;
    const double shownLimit = Truncated(shown.ToShown(*greatestVolume) / shownStep + 1) * shownStep;
    vFirst =
        shown.identity ? Truncated(*leastVolume / step + 1) * step : shown.FromShown(shownFirst);
    vLimit =
        shown.identity ? Truncated(*greatestVolume / step + 1) * step : shown.FromShown(shownLimit);
    int n = shown.identity ? std::max(0, Truncated((vLimit - vFirst) / step))
                           : std::max(0, Truncated((shownLimit - shownFirst) / shownStep));
    // So many isochores would lie about a page unit apart even across an A0 sheet, and
    // computing them takes gigabytes (a chart file with a vast volume range or a tiny step):
    // such a family shows none, as one whose count has no int value.
    if (n > maxIsochores)
        n = 0;

    const double xmaxVis = coordSystem.GetFirstMax();
    vSatMax = air.VolumeAtPhi(air.DewPoint(xmaxVis), 1.0);

    const std::size_t count = static_cast<std::size_t>(n);
    startPoints.assign(count, {});
    saturationPoints.assign(count, {});
    fogEndPoints.assign(count, {});
    labels.clear();
    labelPoints.clear();
    shownLabels.clear();
    labels.reserve(count);
    labelPoints.reserve(count);
    int angleSum = 0;
    // Saturation temperature of the latest isochore that met the saturation curve: the
    // labels start once one of them met it above 0 °C.
    double tSat = 0.0;

    for (std::size_t i = 0; i < count; ++i) {
        const double v = shown.identity
                             ? static_cast<double>(i) * step + vFirst
                             : shown.FromShown(static_cast<double>(i) * shownStep + shownFirst);
        startPoints[i] = coordSystem.ChartToPage(0.0, air.EnthalpyAtVolume(0.0, v));
        if (v < vSatMax) {
            const double xs = air.HumidityRatioAtVolume(v, 1.0);
            const double hs = air.EnthalpyAtVolume(xs, v);
            saturationPoints[i] = coordSystem.ChartToPage(xs, hs);
            tSat = air.FogTemperature(xs, hs);
            const double hFog = tSat < 0.0 ? air.FogEnthalpyIce(xmaxVis, tSat)
                                           : air.FogEnthalpyWater(xmaxVis, tSat);
            fogEndPoints[i] = coordSystem.ChartToPage(xmaxVis, hFog);
        } else {
            saturationPoints[i] =
                coordSystem.ChartToPage(xmaxVis, air.EnthalpyAtVolume(xmaxVis, v));
            fogEndPoints[i] = saturationPoints[i];
        }
        angleSum = static_cast<int>(angleSum + SegmentDegrees(startPoints[i], saturationPoints[i]));

        if (tSat > 0.0) {
            const double label =
                s.densityLabels ? ToShown(units, Quantity::Density, 1.0 / v) : shown.ToShown(v);
            const char* format = s.densityLabels  ? NumberFormatOf(units, Quantity::Density)
                                 : shown.identity ? "%.2f"
                                                  : "%g";
            labels.push_back(FormatNumber(format, label));
            labelPoints.push_back({(startPoints[i].x + saturationPoints[i].x) / 2,
                                   (startPoints[i].y + saturationPoints[i].y) / 2});
        }
    }
    labelAngle = n == 0 ? 0 : angleSum / n;

    const PageRect area = chartArea.GetRect().Normalized();
    const bool inchPound = IsInchPound(units);
    const char* suffix = s.densityLabels ? (inchPound ? "  lb/ft³" : "  kg/m³")
                                         : (inchPound ? "  ft³/lb" : "  m³/kg");
    const PageRect inner{area.left + suffixMargin, area.top - suffixMargin,
                         area.right - suffixMargin, area.bottom + suffixMargin};
    for (std::size_t k = labels.size(); k-- > 0;) {
        if (inner.Contains(labelPoints[k])) {
            labels[k] += suffix;
            break;
        }
    }
    return 1;
}

int CIsochores::Draw(CDC* dc, const PageRect& /*update*/) {
    if (!visible)
        return 0;
    DCSelection selection(*dc);
    SelectPen(0);
    selection.Select(GetPen(0));
    for (std::size_t i = 0; i < startPoints.size(); ++i) {
        dc->MoveTo(startPoints[i].x, startPoints[i].y);
        dc->LineTo(saturationPoints[i].x, saturationPoints[i].y);
    }
    SelectPen(1);
    selection.Select(GetPen(1));
    for (std::size_t i = 0; i < saturationPoints.size(); ++i) {
        dc->MoveTo(saturationPoints[i].x, saturationPoints[i].y);
        dc->LineTo(fogEndPoints[i].x, fogEndPoints[i].y);
    }
    return 1;
}

int CIsochores::DrawLabels(CDC* dc, int /*labelHeight*/, int /*option*/) {
    if (!visible)
        return 0;
    DrawIsolineLabels(*this, *dc, labelFace, labelHeight, labelAngle, labelPoints, labels,
                      shownLabels);
    return 1;
}

void CIsochores::ThinLabels(LabelThinning& thinning) {
    shownLabels = thinning.Thin(labelPoints, labels, labelHeight, labelAngle);
}

void CIsochores::AppendLabelBoxes(std::vector<LabelBox>& boxes) const {
    if (visible)
        ::AppendLabelBoxes(boxes, labelPoints, labels, shownLabels, labelHeight, labelAngle);
}
