#include "ui/logic/ZoomModel.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ostream>
#include <vector>

using Point = CZoomModel::Point;
using Size = CZoomModel::Size;
using Rect = CZoomModel::Rect;

std::ostream& operator<<(std::ostream& out, const Point& p) {
    return out << "(" << p.x << ", " << p.y << ")";
}
std::ostream& operator<<(std::ostream& out, const Size& s) {
    return out << s.cx << " x " << s.cy;
}
std::ostream& operator<<(std::ostream& out, const Rect& r) {
    return out << "[" << r.left << ", " << r.top << ", " << r.right << ", " << r.bottom << "]";
}

namespace {

// The default landscape paper (297 x 210 mm) in a window of 1000 x 600 pixels.
const Size paper{2970, 2100};
const Size window{1000, 600};

CZoomModel FittedModel(Size page = paper, Size client = window) {
    CZoomModel model;
    EXPECT_TRUE(model.InitZoomExtent(page));
    model.SetClientSize(client);
    EXPECT_TRUE(model.FitToWindow(client));
    return model;
}

// One pixel per page unit: a 1000 x 1000 page in a 500 x 500 window, scrolled to the origin.
CZoomModel UnitScaleModel() {
    CZoomModel model;
    EXPECT_TRUE(model.InitZoomExtent({1000, 1000}));
    model.SetClientSize({500, 500});
    return model;
}

struct ZoomState {
    double scale;
    Size drawSize;
    Point scroll;
    Size pageStep;
    Size lineStep;
    bool operator==(const ZoomState&) const = default;
};

ZoomState StateOf(const CZoomModel& model) {
    return {model.GetZoomScale(), model.GetDrawSize(), model.GetScrollPosition(),
            model.GetPageStep(), model.GetLineStep()};
}

void ExpectAtWindowCentre(const CZoomModel& model, Point page) {
    const Point screen = model.PageToScreen(page);
    const Size client = model.GetClientSize();
    // One pixel of rounding either way in the page -> pixel conversion.
    EXPECT_LE(std::abs(screen.x - client.cx / 2), 1) << "page point " << page << " at " << screen;
    EXPECT_LE(std::abs(screen.y - client.cy / 2), 1) << "page point " << page << " at " << screen;
}

} // namespace

TEST(ZoomModelTest, FitUses98PercentOfTheLimitingSideAndKeepsTheAspectRatio) {
    struct Case {
        Size page, client, drawSize;
        Point pageTopLeftOnScreen;
        const char* what;
    };
    const Case cases[] = {
        // 980 x 588 target; the height limits: width = trunc(588 x 2970 / 2100) = 831.
        {paper, {1000, 600}, {831, 588}, {84, 6}, "window wider than the page"},
        // 784 x 980 target; the width limits: height = trunc(784 x 2100 / 2970) = 554.
        {paper, {800, 1000}, {784, 554}, {8, 223}, "window taller than the page"},
        {{1000, 1000}, {500, 500}, {490, 490}, {5, 5}, "same shape: both sides at 98 %"},
    };
    for (const Case& c : cases) {
        const CZoomModel model = FittedModel(c.page, c.client);
        EXPECT_EQ(model.GetDrawSize(), c.drawSize) << c.what;
        EXPECT_DOUBLE_EQ(model.GetZoomScale(), static_cast<double>(c.drawSize.cx) / c.page.cx)
            << c.what;
        // Centred: the page's top left corner (0, page height) sits at the centring offset
        // and its bottom right corner as far from the opposite edges.
        EXPECT_EQ(model.PageToScreen({0, c.page.cy}), c.pageTopLeftOnScreen) << c.what;
        EXPECT_EQ(model.PageToScreen({c.page.cx, 0}),
                  (Point{c.pageTopLeftOnScreen.x + c.drawSize.cx,
                         c.pageTopLeftOnScreen.y + c.drawSize.cy}))
            << c.what;
        EXPECT_EQ(model.GetScrollRange(), (Size{0, 0})) << c.what;
    }
}

TEST(ZoomModelTest, FitResetsAnEarlierZoom) {
    CZoomModel model = FittedModel();
    const ZoomState fitted = StateOf(model);
    ASSERT_TRUE(model.ZoomInAt(Point{1500, 1000}, 3.0));
    ASSERT_NE(StateOf(model), fitted);
    EXPECT_TRUE(model.FitToWindow(window));
    EXPECT_EQ(StateOf(model), fitted);
}

TEST(ZoomModelTest, FitIntoAWindowWithoutRoomChangesNothing) {
    CZoomModel model = FittedModel();
    const ZoomState before = StateOf(model);
    // 98 % of one pixel truncates to nothing; a minimised window has no size at all.
    for (const Size client : {Size{0, 0}, Size{1, 600}, Size{1000, 1}, Size{-5, 600}}) {
        EXPECT_FALSE(model.FitToWindow(client)) << client;
        EXPECT_EQ(StateOf(model), before) << client;
    }
}

TEST(ZoomModelTest, InitZoomExtentShowsThePageAtOnePixelPerUnitAndKeepsTheScale) {
    CZoomModel model = FittedModel();
    const double fittedScale = model.GetZoomScale();
    EXPECT_TRUE(model.InitZoomExtent({2100, 2970}));
    EXPECT_EQ(model.GetPageSize(), (Size{2100, 2970}));
    EXPECT_EQ(model.GetBaseSize(), (Size{2100, 2970}));
    EXPECT_EQ(model.GetDrawSize(), (Size{2100, 2970}));
    EXPECT_EQ(model.GetZoomScale(), fittedScale);
}

TEST(ZoomModelTest, InitZoomExtentRefusesAPageWithoutAValidPixelSize) {
    CZoomModel model = FittedModel();
    const ZoomState before = StateOf(model);
    for (const Size page : {Size{0, 2100}, Size{2970, -1}, Size{32768, 2100}}) {
        EXPECT_FALSE(model.InitZoomExtent(page)) << page;
        EXPECT_EQ(model.GetPageSize(), paper) << page;
        EXPECT_EQ(StateOf(model), before) << page;
    }
    EXPECT_TRUE(model.InitZoomExtent({32767, 1}));
}

TEST(ZoomModelTest, ZoomInAtAPointBringsThatPointToTheWindowCentre) {
    CZoomModel model = FittedModel();
    const double fittedScale = model.GetZoomScale();
    const Point clicked{1500, 1000};
    ASSERT_TRUE(model.ZoomInAt(clicked, 1.25));
    EXPECT_DOUBLE_EQ(model.GetZoomScale(), fittedScale * 1.25);
    // trunc(2970 x s) and trunc(2100 x s) with s = 831 / 2970 x 1.25.
    EXPECT_EQ(model.GetDrawSize(), (Size{1038, 734}));
    EXPECT_EQ(model.GetScrollPosition(), (Point{24, 84}));
    EXPECT_EQ(model.PageToScreen(clicked), (Point{500, 300}));
}

TEST(ZoomModelTest, ZoomOutAtAPointBringsThatPointToTheWindowCentre) {
    CZoomModel model = UnitScaleModel();
    ASSERT_TRUE(model.ZoomInAt(Point{500, 500}, 4.0));
    const Point clicked{300, 700};
    ASSERT_TRUE(model.ZoomOutAt(clicked, 1.25));
    EXPECT_DOUBLE_EQ(model.GetZoomScale(), 4.0 / 1.25);
    EXPECT_EQ(model.GetDrawSize(), (Size{3200, 3200}));
    ExpectAtWindowCentre(model, clicked);
}

TEST(ZoomModelTest, ZoomWithoutAPointKeepsThePageCentreInTheMiddle) {
    CZoomModel model = UnitScaleModel();
    model.SetScrollPosition({200, 100});
    const Point centre = model.GetPageCenter();
    EXPECT_EQ(centre, (Point{450, 650}));
    ASSERT_TRUE(model.ZoomInAt(std::nullopt, 2.0));
    ExpectAtWindowCentre(model, centre);
    ASSERT_TRUE(model.ZoomOutAt(std::nullopt, 1.25));
    ExpectAtWindowCentre(model, centre);
}

TEST(ZoomModelTest, ZoomNearThePageEdgeCentresOnlyAsFarAsTheScrollRangeAllows) {
    CZoomModel model = FittedModel();
    ASSERT_TRUE(model.ZoomInAt(Point{0, paper.cy}, 2.0));
    EXPECT_EQ(model.GetScrollPosition(), (Point{0, 0}));
    ASSERT_TRUE(model.ZoomInAt(Point{paper.cx, 0}, 1.25));
    EXPECT_EQ(model.GetScrollPosition(),
              (Point{model.GetScrollRange().cx, model.GetScrollRange().cy}));
}

TEST(ZoomModelTest, SingleClicksZoomBy125UntilThePageWouldPass32767Pixels) {
    CZoomModel model = FittedModel();
    int clicks = 0;
    double scale = model.GetZoomScale();
    while (model.ZoomInAt(Point{1485, 1050}, CZoomModel::clickZoomFactor)) {
        ++clicks;
        EXPECT_DOUBLE_EQ(model.GetZoomScale(), scale * 1.25) << "click " << clicks;
        scale = model.GetZoomScale();
    }
    // 831 pixels wide after the fit: 831 x 1.25^16 is about 29 500, one more passes 32767.
    EXPECT_EQ(clicks, 16);
    EXPECT_LE(model.GetDrawSize().cx, 32767);
    EXPECT_GT(static_cast<int>(paper.cx * scale * 1.25), 32767);

    const ZoomState before = StateOf(model);
    EXPECT_FALSE(model.ZoomInAt(Point{0, 0}, CZoomModel::clickZoomFactor));
    EXPECT_EQ(StateOf(model), before);
}

TEST(ZoomModelTest, ZoomLimitsAre1And32767PixelsInclusive) {
    // A 32 x 16 page: the factors below are exact in binary, so the sizes are exact.
    struct Case {
        bool zoomIn;
        double factor;
        bool accepted;
        Size drawSize;
        const char* what;
    };
    const Case cases[] = {
        {true, 32767.0 / 32.0, true, {32767, 16383}, "exactly 32767 pixels wide"},
        {true, 1024.0, false, {32, 16}, "32768 pixels wide"},
        {false, 16.0, true, {2, 1}, "exactly one pixel high"},
        {false, 32.0, false, {32, 16}, "half a pixel high"},
        {false, 0.0, false, {32, 16}, "an infinite scale"},
        {true, 0.0, false, {32, 16}, "a zero scale"},
    };
    for (const Case& c : cases) {
        CZoomModel model;
        ASSERT_TRUE(model.InitZoomExtent({32, 16}));
        model.SetClientSize({100, 100});
        const bool accepted = c.zoomIn ? model.ZoomInAt(std::nullopt, c.factor)
                                       : model.ZoomOutAt(std::nullopt, c.factor);
        EXPECT_EQ(accepted, c.accepted) << c.what;
        EXPECT_EQ(model.GetDrawSize(), c.drawSize) << c.what;
        EXPECT_DOUBLE_EQ(model.GetZoomScale(), c.accepted ? c.drawSize.cx / 32.0 : 1.0) << c.what;
    }
}

TEST(ZoomModelTest, ZoomingOutStopsBeforeThePageShrinksBelowOnePixel) {
    CZoomModel model = FittedModel();
    int clicks = 0;
    while (model.ZoomOutAt(std::nullopt, CZoomModel::clickZoomFactor))
        ++clicks;
    EXPECT_GT(clicks, 0);
    EXPECT_GE(model.GetDrawSize().cy, 1);
    EXPECT_LT(static_cast<int>(paper.cy * model.GetZoomScale() / 1.25), 1);
    const ZoomState before = StateOf(model);
    EXPECT_FALSE(model.ZoomOutAt(Point{10, 10}, CZoomModel::clickZoomFactor));
    EXPECT_EQ(StateOf(model), before);
}

TEST(ZoomModelTest, ZoomToRectangleFillsTheWindowWithTheRectangle) {
    struct Case {
        Rect band;
        double scale;
        Point centre;
        const char* what;
    };
    const Case cases[] = {
        // min(501 / 100, 501 / 50): the width limits.
        {{100, 600, 200, 650}, 5.01, {150, 625}, "wide band"},
        {{200, 650, 100, 600}, 5.01, {150, 625}, "same band dragged the other way"},
        // min(501 / 20, 501 / 200): the height limits.
        {{100, 400, 120, 600}, 2.505, {110, 500}, "tall band"},
        // 501 / 0 is infinite, so the width decides.
        {{100, 600, 200, 600}, 5.01, {150, 600}, "band without height"},
        {{100, 600, 110, 800}, 2.505, {105, 700}, "ten pixels wide: no click"},
    };
    for (const Case& c : cases) {
        CZoomModel model = UnitScaleModel();
        EXPECT_TRUE(model.ZoomToRectangle(c.band)) << c.what;
        EXPECT_DOUBLE_EQ(model.GetZoomScale(), c.scale) << c.what;
        EXPECT_EQ(model.GetDrawSize(),
                  (Size{static_cast<int>(1000 * c.scale), static_cast<int>(1000 * c.scale)}))
            << c.what;
        ExpectAtWindowCentre(model, c.centre);
    }
}

TEST(ZoomModelTest, ABandNarrowerThanTenPixelsZoomsBy125AroundItsCentre) {
    struct Case {
        Rect band;
        Point centre;
        const char* what;
    };
    const Case cases[] = {
        {{400, 600, 409, 650}, {404, 625}, "nine pixels wide"},
        {{300, 300, 300, 300}, {300, 300}, "a plain click"},
        // Only the width counts: with y up the pixel height is negative.
        {{600, 200, 605, 900}, {602, 550}, "narrow but 700 pixels high"},
    };
    for (const Case& c : cases) {
        CZoomModel model = UnitScaleModel();
        EXPECT_TRUE(model.ZoomToRectangle(c.band)) << c.what;
        EXPECT_DOUBLE_EQ(model.GetZoomScale(), 1.25) << c.what;
        EXPECT_EQ(model.GetDrawSize(), (Size{1250, 1250})) << c.what;
        ExpectAtWindowCentre(model, c.centre);
    }
}

TEST(ZoomModelTest, TheClickRuleCountsScreenPixelsNotPageUnits) {
    // At 1.25 pixels per unit a band 8 units wide is 10 pixels wide.
    CZoomModel model = UnitScaleModel();
    ASSERT_TRUE(model.ZoomInAt(Point{500, 500}, 1.25));
    ASSERT_TRUE(model.ZoomToRectangle({400, 400, 408, 500}));
    EXPECT_DOUBLE_EQ(model.GetZoomScale(), 501.0 / 100.0);
}

TEST(ZoomModelTest, ZoomToRectanglePast32767PixelsChangesNothing) {
    CZoomModel model = UnitScaleModel();
    model.SetScrollPosition({120, 240});
    const ZoomState before = StateOf(model);
    // 501 / 10 pixels per unit would make the page 50 100 pixels wide.
    EXPECT_FALSE(model.ZoomToRectangle({100, 100, 110, 110}));
    EXPECT_EQ(StateOf(model), before);
}

TEST(ZoomModelTest, ScrollStepsAreATenthAndAHundredthOfTheZoomedPage) {
    CZoomModel model = FittedModel();
    EXPECT_EQ(model.GetPageStep(), (Size{83, 58}));
    EXPECT_EQ(model.GetLineStep(), (Size{8, 5}));
    ASSERT_TRUE(model.ZoomInAt(std::nullopt, 4.0));
    EXPECT_EQ(model.GetDrawSize(), (Size{3324, 2350}));
    EXPECT_EQ(model.GetPageStep(), (Size{332, 235}));
    EXPECT_EQ(model.GetLineStep(), (Size{33, 23}));
}

TEST(ZoomModelTest, TheScrollPositionStaysWithinTheRange) {
    CZoomModel model = UnitScaleModel();
    EXPECT_EQ(model.GetScrollRange(), (Size{500, 500}));
    model.SetScrollPosition({-10, 900});
    EXPECT_EQ(model.GetScrollPosition(), (Point{0, 500}));
    // A larger window shortens the range and pulls the position back into it; a window
    // larger than the page leaves nothing to scroll and centres the page.
    model.SetClientSize({800, 700});
    EXPECT_EQ(model.GetScrollPosition(), (Point{0, 300}));
    model.SetClientSize({1200, 1100});
    EXPECT_EQ(model.GetScrollRange(), (Size{0, 0}));
    EXPECT_EQ(model.GetScrollPosition(), (Point{0, 0}));
    EXPECT_EQ(model.PageToScreen({0, 1000}), (Point{100, 50}));
}

TEST(ZoomModelTest, CenterOnPagePointScrollsThePointToTheMiddle) {
    CZoomModel model = UnitScaleModel();
    model.CenterOnPagePoint({600, 300});
    EXPECT_EQ(model.GetScrollPosition(), (Point{350, 450}));
    EXPECT_EQ(model.PageToScreen({600, 300}), (Point{250, 250}));
    model.CenterOnPagePoint({50, 950});
    EXPECT_EQ(model.GetScrollPosition(), (Point{0, 0}));
}

TEST(ZoomModelTest, PageUnitsHaveYUpAndTheOriginAtTheLowerLeftCorner) {
    CZoomModel model = UnitScaleModel();
    ASSERT_TRUE(model.ZoomInAt(Point{500, 500}, 2.0)); // 2 pixels per unit, 2000 x 2000
    model.SetScrollPosition({300, 400});
    struct Case {
        Point page, screen;
    };
    const Case cases[] = {
        {{150, 800}, {0, 0}},     // (300 / 2, 1000 - 400 / 2)
        {{400, 550}, {500, 500}}, // the client's lower right corner
        {{0, 0}, {-300, 1600}},   // the paper's lower left corner, off screen
        {{1000, 1000}, {1700, -400}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(model.PageToScreen(c.page), c.screen) << c.page;
        EXPECT_EQ(model.ScreenToPage(c.screen), c.page) << c.screen;
    }
    std::vector<Point> points{{0, 0}, {500, 500}};
    model.ScreenToPage(points);
    EXPECT_EQ(points, (std::vector<Point>{{150, 800}, {400, 550}}));
    model.PageToScreen(points);
    EXPECT_EQ(points, (std::vector<Point>{{0, 0}, {500, 500}}));

    EXPECT_EQ(model.GetVisiblePageRect(false), (Rect{150, 800, 400, 550}));
    EXPECT_EQ(model.GetVisiblePageRect(true), (Rect{0, 0, 1000, 1000}));
    EXPECT_EQ(model.GetPageCenter(), (Point{275, 675}));
}

TEST(ZoomModelTest, ConversionsRoundToTheNearestPixelAndUnit) {
    // 831 pixels for 2970 units: 0.2798 pixels per unit.
    const CZoomModel model = FittedModel();
    EXPECT_EQ(model.PageToScreen({1, paper.cy}), (Point{84, 6})); // 0.28 pixels
    EXPECT_EQ(model.PageToScreen({2, paper.cy}), (Point{85, 6})); // 0.56 pixels
    EXPECT_EQ(model.ScreenToPage({85, 7}), (Point{4, 2096}));     // 3.57 and 3.57 units
    EXPECT_EQ(model.ScreenToPage({83, 5}), (Point{-4, 2104}));    // -3.57 units

    // Half a unit per pixel: exact halves round away from zero.
    CZoomModel doubled = UnitScaleModel();
    ASSERT_TRUE(doubled.ZoomInAt(Point{0, 1000}, 2.0));
    ASSERT_EQ(doubled.GetScrollPosition(), (Point{0, 0}));
    EXPECT_EQ(doubled.ScreenToPage({1, 1}), (Point{1, 999}));
    EXPECT_EQ(doubled.ScreenToPage({-1, -1}), (Point{-1, 1001}));
    EXPECT_EQ(doubled.ScreenToPage({3, 3}), (Point{2, 998}));
}

TEST(ZoomModelTest, TheScreenMappingMatchesTheConversions) {
    CZoomModel model = FittedModel();
    const CZoomModel::Mapping fitted = model.GetScreenMapping();
    EXPECT_EQ(fitted, (CZoomModel::Mapping{paper, {0, 2100}, {831, -588}, {84, 6}}));
    ASSERT_TRUE(model.ZoomInAt(Point{1500, 1000}, 1.25));
    EXPECT_EQ(model.GetScreenMapping(),
              (CZoomModel::Mapping{paper, {0, 2100}, {1038, -734}, {-24, -84}}));
}

TEST(ZoomModelTest, PrintMappingFitsThePageIntoThePrintableArea) {
    struct Case {
        Size page, area, extent;
        Point origin;
        const char* what;
    };
    const Case cases[] = {
        // trunc(4800 / (2970 / 2100)) = 3393, flush with the bottom edge.
        {paper, {4800, 6800}, {4800, 3393}, {0, 3407}, "landscape page on portrait paper"},
        // trunc(4000 x 2970 / 2100) = 5657, flush with the right edge.
        {paper, {7000, 4000}, {5657, 4000}, {1343, 0}, "page taller than the area"},
        {{2000, 1000}, {4000, 2000}, {4000, 2000}, {0, 0}, "same shape"},
    };
    for (const Case& c : cases) {
        CZoomModel model;
        ASSERT_TRUE(model.InitZoomExtent(c.page));
        const CZoomModel::Mapping mapping = model.GetPrintMapping(c.area);
        EXPECT_EQ(mapping.windowExtent, c.page) << c.what;
        EXPECT_EQ(mapping.windowOrigin, (Point{0, c.page.cy})) << c.what;
        EXPECT_EQ(mapping.viewportExtent, (Size{c.extent.cx, -c.extent.cy})) << c.what;
        EXPECT_EQ(mapping.viewportOrigin, c.origin) << c.what;
    }
}

TEST(ZoomModelTest, ZoomCommandsToggleTheirTool) {
    CZoomModel model;
    EXPECT_EQ(model.GetZoomTool(), ZoomTool::NoZoom);
    EXPECT_EQ(model.ToggleZoomTool(ZoomTool::ZoomInTool), ZoomTool::ZoomInTool);
    EXPECT_EQ(model.ToggleZoomTool(ZoomTool::ZoomOutTool), ZoomTool::ZoomOutTool);
    EXPECT_EQ(model.ToggleZoomTool(ZoomTool::ZoomOutTool), ZoomTool::NoZoom);
    EXPECT_TRUE(model.SelectZoomTool(ZoomTool::ZoomInTool));
    EXPECT_FALSE(model.SelectZoomTool(ZoomTool::ZoomInTool));
}

TEST(ZoomModelTest, TheZoomInToolDragsABandAndZoomsToItOnRelease) {
    CZoomModel model = UnitScaleModel();
    model.SelectZoomTool(ZoomTool::ZoomInTool);

    const CZoomModel::MouseOutcome pressed = model.OnLeftButtonDown({100, 600});
    EXPECT_TRUE(pressed.captureMouse);
    EXPECT_TRUE(model.IsBandActive());
    EXPECT_EQ(model.GetZoomBand(), (Rect{100, 600, 100, 600}));

    EXPECT_TRUE(model.OnMouseMove({150, 620}).bandChanged);
    EXPECT_TRUE(model.OnMouseMove({200, 650}).bandChanged);
    EXPECT_EQ(model.GetZoomBand(), (Rect{100, 600, 200, 650}));

    const CZoomModel::MouseOutcome released = model.OnLeftButtonUp({200, 650});
    EXPECT_TRUE(released.releaseMouse);
    EXPECT_TRUE(released.bandChanged);
    EXPECT_TRUE(released.zoomChanged);
    EXPECT_FALSE(model.IsBandActive());
    EXPECT_DOUBLE_EQ(model.GetZoomScale(), 5.01);
    // The tool stays, so the next band zooms again.
    EXPECT_EQ(model.GetZoomTool(), ZoomTool::ZoomInTool);
    EXPECT_FALSE(model.OnLeftButtonUp({0, 0}).zoomChanged);
}

TEST(ZoomModelTest, ARightClickCancelsTheBandOrDropsTheTool) {
    CZoomModel model = UnitScaleModel();
    model.SelectZoomTool(ZoomTool::ZoomInTool);
    model.OnLeftButtonDown({100, 600});
    model.OnMouseMove({300, 700});

    const CZoomModel::MouseOutcome cancelled = model.OnRightButtonDown();
    EXPECT_TRUE(cancelled.releaseMouse);
    EXPECT_TRUE(cancelled.bandChanged);
    EXPECT_FALSE(model.IsBandActive());
    EXPECT_EQ(model.GetZoomTool(), ZoomTool::ZoomInTool);
    EXPECT_FALSE(model.OnLeftButtonUp({300, 700}).zoomChanged);
    EXPECT_DOUBLE_EQ(model.GetZoomScale(), 1.0);

    model.OnRightButtonDown();
    EXPECT_EQ(model.GetZoomTool(), ZoomTool::NoZoom);
}

TEST(ZoomModelTest, TheZoomOutToolZoomsOutAtTheReleasePoint) {
    CZoomModel model = UnitScaleModel();
    ASSERT_TRUE(model.ZoomInAt(Point{500, 500}, 4.0));
    model.SelectZoomTool(ZoomTool::ZoomOutTool);
    EXPECT_FALSE(model.OnLeftButtonDown({300, 700}).captureMouse);
    EXPECT_FALSE(model.IsBandActive());
    EXPECT_TRUE(model.OnLeftButtonUp({300, 700}).zoomChanged);
    EXPECT_DOUBLE_EQ(model.GetZoomScale(), 3.2);
    ExpectAtWindowCentre(model, {300, 700});
}

TEST(ZoomModelTest, WithoutAToolTheMouseChangesNothing) {
    CZoomModel model = UnitScaleModel();
    const ZoomState before = StateOf(model);
    const CZoomModel::MouseOutcome down = model.OnLeftButtonDown({100, 100});
    const CZoomModel::MouseOutcome move = model.OnMouseMove({300, 300});
    const CZoomModel::MouseOutcome up = model.OnLeftButtonUp({300, 300});
    for (const CZoomModel::MouseOutcome& outcome : {down, move, up}) {
        EXPECT_FALSE(outcome.captureMouse || outcome.releaseMouse || outcome.bandChanged ||
                     outcome.zoomChanged);
    }
    EXPECT_FALSE(model.IsBandActive());
    EXPECT_EQ(StateOf(model), before);
}
