#include "chart/IsolineLabels.h"

#include "chart/Angles.h"
#include "chart/DCSelection.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

double SegmentDegrees(PagePoint from, PagePoint to) {
    return std::atan2(static_cast<double>(to.y - from.y), static_cast<double>(to.x - from.x)) *
           180.0 / pi;
}

int LabelEscapement(const CDC& dc, int angle) {
    return dc.IsVectorExport() ? 10 * angle : -10 * angle;
}

void DrawLabelTexts(CDC& dc, const std::vector<PagePoint>& points,
                    const std::vector<std::string>& texts, const std::vector<char>& shown) {
    const TextAlign previousAlign = dc.SetTextAlign({HorzAlign::Left, VertAlign::Baseline});
    const BackgroundMode previousMode = dc.SetBkMode(BackgroundMode::Transparent);
    for (std::size_t i = 0; i < texts.size(); ++i)
        if (i >= shown.size() || shown[i])
            dc.TextOut(points[i].x, points[i].y, texts[i]);
    dc.SetTextAlign(previousAlign);
    dc.SetBkMode(previousMode);
}

void DrawIsolineLabels(CGrphObj& object, DCSelection& selection, CDC& dc, const std::string& face,
                       int cellHeight, int degrees, const std::vector<PagePoint>& points,
                       const std::vector<std::string>& texts, const std::vector<char>& shown) {
    object.SetFont(face, cellHeight, LabelEscapement(dc, degrees));
    selection.Select(*object.GetFont());
    DrawLabelTexts(dc, points, texts, shown);
}

void DrawIsolineLabels(CGrphObj& object, CDC& dc, const std::string& face, int cellHeight,
                       int degrees, const std::vector<PagePoint>& points,
                       const std::vector<std::string>& texts, const std::vector<char>& shown) {
    DCSelection selection(dc);
    DrawIsolineLabels(object, selection, dc, face, cellHeight, degrees, points, texts, shown);
}

namespace {

// Arial's advance of a character, em.
double AdvanceEm(char32_t c) {
    if (c >= U'0' && c <= U'9')
        return 0.556;
    switch (c) {
    case U'.':
    case U',':
    case U' ':
    case U'/':
        return 0.278;
    case U'-':
        return 0.333;
    case U'%':
        return 0.889;
    case U'°':
        return 0.4;
    case U'³':
        return 0.333;
    case U'm':
        return 0.833;
    default:
        return 0.6;
    }
}

constexpr double cellPerEm = 1.117; // Arial: ascent 0.905 + descent 0.212

// The code points of UTF-8 text; a broken sequence counts a character per byte.
std::u32string CodePoints(const std::string& text) {
    std::u32string points;
    for (std::size_t i = 0; i < text.size();) {
        const unsigned char lead = static_cast<unsigned char>(text[i]);
        const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        char32_t point = length == 1 ? lead : lead & (0x3F >> (length - 1));
        for (std::size_t k = 1; k < length && i + k < text.size(); ++k)
            point = (point << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        points.push_back(point);
        i += length;
    }
    return points;
}

} // namespace

double EstimatedLabelWidth(const std::string& text, int cellHeight) {
    double ems = 0.0;
    for (const char32_t c : CodePoints(text))
        ems += AdvanceEm(c);
    return ems * std::abs(cellHeight) / cellPerEm;
}

LabelBox IsolineLabelBox(PagePoint origin, const std::string& text, int cellHeight,
                         double degrees) {
    const double em = std::abs(cellHeight) / cellPerEm;
    return LabelBox(origin, EstimatedLabelWidth(text, cellHeight), 0.905 * em, 0.212 * em, degrees);
}

void AppendLabelBoxes(std::vector<LabelBox>& boxes, const std::vector<PagePoint>& points,
                      const std::vector<std::string>& texts, const std::vector<char>& shown,
                      int cellHeight, double degrees) {
    for (std::size_t i = 0; i < points.size() && i < texts.size(); ++i)
        if (shown.empty() || (i < shown.size() && shown[i] != 0))
            boxes.push_back(IsolineLabelBox(points[i], texts[i], cellHeight, degrees));
}

std::vector<char> LabelThinning::Thin(const std::vector<PagePoint>& points,
                                      const std::vector<std::string>& texts, int cellHeight,
                                      double degrees) {
    std::vector<char> shown(points.size(), 1);
    for (std::size_t i = 0; i < points.size(); ++i) {
        const LabelBox box = IsolineLabelBox(points[i], texts[i], cellHeight, degrees);
        if (!box.Intersects(area))
            continue;
        const bool overlaps = std::any_of(kept.begin(), kept.end(), [&box](const LabelBox& other) {
            return box.Intersects(other);
        });
        if (overlaps)
            shown[i] = 0;
        else
            kept.push_back(box);
    }
    return shown;
}
