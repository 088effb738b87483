#include "chart/IsolineLabels.h"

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
