#pragma once

#include "chart/DC.h"
#include "chart/PointLabelLayout.h"

#include <vector>

// The places of the point labels of a chart, kept from one drawing to the next: the layout
// (PointLabelLayout) is a function of the markers, the lines and the labels in their order
// only, so where all of them are as they were at the last layout its places hold and the
// labels are not laid out again. A drawing adds what it shows after Begin and reads the
// places with Origins.
class PointLabelPlaces {
public:
    void Begin();
    void AddMarker(const PageRect& marker) { next.markers.push_back(marker); }
    void AddLine(PagePoint from, PagePoint to) { next.lines.push_back({from, to}); }
    void AddLabel(const PointLabelLayout::Label& label) { next.labels.push_back(label); }

    // The baseline-left origins of the labels added since Begin, in their order.
    const std::vector<PagePoint>& Origins();

private:
    struct Inputs {
        std::vector<PageRect> markers;
        std::vector<PointLabelLayout::Line> lines;
        std::vector<PointLabelLayout::Label> labels;
        bool operator==(const Inputs&) const = default;
    };
    Inputs next;
    Inputs laidOut;
    bool valid = false;
    std::vector<PagePoint> origins;
};
