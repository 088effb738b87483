#pragma once

#include "chart/DC.h"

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
void DrawLabelTexts(CDC& dc, const std::vector<PagePoint>& points,
                    const std::vector<std::string>& texts);
