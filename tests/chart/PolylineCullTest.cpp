#include "chart/PolylineCull.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The box from (0, 0) to (10, 10), given with top > bottom as the chart keeps it.
const PageRect box{0, 10, 10, 0};

} // namespace

// One segment at a time: which reach the box. A segment can cross the box with both ends
// outside it, and can pass its corner inside its bounds without touching it.
TEST(PolylineCullTest, KeepsTheSegmentsThatMeetTheBox) {
    struct Case {
        PagePoint a, b;
        bool kept;
        const char* what;
    };
    const Case cases[] = {
        {{2, 2}, {8, 8}, true, "inside"},
        {{-100, 5}, {100, 5}, true, "across, both ends outside"},
        {{5, 5}, {500, 500}, true, "from inside to far away"},
        {{-5, 20}, {20, 20}, false, "above"},
        {{20, -5}, {20, 50}, false, "to the right"},
        {{-5, 11}, {11, -5}, true, "across a corner"},
        {{-5, 26}, {26, -5}, false, "past the corner, inside the bounds"},
        {{-5, 25}, {25, -5}, true, "touching the corner (10, 10)"},
        {{10, 20}, {10, 10}, true, "ending on the border"},
        {{7, 7}, {7, 7}, true, "a point inside"},
        {{17, 7}, {17, 7}, false, "a point outside"},
    };
    for (const Case& c : cases) {
        const std::vector<PagePoint> points{c.a, c.b};
        const std::vector<int> runs{2};
        std::vector<PagePoint> keptPoints{{99, 99}};
        std::vector<int> keptRuns{7};
        CullPolylines(points, runs, box, keptPoints, keptRuns);
        EXPECT_EQ(keptRuns, c.kept ? std::vector<int>{2} : std::vector<int>{}) << c.what;
        EXPECT_EQ(keptPoints, c.kept ? points : std::vector<PagePoint>{}) << c.what;
    }
}

// A polyline that leaves the box and comes back is two runs, each with the segment beyond
// the last one that meets the box; a polyline that never meets it is none; the next
// polyline starts where its count says.
TEST(PolylineCullTest, SplitsPolylinesWhereSegmentsAreDropped) {
    const std::vector<PagePoint> points{
        {-5, 5},  {5, 5},   {50, 5}, {50, 50}, {60, 60}, {5, 50}, {5, 5}, {5, -5}, // in, out, in
        {30, 30}, {40, 40},                                                        // never in
        {1, 1},   {2, 2},   {3, 3},                                                // wholly in
    };
    const std::vector<int> runs{8, 2, 3};
    std::vector<PagePoint> keptPoints;
    std::vector<int> keptRuns;
    CullPolylines(points, runs, box, keptPoints, keptRuns);
    EXPECT_EQ(keptRuns, (std::vector<int>{4, 4, 3}));
    EXPECT_EQ(keptPoints, (std::vector<PagePoint>{{-5, 5},
                                                  {5, 5},
                                                  {50, 5},
                                                  {50, 50},
                                                  {60, 60},
                                                  {5, 50},
                                                  {5, 5},
                                                  {5, -5},
                                                  {1, 1},
                                                  {2, 2},
                                                  {3, 3}}));
}
