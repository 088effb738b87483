#include "chart/Isotherms.h"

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
#include <array>
#include <cmath>
#include <cstddef>

namespace {

constexpr int labelFontHeight = 35; // page units
// Page units: how far the left labels move along their direction, and the margin inside
// the chart area within which a fog label counts as visible.
constexpr int labelDistance = 35;
constexpr const char* unitSuffix = "  °C";

double SegmentRadians(PagePoint from, PagePoint to) {
    return std::atan2(static_cast<double>(to.y - from.y), static_cast<double>(to.x - from.x));
}

double RadiansToDegrees(double radians) {
    return radians * 180.0 / pi;
}

// The integer average of summed whole degrees; 0 when nothing was summed.
int AverageAngle(int sum, int count) {
    return count == 0 ? 0 : sum / count;
}

// How far a fog label stands from its isotherm's saturation point: off the curve into the
// fog region, by an amount that grows with the isotherm's index. fogRadians is the
// direction of the latest fog segment.
PagePoint FogLabelOffset(bool usa, int index, double fogRadians) {
    const double w = 1.5 * std::sin(std::fabs(fogRadians));
    if (usa)
        return {static_cast<int>(-(index + 35) * w), static_cast<int>((35 + index) * w)};
    return {static_cast<int>(w * index), static_cast<int>(w * (2.5 - index))};
}

// A page offset truncated to an int. An offset beyond the page coordinate limit (a move
// along a direction whose tangent is unbounded) saturates there, far off the page.
int TruncatedOffset(double value) {
    constexpr int limit = CAxisCrdSys::pageCoordinateLimit;
    if (value >= limit)
        return limit;
    if (value <= -limit)
        return -limit;
    return std::isnan(value) ? 0 : static_cast<int>(value);
}

// The move of the left labels along their direction, angle in whole degrees (> 0).
PagePoint LeftLabelMove(bool usa, int angle) {
    const double radians = DegreesToRadians(angle);
    const double d =
        usa ? DivideByTanDegrees(labelDistance, angle) : labelDistance * TanDegrees(angle);
    return {TruncatedOffset(std::cos(radians) * d), TruncatedOffset(std::sin(radians) * d)};
}

// Appends the unit to the last label whose point lies inside the rectangle.
void AppendUnitToLastInside(std::vector<std::string>& labels, const std::vector<PagePoint>& points,
                            const PageRect& rect, const std::string& suffix) {
    for (std::size_t i = labels.size(); i-- > 0;) {
        if (rect.Contains(points[i])) {
            labels[i] += suffix;
            return;
        }
    }
}

} // namespace

int CIsotherms::SetParams(const IsothermSettings& s) {
    color = s.color;
    visible = s.visible;
    SetPen(0, PenStyle::Solid, 0, color);
    SetPen(1, PenStyle::Dash, 0, color);
    SetPen(2, PenStyle::Solid, 6, color);

    const CAir& air = *s.air;
    const CAxisCrdSys& coordSystem = *s.coordSystem;
    const bool usa = coordSystem.GetStyle() == 1;
    const auto page = [&coordSystem](double x, double h) {
        PagePoint p;
        coordSystem.ChartToPage(x, h, p.x, p.y);
        return p;
    };

    // The visible humidity-ratio range and the enthalpy of the upper right corner.
    const std::array<double, 4>& cornerX = coordSystem.GetCornerFirst();
    const double xmaxVis = *std::max_element(cornerX.begin(), cornerX.end());
    const double xminVis = *std::min_element(cornerX.begin(), cornerX.end());
    const double hTop = coordSystem.GetCornerSecond()[2];

    const double tBoil = air.BoilingPoint();
    // In other units than °C the isotherms lie at round steps of the shown unit from the
    // first multiple at or above tMin, labelled every five steps along the edge and every
    // two in the fog, as the whole degrees are in °C.
    const UnitSystem units = coordSystem.GetHorzAxis()->GetChartArea()->GetDisplayUnits();
    const ShownScale shown = ShownScale::Of(units, Quantity::Temperature);
    const double shownStep = shown.identity ? s.step : RoundStep(s.step * shown.factor);
    const double shownFirst =
        shown.identity ? air.tMin : std::ceil(shown.ToShown(air.tMin) / shownStep) * shownStep;
    const auto isMultiple = [](double value, double step) {
        const double steps = value / step;
        return std::abs(steps - std::round(steps)) < 1e-9;
    };
    // An upper bound: isotherms wholly outside the chart area are clipped away.
    const int count =
        shown.identity
            ? std::max(0, static_cast<int>((hTop - air.tMin) / s.step))
            : std::max(0, static_cast<int>((shown.ToShown(hTop) - shownFirst) / shownStep));
    const double tDewMax = air.DewPoint(xmaxVis);

    startPoints.resize(count);
    saturationPoints.resize(count);
    fogEndPoints.resize(count);
    leftLabelPoints.clear();
    leftLabels.clear();
    fogLabelPoints.clear();
    fogLabels.clear();
    shownLeftLabels.clear();
    shownFogLabels.clear();
    leftLabelPoints.reserve(count);
    leftLabels.reserve(count);
    fogLabelPoints.reserve(count);
    fogLabels.reserve(count);

    // The fog wedge between water and ice at 0 °C, from the saturation ratio xs there.
    const auto placeWedge = [&](double xs) {
        wedgeApex = page(xs, CAir::Enthalpy(xs, 0));
        wedgeWaterEnd = page(xmaxVis, air.FogEnthalpyWater(xmaxVis, 0));
        wedgeIceEnd = page(xmaxVis, air.FogEnthalpyIce(xmaxVis, 0));
    };
    int unsaturatedSum = 0;
    int unsaturatedCount = 0;
    int fogSum = 0;
    int fogCount = 0;
    double lastFogRadians = 0.0; // of the most recent isotherm with a fog segment

    for (int i = 0; i < count; ++i) {
        const double shownT = shownFirst + i * shownStep;
        const double t = shown.identity ? air.tMin + i * s.step : shown.FromShown(shownT);
        startPoints[i] = page(0, CAir::Enthalpy(0, t));

        if (t <= tDewMax) {
            // The isotherm reaches the saturation curve inside the visible range.
            const double xs = air.HumidityRatio(t, 1);
            saturationPoints[i] = page(xs, CAir::Enthalpy(xs, t));
            const double hFog =
                t < 0 ? air.FogEnthalpyIce(xmaxVis, t) : air.FogEnthalpyWater(xmaxVis, t);
            fogEndPoints[i] = page(xmaxVis, hFog);
            if (t == 0)
                placeWedge(xs);
            lastFogRadians = SegmentRadians(saturationPoints[i], fogEndPoints[i]);
            fogSum = static_cast<int>(fogSum + RadiansToDegrees(lastFogRadians));
            ++fogCount;
        } else {
            saturationPoints[i] = page(xmaxVis, CAir::Enthalpy(xmaxVis, t));
            fogEndPoints[i] = saturationPoints[i];
        }

        const double unsaturatedRadians = SegmentRadians(startPoints[i], saturationPoints[i]);
        unsaturatedSum = static_cast<int>(unsaturatedSum + RadiansToDegrees(unsaturatedRadians));
        ++unsaturatedCount;

        if (t <= air.tMin)
            continue;
        const int wholeDegrees = static_cast<int>(t);
        const bool leftLabelled =
            shown.identity ? wholeDegrees % 5 == 0 : isMultiple(shownT, 5 * shownStep);
        const bool fogLabelled =
            shown.identity ? wholeDegrees % 2 == 0 : isMultiple(shownT, 2 * shownStep);
        const std::string label = FormatNumber("%g", shown.identity ? t : shownT);
        if (leftLabelled) {
            const double hLeft = CAir::Enthalpy(xminVis, t);
            if (air.Region(xminVis, hLeft) == AirState::Unsaturated) {
                leftLabels.push_back(label);
                leftLabelPoints.push_back(page(xminVis, hLeft));
            }
        }
        if (t <= static_cast<int>(tDewMax) - 1 && fogLabelled) {
            const PagePoint offset = FogLabelOffset(usa, i, lastFogRadians);
            fogLabelPoints.push_back(
                {saturationPoints[i].x + offset.x, saturationPoints[i].y + offset.y});
            fogLabels.push_back(label);
        }
    }

    // Round steps of another unit need not meet 0 °C; the wedge is there all the same.
    if (!shown.identity && air.tMin <= 0 && 0 <= tDewMax && count > 0)
        placeWedge(air.HumidityRatio(0, 1));

    leftLabelAngle = AverageAngle(unsaturatedSum, unsaturatedCount);
    fogLabelAngle = AverageAngle(fogSum, fogCount);
    // In the USA style the fog segments run towards the upper left; the labels read the
    // other way round.
    if (usa)
        fogLabelAngle -= 180;

    // Left labels move along their direction off the low-x edge.
    if (leftLabelAngle > 0) {
        const PagePoint move = LeftLabelMove(usa, leftLabelAngle);
        for (PagePoint& p : leftLabelPoints) {
            p.x += move.x;
            p.y += move.y;
        }
    }

    // The unit goes on the last label that can be seen.
    const PageRect area = coordSystem.GetHorzAxis()->GetChartArea()->GetRect().Normalized();
    const PageRect inner{area.left + labelDistance, area.top - labelDistance,
                         area.right - labelDistance, area.bottom + labelDistance};
    const std::string suffix = shown.identity ? unitSuffix : "  °F";
    AppendUnitToLastInside(leftLabels, leftLabelPoints, area, suffix);
    AppendUnitToLastInside(fogLabels, fogLabelPoints, inner, suffix);

    boilStart = page(0, CAir::Enthalpy(0, tBoil));
    boilEnd = page(xmaxVis, CAir::Enthalpy(xmaxVis, tBoil));
    return 1;
}

int CIsotherms::Draw(CDC* dc, const PageRect& /*update*/) {
    if (!visible)
        return 0;

    DCSelection selection(*dc);
    SelectPen(1);
    selection.Select(GetPen(1));
    for (std::size_t i = 0; i < saturationPoints.size(); ++i) {
        dc->MoveTo(saturationPoints[i].x, saturationPoints[i].y);
        dc->LineTo(fogEndPoints[i].x, fogEndPoints[i].y);
    }

    SelectPen(0);
    selection.Select(GetPen(0));
    for (std::size_t i = 0; i < startPoints.size(); ++i) {
        dc->MoveTo(startPoints[i].x, startPoints[i].y);
        dc->LineTo(saturationPoints[i].x, saturationPoints[i].y);
    }

    // The 0 °C wedge, filled with one line per page unit of its opening: the first fan
    // spans it when it opens vertically (EU), the second when it opens horizontally (USA).
    for (int y = wedgeIceEnd.y; y <= wedgeWaterEnd.y; ++y) {
        dc->MoveTo(wedgeApex.x, wedgeApex.y);
        dc->LineTo(wedgeIceEnd.x, y);
    }
    for (int x = wedgeIceEnd.x; x <= wedgeWaterEnd.x; ++x) {
        dc->MoveTo(wedgeApex.x, wedgeApex.y);
        dc->LineTo(x, wedgeIceEnd.y);
    }

    SelectPen(2);
    selection.Select(GetPen(2));
    dc->MoveTo(boilStart.x, boilStart.y);
    dc->LineTo(boilEnd.x, boilEnd.y);
    return 1;
}

int CIsotherms::DrawLabels(CDC* dc, int /*labelHeight*/, int /*option*/) {
    if (!visible)
        return 0;
    // Both sets through one selection: the font comes back once, after the fog labels.
    DCSelection selection(*dc);
    DrawIsolineLabels(*this, selection, *dc, "Arial CE", labelFontHeight, leftLabelAngle,
                      leftLabelPoints, leftLabels, shownLeftLabels);
    DrawIsolineLabels(*this, selection, *dc, "Arial CE", labelFontHeight, fogLabelAngle,
                      fogLabelPoints, fogLabels, shownFogLabels);
    return 1;
}

void CIsotherms::ThinLeftLabels(LabelThinning& thinning) {
    shownLeftLabels = thinning.Thin(leftLabelPoints, leftLabels, labelFontHeight, leftLabelAngle);
}

void CIsotherms::ThinFogLabels(LabelThinning& thinning) {
    shownFogLabels = thinning.Thin(fogLabelPoints, fogLabels, labelFontHeight, fogLabelAngle);
}

void CIsotherms::AppendLabelBoxes(std::vector<LabelBox>& boxes) const {
    if (!visible)
        return;
    ::AppendLabelBoxes(boxes, leftLabelPoints, leftLabels, shownLeftLabels, labelFontHeight,
                       leftLabelAngle);
    ::AppendLabelBoxes(boxes, fogLabelPoints, fogLabels, shownFogLabels, labelFontHeight,
                       fogLabelAngle);
}
