#include "chart/IsolineLabels.h"
#include "chart/LabelBox.h"
#include "chart/PointLabelLayout.h"
#include "chart/PointLabelPlaces.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

using Label = PointLabelLayout::Label;
using Line = PointLabelLayout::Line;

// A name of two characters in a font 40 page units high, about 48 wide.
Label NameAt(int x, int y) {
    return {{x, y}, {48, 40}, 40};
}

// Whether any two of the boxes intersect; the first such pair's indexes.
bool AnyTwoIntersect(const std::vector<LabelBox>& boxes, std::size_t& first, std::size_t& second) {
    for (first = 0; first < boxes.size(); ++first)
        for (second = first + 1; second < boxes.size(); ++second)
            if (boxes[first].Intersects(boxes[second]))
                return true;
    return false;
}

} // namespace

TEST(LabelBoxTest, TurnedBoxesMeetOnlyWhereTheyOverlap) {
    struct Case {
        LabelBox a, b;
        bool intersect;
        const char* what;
    };
    const LabelBox upright({0, 0}, 100.0, 30.0, 10.0, 0.0); // x 0..100, y -10..30
    const Case cases[] = {
        {upright, LabelBox({50, 20}, 100.0, 30.0, 10.0, 0.0), true, "overlapping"},
        {upright, LabelBox({100, 0}, 100.0, 30.0, 10.0, 0.0), false, "edge to edge"},
        {upright, LabelBox({0, 40}, 100.0, 30.0, 10.0, 0.0), false, "stacked"},
        {upright, LabelBox({100, 0}, 100.0, 30.0, 10.25, 0.0), false, "edge to edge, deeper"},
        {upright, LabelBox({-100, 0}, 100.25, 30.0, 10.0, 0.0), true, "a quarter unit over"},
        {upright, LabelBox({0, 40}, 100.0, 30.0, 10.25, 0.0), true, "a quarter unit into"},
        {upright, LabelBox(PageRect{50, 40, 50, -20}), true, "a line of no width across"},
        {upright, LabelBox(PageRect{100, 40, 100, -20}), false, "a line of no width on the edge"},
        {upright, LabelBox(PageRect{-20, 30, 120, 30}), false, "a line of no height on the top"},
        // Far off the page, where boxes are tested as turned boxes are.
        {LabelBox({10000000, 0}, 100.25, 30.0, 10.0, 0.0),
         LabelBox({10000100, 0}, 100.0, 30.0, 10.0, 0.0), true, "far off, a quarter unit over"},
        {LabelBox({10000000, 0}, 100.0, 30.0, 10.0, 0.0),
         LabelBox({10000100, 0}, 100.0, 30.0, 10.0, 0.0), false, "far off, edge to edge"},
        {upright, LabelBox({50, 45}, 100.0, 30.0, 10.0, -45.0), true, "turned, reaching down"},
        // The corner of a box turned by 45 degrees stays clear of the upright one, whose
        // upright bounds it would touch.
        {upright, LabelBox({110, 50}, 100.0, 30.0, 10.0, 45.0), false, "turned, beside"},
        {upright, LabelBox(PageRect{40, 10, 60, -5}), true, "a marker inside"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.a.Intersects(c.b), c.intersect) << c.what;
        EXPECT_EQ(c.b.Intersects(c.a), c.intersect) << c.what;
    }
    EXPECT_TRUE(upright.Crosses({-50, 0}, {200, 10}));
    EXPECT_FALSE(upright.Crosses({-50, 50}, {200, 60}));
    EXPECT_FALSE(upright.Crosses({-50, -50}, {-10, 100})); // ends short of the box
}

TEST(PointLabelLayoutTest, ALabelWithRoomStaysWhereItHasAlwaysStood) {
    PointLabelLayout layout;
    layout.AddMarker({995, 1005, 1005, 995});
    // 1.5 font heights to the right of the point, one height below it.
    EXPECT_EQ(layout.Place(NameAt(1000, 1000)), (PagePoint{1060, 960}));
    // A process line through the old place moves no label that has room there.
    PointLabelLayout crossed;
    crossed.AddLine({1000, 1000}, {1200, 970});
    EXPECT_EQ(crossed.Place(NameAt(1000, 1000)), (PagePoint{1060, 960}));
}

TEST(PointLabelLayoutTest, ACrowdedLabelMovesClearOfLabelsMarkersAndWhereItCanOfLines) {
    // Two points side by side: the second's marker sits on the first one's label.
    PointLabelLayout layout;
    layout.AddMarker({995, 1005, 1005, 995});
    layout.AddMarker({1075, 965, 1085, 955});
    layout.AddLine({1000, 1000}, {1080, 960});
    layout.AddLine({1000, 1000}, {1000, 1300}); // a process leaving straight up
    const PagePoint first = layout.Place(NameAt(1000, 1000));
    const PagePoint second = layout.Place(NameAt(1080, 960));
    EXPECT_NE(first, (PagePoint{1060, 960}));
    const LabelBox firstBox = PointLabelLayout::TextBox(first, {48, 40});
    EXPECT_FALSE(firstBox.Intersects(LabelBox(PageRect{1075, 965, 1085, 955})));
    EXPECT_FALSE(firstBox.Crosses({1000, 1000}, {1080, 960}));
    EXPECT_FALSE(firstBox.Crosses({1000, 1000}, {1000, 1300}));
    EXPECT_FALSE(firstBox.Intersects(PointLabelLayout::TextBox(second, {48, 40})));
}

TEST(PointLabelLayoutTest, TwoHundredPointsGetLabelsThatOverlapNoneAndStayPut) {
    // A grid of points closer than their labels are wide: every label at the old place
    // would run into its neighbour's marker.
    const auto layOut = [] {
        PointLabelLayout layout;
        std::vector<Label> labels;
        for (int row = 0; row < 10; ++row)
            for (int column = 0; column < 20; ++column) {
                const int x = 500 + column * 130;
                const int y = 300 + row * 160 + (column % 2) * 40;
                labels.push_back({{x, y}, {70, 40}, 40});
                layout.AddMarker({x - 6, y + 6, x + 6, y - 6});
            }
        std::vector<PagePoint> origins;
        for (const Label& label : labels)
            origins.push_back(layout.Place(label));
        return std::pair{origins, layout.GetPlaced()};
    };
    const auto [origins, boxes] = layOut();
    ASSERT_EQ(boxes.size(), 200u);
    std::size_t first = 0;
    std::size_t second = 0;
    EXPECT_FALSE(AnyTwoIntersect(boxes, first, second)) << first << " and " << second;
    // Nothing moved, nothing moves: the same chart lays out the same way.
    EXPECT_EQ(layOut().first, origins);
}

namespace {

// What a drawing gives the label layout.
struct LabelScene {
    std::vector<PageRect> markers;
    std::vector<Line> lines;
    std::vector<Label> labels;
};

std::vector<PagePoint> LaidOutAfresh(const LabelScene& scene) {
    PointLabelLayout layout;
    for (const PageRect& marker : scene.markers)
        layout.AddMarker(marker);
    for (const Line& line : scene.lines)
        layout.AddLine(line.from, line.to);
    std::vector<PagePoint> origins;
    for (const Label& label : scene.labels)
        origins.push_back(layout.Place(label));
    return origins;
}

std::vector<PagePoint> Placed(PointLabelPlaces& places, const LabelScene& scene) {
    places.Begin();
    for (const PageRect& marker : scene.markers)
        places.AddMarker(marker);
    for (const Line& line : scene.lines)
        places.AddLine(line.from, line.to);
    for (const Label& label : scene.labels)
        places.AddLabel(label);
    return places.Origins();
}

} // namespace

TEST(PointLabelPlacesTest, KeptPlacesFollowEveryChangeOfMarkersLinesAndLabels) {
    // The crowded pair of points above: the first label has to move.
    const LabelScene base{{{995, 1005, 1005, 995}, {1075, 965, 1085, 955}},
                          {{{1000, 1000}, {1080, 960}}, {{1000, 1000}, {1000, 1300}}},
                          {NameAt(1000, 1000), NameAt(1080, 960)}};
    const std::vector<PagePoint> before = LaidOutAfresh(base);
    const PagePoint moved = before[0];
    const struct {
        const char* what;
        std::function<void(LabelScene&)> change;
    } cases[] = {
        {"a marker moved off",
         [](LabelScene& s) {
             s.markers[1] = {2075, 965, 2085, 955};
         }},
        {"a line through the moved label",
         [moved](LabelScene& s) {
             s.lines.push_back({{moved.x - 10, moved.y + 20}, {moved.x + 60, moved.y + 20}});
         }},
        {"a label's text taller", [](LabelScene& s) { s.labels[0].text.cy = 200; }},
        {"a label's point a unit off", [](LabelScene& s) { ++s.labels[1].anchor.x; }},
        {"a label's font taller", [](LabelScene& s) { s.labels[0].height = 60; }},
        {"a label fewer", [](LabelScene& s) { s.labels.pop_back(); }},
    };
    for (const auto& c : cases) {
        PointLabelPlaces places;
        EXPECT_EQ(Placed(places, base), before) << c.what;
        LabelScene changed = base;
        c.change(changed);
        const std::vector<PagePoint> after = LaidOutAfresh(changed);
        ASSERT_NE(after, before) << c.what << " changes no place";
        EXPECT_EQ(Placed(places, changed), after) << c.what;
        EXPECT_EQ(Placed(places, base), before) << c.what << ", undone";
    }
}

TEST(IsolineLabelTest, ThinningKeepsTheFirstOfOverlappingLabelsInsideTheArea) {
    LabelThinning thinning(PageRect{0, 1000, 2000, 0});
    const std::vector<PagePoint> points = {{100, 100}, {110, 105}, {400, 100}, {3000, 100}};
    const std::vector<std::string> texts = {"-40", "-38", "-36", "-34"};
    // The second runs into the first; the fourth lies outside the area, clipped away.
    EXPECT_EQ(thinning.Thin(points, texts, 35, 30.0), (std::vector<char>{1, 0, 1, 1}));
    // Later families give way to what was kept before.
    EXPECT_EQ(thinning.Thin({{120, 110}}, {"50"}, 35, 0.0), std::vector<char>{0});
    // Arial digits are 0.556 em wide, the em being the cell height over 1.117.
    EXPECT_NEAR(EstimatedLabelWidth("20", 35), 2 * 0.556 * 35 / 1.117, 1e-9);
    EXPECT_NEAR(EstimatedLabelWidth("20  °C", 35), (2 * 0.556 + 2 * 0.278 + 0.4 + 0.6) * 35 / 1.117,
                1e-9);
}
