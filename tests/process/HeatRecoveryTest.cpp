#include "ProcessCalculationFixture.h"
#include "document/FanEdits.h"
#include "document/FluxPropagation.h"
#include "document/HeatRecoveryEdits.h"
#include "document/Hints.h"
#include "document/Report.h"
#include "support/RecordingDC.h"

#include <algorithm>
#include <cmath>

namespace {

class HeatRecoveryTest : public ProcessCalculationTest {
protected:
    CAir StateAt(double t, double phi) const {
        CAir air = Calculator();
        air.SetXH(air.HumidityRatio(t, phi / 100.0), air.EnthalpyAtPhi(t, phi / 100.0));
        return air;
    }
    CAirPoint* AddAtPhi(const std::string& name, double t, double phi, double m = 1.0) {
        const CAir air = StateAt(t, phi);
        return AddStateAt(name, {air.x, air.h}, m);
    }
    // The unit of the figures: outdoor O at -10 °C / 80 %, extract E at 22 °C / 40 %, 1 kg/s
    // each, a plate exchanger of eta_t 0.75.
    CAirProcess& AddUnit(HeatRecoveryInputs inputs = {HeatRecoveryKind::Sensible, 0.75, 0.0}) {
        O = AddAtPhi("O", -10.0, 80.0);
        E = AddAtPhi("E", 22.0, 40.0);
        const CompletedProcess completed =
            CompleteHeatRecovery(document, *O, *E, {"S", "X"}, inputs, {});
        EXPECT_EQ(completed.error, CompletionError::None);
        S = completed.endPoint;
        X = E->outProcess->GetEndPoint();
        return *completed.process;
    }
    void Move(CAirPoint* point, double x, double t) {
        SetState(*point, {x, Calculator().EnthalpyAt(x, t)});
        point->UpdateLinked();
    }
    // The balance of energy closes on the points as they stand.
    void ExpectBalanceCloses() const {
        const double supply = O->dryAirFlux * (S->air.h - O->air.h);
        const double exhaust = E->dryAirFlux * (E->air.h - X->air.h);
        EXPECT_NEAR(supply, exhaust, 1e-3 * std::abs(supply));
    }

    CAirPoint* O = nullptr;
    CAirPoint* E = nullptr;
    CAirPoint* S = nullptr;
    CAirPoint* X = nullptr;
};

TEST_F(HeatRecoveryTest, BalancesOfBothKindsWithAnyFluxes) {
    struct Case {
        const char* what;
        double tO, phiO, mO, tE, phiE, mE;
        HeatRecoveryInputs inputs;
        double tS;
        bool condenses, frost;
    };
    const HeatRecoveryInputs plate{HeatRecoveryKind::Sensible, 0.75, 0.0};
    const Case cases[] = {
        {"plate, equal fluxes: the extract condenses above 0 °C", -10, 80, 1, 22, 40, 1, plate,
         14.0, true, false},
        {"enthalpy wheel: moisture goes over as well",
         -10,
         80,
         1,
         22,
         40,
         1,
         {HeatRecoveryKind::Enthalpy, 0.75, 0.7},
         14.0,
         false,
         false},
        {"less extract than outdoor air: cooled more, to 1 °C, still dry", 0, 80, 1, 22, 20, 0.8,
         plate, 16.5, false, false},
        {"mild air: no condensate",
         5,
         50,
         1,
         22,
         30,
         1,
         {HeatRecoveryKind::Sensible, 0.5, 0.0},
         13.5,
         false,
         false},
        {"a hard winter: condensate below 0 °C is a frost risk",
         -20,
         80,
         1,
         22,
         35,
         1,
         {HeatRecoveryKind::Sensible, 0.7, 0.0},
         9.4,
         true,
         true},
        {"more extract than outdoor air",
         -20,
         80,
         1,
         22,
         35,
         1.5,
         {HeatRecoveryKind::Sensible, 0.7, 0.0},
         9.4,
         true,
         false},
    };
    for (const Case& c : cases) {
        const CAir outdoor = StateAt(c.tO, c.phiO);
        const CAir extract = StateAt(c.tE, c.phiE);
        const HeatRecoveryBalance b = BalanceHeatRecovery(outdoor, c.mO, extract, c.mE, c.inputs);
        CAir supply = Calculator();
        supply.SetXH(b.supply.x, b.supply.h);
        CAir exhaust = Calculator();
        exhaust.SetXH(b.exhaust.x, b.exhaust.h);
        EXPECT_NEAR(supply.t, c.tS, 1e-9) << c.what;
        const double xS = c.inputs.kind == HeatRecoveryKind::Enthalpy
                              ? outdoor.x + c.inputs.humidityEfficiency * (extract.x - outdoor.x)
                              : outdoor.x;
        EXPECT_NEAR(b.supply.x, xS, 1e-15) << c.what;
        const double recovered = c.mO * (b.supply.h - outdoor.h);
        EXPECT_NEAR(b.recoveredPower, recovered, 1e-12) << c.what;
        EXPECT_NEAR(c.mE * (extract.h - b.exhaust.h), recovered, 1e-3 * recovered) << c.what;
        // Water: what the supply takes up and the condensate leave the extract air.
        EXPECT_NEAR(c.mE * (extract.x - b.exhaust.x), c.mO * (xS - outdoor.x) + b.condensateFlux,
                    1e-12)
            << c.what;
        EXPECT_EQ(b.condensateFlux > 0.0, c.condenses) << c.what;
        EXPECT_EQ(b.frostRisk, c.frost) << c.what;
        if (c.condenses) { // on saturation
            EXPECT_NEAR(b.exhaust.x, Calculator().HumidityRatio(exhaust.t, 1.0), 1e-6) << c.what;
        }
        if (c.frost) {
            EXPECT_LT(exhaust.t, 0.0) << c.what;
        }
    }
}

TEST_F(HeatRecoveryTest, CompletionMakesTwoPolytropicSidesOfOneUnit) {
    view.Clear();
    CAirProcess& supply = AddUnit();
    CAirProcess& exhaust = *E->outProcess;
    EXPECT_EQ(supply.GetType(), ProcessType::Polytropic);
    EXPECT_EQ(exhaust.GetType(), ProcessType::Polytropic);
    EXPECT_EQ(supply.GetName(), "Heat recovery");
    EXPECT_EQ(exhaust.GetName(), "Heat recovery - exhaust");
    EXPECT_EQ(supply.GetRecoveryPartner(), &exhaust);
    EXPECT_EQ(exhaust.GetRecoveryPartner(), &supply);
    EXPECT_TRUE(supply.IsHeatRecoverySupply());
    EXPECT_TRUE(exhaust.IsHeatRecoveryExhaust());
    EXPECT_NEAR(S->air.t, 14.0, 1e-9);
    EXPECT_EQ(S->air.x, O->air.x);
    EXPECT_EQ(S->dryAirFlux, O->dryAirFlux);
    EXPECT_EQ(X->dryAirFlux, E->dryAirFlux);
    ExpectBalanceCloses();
    // The classic equivalents: their direction and temperature difference.
    EXPECT_EQ(supply.GetParameter2(), S->air.t - O->air.t);
    EXPECT_NEAR(exhaust.GetParameter1(), (X->air.h - E->air.h) / (X->air.x - E->air.x), 1e-9);
    EXPECT_EQ(view.CountOf(HINT_OBJECT_ADDED), 4u);
    EXPECT_TRUE(ChainFluxesConsistent(document));
}

TEST_F(HeatRecoveryTest, RecoveredHeatIsListedApartFromDemand) {
    CAirProcess& supply = AddUnit();
    CAirProcess& exhaust = *E->outProcess;
    EXPECT_EQ(supply.GetDemandPower(), 0.0);
    EXPECT_EQ(exhaust.GetDemandPower(), 0.0);
    EXPECT_EQ(supply.MakeReportPart(false).power, 0.0);
    const std::string recovered = FormatNumber("%.1f kW", S->air.h - O->air.h);
    EXPECT_EQ(supply.GetPowerText(), recovered);
    EXPECT_EQ(supply.MakeReportPart(false).lines[3],
              "                Recovered heat = " + recovered);
    EXPECT_EQ(supply.GetNotesText(), "eta_t = 0.75");
    exhaust.BuildTexts(false);
    EXPECT_EQ(exhaust.GetPowerText(), recovered);
    const HeatRecoveryBalance balance = CurrentBalance(exhaust);
    EXPECT_EQ(exhaust.GetNotesText(),
              "eta_t = 0.75, condensate " +
                  FormatNumber("%.1f kg/h", balance.condensateFlux * 3600.0));
}

TEST_F(HeatRecoveryTest, ReportTotalsListRecoveredHeatAndFanPowerApart) {
    AddUnit();
    CAirPoint* H = AddPoint("H", S->air.x, 20.0);
    Connect(ProcessType::Heating, S, H);
    ASSERT_EQ(CompleteFan(document, *H, "F", {2000.0, 1.0}, {}).error, CompletionError::None);
    document.reportLines.clear();
    BuildReport(document);
    const std::vector<std::string>& lines = document.reportLines;
    const auto line = [&lines](const std::string& text) {
        return std::find(lines.begin(), lines.end(), "        " + text) != lines.end();
    };
    EXPECT_TRUE(line("Total heat demand = " + FormatNumber("%.1f kW", H->air.h - S->air.h)));
    EXPECT_TRUE(line("Total cool demand = 0.0 kW"));
    EXPECT_TRUE(line("Recovered heat = " + FormatNumber("%.1f kW", S->air.h - O->air.h)));
    EXPECT_TRUE(line("Fan power = 2.0 kW"));
}

TEST_F(HeatRecoveryTest, FrostRiskIsNotedInBothLanguages) {
    O = AddAtPhi("O", -20.0, 80.0);
    E = AddAtPhi("E", 22.0, 35.0);
    ASSERT_EQ(CompleteHeatRecovery(document, *O, *E, {"S", "X"},
                                   {HeatRecoveryKind::Sensible, 0.7, 0.0}, {})
                  .error,
              CompletionError::None);
    CAirProcess& exhaust = *E->outProcess;
    exhaust.BuildTexts(false);
    EXPECT_NE(exhaust.GetNotesText().find(", frost risk"), std::string::npos);
    const ScopedLanguage polish(Language::Polish);
    exhaust.BuildTexts(false);
    EXPECT_NE(exhaust.GetNotesText().find(", kondensat "), std::string::npos);
    EXPECT_NE(exhaust.GetNotesText().find(", ryzyko szronienia"), std::string::npos);
}

TEST_F(HeatRecoveryTest, MovingAnInletRecomputesBothOutlets) {
    AddUnit({HeatRecoveryKind::Enthalpy, 0.75, 0.7});
    CAirPoint* H = AddPoint("H", S->air.x, 30.0);
    Connect(ProcessType::Heating, S, H);
    Move(O, 0.002, -5.0);
    EXPECT_NEAR(S->air.t, -5.0 + 0.75 * 27.0, 1e-9);
    EXPECT_NEAR(S->air.x, 0.002 + 0.7 * (E->air.x - 0.002), 1e-15);
    EXPECT_EQ(H->air.x, S->air.x); // the heating after S follows it
    ExpectBalanceCloses();
    const double xX = X->air.x;
    Move(E, 0.009, 24.0);
    EXPECT_NEAR(S->air.t, -5.0 + 0.75 * 29.0, 1e-9);
    EXPECT_NEAR(S->air.x, 0.002 + 0.7 * (0.009 - 0.002), 1e-15);
    EXPECT_EQ(H->air.x, S->air.x);
    EXPECT_NE(X->air.x, xX);
    ExpectBalanceCloses();
    EXPECT_TRUE(ChainFluxesConsistent(document));
}

TEST_F(HeatRecoveryTest, APressureChangeBringsBothOutletsAndTheFanAfterThemBackToTheBalance) {
    // The exhaust condenses: its outlet lies on the saturation line, which the pressure moves.
    CAirProcess& supply = AddUnit();
    const CompletedProcess fan = CompleteFan(document, *S, "F", {1000.0, 1.0}, {});
    ASSERT_EQ(fan.error, CompletionError::None);
    const CAirPoint* F = fan.endPoint;
    const double xX = X->air.x;
    document.SetPressure(80000.0);
    const HeatRecoveryBalance balance = CurrentBalance(supply);
    EXPECT_NE(X->air.x, xX);
    EXPECT_NEAR(X->air.x, balance.exhaust.x, 1e-12);
    EXPECT_NEAR(X->air.h, balance.exhaust.h, 1e-9);
    EXPECT_NEAR(S->air.t, -10.0 + 0.75 * 32.0, 1e-9);
    EXPECT_NEAR(X->air.phi, 1.0, 1e-3);
    EXPECT_NEAR(F->air.t - S->air.t, FanTemperatureRise({1000.0, 1.0}, 1.0, S->air.x), 1e-9);
    ExpectBalanceCloses();
}

TEST_F(HeatRecoveryTest, MovingTheSupplyOutletSetsTheEfficiencies) {
    struct Case {
        HeatRecoveryKind kind;
        double x, t, etaT, etaX;
        const char* what;
    };
    const Case cases[] = {
        {HeatRecoveryKind::Sensible, 0.004, 16.0, 26.0 / 32.0, 0.0,
         "a plate keeps the outdoor x: S is pulled back onto it"},
        {HeatRecoveryKind::Sensible, 0.004, 30.0, 1.0, 0.0, "beyond the extract: 1"},
        {HeatRecoveryKind::Sensible, 0.004, -15.0, 0.0, 0.0, "below the outdoor air: 0"},
        {HeatRecoveryKind::Enthalpy, 0.004, 16.0, 26.0 / 32.0, -1.0, "a wheel takes eta_x too"},
    };
    for (const Case& c : cases) {
        document.NewDocument();
        layer = document.GetActiveLayer();
        CAirProcess& supply = AddUnit({c.kind, 0.75, 0.5});
        const double etaX = c.etaX >= 0.0 ? c.etaX : (0.004 - O->air.x) / (E->air.x - O->air.x);
        Move(S, c.x, c.t);
        EXPECT_NEAR(supply.GetHeatRecovery()->temperatureEfficiency, c.etaT, 1e-9) << c.what;
        if (c.kind == HeatRecoveryKind::Enthalpy)
            EXPECT_NEAR(supply.GetHeatRecovery()->humidityEfficiency, etaX, 1e-9) << c.what;
        else
            EXPECT_EQ(S->air.x, O->air.x) << c.what;
        EXPECT_NEAR(S->air.t, O->air.t + c.etaT * (E->air.t - O->air.t), 1e-9) << c.what;
        ExpectBalanceCloses();
    }
}

TEST_F(HeatRecoveryTest, TheExhaustOutletIsPulledBackToTheBalance) {
    AddUnit();
    const ChartState balanced = StateOf(*X);
    Move(X, 0.01, 30.0);
    EXPECT_EQ(StateOf(*X).x, balanced.x);
    EXPECT_EQ(StateOf(*X).h, balanced.h);
    EXPECT_NEAR(S->air.t, 14.0, 1e-9);
}

TEST_F(HeatRecoveryTest, EachSideCarriesItsOwnFlux) {
    AddUnit();
    const double hX = X->air.h;
    O->dryAirFlux = 2.0;
    PropagateUserFlux(*O);
    EXPECT_EQ(S->dryAirFlux, 2.0);
    EXPECT_EQ(E->dryAirFlux, 1.0);
    EXPECT_EQ(X->dryAirFlux, 1.0);
    EXPECT_LT(X->air.h, hX); // twice the outdoor air takes twice the heat from the extract
    ExpectBalanceCloses();
    X->dryAirFlux = 4.0;
    PropagateUserFlux(*X);
    EXPECT_EQ(E->dryAirFlux, 4.0);
    ExpectBalanceCloses();
    EXPECT_TRUE(ChainFluxesConsistent(document));
}

TEST_F(HeatRecoveryTest, MoistOutdoorAirCooledBelowItsDewPointCondensesOnTheSupplySide) {
    // Summer: 35 °C / 60 % (dew point about 26 °C) over extract air at 22 °C / 50 %.
    const CAir outdoor = StateAt(35.0, 60.0);
    const CAir extract = StateAt(22.0, 50.0);
    for (const HeatRecoveryInputs& inputs :
         {HeatRecoveryInputs{HeatRecoveryKind::Sensible, 0.75, 0.0},
          HeatRecoveryInputs{HeatRecoveryKind::Enthalpy, 0.75, 0.05}}) {
        const HeatRecoveryBalance b = BalanceHeatRecovery(outdoor, 1.0, extract, 1.2, inputs);
        CAir supply = Calculator();
        supply.SetXH(b.supply.x, b.supply.h);
        EXPECT_NEAR(supply.t, 25.25, 1e-9);
        EXPECT_FALSE(supply.IsFog());
        EXPECT_NEAR(b.supply.x, Calculator().HumidityRatio(25.25, 1.0), 1e-12);
        const double xTransferred = outdoor.x + inputs.humidityEfficiency * (extract.x - outdoor.x);
        EXPECT_NEAR(b.supplyCondensateFlux, xTransferred - b.supply.x, 1e-15);
        // The extract stream takes the moisture the wheel moves, none of the condensate.
        EXPECT_NEAR(1.2 * (b.exhaust.x - extract.x), outdoor.x - xTransferred, 1e-12)
            << static_cast<int>(inputs.kind);
        EXPECT_NEAR(1.2 * (extract.h - b.exhaust.h), b.supply.h - outdoor.h, 1e-9);
        EXPECT_EQ(b.condensateFlux, 0.0);
        EXPECT_FALSE(b.limited);
    }
    // The supply side's note gives its condensate.
    O = AddAtPhi("O", 35.0, 60.0);
    E = AddAtPhi("E", 22.0, 50.0);
    CAirProcess& side = *CompleteHeatRecovery(document, *O, *E, {"S", "X"},
                                              {HeatRecoveryKind::Sensible, 0.75, 0.0}, {})
                             .process;
    side.BuildTexts(false);
    EXPECT_NE(side.GetNotesText().find("eta_t = 0.75, condensate "), std::string::npos)
        << side.GetNotesText();
}

TEST_F(HeatRecoveryTest, TooLittleExtractAirStopsTheExchangeAtTheOutdoorAir) {
    struct Case {
        const char* what;
        double tO, phiO, mO, tE, phiE, mE;
        HeatRecoveryInputs inputs;
    };
    const Case cases[] = {
        {"plate, half the extract air of the outdoor air",
         -10,
         80,
         1,
         22,
         40,
         0.5,
         {HeatRecoveryKind::Sensible, 0.75, 0.0}},
        {"plate, a trickle of extract air",
         -10,
         80,
         100,
         22,
         40,
         0.01,
         {HeatRecoveryKind::Sensible, 0.9, 0.0}},
        {"enthalpy wheel, a trickle of extract air",
         -10,
         80,
         100,
         22,
         40,
         0.01,
         {HeatRecoveryKind::Enthalpy, 0.9, 0.9}},
        {"summer: warm outdoor air over a little cool extract",
         32,
         40,
         1,
         24,
         50,
         0.3,
         {HeatRecoveryKind::Enthalpy, 0.8, 0.8}},
    };
    for (const Case& c : cases) {
        const CAir outdoor = StateAt(c.tO, c.phiO);
        const CAir extract = StateAt(c.tE, c.phiE);
        const HeatRecoveryBalance b = BalanceHeatRecovery(outdoor, c.mO, extract, c.mE, c.inputs);
        EXPECT_TRUE(b.limited) << c.what;
        CAir exhaust = Calculator();
        exhaust.SetXH(b.exhaust.x, b.exhaust.h);
        EXPECT_GE(b.exhaust.x, 0.0) << c.what;
        // The exhaust reaches the outdoor air and goes no further.
        const double pastOutdoor = (exhaust.t - outdoor.t) * (extract.t > outdoor.t ? -1 : 1);
        EXPECT_LE(pastOutdoor, 1e-6) << c.what;
        const double recovered = c.mO * (b.supply.h - outdoor.h);
        EXPECT_NEAR(b.recoveredPower, recovered, 1e-9 * std::abs(recovered)) << c.what;
        EXPECT_NEAR(c.mE * (extract.h - b.exhaust.h), recovered, 1e-3 * std::abs(recovered))
            << c.what;
        // Less than the efficiencies ask, but as much as the extract air gives.
        const double asked = c.inputs.temperatureEfficiency * (extract.t - outdoor.t);
        CAir supply = Calculator();
        supply.SetXH(b.supply.x, b.supply.h);
        EXPECT_LT(std::abs(supply.t - outdoor.t), std::abs(asked)) << c.what;
        EXPECT_GT(std::abs(c.mO * (supply.t - outdoor.t)),
                  0.9 * c.mE * std::abs(extract.t - outdoor.t))
            << c.what;
    }
    // Equal fluxes never limit an efficiency up to 1.
    EXPECT_FALSE(BalanceHeatRecovery(StateAt(-10, 80), 1, StateAt(22, 40), 1,
                                     {HeatRecoveryKind::Enthalpy, 1.0, 1.0})
                     .limited);
}

TEST_F(HeatRecoveryTest, TooLittleExtractAirIsRefusedWhenMadeOrEditedAndNotedAfterAMove) {
    CAirPoint* A = AddAtPhi("A", -10.0, 80.0, 1.0);
    CAirPoint* B = AddAtPhi("B", 22.0, 40.0, 0.5);
    const std::size_t objects = layer->GetObjects().size();
    EXPECT_EQ(CompleteHeatRecovery(document, *A, *B, {"S", "X"},
                                   {HeatRecoveryKind::Sensible, 0.75, 0.0}, {})
                  .error,
              CompletionError::ExtractTooLittle);
    EXPECT_EQ(layer->GetObjects().size(), objects);
    // Within what the extract air gives: made; an edit asking more is refused.
    const CompletedProcess made = CompleteHeatRecovery(document, *A, *B, {"S", "X"},
                                                       {HeatRecoveryKind::Sensible, 0.4, 0.0}, {});
    ASSERT_EQ(made.error, CompletionError::None);
    CAirPoint* outlet = made.endPoint;
    const double hS = outlet->air.h;
    EXPECT_EQ(EditHeatRecovery(document, *made.process, {"S", "X"},
                               {HeatRecoveryKind::Sensible, 0.9, 0.0}),
              CompletionError::ExtractTooLittle);
    EXPECT_EQ(made.process->GetHeatRecovery()->temperatureEfficiency, 0.4);
    EXPECT_EQ(outlet->air.h, hS);
    // A flux change cannot be refused: the exchange stops at the outdoor air and says so.
    B->dryAirFlux = 0.01;
    PropagateUserFlux(*B);
    CAirPoint* exhaust = B->outProcess->GetEndPoint();
    EXPECT_GE(exhaust->air.x, 0.0);
    EXPECT_GE(exhaust->air.t, A->air.t - 1e-6);
    B->outProcess->BuildTexts(false);
    EXPECT_NE(B->outProcess->GetNotesText().find(", limited by the extract air"),
              std::string::npos);
    const ScopedLanguage polish(Language::Polish);
    B->outProcess->BuildTexts(false);
    EXPECT_NE(B->outProcess->GetNotesText().find(", ograniczony przez powietrze wywiewane"),
              std::string::npos);
}

TEST_F(HeatRecoveryTest, DeletingOneSideLeavesAPlainPolytropicProcess) {
    CAirProcess& supply = AddUnit();
    document.SelectFromPane(nullptr, X);
    document.DeleteSelected();
    EXPECT_EQ(supply.GetRecoveryPartner(), nullptr);
    EXPECT_FALSE(supply.IsHeatRecoverySupply());
    Move(O, 0.002, -5.0); // S now stays where it is, as the end of a polytropic process
    EXPECT_NEAR(S->air.t, 14.0, 1e-9);
}

TEST_F(HeatRecoveryTest, TheSupplySideDrawsADashedLinkToTheExtract) {
    CAirProcess& supply = AddUnit();
    RecordingDC dc;
    ASSERT_EQ(supply.Draw(&dc, {}), 1);
    const auto lines = dc.CallsOf(RecordingDC::CallKind::Line);
    ASSERT_EQ(lines.size(), 3u); // both inlets of the line (the same for a one-stream process)
    EXPECT_EQ(lines[0]->state.pen.style, PenStyle::Solid);
    EXPECT_EQ(lines[2]->state.pen.style, PenStyle::Dash);
    EXPECT_EQ(lines[2]->points.front(), S->GetPagePosition());
    EXPECT_EQ(lines[2]->points.back(), E->GetPagePosition());
    // The exhaust side draws its line alone.
    RecordingDC exhaustDc;
    E->outProcess->Draw(&exhaustDc, {});
    for (const auto* line : exhaustDc.CallsOf(RecordingDC::CallKind::Line))
        EXPECT_EQ(line->state.pen.style, PenStyle::Solid);
}

TEST_F(HeatRecoveryTest, RefusalsChangeNothing) {
    CAirPoint* A = AddAtPhi("A", -10.0, 80.0);
    CAirPoint* B = AddAtPhi("B", 22.0, 40.0);
    CAirPoint* started = AddAtPhi("C", 22.0, 40.0);
    Connect(ProcessType::Heating, started, AddPoint("D", started->air.x, 30.0));
    const HeatRecoveryInputs plate{HeatRecoveryKind::Sensible, 0.75, 0.0};
    struct Case {
        CAirPoint* outdoor;
        CAirPoint* extract;
        HeatRecoveryNames names;
        HeatRecoveryInputs inputs;
        CompletionError error;
        const char* what;
    };
    const Case cases[] = {
        {A, A, {"S", "X"}, plate, CompletionError::MissingPoint, "one point for both"},
        {A,
         B,
         {"S", "X"},
         {HeatRecoveryKind::Sensible, 1.2, 0.0},
         CompletionError::MissingPoint,
         "an efficiency above 1"},
        {A,
         B,
         {"S", "X"},
         {static_cast<HeatRecoveryKind>(7), 0.7, 0.0},
         CompletionError::MissingPoint,
         "no such kind"},
        {A, started, {"S", "X"}, plate, CompletionError::PointAlreadyStarts, "a started extract"},
        {A, B, {"S", "S"}, plate, CompletionError::NameTaken, "one name for both outlets"},
        {A, B, {"S", "B"}, plate, CompletionError::NameTaken, "a taken name"},
    };
    for (const Case& c : cases) {
        const std::size_t objects = layer->GetObjects().size();
        EXPECT_EQ(
            CompleteHeatRecovery(document, *c.outdoor, *c.extract, c.names, c.inputs, {}).error,
            c.error)
            << c.what;
        EXPECT_EQ(layer->GetObjects().size(), objects) << c.what;
    }
}

TEST_F(HeatRecoveryTest, AnEditThroughEitherSideTakesTheInputsAndTheNames) {
    CAirProcess& supply = AddUnit();
    CAirPoint* H = AddPoint("H", S->air.x, 30.0);
    Connect(ProcessType::Heating, S, H);
    CAirProcess& exhaust = *E->outProcess;
    view.Clear();
    const HeatRecoveryInputs wheel{HeatRecoveryKind::Enthalpy, 0.8, 0.6};
    ASSERT_EQ(EditHeatRecovery(document, exhaust, {"S2", "X2"}, wheel), CompletionError::None);
    EXPECT_EQ(*supply.GetHeatRecovery(), wheel);
    EXPECT_EQ(S->GetName(), "S2");
    EXPECT_EQ(X->GetName(), "X2");
    EXPECT_NEAR(S->air.t, -10.0 + 0.8 * 32.0, 1e-9);
    EXPECT_NEAR(S->air.x, O->air.x + 0.6 * (E->air.x - O->air.x), 1e-15);
    EXPECT_EQ(H->air.x, S->air.x); // the heating after S follows it
    ExpectBalanceCloses();
    EXPECT_EQ(view.CountOf(HINT_REBUILD), 1u);
    EXPECT_TRUE(ChainFluxesConsistent(document));

    const ChartState before = StateOf(*S);
    const HeatRecoveryNames refusedNames[] = {{"S2", "S2"}, {"H", "X2"}, {"S2", "O"}, {"", "X2"}};
    for (const HeatRecoveryNames& names : refusedNames)
        EXPECT_EQ(EditHeatRecovery(document, supply, names, wheel), CompletionError::NameTaken)
            << names.supply << " " << names.exhaust;
    EXPECT_EQ(
        EditHeatRecovery(document, supply, {"S2", "X2"}, {HeatRecoveryKind::Sensible, 1.5, 0.0}),
        CompletionError::MissingPoint);
    EXPECT_EQ(EditHeatRecovery(document, *H->inProcess, {"S2", "X2"}, wheel),
              CompletionError::MissingPoint)
        << "a heating is no side of a heat recovery";
    EXPECT_EQ(S->GetName(), "S2");
    EXPECT_EQ(X->GetName(), "X2");
    EXPECT_EQ(StateOf(*S).x, before.x);
    EXPECT_EQ(StateOf(*S).h, before.h);
    EXPECT_EQ(*supply.GetHeatRecovery(), wheel);
}

} // namespace
