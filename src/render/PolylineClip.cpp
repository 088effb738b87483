#include "render/PolylineClip.h"

#include <algorithm>

namespace {

// Liang-Barsky: narrows [t0, t1] to the part of the segment from a to b inside the box;
// false when nothing of it is inside.
bool ClipSegment(const QRectF& box, QPointF a, QPointF b, double& t0, double& t1) {
    const double dx = b.x() - a.x();
    const double dy = b.y() - a.y();
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {a.x() - box.left(), box.right() - a.x(), a.y() - box.top(),
                         box.bottom() - a.y()};
    t0 = 0;
    t1 = 1;
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0)
                return false;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        if (t0 > t1)
            return false;
    }
    return true;
}

} // namespace

void ClipPolyline(const QPolygonF& polyline, const QRectF& box, std::vector<QPolygonF>& runs) {
    QPolygonF run;
    const auto flush = [&] {
        if (run.size() >= 2)
            runs.push_back(run);
        run.clear();
    };
    for (qsizetype i = 0; i + 1 < polyline.size(); ++i) {
        const QPointF a = polyline[i];
        const QPointF b = polyline[i + 1];
        double t0 = 0;
        double t1 = 0;
        if (!ClipSegment(box, a, b, t0, t1)) {
            flush();
            continue;
        }
        const QPointF start = t0 > 0 ? a + (b - a) * t0 : a;
        const QPointF end = t1 < 1 ? a + (b - a) * t1 : b;
        if (run.isEmpty() || t0 > 0) {
            flush();
            run << start;
        }
        run << end;
        if (t1 < 1)
            flush();
    }
    flush();
}
