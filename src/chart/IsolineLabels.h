#pragma once

#include "chart/DC.h"
#include "chart/DCSelection.h"
#include "chart/GrphObj.h"
#include "chart/LabelBox.h"

#include <string>
#include <vector>

// The label pass the isoline families share: numbers written along the lines they label.

// The direction of the page segment from one point to another, degrees counter-clockwise
// from the x axis: the angle its label is written at.
double SegmentDegrees(PagePoint from, PagePoint to);

// The escapement, tenths of a degree, of labels at angle degrees on dc. A vector export
// reads the sign the other way round (see Font), so it is flipped there and the labels
// read along their lines on every device.
int LabelEscapement(const CDC& dc, int angle);

// Writes texts[i] at points[i] in dc's current font, left-aligned on the baseline over a
// transparent background; dc's alignment and background mode are restored afterwards.
// With a mask only the labels it shows (a non-zero entry) are written.
void DrawLabelTexts(CDC& dc, const std::vector<PagePoint>& points,
                    const std::vector<std::string>& texts, const std::vector<char>& shown = {});

// Draws the labels of an isoline family written at one angle: the object takes the font of
// the face and cell height (page units) at degrees for dc, selected through the caller's
// selection, and the shown labels are written in it (DrawLabelTexts). Label sets drawn
// through one selection (the isotherms' left and fog labels) get dc's font back once, when
// the selection ends.
void DrawIsolineLabels(CGrphObj& object, DCSelection& selection, CDC& dc, const std::string& face,
                       int cellHeight, int degrees, const std::vector<PagePoint>& points,
                       const std::vector<std::string>& texts, const std::vector<char>& shown);
// The same for one label set alone: dc's font comes back afterwards.
void DrawIsolineLabels(CGrphObj& object, CDC& dc, const std::string& face, int cellHeight,
                       int degrees, const std::vector<PagePoint>& points,
                       const std::vector<std::string>& texts, const std::vector<char>& shown);

// Estimated width, page units, of a label text in Arial of the cell height: the sum of
// Arial's advances per em (digits 0.556, '.' ',' and ' ' 0.278, '-' 0.333, '%' 0.889, '°'
// 0.4, letters about 0.6), the em being the cell height over 1.117. The isoline labels
// are thinned on settings changes, away from any device, so their widths are estimated
// rather than measured; a few per cent either way only moves where a close pair parts.
double EstimatedLabelWidth(const std::string& text, int cellHeight);

// The box of an isoline label of the text at the origin, written at degrees in Arial of
// the cell height: Arial's ascent 0.905 em above the baseline, descent 0.212 em below.
LabelBox IsolineLabelBox(PagePoint origin, const std::string& text, int cellHeight, double degrees);

// Appends the boxes of the labels of one set the mask shows (an empty mask: every label),
// written at degrees in Arial of the cell height.
void AppendLabelBoxes(std::vector<LabelBox>& boxes, const std::vector<PagePoint>& points,
                      const std::vector<std::string>& texts, const std::vector<char>& shown,
                      int cellHeight, double degrees);

// Keeps the labels of the chart apart: a label is kept when its box overlaps none kept
// before it. Labels outside the area are clipped away and neither kept nor in the way.
class LabelThinning {
public:
    explicit LabelThinning(const PageRect& area) : area(area) {}

    // Which of the labels, written at degrees in Arial of the cell height, are drawn; the
    // kept ones take their place.
    std::vector<char> Thin(const std::vector<PagePoint>& points,
                           const std::vector<std::string>& texts, int cellHeight, double degrees);

private:
    LabelBox area;
    std::vector<LabelBox> kept;
};
