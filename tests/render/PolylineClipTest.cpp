#include "render/PolylineClip.h"

#include <gtest/gtest.h>

#include <vector>

TEST(PolylineClipTest, KeepsThePartsInsideTheBox) {
    const QRectF box(0, 0, 100, 100);
    struct Case {
        QPolygonF polyline;
        std::vector<QPolygonF> runs;
        const char* what;
    };
    const Case cases[] = {
        {QPolygonF({{10, 10}, {50, 50}, {90, 10}}),
         {QPolygonF({{10, 10}, {50, 50}, {90, 10}})},
         "wholly inside: unchanged"},
        {QPolygonF({{-50, 50}, {150, 50}}),
         {QPolygonF({{0, 50}, {100, 50}})},
         "through the box: cut at both borders"},
        {QPolygonF({{50, 50}, {50, 150}, {80, 150}, {80, 50}}),
         {QPolygonF({{50, 50}, {50, 100}}), QPolygonF({{80, 100}, {80, 50}})},
         "out and back in: two runs"},
        {QPolygonF({{-10, -10}, {-10, 200}, {200, 200}}), {}, "wholly outside: nothing"},
        {QPolygonF({{0, 0}, {100, 0}}),
         {QPolygonF({{0, 0}, {100, 0}})},
         "along the border: inside"},
        {QPolygonF({{10, 10}}), {}, "a single point: nothing"},
    };
    for (const Case& c : cases) {
        std::vector<QPolygonF> runs;
        ClipPolyline(c.polyline, box, runs);
        EXPECT_EQ(runs, c.runs) << c.what;
    }
}
