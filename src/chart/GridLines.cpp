#include "chart/GridLines.h"

#include "chart/Angles.h"
#include "chart/Axis.h"
#include "chart/ChartArea.h"
#include "chart/DCSelection.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

int CGridLines::SetParams(const GridSettings& s) {
    axis = s.axis;
    color = s.color;
    visible = s.visible;

    const CAxis& a = *axis;
    const CAxis& other = *a.GetOtherAxis();
    const PageRect& r = a.GetChartArea()->GetRect();
    const int width = r.right - r.left;
    const int height = r.top - r.bottom;
    const double otherAngle = other.GetAngle();
    const bool vertical = a.GetDirection() == 1;
    const double division = a.GetScale() * a.GetMainUnit(); // page units per main unit

    SetBounds(r.left, r.top, r.right, r.bottom);

    const int count = static_cast<int>((a.GetMaximum() - a.GetMinimum()) / a.GetMainUnit() + 1);

    // Drift of one line across the chart area along the other axis' direction: lines of a
    // vertical axis run from the left edge to the right edge, those of a horizontal axis
    // from the bottom edge to the top edge.
    int drift = 0;
    if (!IsRightAngleDirection(otherAngle)) {
        drift = vertical ? static_cast<int>(TanDegrees(otherAngle) * width)
                         : static_cast<int>(DivideByTanDegrees(height, otherAngle));
    }

    // Lines that start beyond the chart area but cross it because of the drift.
    const int extra = static_cast<int>(drift / a.GetScale() / a.GetMainUnit());
    const int first = extra > 0 ? -extra : 0;
    const int end = extra > 0 ? count : count - extra;

    // An other axis starting below zero moves the lines by the fraction of a division
    // at which its zero falls.
    const double belowZero = other.GetMinimum() < 0 ? -other.GetMinimum() : 0.0;
    const double divisions =
        vertical ? TanDegrees(otherAngle) * belowZero * other.GetScale() / division
                 : DivideByTanDegrees(belowZero, otherAngle) * other.GetScale() / division;
    double whole = 0.0;
    const double shift =
        std::modf(divisions, &whole) * a.GetMainUnit() * a.GetScale() - a.GetDivisionPhase();

    const int lineCount = std::max(0, end - first); // |extra| + count
    segments.assign(2 * static_cast<std::size_t>(lineCount), PagePoint{});
    std::size_t k = 0;
    for (int j = first; j < end; ++j) {
        if (vertical) {
            const int y = static_cast<int>(j * a.GetScale() * a.GetMainUnit() + r.bottom - shift);
            segments[k++] = {r.left, y};
            segments[k++] = {r.right, y + drift};
        } else {
            const int x = static_cast<int>(j * a.GetScale() * a.GetMainUnit() + r.left - shift);
            segments[k++] = {x, r.bottom};
            segments[k++] = {x + drift, r.top};
        }
    }
    return 1;
}

int CGridLines::Draw(CDC* dc, const PageRect& update) {
    if (!IntersectsRect(update) || !visible)
        return 0;
    SetPen(0, PenStyle::Solid, 0, color);
    DCSelection selection(*dc);
    selection.Select(GetPen(0));
    for (std::size_t i = 0; i + 1 < segments.size(); i += 2) {
        dc->MoveTo(segments[i].x, segments[i].y);
        dc->LineTo(segments[i + 1].x, segments[i + 1].y);
    }
    return 1;
}
