#include "document/AirPoint.h"

#include "DocumentFixture.h"
#include "archive/ArchiveError.h"
#include "archive/ArchiveReader.h"
#include "archive/ArchiveWriter.h"
#include "chart/AxisCrdSys.h"
#include "chart/ChartArea.h"
#include "document/Hints.h"
#include "document/Layer.h"
#include "support/RecordingDC.h"

#include <gtest/gtest.h>

#include <numeric>

namespace {

using AirPointTest = DocumentTest;

std::vector<ArchiveClass> PointClasses() {
    return {{"CAirPoint", CAirPoint::AcceptsSchema, [] { return std::make_unique<CAirPoint>(); }}};
}

// The isoline runs of a point that draws only the given kinds.
CAirPoint* PointWithFlags(CPsycharDoc& document, const std::string& name, double x, double h,
                          std::uint16_t flags) {
    return document.AddPoint(x, h, name, IsolineSet::FromWord(flags));
}

int VertexSum(const CAirPoint& point) {
    const auto runs = point.GetIsolineRuns();
    return std::accumulate(runs.begin(), runs.end(), 0);
}

TEST_F(AirPointTest, NewPointTakesTheDocumentSettingsWithItsOwnStateAndFlags) {
    CAirPoint* point = document->AddPoint(0.01, 45.6, "P1", IsolineSet{Isoline::Enthalpy});
    ASSERT_NE(point, nullptr);
    EXPECT_EQ(point->GetColor(), layerColor);
    EXPECT_EQ(point->GetIsolines(), IsolineSet{Isoline::Enthalpy});
    EXPECT_DOUBLE_EQ(point->air.x, 0.01);
    EXPECT_DOUBLE_EQ(point->air.h, 45.6);
    EXPECT_DOUBLE_EQ(point->air.pressure, 100000.0);
    EXPECT_EQ(point->GetCoordSystem(), document->GetCoordSystem());
    EXPECT_DOUBLE_EQ(point->dryAirFlux, 1.0);
    // The bounds are the page position widened by one unit.
    const PagePoint page = point->GetPagePosition();
    EXPECT_EQ(page, (PagePoint{447, 928}));
    EXPECT_EQ(point->GetBounds(), (PageRect{446, 929, 448, 927}));
    EXPECT_EQ(point->GetIsolineRuns().size(), 1u);

    PointSettings s;
    point->GetSettings(s);
    EXPECT_DOUBLE_EQ(s.x, 0.01);
    EXPECT_DOUBLE_EQ(s.h, 45.6);
    EXPECT_DOUBLE_EQ(s.tMax, 800.0);
    EXPECT_EQ(s.isolineFlags, IsolineSet{Isoline::Enthalpy}.Word());
    EXPECT_EQ(s.coordSystem, document->GetCoordSystem());
}

TEST_F(AirPointTest, IsolinesFollowTheFlagBitsInOrder) {
    const CAxisCrdSys& crd = *document->GetCoordSystem();
    CAirPoint* point = PointWithFlags(
        *document, "P1", 0.01, 45.6,
        IsolineSet{Isoline::HumidityRatio, Isoline::Enthalpy, Isoline::DryBulb}.Word());
    const auto runs = point->GetIsolineRuns();
    ASSERT_EQ(std::vector<int>(runs.begin(), runs.end()), (std::vector<int>{2, 2, 3}));
    const auto vertices = point->GetIsolinePoints();
    int X = 0, Y = 0;
    crd.ChartToPage(0.01, crd.GetSecondMin(), X, Y);
    EXPECT_EQ(vertices[0], (PagePoint{X, Y}));
    crd.ChartToPage(0.01, crd.GetSecondMax(), X, Y);
    EXPECT_EQ(vertices[1], (PagePoint{X, Y}));
    crd.ChartToPage(crd.GetFirstMin(), 45.6, X, Y);
    EXPECT_EQ(vertices[2], (PagePoint{X, Y}));
    crd.ChartToPage(crd.GetFirstMax(), 45.6, X, Y);
    EXPECT_EQ(vertices[3], (PagePoint{X, Y}));
    // The dry-bulb isotherm starts at x = 0 and bends at saturation.
    crd.ChartToPage(0.0, CAir::Enthalpy(0.0, point->air.t), X, Y);
    EXPECT_EQ(vertices[4], (PagePoint{X, Y}));
    const double xs = point->air.HumidityRatio(point->air.t, 1.0);
    crd.ChartToPage(xs, CAir::Enthalpy(xs, point->air.t), X, Y);
    EXPECT_EQ(vertices[5], (PagePoint{X, Y}));

    // All eight kinds on the default chart: the isohume has n = int((347.38 + 50) / 2).
    point = PointWithFlags(*document, "P2", 0.01, 45.6, 0xFF);
    const auto all = point->GetIsolineRuns();
    EXPECT_EQ(std::vector<int>(all.begin(), all.end()), (std::vector<int>{2, 2, 3, 3, 3, 198, 3}));
    EXPECT_EQ(VertexSum(*point), static_cast<int>(point->GetIsolinePoints().size()));
}

TEST_F(AirPointTest, SaturationHumidityRatioLineOnlyForFogStates) {
    const CAxisCrdSys& crd = *document->GetCoordSystem();
    CAirPoint* unsaturated = PointWithFlags(*document, "P1", 0.01, 45.6,
                                            IsolineSet{Isoline::SaturationHumidityRatio}.Word());
    EXPECT_TRUE(unsaturated->GetIsolineRuns().empty());

    CAirPoint* fog = PointWithFlags(*document, "P2", 0.03, 60.0,
                                    IsolineSet{Isoline::SaturationHumidityRatio}.Word());
    ASSERT_EQ(fog->air.state, AirState::WaterFog);
    ASSERT_EQ(fog->GetIsolineRuns().size(), 1u);
    int X = 0, Y = 0;
    crd.ChartToPage(fog->air.xSat, crd.GetSecondMin(), X, Y);
    EXPECT_EQ(fog->GetIsolinePoints()[0], (PagePoint{X, Y}));
    crd.ChartToPage(fog->air.xSat, fog->air.hSat(), X, Y);
    EXPECT_EQ(fog->GetIsolinePoints()[1], (PagePoint{X, Y}));
    EXPECT_EQ(fog->GetIsolinePoints()[0].x, fog->GetIsolinePoints()[1].x);

    CAirPoint* ice = PointWithFlags(*document, "P3", 0.005, -5.0,
                                    IsolineSet{Isoline::SaturationHumidityRatio}.Word());
    ASSERT_EQ(ice->air.state, AirState::IceFog);
    EXPECT_EQ(ice->GetIsolineRuns().size(), 1u);
}

// The isohume traced from its own state, vertex by vertex, as the trace rule says: every
// 2 deg C from tMin, landing on the boiling point in the step that holds it.
std::vector<PagePoint> TracedIsohume(const CAirPoint& point) {
    const CAir& air = point.air;
    const CAxisCrdSys& crd = *point.GetCoordSystem();
    std::vector<PagePoint> vertices;
    PagePoint previous = crd.ChartToPage(0.0, 0.0);
    const int n = static_cast<int>(std::trunc((crd.GetSecondMax() - air.tMin) * 0.5));
    for (int i = 0; i < n; ++i) {
        const double low = air.tMin + 2.0 * i;
        const double T = air.tBoil > low && air.tBoil < low + 2.0 ? air.tBoil : low;
        if (!(air.phi == 1.0 && T >= air.tBoil)) {
            const double x = air.HumidityRatio(T, air.phi);
            previous = crd.ChartToPage(x, CAir::Enthalpy(x, T));
        }
        vertices.push_back(previous);
    }
    return vertices;
}

// The saturation pressures of the isohumes are the document's, shared by its points: points
// drawn after the pressure changed, at saturation or with saturation over ice, trace the
// same line as from their own state.
TEST_F(AirPointTest, IsohumesTraceTheirOwnStateAtEveryPressureAndModel) {
    int made = 0;
    for (const double pressure : {100000.0, 80000.0, 120000.0}) {
        document->settings.pointSettings.pressure = pressure;
        document->UpdateChartObjects();
        for (const auto& [x, h] : {std::pair{0.01, 45.6}, {0.002, 0.0}, {0.03, 200.0}}) {
            for (const bool overIce : {false, true}) {
                // The document's model, which every point's Recalc takes.
                document->settings.pointSettings.saturationOverIce = overIce;
                CAirPoint* point = PointWithFlags(*document, "P" + std::to_string(++made), x, h,
                                                  IsolineSet{Isoline::RelativeHumidity}.Word());
                ASSERT_NE(point, nullptr);
                ASSERT_EQ(point->air.SaturationOverIce(), overIce);
                const auto vertices = point->GetIsolinePoints();
                EXPECT_EQ(std::vector<PagePoint>(vertices.begin(), vertices.end()),
                          TracedIsohume(*point))
                    << pressure << " Pa, x " << x << ", h " << h << ", over ice " << overIce;
            }
        }
    }
}

TEST_F(AirPointTest, IsolinesMadeOnSeveralThreadsAtTheFirstDrawAreThoseMadeOneByOne) {
    // Enough points for the first draw to make their isolines on several threads, among them
    // fog states and states beyond the chart; the twin document makes each when asked.
    CPsycharDoc twin;
    twin.NewDocument();
    std::vector<std::pair<CAirPoint*, CAirPoint*>> pairs;
    for (int i = 0; i < 300; ++i) {
        const double x = 0.0002 * (i % 150);
        const double h = -20.0 + 0.9 * i;
        const std::string name = "P" + std::to_string(i);
        const IsolineSet all = IsolineSet::FromWord(0xFF);
        pairs.emplace_back(document->AddPoint(x, h, name, all), twin.AddPoint(x, h, name, all));
    }
    RecordingDC dc;
    document->DrawLayers(&dc, document->GetPageRect());
    for (const auto& [drawn, asked] : pairs) {
        EXPECT_FALSE(drawn->IsolinesWait()) << drawn->GetName();
        const auto made = drawn->GetIsolinePoints();
        const auto one = asked->GetIsolinePoints();
        EXPECT_EQ(std::vector<PagePoint>(made.begin(), made.end()),
                  std::vector<PagePoint>(one.begin(), one.end()))
            << drawn->GetName();
        const auto madeRuns = drawn->GetIsolineRuns();
        const auto oneRuns = asked->GetIsolineRuns();
        EXPECT_EQ(std::vector<int>(madeRuns.begin(), madeRuns.end()),
                  std::vector<int>(oneRuns.begin(), oneRuns.end()))
            << drawn->GetName();
    }
}

TEST_F(AirPointTest, IsolineVerticesStopAtTheCap) {
    // A very tall enthalpy axis gives an isohume of more vertices than the cap.
    document->settings.vertAxisSettings.maximum = 20000.0;
    document->settings.vertAxisSettings.mainUnit = 1000.0;
    document->settings.vertAxisSettings.subUnit = 500.0;
    document->UpdateChartObjects();
    ASSERT_GT(document->GetCoordSystem()->GetSecondMax(), 10000.0);
    CAirPoint* point = PointWithFlags(*document, "P1", 0.01, 45.6, 0xFF);
    EXPECT_EQ(point->GetIsolinePoints().size(),
              static_cast<std::size_t>(CAirPoint::maxIsolineVertices));
    // The runs account for exactly the vertices held; the isochore found no room.
    EXPECT_EQ(VertexSum(*point), CAirPoint::maxIsolineVertices);
    const auto runs = point->GetIsolineRuns();
    EXPECT_EQ(runs.back(), CAirPoint::maxIsolineVertices - 13);
}

TEST_F(AirPointTest, DewPointBelowTheRangeReadsAsABound) {
    CAirPoint* point = document->AddPoint(0.0, 20.0, "Dry", {});
    EXPECT_EQ(point->FormatTexts().dewPoint, "< -50.0 st.C");
    point->SetValuePosition(0.01, 45.6);
    EXPECT_EQ(point->FormatTexts().dewPoint, "= 13.8 st.C");
}

TEST_F(AirPointTest, FluxTextsFollowTheDocumentUnits) {
    CAirPoint* point = document->AddPoint(0.01, 45.6, "P1", {});
    point->dryAirFlux = 0.5;
    const PointTexts perHour = point->FormatTexts();
    EXPECT_EQ(perHour.dryAirFlux, "= 1800.0 kg/h");
    EXPECT_EQ(perHour.moistAirFlux, "= 1818.0 kg/h");
    document->ToggleUnits();
    const PointTexts perSecond = point->FormatTexts();
    EXPECT_EQ(perSecond.dryAirFlux, "= 0.5000 kg/s");
    EXPECT_EQ(perSecond.moistAirFlux, "= 0.5050 kg/s");
    EXPECT_EQ(perSecond.volumeFlux.substr(perSecond.volumeFlux.size() - 4), "m3/s");
}

TEST_F(AirPointTest, ScreenMarkerAndStampFollowTheResolutionAndStampSize) {
    struct Case {
        int stampSize;
        int dpi;
    };
    for (const Case c : {Case{0, 96}, Case{9, 96}, Case{4, 300}}) {
        document->settings.area.stampSize = c.stampSize;
        CAirPoint* point = document->AddPoint(
            0.01, 45.6, "S" + std::to_string(c.stampSize) + std::to_string(c.dpi),
            IsolineSet{Isoline::Enthalpy, Isoline::DryBulb});
        RecordingDC dc;
        dc.SetDpi(c.dpi, c.dpi);
        dc.SetPageUnitsPerPixel(254.0 / c.dpi, 254.0 / c.dpi);
        ASSERT_EQ(point->Draw(&dc, document->GetPageRect()), 1);

        const PagePoint p = point->GetPagePosition();
        const int f = c.dpi * 8 / 144;
        const PageSize marker = dc.DeviceToPageSize(f, f);
        const auto ellipses = dc.CallsOf(RecordingDC::CallKind::Ellipse);
        ASSERT_EQ(ellipses.size(), 1u);
        EXPECT_EQ(ellipses[0]->rect,
                  (PageRect{p.x - marker.cx, p.y + marker.cy, p.x + marker.cx, p.y - marker.cy}));

        // The stamp reaches (stampSize + 1) * int(0.8 f) device pixels on each side.
        const int reach = (c.stampSize + 1) * (8 * f / 10);
        const PageSize half = dc.DeviceToPageSize(reach, reach);
        const auto polylines = dc.CallsOf(RecordingDC::CallKind::PolyPolyline);
        ASSERT_EQ(polylines.size(), 1u);
        EXPECT_TRUE(polylines[0]->state.clipped);
        EXPECT_EQ(polylines[0]->state.clipRect,
                  (PageRect{p.x - half.cx, p.y + half.cy, p.x + half.cx, p.y - half.cy}))
            << "stamp size " << c.stampSize << " at " << c.dpi << " dpi";
        EXPECT_EQ(polylines[0]->counts, (std::vector<int>{2, 3}));
        // Pen 0 in the layer's colour, one device pixel wide.
        EXPECT_EQ(polylines[0]->state.pen, (Pen{PenStyle::Solid, 0, RGB(0, 0, 255)}));
        // The bounds take in the stamp.
        EXPECT_LE(point->GetBounds().left, p.x - half.cx);
        EXPECT_GE(point->GetBounds().top, p.y + half.cy);
        EXPECT_FALSE(dc.GetState().clipped); // the device context is restored
    }
}

TEST_F(AirPointTest, StampsAreCutAtTheChartArea) {
    document->settings.area.stampSize = 9;
    // Near the left edge of the chart area (page x 150).
    CAirPoint* point = document->AddPoint(0.0005, 20.0, "Edge", IsolineSet{Isoline::Enthalpy});
    RecordingDC dc;
    point->Draw(&dc, document->GetPageRect());
    const auto polylines = dc.CallsOf(RecordingDC::CallKind::PolyPolyline);
    ASSERT_EQ(polylines.size(), 1u);
    EXPECT_EQ(polylines[0]->state.clipRect.left, document->GetChartArea()->GetRect().left);
}

TEST_F(AirPointTest, VectorExportDrawsTheFixedMarkerAndStamp) {
    for (int stampSize : {0, 9}) {
        document->settings.area.stampSize = stampSize;
        CAirPoint* point = document->AddPoint(0.01, 45.6, "V" + std::to_string(stampSize),
                                              IsolineSet{Isoline::Enthalpy});
        const PageRect boundsBefore = point->GetBounds();
        RecordingDC dc;
        dc.SetVectorExport(true);
        point->Draw(&dc, document->GetPageRect());
        const PagePoint p = point->GetPagePosition();
        const auto ellipses = dc.CallsOf(RecordingDC::CallKind::Ellipse);
        ASSERT_EQ(ellipses.size(), 1u);
        EXPECT_EQ(ellipses[0]->rect, (PageRect{p.x - 21, p.y + 21, p.x + 21, p.y - 21}));
        const auto polylines = dc.CallsOf(RecordingDC::CallKind::PolyPolyline);
        ASSERT_EQ(polylines.size(), 1u);
        EXPECT_EQ(polylines[0]->state.clipRect,
                  (PageRect{p.x - 100, p.y + 100, p.x + 100, p.y - 100}));
        // The label: "Arial CE" 50 units high, at (X + 75, Y - 50); the bounds stay.
        const RecordingDC::Call* label = dc.FindText(point->GetName());
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->origin, (PagePoint{p.x + 75, p.y - 50}));
        EXPECT_EQ(label->state.font.face, "Arial CE");
        EXPECT_EQ(label->state.font.height, 50);
        EXPECT_EQ(label->state.backgroundColor, RGB(255, 255, 255));
        EXPECT_EQ(point->GetBounds(), boundsBefore);
    }
}

TEST_F(AirPointTest, ScreenLabelUsesTheTenPointFontAndBecomesTheBounds) {
    windowColor.SetWindowColor(RGB(240, 240, 240));
    CAirPoint* point = document->AddPoint(0.01, 45.6, "P1", {});
    RecordingDC dc;
    point->Draw(&dc, document->GetPageRect());
    const RecordingDC::Call* label = dc.FindText("P1");
    ASSERT_NE(label, nullptr);
    const int height = std::abs(label->state.font.height);
    EXPECT_EQ(height, 34); // 10 pt at 96 dpi: 13 pixels of 254/96 page units
    EXPECT_EQ(label->state.font.charSet, 238);
    EXPECT_EQ(label->state.textAlign, (TextAlign{HorzAlign::Left, VertAlign::Baseline}));
    EXPECT_EQ(label->state.backgroundColor, RGB(240, 240, 240));
    EXPECT_EQ(label->state.textColor, RGB(0, 0, 255));
    const PagePoint p = point->GetPagePosition();
    EXPECT_EQ(label->origin, (PagePoint{p.x + 51, p.y - 34}));
    // The bounds are the label's box widened by the stamp square (stamp size 4: 20 pixels).
    dc.SelectFont(label->state.font);
    const PageSize extent = dc.GetTextExtent("P1");
    const int stamp = dc.DeviceToPageSize(20, 20).cx;
    EXPECT_EQ(point->GetBounds(),
              (PageRect{p.x - stamp, p.y + stamp, std::max(p.x + 51 + extent.cx, p.x + stamp),
                        p.y - stamp}));
}

TEST_F(AirPointTest, NoLabelForTheDiagramPointOrWhileDragged) {
    RecordingDC dc;
    CAirPoint* diagram = document->GetDiagramPoint();
    EXPECT_EQ(diagram->DrawLabels(&dc, 60, 0), 0);
    CAirPoint* point = document->AddPoint(0.01, 45.6, "P1", {});
    point->BeginDrag();
    EXPECT_EQ(point->DrawLabels(&dc, 60, 0), 0);
    EXPECT_TRUE(dc.Texts().empty());
    point->SetDrawState(CGrphObj::Normal);
    EXPECT_EQ(point->DrawLabels(&dc, 60, 0), 1);
    EXPECT_EQ(dc.Texts(), (std::vector<std::string>{"P1"}));
}

TEST_F(AirPointTest, DrawingColourFollowsTheDrawState) {
    CAirPoint* point = document->AddPoint(0.01, 45.6, "P1", {});
    RecordingDC dc;
    point->Draw(&dc, document->GetPageRect());
    EXPECT_EQ(dc.CallsOf(RecordingDC::CallKind::Ellipse)[0]->state.brush.color, RGB(0, 0, 255));
    point->SetDrawState(CGrphObj::Selected);
    dc.ClearCalls();
    point->Draw(&dc, document->GetPageRect());
    EXPECT_EQ(dc.CallsOf(RecordingDC::CallKind::Ellipse)[0]->state.brush.color, RGB(3, 159, 192));
    point->BeginDrag();
    dc.ClearCalls();
    point->Draw(&dc, document->GetPageRect());
    EXPECT_EQ(dc.CallsOf(RecordingDC::CallKind::Ellipse)[0]->state.rasterOp, RasterOp::NotXorPen);
}

TEST_F(AirPointTest, NothingIsDrawnOutsideTheUpdateRectangle) {
    CAirPoint* point = document->AddPoint(0.01, 45.6, "P1", IsolineSet{Isoline::Enthalpy});
    RecordingDC dc;
    EXPECT_EQ(point->Draw(&dc, PageRect{2000, 2000, 2100, 1900}), 0);
    EXPECT_TRUE(dc.GetCalls().empty());
}

TEST_F(AirPointTest, HitTestReachesOneMillimetre) {
    CAirPoint* point = document->AddPoint(0.01, 45.6, "P1", {});
    const PagePoint p = point->GetPagePosition();
    EXPECT_EQ(point->HitTest({p.x + 6, p.y + 7}), 1); // 9.2 units away
    EXPECT_EQ(point->HitTest({p.x + 6, p.y + 8}), 0); // exactly 10
}

TEST_F(AirPointTest, MoveToAndDragToTakeTheStateAtThePagePoint) {
    CAirPoint* point = document->AddPoint(0.01, 45.6, "P1", IsolineSet{Isoline::Enthalpy});
    double x = 0, h = 0;
    document->GetCoordSystem()->PageToChart(600, 900, x, h);
    point->MoveTo(600, 900);
    EXPECT_DOUBLE_EQ(point->air.x, x);
    EXPECT_DOUBLE_EQ(point->air.h, h);
    EXPECT_EQ(point->GetPagePosition(), (PagePoint{600, 900}));
    EXPECT_EQ(point->GetBounds(), (PageRect{599, 901, 601, 899}));

    view.Clear();
    point->BeginDrag();
    point->DragTo(700, 1000); // no previous drag position: one redraw
    EXPECT_EQ(view.GetHints(), (std::vector<int>{HINT_DRAW_STATE}));
    point->DragTo(710, 1010); // erase at the previous position, draw at the new one
    EXPECT_EQ(view.GetHints(),
              (std::vector<int>{HINT_DRAW_STATE, HINT_DRAW_STATE, HINT_DRAW_STATE}));
    EXPECT_EQ(view.GetUpdates().back().object, point);
    EXPECT_EQ(point->GetPagePosition(), (PagePoint{710, 1010}));
    EXPECT_EQ(point->GetLastDragPoint(), (PagePoint{710, 1010}));
}

TEST_F(AirPointTest, RecalcTakesTheDocumentPressureAndKeepsTheState) {
    CAirPoint* point = document->AddPoint(0.01, 45.6, "P1", IsolineSet{Isoline::DryBulb});
    point->SetColor(RGB(0, 128, 0));
    document->settings.pointSettings.pressure = 80000.0;
    point->Recalc();
    EXPECT_DOUBLE_EQ(point->air.pressure, 80000.0);
    EXPECT_DOUBLE_EQ(point->air.x, 0.01);
    EXPECT_DOUBLE_EQ(point->air.h, 45.6);
    EXPECT_EQ(point->GetColor(), RGB(0, 128, 0));
    EXPECT_EQ(point->GetIsolines(), IsolineSet{Isoline::DryBulb});
}

// The diagram point follows the pointer with its own pressure and isolines, not the
// document's, which may have changed since it was made.
TEST_F(AirPointTest, MoveStateToKeepsThePointsOwnSettings) {
    CAirPoint* point = document->AddPoint(0.01, 45.6, "P1", IsolineSet{Isoline::DryBulb});
    document->settings.pointSettings.pressure = 80000.0;
    point->MoveStateTo(0.012, 50.0);
    EXPECT_DOUBLE_EQ(point->air.x, 0.012);
    EXPECT_DOUBLE_EQ(point->air.h, 50.0);
    EXPECT_DOUBLE_EQ(point->air.pressure, 100000.0);
    EXPECT_EQ(point->GetIsolines(), IsolineSet{Isoline::DryBulb});
    ASSERT_EQ(point->GetIsolineRuns().size(), 1u);
}

// The diagram point follows the pointer: the state under the page point, and a pointer left
// of the zero humidity ratio line gives x = 0 at its enthalpy.
TEST_F(AirPointTest, MoveStateToPageTakesTheStateUnderThePointer) {
    CAirPoint* point = document->AddPoint(0.01, 45.6, "P1", {});
    const CAxisCrdSys& axes = *point->GetCoordSystem();
    const PagePoint page = axes.ChartToPage(0.012, 50.0);
    point->MoveStateToPage(page);
    double x = 0.0;
    double h = 0.0;
    axes.PageToChart(page.x, page.y, x, h);
    EXPECT_DOUBLE_EQ(point->air.x, x);
    EXPECT_DOUBLE_EQ(point->air.h, h);
    EXPECT_NEAR(point->air.x, 0.012, 1e-4); // within a page unit

    const PagePoint left = axes.ChartToPage(-0.002, 30.0);
    axes.PageToChart(left.x, left.y, x, h);
    ASSERT_LT(x, 0.0);
    point->MoveStateToPage(left);
    EXPECT_EQ(point->air.x, 0.0);
    EXPECT_DOUBLE_EQ(point->air.h, h);
}

TEST_F(AirPointTest, ReportBlockHasSeventeenLines) {
    CAirPoint* point = document->AddPoint(0.01, 45.6, "P1", {});
    const std::vector<std::string> lines = point->ReportBlock();
    ASSERT_EQ(lines.size(), 17u);
    EXPECT_EQ(lines[0], "");
    EXPECT_EQ(lines[1], "        Point name: P1");
    EXPECT_EQ(lines[2], "                Dry bulb temperature = 20.1 st.C");
    EXPECT_EQ(lines[8], "                Dewpoint temperature = 13.8 st.C");
    EXPECT_EQ(lines[13], "                Dry air mass flux = 3600.0 kg/h");
    EXPECT_EQ(lines[16], "                Air state: Not saturated");
}

TEST_F(AirPointTest, StoredPointReadsBackAndAttachesToItsLayer) {
    CAirPoint* point =
        document->AddPoint(0.012, 50.0, "P7", IsolineSet{Isoline::DryBulb, Isoline::Volume});
    point->dryAirFlux = 2.5;
    point->text1 = "first";
    point->text2 = "zweite";
    ArchiveWriter writer;
    writer.WriteObject(*point);

    ArchiveReader reader(writer.GetBytes(), PointClasses());
    const int counterBefore = pointCounter;
    std::unique_ptr<CAirPoint> read = reader.ReadObjectOf<CAirPoint>();
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(pointCounter, counterBefore + 1); // constructed without a name
    EXPECT_EQ(read->GetName(), "P7");
    EXPECT_EQ(read->GetColor(), layerColor);
    EXPECT_EQ(read->text1, "first");
    EXPECT_EQ(read->text2, "zweite");

    CLayer* layer = document->GetActiveLayer();
    CAirPoint* attached = static_cast<CAirPoint*>(layer->AddObject(std::move(read))->get());
    attached->AttachToLayer(layer);
    EXPECT_EQ(pointCounter, counterBefore + 2);
    EXPECT_DOUBLE_EQ(attached->air.x, 0.012);
    EXPECT_DOUBLE_EQ(attached->air.h, 50.0);
    EXPECT_DOUBLE_EQ(attached->dryAirFlux, 2.5);
    EXPECT_EQ(attached->GetIsolines(), (IsolineSet{Isoline::DryBulb, Isoline::Volume}));
    EXPECT_EQ(attached->GetPagePosition(), point->GetPagePosition());
    EXPECT_EQ(attached->GetBounds(), point->GetBounds());
    EXPECT_EQ(attached->GetIsolineRuns().size(), 2u);
}

TEST_F(AirPointTest, VersionOneHasNoTextsAndOtherVersionsAreRefused) {
    CAirPoint point("P1");
    point.air.SetXH(0.01, 45.6);
    ArchiveWriter body;
    static_cast<const CGrphObj&>(point).CGrphObj::Store(body);
    body.WriteDouble(0.01);
    body.WriteDouble(45.6);
    body.WriteDouble(1.5);
    body.WriteUInt16(0x05);

    {
        ArchiveReader reader(body.GetBytes(), {});
        CAirPoint read;
        read.text1 = "stale";
        read.Load(reader, 1);
        EXPECT_EQ(reader.GetRemaining(), 0u);
        EXPECT_TRUE(read.text1.empty());
        EXPECT_TRUE(read.text2.empty());
    }
    for (int version : {0, 3}) {
        ArchiveReader reader(body.GetBytes(), {});
        CAirPoint read;
        try {
            read.Load(reader, version);
            ADD_FAILURE() << "version " << version << " was read";
        } catch (const ArchiveError& error) {
            EXPECT_EQ(error.GetKind(), ArchiveError::Kind::UnexpectedFormat);
        }
    }
    EXPECT_TRUE(CAirPoint::AcceptsSchema(1));
    EXPECT_TRUE(CAirPoint::AcceptsSchema(2));
    EXPECT_FALSE(CAirPoint::AcceptsSchema(3));
}

TEST_F(AirPointTest, DrawIsolinesUsesPenZeroTheRectangleAndTheRasterOperation) {
    CAirPoint* diagram = document->GetDiagramPoint();
    PointSettings s;
    diagram->GetSettings(s);
    s.x = 0.01;
    s.h = 45.6;
    diagram->SetParams(s);
    RecordingDC dc;
    const PageRect area = document->GetChartArea()->GetRect();
    diagram->DrawIsolines(&dc, area, RasterOp::NotXorPen);
    const auto calls = dc.CallsOf(RecordingDC::CallKind::PolyPolyline);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0]->state.rasterOp, RasterOp::NotXorPen);
    EXPECT_EQ(calls[0]->state.clipRect, area);
    // The cursor pen: solid, width 1, NOT(white XOR red) = red.
    EXPECT_EQ(calls[0]->state.pen, (Pen{PenStyle::Solid, 1, RGB(255, 0, 0)}));
    // Default cursor flags 0xA7 on an unsaturated state: x, h, t and the isohume.
    EXPECT_EQ(calls[0]->counts, (std::vector<int>{2, 2, 3, 198}));
    diagram->ClearIsolines();
    EXPECT_TRUE(diagram->GetIsolinePoints().empty());
}

} // namespace
