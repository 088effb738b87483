#include "chart/IsolineLabels.h"

#include "chart/Angles.h"

#include <cmath>

double SegmentDegrees(PagePoint from, PagePoint to) {
    return std::atan2(static_cast<double>(to.y - from.y), static_cast<double>(to.x - from.x)) *
           180.0 / pi;
}

int LabelEscapement(const CDC& dc, int angle) {
    return dc.IsVectorExport() ? 10 * angle : -10 * angle;
}

void DrawLabelTexts(CDC& dc, const std::vector<PagePoint>& points,
                    const std::vector<std::string>& texts) {
    const TextAlign previousAlign = dc.SetTextAlign({HorzAlign::Left, VertAlign::Baseline});
    const BackgroundMode previousMode = dc.SetBkMode(BackgroundMode::Transparent);
    for (std::size_t i = 0; i < texts.size(); ++i)
        dc.TextOut(points[i].x, points[i].y, texts[i]);
    dc.SetTextAlign(previousAlign);
    dc.SetBkMode(previousMode);
}
