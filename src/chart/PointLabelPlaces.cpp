#include "chart/PointLabelPlaces.h"

#include <utility>

void PointLabelPlaces::Begin() {
    next.markers.clear();
    next.lines.clear();
    next.labels.clear();
}

const std::vector<PagePoint>& PointLabelPlaces::Origins() {
    if (valid && next == laidOut)
        return origins;
    PointLabelLayout layout;
    layout.Reserve(next.markers.size(), next.lines.size(), next.labels.size());
    for (const PageRect& marker : next.markers)
        layout.AddMarker(marker);
    for (const PointLabelLayout::Line& line : next.lines)
        layout.AddLine(line.from, line.to);
    origins.clear();
    origins.reserve(next.labels.size());
    for (const PointLabelLayout::Label& label : next.labels)
        origins.push_back(layout.Place(label));
    // The inputs laid out are kept; the vectors given back are reused by the next drawing.
    std::swap(next, laidOut);
    valid = true;
    return origins;
}
