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

// Whether the coordinate is a multiple of a quarter within the range where products of
// two such coordinates or their differences are exact doubles.
bool OnExactQuarter(double value) {
    constexpr double limit = 4194304.0; // 2^22
    const double quarters = value * 4.0;
    return value >= -limit && value <= limit && quarters == std::trunc(quarters);
}

} // namespace

bool LabelBox::ExactlyUpright(const std::array<Corner, 4>& c) {
    for (const Corner& corner : c)
        if (!OnExactQuarter(corner.x) || !OnExactQuarter(corner.y))
            return false;
    const bool rectangle =
        c[0].y == c[1].y && c[1].x == c[2].x && c[2].y == c[3].y && c[3].x == c[0].x;
    const bool point = c[0].x == c[1].x && c[1].y == c[2].y;
    return rectangle && !point;
}

LabelBox::LabelBox(PagePoint origin, double width, double ascent, double descent, double degrees) {
    if (degrees == 0.0 && std::isfinite(width) && std::isfinite(ascent) && std::isfinite(descent)) {
        // The corners the turn below gives for no turn (a cosine of 1, a sine of 0), without
        // computing them.
        const double x = origin.x;
        const double y = origin.y;
        corners = {Corner{x, y - descent}, Corner{x + width, y - descent},
                   Corner{x + width, y + ascent}, Corner{x, y + ascent}};
        upright = ExactlyUpright(corners);
        return;
    }
    const double radians = DegreesToRadians(degrees);
    const Corner along{std::cos(radians), std::sin(radians)};
    const Corner up{-along.y, along.x};
    const auto at = [&](double u, double v) {
        return Corner{origin.x + u * along.x + v * up.x, origin.y + u * along.y + v * up.y};
    };
    corners = {at(0.0, -descent), at(width, -descent), at(width, ascent), at(0.0, ascent)};
    upright = ExactlyUpright(corners);
}

LabelBox::LabelBox(const PageRect& rect) {
    const PageRect r = rect.Normalized();
    corners = {Corner{double(r.left), double(r.bottom)}, Corner{double(r.right), double(r.bottom)},
               Corner{double(r.right), double(r.top)}, Corner{double(r.left), double(r.top)}};
    upright = ExactlyUpright(corners);
}

bool LabelBox::Intersects(const LabelBox& other) const {
    if (upright && other.upright) {
        const auto [aLeft, aRight] = std::minmax(corners[0].x, corners[1].x);
        const auto [aBottom, aTop] = std::minmax(corners[1].y, corners[2].y);
        const auto [bLeft, bRight] = std::minmax(other.corners[0].x, other.corners[1].x);
        const auto [bBottom, bTop] = std::minmax(other.corners[1].y, other.corners[2].y);
        return aLeft < bRight && bLeft < aRight && aBottom < bTop && bBottom < aTop;
    }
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
