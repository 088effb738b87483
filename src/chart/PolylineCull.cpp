#include "chart/PolylineCull.h"

#include <algorithm>
#include <cstddef>

namespace {

// Whether the segment from a to b meets the normalised box, border included. Page
// coordinates are integers far below 2^26, so the products are exact in double.
bool SegmentMeetsBox(PagePoint a, PagePoint b, const PageRect& box) {
    if (std::max(a.x, b.x) < box.left || std::min(a.x, b.x) > box.right ||
        std::max(a.y, b.y) < box.bottom || std::min(a.y, b.y) > box.top)
        return false;
    // Inside the box's bounds the segment misses the box only when every corner lies
    // strictly on one side of its line.
    const double dx = static_cast<double>(b.x) - a.x;
    const double dy = static_cast<double>(b.y) - a.y;
    const auto side = [&](int x, int y) {
        const double cross =
            dx * (static_cast<double>(y) - a.y) - dy * (static_cast<double>(x) - a.x);
        return cross > 0 ? 1 : cross < 0 ? -1 : 0;
    };
    const int corners[4] = {side(box.left, box.bottom), side(box.left, box.top),
                            side(box.right, box.bottom), side(box.right, box.top)};
    const bool allAbove =
        std::all_of(std::begin(corners), std::end(corners), [](int s) { return s > 0; });
    const bool allBelow =
        std::all_of(std::begin(corners), std::end(corners), [](int s) { return s < 0; });
    return !allAbove && !allBelow;
}

} // namespace

void CullPolylines(std::span<const PagePoint> points, std::span<const int> runs,
                   const PageRect& box, std::vector<PagePoint>& keptPoints,
                   std::vector<int>& keptRuns) {
    keptPoints.clear();
    keptRuns.clear();
    const PageRect normal = box.Normalized();
    std::size_t start = 0;
    for (const int count : runs) {
        if (start >= points.size())
            break;
        const std::size_t length =
            std::min(static_cast<std::size_t>(std::max(count, 0)), points.size() - start);
        const std::size_t segments = length < 2 ? 0 : length - 1;
        const auto meets = [&](std::size_t segment) {
            return segment < segments &&
                   SegmentMeetsBox(points[start + segment], points[start + segment + 1], normal);
        };
        // The run being kept: its vertices from runStart on in keptPoints.
        std::size_t runStart = keptPoints.size();
        const auto closeRun = [&] {
            if (keptPoints.size() - runStart >= 2)
                keptRuns.push_back(static_cast<int>(keptPoints.size() - runStart));
            else
                keptPoints.resize(runStart);
            runStart = keptPoints.size();
        };
        bool previousMeets = false;
        bool currentMeets = meets(0);
        for (std::size_t i = 0; i < segments; ++i) {
            const bool nextMeets = meets(i + 1);
            if (previousMeets || currentMeets || nextMeets) {
                if (keptPoints.size() == runStart)
                    keptPoints.push_back(points[start + i]);
                keptPoints.push_back(points[start + i + 1]);
            } else {
                closeRun();
            }
            previousMeets = currentMeets;
            currentMeets = nextMeets;
        }
        closeRun();
        start += length;
    }
}
