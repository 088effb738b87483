#include "render/PolylineClip.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

namespace {

// A polyline through the points (a braced list alone would be ambiguous to some compilers).
QPolygonF Line(std::initializer_list<QPointF> points) {
    return QPolygonF(QList<QPointF>(points));
}

} // namespace

TEST(PolylineClipTest, KeepsThePartsInsideTheBox) {
    const QRectF box(0, 0, 100, 100);
    struct Case {
        QPolygonF polyline;
        std::vector<QPolygonF> runs;
        const char* what;
    };
    const Case cases[] = {
        {Line({{10, 10}, {50, 50}, {90, 10}}),
         {Line({{10, 10}, {50, 50}, {90, 10}})},
         "wholly inside: unchanged"},
        {Line({{-50, 50}, {150, 50}}),
         {Line({{0, 50}, {100, 50}})},
         "through the box: cut at both borders"},
        {Line({{50, 50}, {50, 150}, {80, 150}, {80, 50}}),
         {Line({{50, 50}, {50, 100}}), Line({{80, 100}, {80, 50}})},
         "out and back in: two runs"},
        {Line({{-10, -10}, {-10, 200}, {200, 200}}), {}, "wholly outside: nothing"},
        {Line({{0, 0}, {100, 0}}), {Line({{0, 0}, {100, 0}})}, "along the border: inside"},
        {Line({{10, 10}}), {}, "a single point: nothing"},
    };
    for (const Case& c : cases) {
        std::vector<QPolygonF> runs;
        ClipPolyline(c.polyline, box, runs);
        EXPECT_EQ(runs, c.runs) << c.what;
    }
}
