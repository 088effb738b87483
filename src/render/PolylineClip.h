#pragma once

#include <QPolygonF>
#include <QRectF>

#include <vector>

// Cuts a polyline to a rectangle, for devices that cannot clip (the SVG generator): the
// parts of the polyline inside the rectangle (border included), each a run of consecutive
// points. A segment that only touches a corner gives a run of one point twice; runs are
// appended to `runs`.
void ClipPolyline(const QPolygonF& polyline, const QRectF& box, std::vector<QPolygonF>& runs);
