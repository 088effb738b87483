#include "chart/ZoneNameLayout.h"

#include <algorithm>

namespace {

// The highest vertices whose places are tried, the topmost first.
constexpr std::size_t verticesTried = 4;
// Rows of places stacked above the top, a name's height and a gap apart.
constexpr int rowsAbove = 5;

} // namespace

std::vector<PagePoint> ZoneNameLayout::Candidates(const std::vector<PagePoint>& outline,
                                                  PageSize text) {
    std::vector<PagePoint> vertices = outline;
    std::stable_sort(vertices.begin(), vertices.end(), [](const PagePoint& a, const PagePoint& b) {
        return a.y > b.y || (a.y == b.y && a.x > b.x);
    });
    vertices.erase(std::unique(vertices.begin(), vertices.end()), vertices.end());
    if (vertices.size() > verticesTried)
        vertices.resize(verticesTried);
    std::vector<PagePoint> candidates;
    for (const PagePoint& vertex : vertices) {
        const int y = vertex.y + gap;
        candidates.push_back({vertex.x, y});               // right of the vertex
        candidates.push_back({vertex.x - text.cx, y});     // ending there
        candidates.push_back({vertex.x - text.cx / 2, y}); // centred over it
    }
    if (!vertices.empty()) {
        const PagePoint top = vertices.front();
        for (int row = 1; row <= rowsAbove; ++row) {
            const int y = top.y + gap + row * (text.cy + gap);
            candidates.push_back({top.x, y});
            candidates.push_back({top.x - text.cx, y});
            candidates.push_back({top.x - text.cx / 2, y});
        }
    }
    return candidates;
}

LabelBox ZoneNameLayout::NameBox(PagePoint origin, PageSize text) {
    // From a quarter of the text's height below the baseline to the rest above it.
    const int descent = text.cy / 4;
    return LabelBox(
        PageRect{origin.x, origin.y + text.cy - descent, origin.x + text.cx, origin.y - descent});
}

void ZoneNameLayout::AddObstacle(const LabelBox& box) {
    obstacles.push_back(box);
}

void ZoneNameLayout::AddSoftObstacle(const LabelBox& box) {
    softObstacles.push_back(box);
}

bool ZoneNameLayout::HitsAny(const LabelBox& box, const std::vector<LabelBox>& boxes) {
    return std::any_of(boxes.begin(), boxes.end(),
                       [&box](const LabelBox& other) { return box.Intersects(other); });
}

bool ZoneNameLayout::InsideArea(const LabelBox& box) const {
    const PageRect bounds = box.Bounds();
    return bounds.left >= area.left && bounds.right <= area.right && bounds.bottom >= area.bottom &&
           bounds.top <= area.top;
}

PagePoint ZoneNameLayout::Place(const std::vector<PagePoint>& outline, PageSize text) {
    const std::vector<PagePoint> candidates = Candidates(outline, text);
    const std::size_t none = candidates.size();
    // The first place free of everything, of all but the isoline labels, of the other names.
    std::size_t freeOfAll = none, freeOfPoints = none, freeOfNames = none;
    for (std::size_t i = 0; i < candidates.size() && freeOfAll == none; ++i) {
        const LabelBox box = NameBox(candidates[i], text);
        if (!InsideArea(box) || HitsAny(box, names))
            continue;
        if (freeOfNames == none)
            freeOfNames = i;
        if (HitsAny(box, obstacles))
            continue;
        if (freeOfPoints == none)
            freeOfPoints = i;
        if (!HitsAny(box, softObstacles))
            freeOfAll = i;
    }
    std::size_t chosen = 0;
    for (const std::size_t found : {freeOfAll, freeOfPoints, freeOfNames})
        if (found != none) {
            chosen = found;
            break;
        }
    names.push_back(NameBox(candidates[chosen], text));
    return candidates[chosen];
}
