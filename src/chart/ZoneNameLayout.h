#pragma once

#include "chart/DC.h"
#include "chart/LabelBox.h"

#include <vector>

// Where the names of the zones go: each at the top of its zone, where it covers neither a
// point's marker or label, nor an isoline's label, nor another zone's name.
//
// A name is tried first where it has always stood, from the zone's topmost vertex just
// above it; then ending there, centred over it, then over the next highest vertices the same
// three ways, then the same three ways in rows stacked higher above the top. It takes the first
// place inside the chart area free of every obstacle and name; failing that the first free of
// markers, point labels and names (an isoline label may be covered), then the first free of names;
// and where nothing is free, its first place. Names are placed in the order given, each against
// those before it.
class ZoneNameLayout {
public:
    // The chart area, which clips every name.
    explicit ZoneNameLayout(const PageRect& area) : area(area.Normalized()) {}

    // What a name keeps clear of above all: the points' markers and labels.
    void AddObstacle(const LabelBox& box);
    // What a name keeps clear of where it can: the isolines' labels.
    void AddSoftObstacle(const LabelBox& box);

    // The baseline-left origin of the name of the zone with the page outline, its text of
    // the extent; the name's box is taken. The outline has at least one vertex.
    PagePoint Place(const std::vector<PagePoint>& outline, PageSize text);

    // The places tried, in order.
    static std::vector<PagePoint> Candidates(const std::vector<PagePoint>& outline, PageSize text);
    // The box a name of the extent covers with its origin there.
    static LabelBox NameBox(PagePoint origin, PageSize text);

    // Page units between a vertex and the baseline of the name above it.
    static constexpr int gap = 8;

private:
    static bool HitsAny(const LabelBox& box, const std::vector<LabelBox>& boxes);
    bool InsideArea(const LabelBox& box) const;

    PageRect area;
    std::vector<LabelBox> obstacles;
    std::vector<LabelBox> softObstacles;
    std::vector<LabelBox> names;
};
