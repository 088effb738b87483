#include "chart/ZoneNameLayout.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// A zone whose top vertex is at (1000, 1000) on a chart area from (0, 0) to (3000, 2000),
// names 600 wide and 30 high.
const PageRect area{0, 2000, 3000, 0};
const std::vector<PagePoint> zone{{800, 600}, {1400, 600}, {1000, 1000}, {700, 900}};
const PageSize name{600, 30};
constexpr int gap = ZoneNameLayout::gap;

TEST(ZoneNameLayoutTest, AFreeNameStandsAboveTheTopVertex) {
    ZoneNameLayout layout(area);
    EXPECT_EQ(layout.Place(zone, name), (PagePoint{1000, 1000 + gap}));
}

TEST(ZoneNameLayoutTest, NamesKeepClearOfEachOtherOfPointsAndOfTheAreasEdge) {
    struct Case {
        const char* what;
        std::vector<LabelBox> obstacles;
        PageRect chart;
        PagePoint expected;
    };
    const LabelBox onFirstPlace(PageRect{1100, 1030, 1120, 1010});
    const Case cases[] = {
        {"a point's marker on the first place: the name ends at the vertex",
         {onFirstPlace},
         area,
         {1000 - name.cx, 1000 + gap}},
        {"the area ends right of the vertex", {}, PageRect{0, 2000, 1300, 0}, {400, 1000 + gap}},
        {"the area's top is just above the vertex: the next highest vertex",
         {},
         PageRect{0, 1020, 3000, 0},
         {700, 900 + gap}},
    };
    for (const Case& c : cases) {
        ZoneNameLayout layout(c.chart);
        for (const LabelBox& box : c.obstacles)
            layout.AddObstacle(box);
        EXPECT_EQ(layout.Place(zone, name), c.expected) << c.what;
    }

    // A second zone of the same top: its name goes where the first leaves room.
    ZoneNameLayout layout(area);
    const PagePoint first = layout.Place(zone, name);
    const PagePoint second = layout.Place(zone, name);
    EXPECT_FALSE(
        ZoneNameLayout::NameBox(first, name).Intersects(ZoneNameLayout::NameBox(second, name)));
    EXPECT_EQ(second, (PagePoint{1000 - name.cx, 1000 + gap}));
}

TEST(ZoneNameLayoutTest, AnIsolineLabelGivesWayToPointsAndNames) {
    // Isoline labels all over the chart: the first place free of the rest is taken.
    ZoneNameLayout covered(area);
    covered.AddSoftObstacle(LabelBox(PageRect{0, 2000, 3000, 0}));
    covered.AddObstacle(LabelBox(PageRect{1100, 1030, 1120, 1010}));
    EXPECT_EQ(covered.Place(zone, name), (PagePoint{1000 - name.cx, 1000 + gap}));

    // An isoline label on the first place alone: it is avoided.
    ZoneNameLayout avoided(area);
    avoided.AddSoftObstacle(LabelBox(PageRect{1100, 1030, 1120, 1010}));
    EXPECT_EQ(avoided.Place(zone, name), (PagePoint{1000 - name.cx, 1000 + gap}));

    // Nothing free of points: the name still keeps clear of the other names.
    ZoneNameLayout crowded(area);
    crowded.AddObstacle(LabelBox(PageRect{0, 2000, 3000, 0}));
    const PagePoint first = crowded.Place(zone, name);
    const PagePoint second = crowded.Place(zone, name);
    EXPECT_EQ(first, (PagePoint{1000, 1000 + gap}));
    EXPECT_FALSE(
        ZoneNameLayout::NameBox(first, name).Intersects(ZoneNameLayout::NameBox(second, name)));
}

} // namespace
