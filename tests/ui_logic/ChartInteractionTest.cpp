#include "ChartInteractionFixture.h"

#include "document/AirProcess.h"
#include "document/ProcessCompletion.h"
#include "document/WeatherData.h"
#include "support/RecordingDC.h"
#include "thermo/Air.h"

#include <cmath>
#include <memory>

namespace {

// The modes a test can reach with commands and the mouse, before the event under test.
enum class Start { Idle, Zoom, Select, Place };

void Enter(ChartInteraction& machine, Start setup) {
    switch (setup) {
    case Start::Idle:
        break;
    case Start::Zoom:
        machine.OnZoomToolChanged(true);
        break;
    case Start::Select:
        machine.OnSelectObject();
        break;
    case Start::Place:
        machine.OnShowNewPoint();
        break;
    }
}

} // namespace

TEST_F(ChartInteractionTest, CursorByModeAndPlace) {
    struct Case {
        Start setup;
        bool inside;
        std::optional<ViewCursor> cursor;
    };
    const Case cases[] = {
        {Start::Idle, true, ViewCursor::Idle},
        {Start::Idle, false, ViewCursor::NotAllowed},
        {Start::Select, true, ViewCursor::Arrow},
        {Start::Select, false, ViewCursor::NotAllowed},
        {Start::Place, true, ViewCursor::Place},
        {Start::Place, false, ViewCursor::NotAllowed},
        // With a zoom tool the zoom view decides.
        {Start::Zoom, true, std::nullopt},
        {Start::Zoom, false, std::nullopt},
    };
    for (const Case& c : cases) {
        ChartInteraction fresh(document, &view, history, host, dialogs, processDialogs);
        Enter(fresh, c.setup);
        const PagePoint point = c.inside ? InsideChart() : OutsideChart();
        EXPECT_EQ(fresh.OnSetCursor(point), c.cursor) << static_cast<int>(c.setup);
        // Whether the pointer is over the chart area is one answer for every tool.
        EXPECT_EQ(fresh.IsInsideChart(), c.inside) << static_cast<int>(c.setup);
    }
}

TEST_F(ChartInteractionTest, CursorIsolinesFollowThePointerAsAnOverlay) {
    const PagePoint point = PageAt(0.01, 45.6);
    Move(point);
    EXPECT_TRUE(machine.IsCursorShown());
    const CAirPoint* diagramPoint = document.GetDiagramPoint();
    EXPECT_NEAR(diagramPoint->air.x, 0.01, 1e-4);
    EXPECT_NEAR(diagramPoint->air.h, 45.6, 0.1);
    EXPECT_GT(host.overlayRepaints, 0);

    // The other panes see the state under the pointer; the view itself does not.
    ASSERT_FALSE(observer.GetUpdates().empty());
    EXPECT_EQ(observer.GetUpdates().back().hint, HINT_POINTER_STATE);
    EXPECT_EQ(observer.GetUpdates().back().object, diagramPoint);
    EXPECT_EQ(observer.GetUpdates().back().sender, &view);
    EXPECT_TRUE(view.GetUpdates().empty());
    // Before the first lines the other chart views were told to remove theirs.
    EXPECT_EQ(observer.GetUpdates().front().hint, HINT_CURSOR_MOVED);

    // The overlay: the diagram point's isolines in not-XOR with its cursor pen, clipped to
    // the chart area.
    RecordingDC dc;
    machine.DrawOverlay(dc);
    const auto drawn = dc.CallsOf(RecordingDC::CallKind::PolyPolyline);
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0]->state.rasterOp, RasterOp::NotXorPen);
    EXPECT_TRUE(drawn[0]->state.clipped);
    EXPECT_EQ(drawn[0]->state.clipRect, document.GetChartArea()->GetRect().Normalized());
    EXPECT_EQ(drawn[0]->state.pen, diagramPoint->GetPen(0));
    const auto runs = diagramPoint->GetIsolineRuns();
    EXPECT_EQ(drawn[0]->counts, std::vector<int>(runs.begin(), runs.end()));
    // Default cursor flags: x, h, dry bulb, relative humidity (bit 7 only for fog).
    EXPECT_EQ(drawn[0]->counts.size(), 4u);

    // A second move replaces the lines: the overlay holds the new ones only.
    Move(PageAt(0.02, 70.0));
    dc.ClearCalls();
    machine.DrawOverlay(dc);
    EXPECT_EQ(dc.CountOf(RecordingDC::CallKind::PolyPolyline), 1u);
    EXPECT_NEAR(document.GetDiagramPoint()->air.x, 0.02, 1e-4);
}

// Each pointer event decides by itself whether the pointer is over the chart: a move
// without a cursor update before it, or a press without a move.
TEST_F(ChartInteractionTest, EveryEventDecidesWhetherThePointerIsOverTheChart) {
    machine.OnMouseMove(InsideChart(), false);
    EXPECT_TRUE(machine.IsCursorShown());
    machine.OnMouseMove(OutsideChart(), false);
    EXPECT_FALSE(machine.IsCursorShown());
    machine.OnShowNewPoint();
    machine.OnLeftButtonDown(InsideChart());
    EXPECT_NE(document.GetActiveLayer()->FindObject("P1"), nullptr);
}

TEST_F(ChartInteractionTest, CursorIsolinesGoOutsideTheChartAndOnRequest) {
    Move(InsideChart());
    ASSERT_TRUE(machine.IsCursorShown());
    observer.Clear();
    Move(OutsideChart());
    EXPECT_FALSE(machine.IsCursorShown());
    EXPECT_TRUE(document.GetDiagramPoint()->GetIsolineRuns().empty());
    // The panel is cleared; hint 4 follows as the view no longer shows lines.
    EXPECT_EQ(observer.GetHints(), (std::vector<int>{HINT_CLEAR_PANEL}));
    RecordingDC dc;
    machine.DrawOverlay(dc);
    EXPECT_TRUE(dc.GetCalls().empty());

    // Another view's lines (hint 4), a refit, leaving the window, scrolling or zooming.
    for (const auto remove : {+[](ChartInteraction& m) { m.OnUpdate(HINT_CURSOR_MOVED, nullptr); },
                              +[](ChartInteraction& m) { m.OnUpdate(HINT_CHART_REFIT, nullptr); },
                              +[](ChartInteraction& m) { m.OnMouseLeave(); },
                              +[](ChartInteraction& m) { m.RemoveCursorIsolines(); }}) {
        Move(InsideChart());
        ASSERT_TRUE(machine.IsCursorShown());
        remove(machine);
        EXPECT_FALSE(machine.IsCursorShown());
    }
}

// Select mode and a zoom tool show no cursor: the panel does not keep the state that was
// under the pointer when the lines went.
TEST_F(ChartInteractionTest, ModesWithoutTheCursorClearThePanel) {
    for (const Start setup : {Start::Select, Start::Zoom}) {
        ChartInteraction fresh(document, &view, history, host, dialogs, processDialogs);
        fresh.OnSetCursor(InsideChart());
        fresh.OnMouseMove(InsideChart(), false);
        ASSERT_TRUE(fresh.IsCursorShown());
        observer.Clear();
        Enter(fresh, setup);
        EXPECT_FALSE(fresh.IsCursorShown());
        EXPECT_EQ(observer.CountOf(HINT_CLEAR_PANEL), 1u) << static_cast<int>(setup);
    }
}

TEST_F(ChartInteractionTest, ShowProposesTheSmallestFreeNameAboveTheCounter) {
    AddPointAt(0.005, 30.0, "P5");
    pointCounter = 4;
    machine.OnShowNewPoint();
    EXPECT_EQ(machine.GetPendingName(), "P6");
    EXPECT_EQ(machine.GetMode(), ViewMode::PlacePointMode);
    EXPECT_TRUE(machine.IsShowNewPointChecked());
    EXPECT_EQ(machine.GetPendingIsolines(), document.settings.pointSettings.Isolines());
    EXPECT_EQ(host.zoomToolDrops, 1);

    pointCounter = 2;
    EXPECT_EQ(machine.ProposePointName(), "P3");
}

TEST_F(ChartInteractionTest, AClickPlacesThePointUnderAFreeNameWhenThePendingOneWasTaken) {
    machine.OnShowNewPoint();
    ASSERT_EQ(machine.GetPendingName(), "P1");
    // An undo brings back a point of that name while the view waits for the click.
    AddPointAt(0.005, 30.0, "P1");
    const PagePoint where = PageAt(0.008, 40.0);
    Move(where);
    Press(where);
    const CGrphObj* placed = document.GetActiveLayer()->GetObjects().back().get();
    EXPECT_NE(placed->GetName(), "P1");
    EXPECT_EQ(document.GetActiveLayer()->GetObjects().size(), 2u);
    EXPECT_EQ(services.GetStatusMessage(), "The name P1 has been taken meanwhile; the new point is "
                                           "named " +
                                               placed->GetName() + ".");
    EXPECT_EQ(history.calls,
              (std::vector<std::string>{"begin New point " + placed->GetName(), "end"}));
}

TEST_F(ChartInteractionTest, ClickPlacesThePointAndReturnsToIdle) {
    machine.OnShowNewPoint();
    const PagePoint where = PageAt(0.008, 40.0);
    Move(where);
    ASSERT_TRUE(machine.IsCursorShown());
    observer.Clear();
    Press(where);

    auto* point = dynamic_cast<CAirPoint*>(document.GetActiveLayer()->FindObject("P1"));
    ASSERT_NE(point, nullptr);
    EXPECT_EQ(point->GetPagePosition(), where);
    EXPECT_NEAR(point->air.x, 0.008, 1e-4);
    EXPECT_EQ(point->GetIsolines().Word(), document.settings.pointSettings.isolineFlags);
    EXPECT_EQ(machine.GetMode(), ViewMode::IdleMode);
    EXPECT_FALSE(machine.IsCursorShown());
    EXPECT_TRUE(document.IsModified());
    // Every view, this one included, draws the new point.
    EXPECT_EQ(view.CountOf(HINT_OBJECT_ADDED), 1u);
    EXPECT_EQ(observer.GetUpdates().back().object, point);
    EXPECT_EQ(history.calls, (std::vector<std::string>{"begin New point P1", "end"}));
}

TEST_F(ChartInteractionTest, PressOutsideTheChartPlacesNothing) {
    machine.OnShowNewPoint();
    Move(OutsideChart());
    Press(OutsideChart());
    EXPECT_TRUE(document.GetActiveLayer()->IsEmpty());
    EXPECT_EQ(machine.GetMode(), ViewMode::PlacePointMode);
    EXPECT_TRUE(history.calls.empty());
}

TEST_F(ChartInteractionTest, HighlightFollowsThePointerOnTheActiveLayer) {
    CAirPoint* point = AddPointAt(0.008, 40.0, "P1");
    point->SetDrawState(CGrphObj::Normal);
    machine.OnSelectObject();
    const PagePoint on = point->GetPagePosition();

    Move(on);
    EXPECT_EQ(machine.GetHovered(), point);
    EXPECT_EQ(point->GetDrawState(), CGrphObj::Inverse);
    EXPECT_EQ(host.cursor, ViewCursor::Move);
    const PointTexts& texts = point->GetTexts();
    EXPECT_EQ(services.GetStatusMessage(),
              "Point P1: Temperature " + texts.t + ", Relative humidity " + texts.phi);
    // Moving on over the same point sends nothing new.
    observer.Clear();
    Move({on.x + 1, on.y});
    EXPECT_EQ(observer.CountOf(HINT_DRAW_STATE), 0u);

    Move({on.x + 30, on.y});
    EXPECT_EQ(machine.GetHovered(), nullptr);
    EXPECT_EQ(point->GetDrawState(), CGrphObj::Normal);
    EXPECT_EQ(observer.CountOf(HINT_DRAW_STATE), 1u);
    EXPECT_EQ(services.GetStatusMessage(), "");
}

TEST_F(ChartInteractionTest, ClickSelectsOnlyWhileTheButtonIsHeld) {
    CAirPoint* point = AddPointAt(0.008, 40.0, "P1");
    point->SetDrawState(CGrphObj::Normal);
    machine.OnSelectObject();
    const PagePoint on = point->GetPagePosition();
    Move(on);
    Press(on);
    EXPECT_EQ(document.GetSelection(), point);
    EXPECT_EQ(point->GetDrawState(), CGrphObj::Selected);
    EXPECT_TRUE(machine.CanDelete());
    machine.OnLeftButtonUp(on);
    EXPECT_EQ(document.GetSelection(), nullptr);
    EXPECT_EQ(point->GetDrawState(), CGrphObj::Normal);
    EXPECT_FALSE(document.IsModified());
    EXPECT_TRUE(history.calls.empty());
}

TEST_F(ChartInteractionTest, RightPressSelectsAndKeepsTheSelectionForTheMenu) {
    CAirPoint* point = AddPointAt(0.008, 40.0, "P1");
    point->SetDrawState(CGrphObj::Normal);
    machine.OnSelectObject();
    const PagePoint on = point->GetPagePosition();
    Move(on);
    machine.OnRightButtonDown(on, false);
    EXPECT_EQ(document.GetSelection(), point);
    EXPECT_TRUE(machine.IsContextMenuAllowed());
    // A second object selected replaces the first.
    CAirPoint* other = AddPointAt(0.012, 50.0, "P2");
    other->SetDrawState(CGrphObj::Normal);
    Move(other->GetPagePosition());
    machine.OnRightButtonDown(other->GetPagePosition(), false);
    EXPECT_EQ(document.GetSelection(), other);
    EXPECT_EQ(point->GetDrawState(), CGrphObj::Normal);

    // Outside select mode no menu opens.
    machine.OnSelectObject();
    EXPECT_FALSE(machine.IsContextMenuAllowed());
}

TEST_F(ChartInteractionTest, APressOffEveryObjectSelectsTheZoneBeneathForDeleteAndEdit) {
    CAirPoint* point = AddPointAt(0.008, CAir::Enthalpy(0.008, 22.0), "P1");
    point->SetDrawState(CGrphObj::Normal);
    Zone zone;
    zone.name = "Office";
    zone.bounds.t = {20.0, 24.0};
    ASSERT_TRUE(document.AddZone(*document.GetActiveLayer(), zone));
    const PagePoint inZone = PageAt(0.006, CAir::Enthalpy(0.006, 21.0));
    // Idle: a double click edits the zone, a press selects nothing.
    EXPECT_EQ(machine.ZoneToEdit(inZone), (ZonePlace{"Layer1", 0}));
    // The tooltip names the zone, with the hours of weather inside it once there is any.
    EXPECT_EQ(machine.ZoneTip(inZone), "Office");
    EXPECT_EQ(machine.ZoneTip(PageAt(0.006, CAir::Enthalpy(0.006, 30.0))), "");
    EXPECT_EQ(machine.ZoneTip(OutsideChart()), "");
    WeatherData weather;
    for (const double t : {21.0, 30.0})
        weather.hours.push_back({2027, 7, 1, 12, 0.006, CAir::Enthalpy(0.006, t)});
    document.SetWeather(weather);
    EXPECT_EQ(machine.ZoneTip(inZone), "Office\n1 h of 2 h of weather data inside (50.0 %)");
    document.SetWeather(std::nullopt);
    EXPECT_EQ(machine.ZoneToEdit(PageAt(0.006, CAir::Enthalpy(0.006, 30.0))), std::nullopt);

    machine.OnSelectObject();
    // The point inside the zone is hit before the zone.
    Move(point->GetPagePosition());
    machine.OnRightButtonDown(point->GetPagePosition(), false);
    EXPECT_EQ(document.GetSelection(), point);
    EXPECT_EQ(document.GetSelectedZone(), std::nullopt);
    Move(inZone);
    machine.OnRightButtonDown(inZone, false);
    EXPECT_EQ(document.GetSelection(), nullptr);
    EXPECT_EQ(document.GetSelectedZone(), (ZonePlace{"Layer1", 0}));
    EXPECT_TRUE(machine.CanDelete());

    machine.OnDelete();
    EXPECT_TRUE(document.GetActiveLayer()->GetZones().empty());
    EXPECT_EQ(history.calls, (std::vector<std::string>{"begin Delete zone Office", "end"}));
    EXPECT_FALSE(machine.CanDelete());
    // Placing a point is no time to edit a zone.
    ASSERT_TRUE(document.AddZone(*document.GetActiveLayer(), zone));
    machine.OnShowNewPoint();
    EXPECT_EQ(machine.ZoneToEdit(inZone), std::nullopt);
}

// A point at P1 whose heating ends at P2, 10 K warmer at the same x.
class ChartDragTest : public ChartInteractionTest {
protected:
    ChartDragTest() {
        start = AddPointAt(0.008, 40.0, "P1");
        start->SetDrawState(CGrphObj::Normal);
        auto heating = std::make_unique<CAirProcess>(ProcessType::Heating);
        heating->SetStartPoint(start);
        RecordingDC dc;
        heating->TrackEnd(&dc, PageAt(0.008, 50.3));
        const CompletedProcess completed = CompleteProcess(document, std::move(heating), "P2", {});
        end = completed.endPoint;
        document.SetModifiedFlag(false);
        machine.OnSelectObject();
        view.Clear();
        observer.Clear();
    }
    // Presses on the point and drags it along the page points.
    void PressOn(CAirPoint* point) {
        const PagePoint on = point->GetPagePosition();
        Move(on);
        Press(on);
        Move(on, true);
    }

    CAirPoint* start = nullptr;
    CAirPoint* end = nullptr;
};

TEST_F(ChartDragTest, DragMovesThePointAndCarriesItsProcessAlong) {
    ASSERT_NE(end, nullptr);
    const double endX = end->air.x;
    const double endT = end->air.t;
    PressOn(start);
    EXPECT_EQ(machine.GetMode(), ViewMode::MoveStartMode);
    const PagePoint target = PageAt(0.006, 30.0);
    Move({target.x - 40, target.y - 40}, true);
    EXPECT_EQ(machine.GetMode(), ViewMode::MoveMode);
    EXPECT_EQ(start->GetDrawState(), CGrphObj::RubberBand);
    EXPECT_EQ(host.cursor, ViewCursor::Move);
    Move(target, true);
    EXPECT_EQ(start->GetPagePosition(), target);
    // The panel follows the dragged point, which the overlay draws.
    EXPECT_EQ(observer.GetUpdates().back().hint, HINT_POINTER_STATE);
    EXPECT_EQ(observer.GetUpdates().back().object, start);
    RecordingDC dc;
    machine.DrawOverlay(dc);
    EXPECT_EQ(dc.CountOf(RecordingDC::CallKind::Ellipse), 1u);
    // Until the release the end stays.
    EXPECT_EQ(end->air.x, endX);

    machine.OnLeftButtonUp(target);
    EXPECT_EQ(machine.GetMode(), ViewMode::SelectMode);
    EXPECT_EQ(start->GetDrawState(), CGrphObj::Normal);
    EXPECT_EQ(document.GetSelection(), nullptr);
    EXPECT_TRUE(document.IsModified());
    // The heating's end follows the start's x and keeps its temperature above the start.
    EXPECT_DOUBLE_EQ(end->air.x, start->air.x);
    EXPECT_NEAR(end->air.t, endT, 1e-6);
    EXPECT_NE(end->air.x, endX);
    EXPECT_EQ(history.calls, (std::vector<std::string>{"begin Move P1", "end"}));
    EXPECT_EQ(view.CountOf(HINT_REBUILD), 1u);
    EXPECT_EQ(observer.CountOf(HINT_POINT_EDITED), 1u);
    EXPECT_EQ(view.CountOf(HINT_POINT_EDITED), 0u);
}

TEST_F(ChartDragTest, AQuickDragWhoseFirstMoveLeavesThePointStillMovesIt) {
    const PagePoint on = start->GetPagePosition();
    Move(on);
    Press(on);
    const PagePoint target = PageAt(0.006, 30.0);
    Move({on.x + 150, on.y - 150}, true);
    EXPECT_EQ(machine.GetMode(), ViewMode::MoveStartMode);
    Move(target, true);
    machine.OnLeftButtonUp(target);
    EXPECT_EQ(start->GetPagePosition(), target);
    EXPECT_EQ(history.calls, (std::vector<std::string>{"begin Move P1", "end"}));
}

TEST_F(ChartDragTest, ReleaseOutsideTheChartLeavesThePointWhereItLastWasInside) {
    PressOn(start);
    const PagePoint inside = PageAt(0.01, 45.0);
    Move(inside, true);
    Move(inside, true);
    Move(OutsideChart(), true);
    EXPECT_EQ(observer.GetUpdates().back().hint, HINT_CLEAR_PANEL);
    machine.OnSetCursor(OutsideChart());
    machine.OnLeftButtonUp(OutsideChart());
    EXPECT_EQ(start->GetPagePosition(), inside);
    EXPECT_EQ(machine.GetMode(), ViewMode::SelectMode);
}

TEST_F(ChartDragTest, PressAndReleaseWithoutMovingChangesNothing) {
    const PagePoint on = start->GetPagePosition();
    PressOn(start);
    machine.OnLeftButtonUp(on);
    EXPECT_EQ(machine.GetMode(), ViewMode::SelectMode);
    EXPECT_FALSE(document.IsModified());
    EXPECT_TRUE(history.calls.empty());

    // A drag that comes back to where it started is abandoned.
    const double x = start->air.x;
    PressOn(start);
    Move({on.x + 20, on.y}, true);
    Move(on, true);
    machine.OnLeftButtonUp(on);
    EXPECT_EQ(start->air.x, x);
    EXPECT_FALSE(document.IsModified());
    EXPECT_EQ(history.calls, (std::vector<std::string>{"begin Move P1", "abandon"}));
}

TEST_F(ChartDragTest, EscDuringADragEndsItAsARelease) {
    PressOn(start);
    const PagePoint target = PageAt(0.006, 30.0);
    Move(target, true);
    machine.OnSelectObject();
    EXPECT_EQ(machine.GetMode(), ViewMode::IdleMode);
    EXPECT_EQ(start->GetDrawState(), CGrphObj::Normal);
    EXPECT_DOUBLE_EQ(end->air.x, start->air.x);
    EXPECT_EQ(history.calls, (std::vector<std::string>{"begin Move P1", "end"}));
}

TEST_F(ChartInteractionTest, SelectCommandTransitions) {
    struct Case {
        Start setup;
        ViewMode after;
    };
    const Case cases[] = {
        {Start::Idle, ViewMode::SelectMode},
        {Start::Zoom, ViewMode::SelectMode},
        {Start::Place, ViewMode::SelectMode},
        {Start::Select, ViewMode::IdleMode},
    };
    for (const Case& c : cases) {
        ChartInteraction fresh(document, &view, history, host, dialogs, processDialogs);
        Enter(fresh, c.setup);
        const int drops = host.zoomToolDrops;
        fresh.OnSelectObject();
        EXPECT_EQ(fresh.GetMode(), c.after) << static_cast<int>(c.setup);
        EXPECT_EQ(fresh.IsSelectChecked(), c.after == ViewMode::SelectMode);
        EXPECT_EQ(host.zoomToolDrops - drops, c.setup == Start::Zoom ? 1 : 0);
    }
}

TEST_F(ChartInteractionTest, EscInSelectModeRemovesTheHighlight) {
    CAirPoint* point = AddPointAt(0.008, 40.0, "P1");
    point->SetDrawState(CGrphObj::Normal);
    machine.OnSelectObject();
    Move(point->GetPagePosition());
    ASSERT_EQ(point->GetDrawState(), CGrphObj::Inverse);
    machine.OnSelectObject();
    EXPECT_EQ(point->GetDrawState(), CGrphObj::Normal);
    EXPECT_EQ(machine.GetHovered(), nullptr);
}

TEST_F(ChartInteractionTest, ZoomToolAndRightPress) {
    machine.OnZoomToolChanged(true);
    EXPECT_EQ(machine.GetMode(), ViewMode::ZoomMode);
    // A right press that only cancels a band keeps the tool.
    machine.OnRightButtonDown(InsideChart(), true);
    EXPECT_EQ(machine.GetMode(), ViewMode::ZoomMode);
    machine.OnRightButtonDown(InsideChart(), false);
    EXPECT_EQ(machine.GetMode(), ViewMode::IdleMode);
    machine.OnZoomToolChanged(true);
    machine.OnZoomToolChanged(false);
    EXPECT_EQ(machine.GetMode(), ViewMode::IdleMode);
    // A zoom command ends placing a point.
    machine.OnShowNewPoint();
    machine.OnZoomToolChanged(true);
    EXPECT_EQ(machine.GetMode(), ViewMode::ZoomMode);
}

TEST_F(ChartDragTest, DeleteIsOneStepAndCancelledQuestionsAbandonIt) {
    const PagePoint on = end->GetPagePosition();
    Move(on);
    machine.OnRightButtonDown(on, false);
    ASSERT_EQ(document.GetSelection(), end);
    ASSERT_TRUE(machine.CanDelete());

    services.QueueAnswer(MessageAnswer::Cancel);
    machine.OnDelete();
    EXPECT_EQ(document.GetActiveLayer()->FindObject("P2"), end);
    EXPECT_EQ(history.calls, (std::vector<std::string>{"begin Delete P2", "abandon"}));

    services.QueueAnswer(MessageAnswer::Ok);
    machine.OnDelete();
    EXPECT_EQ(document.GetActiveLayer()->FindObject("P2"), nullptr);
    EXPECT_EQ(start->outProcess, nullptr);
    EXPECT_EQ(machine.GetHovered(), nullptr);
    EXPECT_EQ(history.calls.back(), "end");
    EXPECT_FALSE(machine.CanDelete());
    // The status bar no longer describes the point deleted.
    EXPECT_EQ(services.GetStatusMessage(), "");
}

TEST_F(ChartInteractionTest, ChartStyleTogglesThroughTheSettingsChange) {
    machine.OnChartStyle();
    EXPECT_EQ(document.settings.area.chartStyle, 1);
    EXPECT_EQ(document.settings.page.orientation, 1);
    EXPECT_EQ(view.CountOf(HINT_CHART_REFIT), 1u);
    EXPECT_EQ(history.calls, (std::vector<std::string>{"begin Chart style", "end"}));
    machine.OnChartStyle();
    EXPECT_EQ(document.settings.area.chartStyle, 0);
}

TEST_F(ChartInteractionTest, RebuildAndLayerChangesForgetTheHighlightedObject) {
    CAirPoint* point = AddPointAt(0.008, 40.0, "P1");
    point->SetDrawState(CGrphObj::Normal);
    machine.OnSelectObject();
    Move(point->GetPagePosition());
    ASSERT_EQ(machine.GetHovered(), point);
    machine.OnUpdate(HINT_ACTIVE_LAYER, nullptr);
    EXPECT_EQ(machine.GetHovered(), nullptr);
    EXPECT_EQ(point->GetDrawState(), CGrphObj::Normal);
    Move(point->GetPagePosition());
    machine.OnUpdate(HINT_REBUILD, nullptr);
    EXPECT_EQ(machine.GetHovered(), nullptr);
}

TEST_F(ChartInteractionTest, NewPointByParametersCreatesThePointWithItsFlux) {
    AddPointAt(0.005, 30.0, "P5");
    pointCounter = 4;
    dialogs.newPoint = [](AirPointDlgModel& model) {
        EXPECT_EQ(model.GetActiveLayerName(), "Layer1");
        EXPECT_EQ(model.name, "P6");
        EXPECT_TRUE(model.isolines);
        model.Boxes().SetText(PointParameterBoxes::Temperature, "24");
        model.Boxes().SetText(PointParameterBoxes::RelativeHumidity, "50");
        return IPointDialogs::NewPointAnswer::Ok;
    };
    machine.OnShowNewPoint();
    machine.OnNewPoint();
    EXPECT_EQ(machine.GetMode(), ViewMode::IdleMode);
    auto* point = dynamic_cast<CAirPoint*>(document.GetActiveLayer()->FindObject("P6"));
    ASSERT_NE(point, nullptr);
    const CAir& air = document.GetDiagramPoint()->air;
    EXPECT_DOUBLE_EQ(point->air.x, air.HumidityRatio(24.0, 0.5));
    EXPECT_DOUBLE_EQ(point->air.h, air.EnthalpyAtPhi(24.0, 0.5));
    EXPECT_DOUBLE_EQ(point->dryAirFlux, 1000.0 / 3600.0 / (point->air.x + 1.0) / point->air.v);
    EXPECT_EQ(point->GetIsolines().Word(), document.settings.pointSettings.isolineFlags);
    // This view draws it itself; the others hear of it.
    EXPECT_EQ(host.pictureRepaints, 1);
    EXPECT_EQ(view.CountOf(HINT_OBJECT_ADDED), 0u);
    EXPECT_EQ(observer.GetUpdates().back().hint, HINT_OBJECT_ADDED);
    EXPECT_EQ(observer.GetUpdates().back().object, point);
    EXPECT_EQ(history.calls, (std::vector<std::string>{"begin New point P6", "end"}));
}

TEST_F(ChartInteractionTest, NewPointDialogShowAndCancel) {
    dialogs.newPoint = [](AirPointDlgModel& model) {
        model.name = "Outdoor";
        model.isolines = false;
        return IPointDialogs::NewPointAnswer::ShowOnChart;
    };
    machine.OnNewPoint();
    EXPECT_EQ(machine.GetMode(), ViewMode::PlacePointMode);
    EXPECT_EQ(machine.GetPendingName(), "Outdoor");
    EXPECT_EQ(machine.GetPendingIsolines(), IsolineSet{});
    EXPECT_TRUE(document.GetActiveLayer()->IsEmpty());
    Move(InsideChart());
    Press(InsideChart());
    EXPECT_NE(document.GetActiveLayer()->FindObject("Outdoor"), nullptr);

    dialogs.newPoint = nullptr;
    machine.OnNewPoint();
    EXPECT_EQ(machine.GetMode(), ViewMode::IdleMode);
    EXPECT_EQ(document.GetActiveLayer()->GetObjects().size(), 1u);
    EXPECT_EQ(history.calls, (std::vector<std::string>{"begin New point Outdoor", "end"}));
}

TEST_F(ChartDragTest, EditPointAppliesTheDialogAndItsProcessesFollow) {
    EXPECT_FALSE(machine.CanEditPoint());
    const PagePoint on = start->GetPagePosition();
    Move(on);
    machine.OnRightButtonDown(on, false);
    ASSERT_TRUE(machine.CanEditPoint());

    // Cancel changes nothing.
    machine.OnEditPoint();
    EXPECT_EQ(dialogs.editPointRuns, 1);
    EXPECT_EQ(document.GetSelection(), start);
    EXPECT_TRUE(history.calls.empty());

    const double endT = end->air.t;
    dialogs.editPoint = [](AirPointEditDlgModel& model) {
        EXPECT_EQ(model.name, "P1");
        model.name = "Outdoor";
        model.chosenColor = RGB(255, 0, 0);
        model.Boxes().SetText(PointParameterBoxes::Temperature, "15");
        model.Boxes().SetFluxMode(PointParameterBoxes::ByDryMass);
        model.Boxes().SetText(PointParameterBoxes::DryFlux, "2");
        return true;
    };
    ASSERT_NE(services.GetStatusMessage(), "");
    machine.OnEditPoint();
    EXPECT_EQ(start->GetName(), "Outdoor");
    EXPECT_NEAR(start->air.t, 15.0, 1e-6);
    // The hit summary described the point as it was.
    EXPECT_EQ(services.GetStatusMessage(), "");
    EXPECT_EQ(start->GetColor(), RGB(255, 0, 0));
    EXPECT_EQ(start->GetDrawState(), CGrphObj::Normal);
    EXPECT_EQ(start->dryAirFlux, 2.0);
    // The heating follows: its end at the new x, keeping its temperature, with the flux.
    EXPECT_DOUBLE_EQ(end->air.x, start->air.x);
    EXPECT_NEAR(end->air.t, endT, 1e-6);
    EXPECT_EQ(end->dryAirFlux, 2.0);
    EXPECT_EQ(document.GetSelection(), nullptr);
    EXPECT_EQ(machine.GetMode(), ViewMode::SelectMode);
    EXPECT_TRUE(document.IsModified());
    EXPECT_EQ(view.CountOf(HINT_REBUILD), 1u);
    EXPECT_EQ(observer.CountOf(HINT_POINT_EDITED), 1u);
    EXPECT_EQ(history.calls, (std::vector<std::string>{"begin Edit point P1", "end"}));
    EXPECT_FALSE(machine.CanEditPoint());
}

TEST_F(ChartDragTest, EditPointTakesAPointSelectedInAPaneInAnyModeAtRest) {
    document.SelectFromPane(nullptr, start);
    ASSERT_EQ(machine.GetMode(), ViewMode::SelectMode);
    EXPECT_TRUE(machine.CanEditPoint());
    // No tool chosen: a point selected in the tree can be edited at once.
    machine.OnSelectObject();
    ASSERT_EQ(machine.GetMode(), ViewMode::IdleMode);
    EXPECT_TRUE(machine.CanEditPoint());
    machine.OnEditPoint();
    EXPECT_EQ(dialogs.editPointRuns, 1);
    // Not while a new point waits for its place.
    machine.OnShowNewPoint();
    EXPECT_FALSE(machine.CanEditPoint());
}

// At the fit-page zoom of a landscape A4 page a pixel is about 2.3 page units: the point's
// 1 mm on the page would be 4 pixels, too few to aim at, so a press 6 pixels off reaches it.
TEST_F(ChartDragTest, APressReachesAPointSixScreenPixelsAwayAtAnyZoom) {
    const PagePoint on = start->GetPagePosition();
    const PagePoint off{on.x - 12, on.y + 3}; // 1.2 mm, 5.4 pixels at that zoom
    Move(off);
    EXPECT_EQ(machine.GetHovered(), nullptr);
    host.unitsPerPixel = 2.3;
    Move(off);
    EXPECT_EQ(machine.GetHovered(), start);
    // Zoomed in, a pixel is less than a page unit: the page's 1 mm is the reach again.
    host.unitsPerPixel = 0.5;
    Move(off);
    EXPECT_EQ(machine.GetHovered(), nullptr);
}
