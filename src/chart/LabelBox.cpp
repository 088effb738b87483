#include "chart/LabelBox.h"

#include "chart/Angles.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace {

using Corner = LabelBox::Corner;

// The projections of the points onto the axis, as an interval.
struct Interval {
    double low;
    double high;
};

Interval Project(std::span<const Corner> points, Corner axis) {
    Interval interval{INFINITY, -INFINITY};
    for (const Corner& p : points) {
        const double d = p.x * axis.x + p.y * axis.y;
        interval.low = std::min(interval.low, d);
        interval.high = std::max(interval.high, d);
    }
    return interval;
}

// Whether the axis separates the two convex point sets; intervals that only touch count as
// separated, so that labels placed edge to edge do not collide.
bool Separates(std::span<const Corner> a, std::span<const Corner> b, Corner axis) {
    const Interval p = Project(a, axis);
    const Interval q = Project(b, axis);
    return p.high <= q.low || q.high <= p.low;
}

// The normals of the edges of a convex polygon given by its corners in order.
bool AnyEdgeSeparates(std::span<const Corner> polygon, std::span<const Corner> a,
                      std::span<const Corner> b) {
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Corner& from = polygon[i];
        const Corner& to = polygon[(i + 1) % polygon.size()];
        const Corner normal{from.y - to.y, to.x - from.x};
        if (normal.x == 0.0 && normal.y == 0.0)
            continue;
        if (Separates(a, b, normal))
            return true;
    }
    return false;
}

} // namespace

LabelBox::LabelBox(PagePoint origin, double width, double ascent, double descent, double degrees) {
    const double radians = DegreesToRadians(degrees);
    const Corner along{std::cos(radians), std::sin(radians)};
    const Corner up{-along.y, along.x};
    const auto at = [&](double u, double v) {
        return Corner{origin.x + u * along.x + v * up.x, origin.y + u * along.y + v * up.y};
    };
    corners = {at(0.0, -descent), at(width, -descent), at(width, ascent), at(0.0, ascent)};
}

LabelBox::LabelBox(const PageRect& rect) {
    const PageRect r = rect.Normalized();
    corners = {Corner{double(r.left), double(r.bottom)}, Corner{double(r.right), double(r.bottom)},
               Corner{double(r.right), double(r.top)}, Corner{double(r.left), double(r.top)}};
}

bool LabelBox::Intersects(const LabelBox& other) const {
    return !AnyEdgeSeparates(corners, corners, other.corners) &&
           !AnyEdgeSeparates(other.corners, corners, other.corners);
}

bool LabelBox::Crosses(PagePoint from, PagePoint to) const {
    const std::array<Corner, 2> segment{Corner{double(from.x), double(from.y)},
                                        Corner{double(to.x), double(to.y)}};
    return !AnyEdgeSeparates(corners, corners, segment) &&
           !AnyEdgeSeparates(segment, corners, segment);
}

PageRect LabelBox::Bounds() const {
    double left = INFINITY, right = -INFINITY, bottom = INFINITY, top = -INFINITY;
    for (const Corner& c : corners) {
        left = std::min(left, c.x);
        right = std::max(right, c.x);
        bottom = std::min(bottom, c.y);
        top = std::max(top, c.y);
    }
    return {static_cast<int>(std::floor(left)), static_cast<int>(std::ceil(top)),
            static_cast<int>(std::ceil(right)), static_cast<int>(std::floor(bottom))};
}
