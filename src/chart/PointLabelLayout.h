#pragma once

#include "chart/DC.h"
#include "chart/LabelBox.h"
#include "chart/PageGrid.h"

#include <vector>

// Where the name labels of the air points go: each near its point, where it overlaps no
// other label and no point's marker, and where there is room no process line either.
//
// A label is tried first where it has always stood, to the right of its point; it stays
// there while that place overlaps no label placed before it and no marker, so that a chart
// without a crowded spot looks as it did. Otherwise it takes the first of the places
// around the point (right above, left, left above, above, below, right below, left below,
// then the same twice as far off) that is free of labels, markers and lines; failing that,
// the first free of labels and markers; and where nothing around is free, its first place.
// Labels are placed in the order given, each against those before it, so the same chart
// always gives the same places.
class PointLabelLayout {
public:
    struct Label {
        PagePoint anchor; // the point's page position
        PageSize text;    // the text's extent
        int height = 0;   // the font's height, which sets the distance from the point
        friend bool operator==(const Label&, const Label&) = default;
    };
    struct Line {
        PagePoint from;
        PagePoint to;
        friend bool operator==(const Line&, const Line&) = default;
    };

    // Room for the markers, lines and labels to come, so that a layout of many takes its
    // memory once instead of growing into it.
    void Reserve(std::size_t markerCount, std::size_t lineCount, std::size_t labelCount);
    // The markers and lines every label keeps clear of.
    void AddMarker(const PageRect& marker);
    void AddLine(PagePoint from, PagePoint to);

    // The baseline-left origin of the label's text; the label's box is taken.
    PagePoint Place(const Label& label);
    // The boxes of the labels placed so far, in order.
    const std::vector<LabelBox>& GetPlaced() const { return placed; }

    // The box a text of the extent covers with its origin there: from a quarter of its
    // height below the baseline to the rest above.
    static LabelBox TextBox(PagePoint origin, PageSize text);
    // The places tried, in order; the first is where the label has always stood.
    static std::vector<PagePoint> Candidates(const Label& label);

private:
    bool OverlapsLabelOrMarker(const LabelBox& box) const;
    bool CrossesLine(const LabelBox& box) const;

    // The markers, lines and labels placed, each found by where it lies: a chart of many
    // points tests each place against its neighbours only.
    std::vector<LabelBox> markers;
    std::vector<PageRect> markerBounds;
    PageGrid markerGrid;
    std::vector<Line> lines;
    PageGrid lineGrid;
    std::vector<LabelBox> placed;
    std::vector<PageRect> placedBounds;
    PageGrid placedGrid;
};
