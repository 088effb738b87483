#include "ProcessCalculationFixture.h"

#include "document/DragParameters.h"
#include "support/RecordingDC.h"
#include "support/ScopedLanguage.h"
#include "thermo/DisplayUnits.h"

// The end state a new process takes while its end is dragged, the rubber band, and the
// parameters and status texts the drag fixes.
class DragRulesTest : public ProcessCalculationTest {
protected:
    // Drags the end of the process to the pointer and fixes the parameters; returns the
    // state of the cursor point, read back from the end position.
    ChartState Drag(CAirProcess& process, PagePoint pointer) {
        process.TrackEnd(&dc, pointer);
        status = FixDragParameters(process, *document.GetDiagramPoint());
        return StateOf(*document.GetDiagramPoint());
    }
    const CAir& Cursor() const { return document.GetDiagramPoint()->air; }

    RecordingDC dc;
    std::string status;
};

TEST_F(DragRulesTest, HeatingRisesAtConstantHumidityByAtLeastOneKelvin) {
    CAirPoint* S = AddStart();
    auto heating = NewProcess(ProcessType::Heating, S);

    const PagePoint end = heating->TrackEnd(&dc, PageAt(0.012, 30.5));
    EXPECT_EQ(end, PageAt(0.012, 31.0));
    EXPECT_EQ(heating->GetEndPosition(), end);
    Drag(*heating, PageAt(0.012, 30.5));
    EXPECT_NEAR(Cursor().t, 31.0, 0.05);
    EXPECT_NEAR(heating->GetParameter1(), Cursor().t - 30.0, 1e-12);
    EXPECT_EQ(status, "Temperature difference: 1.0 st. C.");

    // A pointer to the left of S still heats at S's humidity ratio.
    Drag(*heating, PageAt(0.008, 45.0));
    EXPECT_EQ(heating->GetEndPosition(), PageAt(0.012, 45.0));
    EXPECT_NEAR(Cursor().x, 0.012, pageX);
    EXPECT_NEAR(Cursor().t, 45.0, 0.05);
    EXPECT_EQ(status, "Temperature difference: 15.0 st. C.");
}

TEST_F(DragRulesTest, CoolingBelowTheDewPointGoesTowardsSaturationByTheBypassFactor) {
    CAirPoint* S = AddStart();
    auto cooling = NewProcess(ProcessType::Cooling, S, 0.1);

    // The pointer at 8 °C on the dry side: W = (0.006742, 25.01), T = (0.007267, 28.59).
    const ChartState C = Drag(*cooling, PageAt(0.004, 8.0));
    const double tA = cooling->GetTrackState().t;
    EXPECT_NEAR(tA, 8.0, 0.1);
    const ChartState W = SaturatedAir(Calculator(), tA);
    EXPECT_NEAR(W.x, 0.006742, 2e-5);
    EXPECT_NEAR(W.h, 25.01, 0.2);
    EXPECT_NEAR(C.x, 0.007267, pageX + 2e-5);
    EXPECT_NEAR(C.h, 28.59, pageH + 0.2);
    EXPECT_NEAR(Cursor().t, 10.2, 0.1);
    // tc is the smaller of the end's and the pointer's temperature: the pointer's.
    EXPECT_DOUBLE_EQ(cooling->GetParameter2(), tA);
    EXPECT_EQ(status, "Cooler surface temperature: " + FormatNumber("%.1f", tA) +
                          " st C. Temperature differece: " +
                          FormatNumber("%.1f", Cursor().t - 30.0) + " st. C.");
}

TEST_F(DragRulesTest, CoolingStopsOneKelvinBelowTheStartAndCoolsDryAboveTheDewPoint) {
    CAirPoint* S = AddStart();
    auto cooling = NewProcess(ProcessType::Cooling, S, 0.1);

    cooling->TrackEnd(&dc, PageAt(0.012, 29.5));
    EXPECT_EQ(cooling->GetEndPosition(), PageAt(0.012, 29.0));

    // Between the dew point and S.t - 1 the pointer gives the leaving temperature.
    const PagePoint pointer = PageAt(0.010, 20.0);
    Drag(*cooling, pointer);
    const double tA = cooling->GetTrackState().t;
    EXPECT_EQ(cooling->GetEndPosition(), PageAt(0.012, tA));
    EXPECT_NEAR(Cursor().t, tA, 0.05);
    EXPECT_DOUBLE_EQ(cooling->GetParameter2(), std::min(Cursor().t, tA));
}

TEST_F(DragRulesTest, PlainSprayingTakesTheWaterTemperatureFromThePointer) {
    CAirPoint* S = AddStart();
    auto spraying = NewProcess(ProcessType::Spraying, S, 0.95);

    Drag(*spraying, PageAt(0.005, 12.0));
    const double tA = spraying->GetTrackState().t;
    const ChartState expected = Toward(StateOf(*S), SaturatedAir(Calculator(), tA), 0.95);
    EXPECT_EQ(spraying->GetEndPosition(), PageOf(expected));
    // Near 12 °C water: about (0.009002, 35.71).
    EXPECT_NEAR(Cursor().x, 0.009002, 1e-4);
    EXPECT_NEAR(Cursor().h, 35.71, 0.5);
    EXPECT_DOUBLE_EQ(spraying->GetParameter2(), Cursor().tWetBulb());
    EXPECT_EQ(status, "Water temperature in spraying chamber: " +
                          FormatNumber("%.1f", Cursor().tWetBulb()) + " st C.");

    // A pointer warmer than the dew point of the chart's moistest corner sprays water at
    // that dew point.
    Drag(*spraying, PageAt(0.01, 95.0));
    const double tL = Calculator().DewPoint(Coords()->GetFirstMax());
    EXPECT_EQ(spraying->GetEndPosition(),
              PageOf(Toward(StateOf(*S), SaturatedAir(Calculator(), tL), 0.95)));
}

TEST_F(DragRulesTest, AdiabaticSprayingIgnoresThePointer) {
    CAirPoint* S = AddStart();
    auto spraying = NewProcess(ProcessType::Spraying, S, 0.9, 0.0, 1);
    const ChartState W = SaturatedAir(Calculator(), S->air.tWetBulb());
    const PagePoint expected = PageOf(Toward(StateOf(*S), W, 0.9));

    EXPECT_EQ(spraying->TrackEnd(&dc, PageAt(0.005, 12.0)), expected);
    EXPECT_EQ(spraying->TrackEnd(&dc, PageAt(0.02, 40.0)), expected);
    Drag(*spraying, PageAt(0.02, 40.0));
    EXPECT_NEAR(spraying->GetParameter2(), Cursor().tWetBulb(), 1e-12);
}

TEST_F(DragRulesTest, SteamInjectionFollowsTheSteamEnthalpyWithAtLeastATenthOfAGram) {
    CAirPoint* S = AddStart();
    auto steam = NewProcess(ProcessType::SteamInjection, S, 2675.25);

    Drag(*steam, PageAt(0.016, 35.0));
    const double xA = steam->GetTrackState().x;
    EXPECT_NEAR(xA, 0.016, pageX);
    EXPECT_EQ(steam->GetEndPosition(), PageOf({xA, S->air.h + 2675.25 * (xA - 0.012)}));
    EXPECT_NEAR(Cursor().x, 0.016, 2 * pageX);
    EXPECT_NEAR(Cursor().h, 71.58, 2 * pageH);
    EXPECT_NEAR(steam->GetParameter2(), Cursor().x - 0.012, 1e-15);
    // The direction read back from the page is the steam's enthalpy within the rounding.
    const std::string prefix = "Process direction dI/dx = h'' (enthalpy of moistening medium): ";
    ASSERT_EQ(status.rfind(prefix, 0), 0u) << status;
    EXPECT_NEAR(std::stod(status.substr(prefix.size())), 2675.25, 60.0) << status;

    // Dragged to the left of S: 0.0001 kg/kg.
    steam->TrackEnd(&dc, PageAt(0.008, 30.0));
    EXPECT_EQ(steam->GetEndPosition(), PageOf({0.0121, S->air.h + 0.2675250}));
}

TEST_F(DragRulesTest, MixingWithASetFactorMovesTowardsThePointer) {
    CAirPoint* S = AddStart();
    CAirPoint* S2 = AddPoint("S2", 0.005, 10.0);
    auto mixing = NewProcess(ProcessType::Mixing, S, 0.6);

    const PagePoint pointer = S2->GetPagePosition();
    mixing->TrackEnd(&dc, pointer);
    const ChartState A = StateAtPage(pointer);
    EXPECT_EQ(mixing->GetEndPosition(), PageOf(Toward(StateOf(*S), A, 0.4)));
    const ChartState C = StateAtPage(mixing->GetEndPosition());
    EXPECT_NEAR(C.x, 0.0092, 2 * pageX);
    EXPECT_NEAR(C.h, 45.59, 2 * pageH);
    // The band runs to the pointer, the second inlet being sought.
    EXPECT_EQ(dc.Lines().back(), (RecordingDC::Segment{S->GetPagePosition(), pointer}));

    // A mixing fixes no parameter and shows no status text.
    EXPECT_EQ(FixDragParameters(*mixing, *document.GetDiagramPoint()), "");
    EXPECT_EQ(mixing->GetParameter1(), 0.6);

    // With the factor from the fluxes the end stays at S while dragging.
    auto byFluxes = NewProcess(ProcessType::Mixing, S, -1.0);
    EXPECT_EQ(byFluxes->TrackEnd(&dc, pointer), S->GetPagePosition());
}

TEST_F(DragRulesTest, PolytropicIsFreeAndFixesDirectionAndTemperatureDifference) {
    CAirPoint* S = AddStart();
    auto polytropic = NewProcess(ProcessType::Polytropic, S);

    const PagePoint pointer = PageAt(0.008, 20.0);
    const ChartState C = Drag(*polytropic, pointer);
    EXPECT_EQ(polytropic->GetEndPosition(), pointer);
    const double direction = (C.h - S->air.h) / (C.x - S->air.x);
    EXPECT_DOUBLE_EQ(polytropic->GetParameter1(), direction);
    EXPECT_DOUBLE_EQ(polytropic->GetParameter2(), Cursor().t - 30.0);
    EXPECT_EQ(status, "Process direction dI/dx = h'' (enthalpy of moistening medium): " +
                          FormatNumber("%.1f", direction) + " kJ/kg.");
}

TEST_F(DragRulesTest, CursorReadsANegativeHumidityRatioAsZero) {
    CAirPoint* S = AddStart();
    auto polytropic = NewProcess(ProcessType::Polytropic, S);
    const PagePoint leftOfTheAxis = PageOf({-0.002, 20.0});
    ASSERT_LT(StateAtPage(leftOfTheAxis).x, 0.0);

    Drag(*polytropic, leftOfTheAxis);
    EXPECT_EQ(Cursor().x, 0.0);
    EXPECT_NEAR(polytropic->GetParameter1(), (Cursor().h - S->air.h) / (0.0 - 0.012), 1e-9);
}

TEST_F(DragRulesTest, RubberBandIsErasedAndRedrawnInNotXorWithAThickPen) {
    CAirPoint* S = AddStart();
    auto heating = NewProcess(ProcessType::Heating, S);
    const PagePoint start = S->GetPagePosition();

    const PagePoint first = heating->TrackEnd(&dc, PageAt(0.012, 40.0));
    const PagePoint second = heating->TrackEnd(&dc, PageAt(0.012, 50.0));
    using Segment = RecordingDC::Segment;
    const std::vector<Segment> expected{
        {start, start},
        {start, first}, // the band starts at S: nothing to erase but S itself
        {start, first},
        {start, second}};
    EXPECT_EQ(dc.Lines(), expected);
    for (const RecordingDC::Call& call : dc.GetCalls()) {
        EXPECT_EQ(call.state.rasterOp, RasterOp::NotXorPen);
        EXPECT_EQ(call.state.pen.width, 10);
        EXPECT_EQ(call.state.pen.style, PenStyle::Solid);
        EXPECT_EQ(call.state.pen.color, RGB(0, 0, 0));
    }
}

TEST_F(DragRulesTest, DragWithoutDeviceContextStillConstrainsTheEnd) {
    CAirPoint* S = AddStart();
    auto heating = NewProcess(ProcessType::Heating, S);
    EXPECT_EQ(heating->TrackEnd(nullptr, PageAt(0.012, 40.0)), PageAt(0.012, 40.0));
}

// In inch-pound the same drags fix the same SI parameters, and the status texts give each
// value in °F or Btu/lb with its unit, in both languages.
TEST_F(DragRulesTest, StatusTextsInInchPoundGiveTheValuesWithTheirUnits) {
    document.displayUnits = UnitSystem::InchPound;
    CAirPoint* S = AddStart();
    auto heating = NewProcess(ProcessType::Heating, S);
    Drag(*heating, PageAt(0.012, 35.0));
    const double rise = Cursor().t - 30.0;
    EXPECT_NEAR(heating->GetParameter1(), rise, 1e-12);
    EXPECT_EQ(status, "Temperature difference: " + FormatNumber("%.1f", rise * 1.8) + " deg F.");

    auto cooling = NewProcess(ProcessType::Cooling, S, 0.1);
    Drag(*cooling, PageAt(0.004, 8.0));
    const double tc = cooling->GetParameter2();
    EXPECT_EQ(status, "Cooler surface temperature: " + FormatNumber("%.1f", tc * 1.8 + 32.0) +
                          " deg F. Temperature difference: " +
                          FormatNumber("%.1f", (Cursor().t - 30.0) * 1.8) + " deg F.");

    auto polytropic = NewProcess(ProcessType::Polytropic, S);
    const ChartState C = Drag(*polytropic, PageAt(0.008, 20.0));
    const double direction = (C.h - S->air.h) / (C.x - S->air.x);
    EXPECT_DOUBLE_EQ(polytropic->GetParameter1(), direction);
    const std::string btuPerPound = FormatNumber(
        "%.2f", ToShown(UnitSystem::InchPound, Quantity::EnthalpyDifference, direction));
    EXPECT_EQ(status, "Process direction dI/dx = h'' (enthalpy of moistening medium): " +
                          btuPerPound + " Btu/lb.");

    const ScopedLanguage polish(Language::Polish);
    auto spraying = NewProcess(ProcessType::Spraying, S, 0.95);
    Drag(*spraying, PageAt(0.005, 12.0));
    EXPECT_EQ(status, "Temperatura wody w komorze zraszania: " +
                          FormatNumber("%.1f", Cursor().tWetBulb() * 1.8 + 32.0) + " deg F.");
}
