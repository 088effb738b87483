#include "chart/Axis.h"

#include "chart/Angles.h"
#include "chart/ChartArea.h"
#include "chart/DCSelection.h"
#include "chart/ShownScale.h"
#include "resources/NumberFormat.h"

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdlib>

namespace {

constexpr int labelHeight = 45; // page units; also the caption's drop below the last label

// Tick spacing k: a sub tick at every k-th position coincides with a main tick and is
// drawn with zero length. k is the ratio of the units when it is whole, else 1 (then no
// sub tick shows).
int SubTicksPerMain(double mainUnit, double subUnit) {
    const double ratio = mainUnit / subUnit;
    if (ratio >= 1.0 && ratio <= INT_MAX && std::floor(ratio) == ratio)
        return static_cast<int>(ratio);
    return 1;
}

// int(count) of a tick count, none for a negative or undefined count.
int TickCount(double count) {
    if (!(count > 0.0))
        return 0;
    return count >= INT_MAX ? INT_MAX : static_cast<int>(count);
}

} // namespace

int CAxis::SetParams(const AxisSettings& s) {
    direction = s.direction;
    chartArea = s.chartArea;
    otherAxis = s.otherAxis;
    minimum = s.minimum;
    maximum = s.maximum;
    mainUnit = s.mainUnit;
    subUnit = s.subUnit;
    crossing = s.crossing;
    angle = s.angle;
    color = s.color;
    visible = s.visible;

    const PageRect& r = chartArea->GetRect();
    const int extent = IsVertical() ? std::abs(r.top - r.bottom) : std::abs(r.right - r.left);
    scale = extent / (maximum - minimum);

    if (angle == DBL_MAX)
        angle = IsVertical() ? 90.0 : 0.0;
    return 1;
}

PagePoint CAxis::PointOnLine(double offset) const {
    if (IsVertical())
        return {lineStart.x, static_cast<int>(lineStart.y + offset)};
    return {static_cast<int>(lineStart.x + offset), lineStart.y};
}

void CAxis::ComputeGeometry() {
    const CAxis& other = *otherAxis;
    const PageRect r = chartArea->GetRect().Normalized();
    const int width = r.right - r.left;
    const int height = r.top - r.bottom;

    // 1. Tick lengths.
    const int l0 = static_cast<int>(std::max(width, height) * 0.008);
    const int mainLength = l0 == 0 ? 1 : l0;
    const int subLength = l0 == 0 ? 1 : l0 / 2;

    // 2, 3, 4. Spacing, offset from the chart edge and counts.
    const int k = SubTicksPerMain(mainUnit, subUnit);
    int edgeOffset = 0;
    if (other.minimum <= other.crossing && other.crossing <= other.maximum)
        edgeOffset = static_cast<int>((other.crossing - other.minimum) * other.scale);
    int mainCount = TickCount((maximum - minimum) / mainUnit + 1);
    int subCount = TickCount((maximum - minimum) / subUnit + 1);

    // 5. The line and the value at its start; the lines of constant value of the other
    // axis are oblique when that axis is not at a right angle.
    const double tickDegrees = other.angle + 180.0;
    double startValue = 0.0;
    if (IsVertical()) {
        lineStart = {r.left + edgeOffset, r.bottom};
        lineEnd = {r.left + edgeOffset, r.top};
        startValue = minimum - TanDegrees(tickDegrees) * other.scale * other.crossing / scale;
    } else {
        lineStart = {r.left, r.bottom + edgeOffset};
        lineEnd = {r.right, r.bottom + edgeOffset};
        startValue =
            minimum - DivideByTanDegrees(other.scale * other.crossing, tickDegrees) / scale;
    }

    // 6. The first labelled tick may lie up to 0.3 main units before the line's start.
    if (startValue == minimum) {
        firstLabel = minimum;
    } else {
        const double next = (std::trunc(startValue / mainUnit) + 1.0) * mainUnit;
        if ((next - startValue) / mainUnit > 0.7) {
            firstLabel = next - mainUnit;
        } else {
            firstLabel = next;
            mainCount = std::max(0, mainCount - 1);
            subCount = std::max(0, subCount - TickCount(mainUnit / subUnit));
        }
    }

    // The quantity this axis carries in the chart style, in the unit its labels show.
    const bool usa = chartArea->GetChartStyle() == 1;
    const bool carriesEnthalpy = IsVertical() != usa;
    const ShownScale shown =
        ShownScale::Of(chartArea->GetDisplayUnits(),
                       carriesEnthalpy ? Quantity::Enthalpy : Quantity::HumidityRatio);
    double shownFirstLabel = 0.0;
    double shownMainUnit = 0.0;
    divisionPhase = 0.0;
    if (!shown.identity) {
        // Round steps of the shown unit, the sub step a whole part of the main one, and
        // the first label the first multiple from 0.3 main units before the line's start.
        const RoundDivisions divisions =
            RoundAxisDivisions(mainUnit * shown.factor, subUnit * shown.factor);
        shownMainUnit = divisions.main;
        const double shownSubUnit = divisions.sub;
        mainUnit = shownMainUnit / shown.factor;
        subUnit = shownSubUnit / shown.factor;
        const double shownStart = shown.ToShown(startValue);
        const double shownEnd = shown.ToShown(startValue + (maximum - minimum));
        shownFirstLabel = std::ceil(shownStart / shownMainUnit - 0.3) * shownMainUnit;
        firstLabel = shown.FromShown(shownFirstLabel);
        mainCount = TickCount(std::floor((shownEnd - shownFirstLabel) / shownMainUnit + 1e-9) + 1);
        subCount = TickCount(std::floor((shownEnd - shownFirstLabel) / shownSubUnit + 1e-9) + 1);
        // The grid's first line at the first multiple from the axis' minimum.
        const double shownMinimum = shown.ToShown(minimum);
        const double firstLine = std::ceil(shownMinimum / shownMainUnit - 1e-9) * shownMainUnit;
        divisionPhase = (firstLine - shownMinimum) / shown.factor * scale;
    }

    // 7, 8, 9. Offset of the first tick, origin, bounds of the line.
    const double firstOffset = (firstLabel - startValue) * scale;
    const double originValue = (IsVertical() ? r.bottom : r.left) - minimum * scale;
    origin = static_cast<int>(originValue);
    SetBounds(std::min(lineStart.x, lineEnd.x), std::max(lineStart.y, lineEnd.y),
              std::max(lineStart.x, lineEnd.x), std::min(lineStart.y, lineEnd.y));

    // 10. Main ticks and label anchors.
    const double theta = DegreesToRadians(tickDegrees);
    const double cosTheta = std::cos(theta);
    const double sinTheta = std::sin(theta);
    const PagePoint mainStep{static_cast<int>(cosTheta * mainLength),
                             static_cast<int>(sinTheta * mainLength)};
    const PagePoint anchorStep{static_cast<int>(1.5 * mainLength * cosTheta),
                               static_cast<int>(1.5 * mainLength * sinTheta)};
    mainTicks.clear();
    labelAnchors.clear();
    labels.clear();
    for (int i = 0; i < mainCount; ++i) {
        const PagePoint p = PointOnLine(firstOffset + i * mainUnit * scale);
        const PagePoint anchor{p.x + anchorStep.x, p.y + anchorStep.y};
        mainTicks.push_back(p);
        mainTicks.push_back({p.x + mainStep.x, p.y + mainStep.y});
        labelAnchors.push_back(anchor);
        labels.push_back(FormatNumber("%g", shown.identity ? firstLabel + i * mainUnit
                                                           : shownFirstLabel + i * shownMainUnit));
        ExtendBounds(p.x, p.y);
        ExtendBounds(anchor.x, anchor.y);
    }

    // 11. Sub ticks.
    const PagePoint subStep{static_cast<int>(cosTheta * subLength),
                            static_cast<int>(sinTheta * subLength)};
    subTicks.clear();
    for (int i = 0; i < subCount; ++i) {
        const PagePoint p = PointOnLine(firstOffset + i * subUnit * scale);
        subTicks.push_back(p);
        if (i % k != 0)
            subTicks.push_back({p.x + subStep.x, p.y + subStep.y});
        else
            subTicks.push_back(p);
    }

    // Texts: the unit of the quantity this axis carries in the chart style.
    if (shown.identity)
        caption = carriesEnthalpy ? "kJ/kg" : " kg/kg";
    else
        caption = std::string(carriesEnthalpy ? "" : " ") +
                  UnitOf(chartArea->GetDisplayUnits(),
                         carriesEnthalpy ? Quantity::Enthalpy : Quantity::HumidityRatio)
                      .text;
    if (IsVertical()) {
        labelEscapement = static_cast<int>(-10.0 * other.angle);
        exportLabelEscapement = static_cast<int>(10.0 * other.angle);
    } else {
        labelEscapement = static_cast<int>(10.0 * (90.0 - other.angle));
        exportLabelEscapement = static_cast<int>(-10.0 * (90.0 - other.angle));
    }
}

int CAxis::Draw(CDC* dc, const PageRect& update) {
    if (!IntersectsRect(update) || !visible)
        return 0;

    DCSelection selection(*dc);
    SetPen(0, PenStyle::Solid, 1, color);
    selection.Select(GetPen(0));
    dc->MoveTo(lineStart.x, lineStart.y);
    dc->LineTo(lineEnd.x, lineEnd.y);

    SetPen(0, PenStyle::Solid, 0, color);
    selection.Select(GetPen(0));
    for (const std::vector<PagePoint>* ticks : {&mainTicks, &subTicks}) {
        for (std::size_t i = 0; i + 1 < ticks->size(); i += 2) {
            dc->MoveTo((*ticks)[i].x, (*ticks)[i].y);
            dc->LineTo((*ticks)[i + 1].x, (*ticks)[i + 1].y);
        }
    }

    SetFont("Arial CE", labelHeight,
            dc->IsVectorExport() ? exportLabelEscapement : labelEscapement);
    selection.Select(*GetFont());
    const TextAlign previousAlign =
        dc->SetTextAlign(IsVertical() ? TextAlign{HorzAlign::Right, VertAlign::Baseline}
                                      : TextAlign{HorzAlign::Center, VertAlign::Top});
    const BackgroundMode previousMode = dc->SetBkMode(BackgroundMode::Transparent);

    for (std::size_t i = 0; i < labelAnchors.size(); ++i) {
        const PagePoint anchor = labelAnchors[i];
        dc->TextOut(anchor.x, anchor.y, labels[i]);
        const PageSize extent = dc->GetTextExtent(labels[i]);
        ExtendBounds(anchor.x + extent.cx, anchor.y + extent.cy);
        ExtendBounds(anchor.x - extent.cx, anchor.y - extent.cy);
    }
    if (!labelAnchors.empty()) {
        const PagePoint last = labelAnchors.back();
        dc->TextOut(last.x, last.y - labelHeight, caption);
    }

    dc->SetTextAlign(previousAlign);
    dc->SetBkMode(previousMode);
    return 1;
}
