#include "chart/PointLabelLayout.h"

#include <algorithm>
#include <cmath>

LabelBox PointLabelLayout::TextBox(PagePoint origin, PageSize text) {
    const double descent = text.cy / 4.0;
    return LabelBox(origin, text.cx, text.cy - descent, descent, 0.0);
}

std::vector<PagePoint> PointLabelLayout::Candidates(const Label& label) {
    const int X = label.anchor.x;
    const int Y = label.anchor.y;
    const int h = std::abs(label.height);
    const int w = label.text.cx;
    std::vector<PagePoint> candidates;
    // Today's place first: 1.5 heights to the right, a height below the point.
    candidates.push_back({X + static_cast<int>(1.5 * h), Y - h});
    for (const int ring : {1, 2}) {
        const int side = static_cast<int>(1.5 * h) * ring;
        const int rise = h / 4 + (ring - 1) * h;
        const int fall = 2 * h + (ring - 1) * h;
        const PagePoint around[] = {
            {X + side, Y + rise},          // right, above
            {X - side - w, Y - h},         // left
            {X - side - w, Y + rise},      // left, above
            {X - w / 2, Y + h * ring},     // above
            {X - w / 2, Y - fall - h / 2}, // below
            {X + side, Y - fall},          // right, below
            {X - side - w, Y - fall},      // left, below
        };
        candidates.insert(candidates.end(), std::begin(around), std::end(around));
        if (ring == 1)
            candidates.push_back({X + 2 * side, Y - h}); // further right
    }
    return candidates;
}

void PointLabelLayout::Reserve(std::size_t markerCount, std::size_t lineCount,
                               std::size_t labelCount) {
    markers.reserve(markerCount);
    markerBounds.reserve(markerCount);
    lines.reserve(lineCount);
    placed.reserve(labelCount);
    placedBounds.reserve(labelCount);
}

void PointLabelLayout::AddMarker(const PageRect& marker) {
    markers.emplace_back(marker);
    markerBounds.push_back(markers.back().Bounds());
    markerGrid.Add(markers.size() - 1, markerBounds.back());
}

void PointLabelLayout::AddLine(PagePoint from, PagePoint to) {
    lines.push_back({from, to});
    lineGrid.Add(lines.size() - 1, PageRect{std::min(from.x, to.x), std::max(from.y, to.y),
                                            std::max(from.x, to.x), std::min(from.y, to.y)});
}

bool PointLabelLayout::OverlapsLabelOrMarker(const LabelBox& box) const {
    // The labels first: where a crowd of points stands, one of them is hit soonest.
    const PageRect bounds = box.Bounds();
    return placedGrid.AnyNear(bounds, [&](std::size_t i) {
        return PageGrid::Meet(bounds, placedBounds[i]) && box.Intersects(placed[i]);
    }) || markerGrid.AnyNear(bounds, [&](std::size_t i) {
        return PageGrid::Meet(bounds, markerBounds[i]) && box.Intersects(markers[i]);
    });
}

bool PointLabelLayout::CrossesLine(const LabelBox& box) const {
    return lineGrid.AnyNear(box.Bounds(),
                            [&](std::size_t i) { return box.Crosses(lines[i].from, lines[i].to); });
}

PagePoint PointLabelLayout::Place(const Label& label) {
    const std::vector<PagePoint> candidates = Candidates(label);
    std::size_t chosen = 0;
    if (OverlapsLabelOrMarker(TextBox(candidates[0], label.text))) {
        std::size_t freeOfLabels = candidates.size();
        std::size_t best = candidates.size();
        for (std::size_t i = 1; i < candidates.size() && best == candidates.size(); ++i) {
            const LabelBox box = TextBox(candidates[i], label.text);
            if (OverlapsLabelOrMarker(box))
                continue;
            if (freeOfLabels == candidates.size())
                freeOfLabels = i;
            if (!CrossesLine(box))
                best = i;
        }
        chosen = best != candidates.size()           ? best
                 : freeOfLabels != candidates.size() ? freeOfLabels
                                                     : 0;
    }
    placed.push_back(TextBox(candidates[chosen], label.text));
    placedBounds.push_back(placed.back().Bounds());
    placedGrid.Add(placed.size() - 1, placedBounds.back());
    return candidates[chosen];
}
