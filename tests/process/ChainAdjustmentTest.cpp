#include "ProcessCalculationFixture.h"

#include <cmath>

// The end of a process moved: the process stays one of its kind, a heating reshapes the
// process before it, and the adjustment travels upstream.
class ChainAdjustmentTest : public ProcessCalculationTest {
protected:
    // The user moved the end point to the state: the adjustment of its incoming process.
    void MoveEnd(CAirPoint* point, ChartState state) {
        SetState(*point, state);
        point->inProcess->UpdateFromEnd();
        EXPECT_TRUE(ChainFluxesConsistent(document));
    }
    void MoveEnd(CAirPoint* point, double x, double t) {
        MoveEnd(point, {x, Calculator().EnthalpyAt(x, t)});
    }
};

TEST_F(ChainAdjustmentTest, CoolingEndMovedDrierLandsOnTheCoolerLine) {
    CAirPoint* S = AddStart();
    CAirPoint* E = AddPoint("E", 0.012, 20.0);
    CAirProcess* cooling = Connect(ProcessType::Cooling, S, E, 0.1, 18.0);

    MoveEnd(E, 0.008, 25.0);
    // xc = 0.0075556, tc = 9.67 °C; the end at 31.97 kJ/kg, 11.7 °C.
    EXPECT_NEAR(0.012 + (0.008 - 0.012) / 0.9, 0.0075556, 1e-7);
    EXPECT_EQ(E->air.x, 0.008);
    EXPECT_NEAR(E->air.h, 31.97, 0.005);
    EXPECT_NEAR(E->air.t, 11.7, 0.05);
    EXPECT_NEAR(cooling->GetParameter2(), 9.67, 0.005);

    // The adjusted process is one its start reproduces.
    const ChartState adjusted = StateOf(*E);
    cooling->UpdateEnd();
    EXPECT_TRUE(ChainFluxesConsistent(document));
    EXPECT_NEAR(E->air.x, adjusted.x, 1e-6);
    EXPECT_NEAR(E->air.h, adjusted.h, 0.005);
}

TEST_F(ChainAdjustmentTest, CoolingEndMovedMoisterReturnsToTheStartsHumidityRatio) {
    CAirPoint* S = AddStart();
    CAirPoint* E = AddPoint("E", 0.012, 20.0);
    CAirProcess* cooling = Connect(ProcessType::Cooling, S, E, 0.1, 18.0);

    MoveEnd(E, 0.014, 22.0);
    EXPECT_EQ(E->air.x, 0.012);
    EXPECT_NEAR(E->air.h, S->air.h + 0.9 * (Calculator().EnthalpyAt(0.012, 22.0) - S->air.h),
                0.005);
    EXPECT_NEAR(cooling->GetParameter2(), 16.63, 0.005);

    // Moved below the start's dew point at a moister x: no colder than the dew point.
    MoveEnd(E, 0.014, 10.0);
    const double dewPoint = Calculator().DewPoint(0.012);
    EXPECT_NEAR(dewPoint, 16.63, 0.005);
    EXPECT_NEAR(E->air.h, S->air.h + 0.9 * (Calculator().EnthalpyAt(0.012, dewPoint) - S->air.h),
                1e-9);
}

TEST_F(ChainAdjustmentTest, CoolingEndMovedMoisterAndWarmerThanTheStartCoolsNothing) {
    CAirPoint* S = AddStart();
    CAirPoint* E = AddPoint("E", 0.012, 20.0);
    Connect(ProcessType::Cooling, S, E, 0.1, 18.0);

    // A cooler cannot heat either: the end no warmer than the start, so it stays on it.
    MoveEnd(E, 0.014, 35.0);
    EXPECT_EQ(E->air.x, S->air.x);
    EXPECT_NEAR(E->air.h, S->air.h, 1e-9);
    EXPECT_LE(E->air.t, S->air.t + 1e-9);
}

TEST_F(ChainAdjustmentTest, SprayingEndFindsItsWaterTemperature) {
    CAirPoint* S = AddStart();
    CAirPoint* E = AddPoint("E", 0.010, 25.0);
    CAirProcess* plain = Connect(ProcessType::Spraying, S, E, 0.95, 12.0);

    MoveEnd(E, 0.009002, 20.0);
    EXPECT_EQ(E->air.x, 0.009002);
    EXPECT_NEAR(E->air.h, 35.71, 0.02);
    EXPECT_NEAR(plain->GetParameter2(), 12.0, 0.02);
    const ChartState adjusted = StateOf(*E);
    plain->UpdateEnd();
    EXPECT_TRUE(ChainFluxesConsistent(document));
    EXPECT_NEAR(E->air.x, adjusted.x, 1e-6);
    EXPECT_NEAR(E->air.h, adjusted.h, 0.005);
}

TEST_F(ChainAdjustmentTest, AdiabaticSprayingPutsBothPointsOnTheWetBulbLine) {
    CAirPoint* S = AddStart();
    CAirPoint* E = AddPoint("E", 0.015, 22.0);
    CAirProcess* adiabatic = Connect(ProcessType::Spraying, S, E, 0.9, 0.0, 1);

    MoveEnd(E, 0.015, 25.0);
    const double xw = 0.012 + (0.015 - 0.012) / 0.9;
    const double tw = Calculator().DewPoint(xw);
    EXPECT_NEAR(adiabatic->GetParameter2(), tw, 1e-12);
    EXPECT_EQ(E->air.x, 0.015);
    EXPECT_EQ(S->air.x, 0.012);
    // Both lie on the line of constant wet bulb tw.
    EXPECT_NEAR(S->air.tWetBulb(), tw, 0.02);
    EXPECT_NEAR(E->air.tWetBulb(), tw, 0.02);

    // Moved drier than the start: the line through the start's own humidity ratio.
    MoveEnd(E, 0.010, 25.0);
    EXPECT_NEAR(adiabatic->GetParameter2(), Calculator().DewPoint(0.012), 1e-12);
}

TEST_F(ChainAdjustmentTest, SteamInjectionEndMovedUpDragsItsStartUpAlike) {
    CAirPoint* S = AddStart();
    CAirPoint* E = AddPoint("E", 0.016, 30.0);
    CAirProcess* steam = Connect(ProcessType::SteamInjection, S, E, 2675.25);
    steam->UpdateEnd();
    EXPECT_TRUE(ChainFluxesConsistent(document));
    const double startH = S->air.h;

    MoveEnd(E, {0.016, E->air.h + 5.0});
    EXPECT_EQ(S->air.x, 0.012);
    EXPECT_NEAR(S->air.h, startH + 5.0, 1e-9);

    // Moved to the left of the start: the end goes to the start.
    MoveEnd(E, 0.010, 30.0);
    EXPECT_EQ(E->air.x, S->air.x);
    EXPECT_EQ(E->air.h, S->air.h);
}

TEST_F(ChainAdjustmentTest, MixingPointLandsOnTheMixingLineWhicheverInletCameFirst) {
    for (bool startFirst : {true, false}) {
        document.NewDocument();
        layer = document.GetActiveLayer();
        CAirPoint* S = AddStart();
        CAirPoint* S2 = AddPoint("S2", 0.005, 10.0);
        CAirPoint* E = AddPoint("E", 0.009, 25.0);
        CAirPoint* first = startFirst ? S : S2;
        CAirPoint* second = startFirst ? S2 : S;
        CAirProcess* mixing = Connect(ProcessType::Mixing, first, E, 0.5, 0.0, 0, second);
        E->dryAirFlux = 2.0;

        MoveEnd(E, 0.008, 30.0);
        EXPECT_EQ(E->air.x, 0.008);
        EXPECT_NEAR(E->air.h, 39.04, 0.005);
        const double shareOfS = (0.005 - 0.008) / (0.005 - 0.012);
        EXPECT_NEAR(shareOfS, 0.4286, 5e-5);
        EXPECT_NEAR(mixing->GetParameter1(), startFirst ? shareOfS : 1.0 - shareOfS, 1e-12);
        // The fluxes follow the new factor back from the mixing point.
        EXPECT_NEAR(S->dryAirFlux, 2.0 * shareOfS, 1e-12);
        EXPECT_NEAR(S2->dryAirFlux, 2.0 * (1.0 - shareOfS), 1e-12);
        EXPECT_EQ(E->dryAirFlux, 2.0);

        MoveEnd(E, 0.003, 20.0);
        EXPECT_EQ(E->air.x, S2->air.x);
        EXPECT_EQ(E->air.h, S2->air.h);
        EXPECT_EQ(mixing->GetParameter1(), startFirst ? 0.0 : 1.0);
        EXPECT_FALSE(std::signbit(mixing->GetParameter1())) << "a share of +0, never -0";
        EXPECT_EQ(S->dryAirFlux, 0.0);
        EXPECT_EQ(S2->dryAirFlux, 2.0);
    }
}

TEST_F(ChainAdjustmentTest, PolytropicEndKeepsItsStateAndRenewsItsParameters) {
    CAirPoint* S = AddStart();
    CAirPoint* E = AddPoint("E", 0.010, 20.0);
    CAirProcess* polytropic = Connect(ProcessType::Polytropic, S, E);

    MoveEnd(E, 0.016, 26.0);
    EXPECT_EQ(E->air.x, 0.016);
    EXPECT_NEAR(E->air.t, 26.0, 1e-9);
    EXPECT_DOUBLE_EQ(polytropic->GetParameter1(), (E->air.h - S->air.h) / (0.016 - 0.012));
    EXPECT_DOUBLE_EQ(polytropic->GetParameter2(), E->air.t - 30.0);
}

TEST_F(ChainAdjustmentTest, HeatingAfterACoolingMovesTheCoolingEndAlongTheCoolerLine) {
    CAirPoint* S = AddStart();
    CAirPoint* C = AddPoint("C", 0.012, 20.0);
    CAirPoint* H = AddPoint("H", 0.012, 28.0);
    CAirProcess* cooling = Connect(ProcessType::Cooling, S, C, 0.1, 18.0);
    CAirProcess* heating = Connect(ProcessType::Heating, C, H);

    MoveEnd(H, 0.008, 25.0);
    EXPECT_EQ(C->air.x, 0.008);
    EXPECT_NEAR(C->air.h, 31.97, 0.005);
    EXPECT_NEAR(cooling->GetParameter2(), 9.67, 0.005);
    EXPECT_EQ(H->air.x, 0.008);
    EXPECT_NEAR(H->air.t, 25.0, 1e-9);
    EXPECT_NEAR(heating->GetParameter2(), 25.0 - C->air.t, 1e-12);

    // A heating end left no warmer than the new cooling end goes 1 K above it.
    MoveEnd(H, 0.008, 10.0);
    EXPECT_NEAR(C->air.t, 11.7, 0.05);
    EXPECT_NEAR(H->air.t, C->air.t + 1.0, 1e-9);
    EXPECT_EQ(H->air.x, 0.008);
    EXPECT_NEAR(heating->GetParameter2(), 1.0, 1e-9);

    // Moved moister than the cooling's start: both go to the start's humidity ratio, the
    // cooling to its by-pass state at the start's dew point.
    MoveEnd(H, 0.014, 25.0);
    const double tc = Calculator().DewPoint(0.012);
    EXPECT_EQ(C->air.x, 0.012);
    EXPECT_NEAR(C->air.h, S->air.h + 0.9 * (Calculator().EnthalpyAt(0.012, tc) - S->air.h), 1e-9);
    EXPECT_EQ(H->air.x, 0.012);
    EXPECT_NEAR(H->air.t, 25.0, 1e-6);
    EXPECT_NEAR(cooling->GetParameter2(), tc, 1e-12);
}

TEST_F(ChainAdjustmentTest, HeatingMovedMoisterAfterTheCoolingOfFogKeepsTheCoolingCooling) {
    // Fog at 17.2 °C: its dew point lies above its temperature.
    CAirPoint* S = AddStateAt("S", {0.0134, 48.9159});
    CAirPoint* C = AddPoint("C", 0.009, 14.0);
    CAirPoint* H = AddPoint("H", 0.009, 21.0);
    Connect(ProcessType::Cooling, S, C, 0.21, 12.0);
    Connect(ProcessType::Heating, C, H);
    ASSERT_NE(S->air.state, AirState::Unsaturated);
    ASSERT_GT(Calculator().DewPoint(0.0134), S->air.t);

    // Moister than the fog, and a little drier: the cooler can take nothing from it.
    for (const double x : {0.0245, 0.0133}) {
        SCOPED_TRACE(x);
        MoveEnd(H, x, 40.0);
        EXPECT_EQ(C->air.x, S->air.x);
        EXPECT_LE(C->air.t, S->air.t + 1e-6);
        EXPECT_EQ(H->air.x, C->air.x);
        EXPECT_GT(H->air.t, C->air.t);
    }
}

TEST_F(ChainAdjustmentTest, HeatingAfterASprayingMovesTheSprayingEnd) {
    CAirPoint* S = AddStart();
    CAirPoint* P = AddPoint("P", 0.010, 20.0);
    CAirPoint* H = AddPoint("H", 0.010, 30.0);
    CAirProcess* spraying = Connect(ProcessType::Spraying, S, P, 0.95, 12.0);
    Connect(ProcessType::Heating, P, H);

    MoveEnd(H, 0.009002, 30.0);
    EXPECT_EQ(P->air.x, 0.009002);
    EXPECT_NEAR(P->air.h, 35.71, 0.02);
    EXPECT_NEAR(spraying->GetParameter2(), 12.0, 0.02);
    EXPECT_NEAR(H->air.t, 30.0, 1e-9);

    // Adiabatic: the spraying's start moves onto the wet-bulb line as well.
    spraying->SetOption(1);
    MoveEnd(H, 0.014, 24.0);
    const double tw = spraying->GetParameter2();
    EXPECT_NEAR(tw, Calculator().DewPoint(0.012 + 0.002 / 0.95), 1e-12);
    EXPECT_NEAR(S->air.tWetBulb(), tw, 0.02);
    EXPECT_NEAR(P->air.tWetBulb(), tw, 0.02);
    EXPECT_EQ(P->air.x, 0.014);
}

TEST_F(ChainAdjustmentTest, HeatingAfterASteamInjectionMovesTheInjectionEnd) {
    CAirPoint* S = AddStart();
    CAirPoint* J = AddPoint("J", 0.014, 30.0);
    CAirPoint* H = AddPoint("H", 0.014, 40.0);
    CAirProcess* steam = Connect(ProcessType::SteamInjection, S, J, 2675.25);
    CAirProcess* heating = Connect(ProcessType::Heating, J, H);

    MoveEnd(H, 0.016, 45.0);
    EXPECT_EQ(J->air.x, 0.016);
    EXPECT_NEAR(J->air.h, 71.58, 0.005);
    EXPECT_NEAR(H->air.t, 45.0, 1e-9);
    EXPECT_NEAR(steam->GetParameter2(), 0.004, 1e-15);
    EXPECT_NEAR(heating->GetParameter2(), 45.0 - J->air.t, 1e-12);

    // Drier than the injection's start: no steam at all, the heating starts at S.
    MoveEnd(H, 0.010, 45.0);
    EXPECT_EQ(J->air.x, S->air.x);
    EXPECT_EQ(J->air.h, S->air.h);
    EXPECT_EQ(H->air.x, 0.012);
    EXPECT_NEAR(H->air.t, 45.0, 1e-9);
    EXPECT_NEAR(steam->GetParameter2(), 0.010 - 0.012, 1e-15);
}

TEST_F(ChainAdjustmentTest, HeatingAfterAMixingMovesTheMixingPointAlongItsLine) {
    CAirPoint* S = AddStart();
    CAirPoint* S2 = AddPoint("S2", 0.005, 10.0);
    CAirPoint* M = AddPoint("M", 0.009, 25.0);
    CAirPoint* H = AddPoint("H", 0.009, 35.0);
    CAirProcess* mixing = Connect(ProcessType::Mixing, S, M, 0.5, 0.0, 0, S2);
    Connect(ProcessType::Heating, M, H);
    mixing->UpdateEnd();
    EXPECT_TRUE(ChainFluxesConsistent(document));

    MoveEnd(H, 0.008, 35.0);
    EXPECT_EQ(M->air.x, 0.008);
    EXPECT_NEAR(M->air.h, 39.04, 0.005);
    EXPECT_NEAR(mixing->GetParameter1(), 0.4286, 5e-5);
    EXPECT_NEAR(H->air.t, 35.0, 1e-9);

    // Beyond the drier inlet: the mixing point is that inlet and the heating end is carried
    // to its humidity ratio.
    MoveEnd(H, 0.003, 35.0);
    EXPECT_EQ(M->air.x, S2->air.x);
    EXPECT_EQ(M->air.h, S2->air.h);
    EXPECT_EQ(H->air.x, 0.005);
    EXPECT_NEAR(H->air.t, 35.0, 1e-9);
    EXPECT_EQ(mixing->GetParameter1(), 0.0);
    EXPECT_FALSE(std::signbit(mixing->GetParameter1()));
}

TEST_F(ChainAdjustmentTest, HeatingsUpstreamAllComeToTheNewHumidityRatio) {
    // A --heating--> B --heating--> C --heating--> D: the walk reaches A.
    CAirPoint* A = AddPoint("A", 0.010, 15.0);
    CAirPoint* B = AddPoint("B", 0.010, 20.0);
    CAirPoint* C = AddPoint("C", 0.010, 30.0);
    CAirPoint* D = AddPoint("D", 0.010, 40.0);
    Connect(ProcessType::Heating, A, B);
    Connect(ProcessType::Heating, B, C);
    Connect(ProcessType::Heating, C, D);

    MoveEnd(D, 0.006, 40.0);
    for (const CAirPoint* point : {A, B, C, D})
        EXPECT_EQ(point->air.x, 0.006) << point->GetName();
    EXPECT_NEAR(A->air.t, 15.0, 1e-9);
    EXPECT_NEAR(B->air.t, 20.0, 1e-9);
    EXPECT_NEAR(C->air.t, 30.0, 1e-9);

    // An end moved below its start pulls the start to 1 K below it.
    MoveEnd(D, 0.006, 25.0);
    EXPECT_NEAR(C->air.t, 24.0, 1e-9);
}

// Warm moist air and cold air mixing into fog, then the fog removed:
//   W --+
//       +--mixing 0.5--> M --fog removing--> F
//   K --+
class FogRemovingAdjustmentTest : public ChainAdjustmentTest {
protected:
    void SetUp() override {
        warm = AddPoint("W", 0.030, 35.0);
        cold = AddPoint("K", 0.002, 0.0);
        mixingPoint = AddPoint("M", 0.016, 15.0);
        fogFree = AddPoint("F", 0.016, 20.0);
        mixing = Connect(ProcessType::Mixing, warm, mixingPoint, 0.5, 0.0, 1, cold);
        mixing->UpdateEnd();
        EXPECT_TRUE(ChainFluxesConsistent(document));
        fogRemoving = Connect(ProcessType::FogRemoving, mixingPoint, fogFree);
        fogRemoving->UpdateEnd();
        EXPECT_TRUE(ChainFluxesConsistent(document));
        ASSERT_NE(mixingPoint->air.state, AirState::Unsaturated);
    }
    double LineValue(double x) const {
        return cold->air.h + (warm->air.h - cold->air.h) * (x - 0.002) / (0.030 - 0.002);
    }

    CAirPoint* warm = nullptr;
    CAirPoint* cold = nullptr;
    CAirPoint* mixingPoint = nullptr;
    CAirPoint* fogFree = nullptr;
    CAirProcess* mixing = nullptr;
    CAirProcess* fogRemoving = nullptr;
};

TEST_F(FogRemovingAdjustmentTest, FogFreePointMovedKeepsTheMixtureOnItsWetBulbLine) {
    MoveEnd(fogFree, 0.013, 20.0);
    // The fog-free point is saturated at its x; the mixture lies on the mixing line at the
    // same wet bulb.
    EXPECT_EQ(fogFree->air.x, 0.013);
    const double tw = Calculator().DewPoint(0.013);
    EXPECT_NEAR(fogFree->air.h, Calculator().EnthalpyAt(0.013, tw), 1e-12);
    EXPECT_NEAR(mixingPoint->air.h, LineValue(mixingPoint->air.x), 1e-9);
    EXPECT_NE(mixingPoint->air.state, AirState::Unsaturated);
    EXPECT_NEAR(mixingPoint->air.t, tw, 0.02);
    // Both factors follow; the mixing's own adjustment ran after the fog removing's.
    const double share = (0.002 - mixingPoint->air.x) / (0.002 - 0.030);
    EXPECT_NEAR(fogRemoving->GetParameter1(), share, 1e-12);
    EXPECT_NEAR(mixing->GetParameter1(), share, 1e-12);
}

TEST_F(FogRemovingAdjustmentTest, MixtureOutOfTheFogIsItsOwnFogFreeState) {
    // Near the cold inlet the mixing line runs below saturation.
    MoveEnd(fogFree, 0.004, 20.0);
    EXPECT_EQ(fogFree->air.x, 0.004);
    EXPECT_EQ(mixingPoint->air.x, 0.004);
    EXPECT_NEAR(mixingPoint->air.h, LineValue(0.004), 1e-9);
    EXPECT_EQ(fogFree->air.h, mixingPoint->air.h);
    EXPECT_EQ(mixingPoint->air.state, AirState::Unsaturated);
}

TEST_F(FogRemovingAdjustmentTest, CrossingBeyondAnInletPutsTheMixtureOnThatInlet) {
    MoveEnd(fogFree, 0.001, 20.0);
    EXPECT_EQ(mixingPoint->air.x, cold->air.x);
    EXPECT_EQ(mixingPoint->air.h, cold->air.h);
    // Dry air there: the fog-free point is the inlet as well.
    EXPECT_EQ(fogFree->air.x, cold->air.x);
    EXPECT_EQ(fogFree->air.h, cold->air.h);
    EXPECT_EQ(mixing->GetParameter1(), 0.0);
    EXPECT_FALSE(std::signbit(mixing->GetParameter1()));
}

TEST_F(FogRemovingAdjustmentTest, HeatingAfterTheFogRemovingReshapesMixtureAndFogFreePoint) {
    CAirPoint* heated = AddPoint("H", 0.016, 30.0);
    Connect(ProcessType::Heating, fogFree, heated);

    MoveEnd(heated, 0.013, 30.0);
    const double tw = Calculator().DewPoint(0.013);
    EXPECT_EQ(fogFree->air.x, 0.013);
    EXPECT_NEAR(fogFree->air.h, Calculator().EnthalpyAt(0.013, tw), 1e-12);
    EXPECT_NEAR(mixingPoint->air.h, LineValue(mixingPoint->air.x), 1e-9);
    EXPECT_NEAR(heated->air.t, 30.0, 1e-9);
    EXPECT_NEAR(mixing->GetParameter1(), (0.002 - mixingPoint->air.x) / (0.002 - 0.030), 1e-12);
}

TEST_F(ChainAdjustmentTest, HeatingPulledBeyondAnUnsaturatedInletOfAFogRemovingStaysAHeating) {
    // Two inlets close in x and far apart in temperature: a steep mixing line, which meets
    // the wet-bulb line of a very dry saturated state beyond the cold inlet.
    CAirPoint* warm = AddPoint("W", 0.006034, 34.0);
    CAirPoint* cold = AddPoint("K", 0.004416, 4.54);
    CAirPoint* mixingPoint = AddPoint("M", 0.006034, 34.0);
    CAirPoint* fogFree = AddPoint("F", 0.006034, 34.0);
    CAirPoint* heated = AddPoint("H", 0.006034, 35.0);
    Connect(ProcessType::Mixing, warm, mixingPoint, 0.5, 0.0, 1, cold)->UpdateEnd();
    Connect(ProcessType::FogRemoving, mixingPoint, fogFree)->UpdateEnd();
    Connect(ProcessType::Heating, fogFree, heated);
    ASSERT_EQ(cold->air.state, AirState::Unsaturated);

    MoveEnd(heated, 0.001777, -9.5);
    // The mixture is the cold inlet, unsaturated, so removing its fog leaves it as it is: no
    // moisture comes from nowhere, and the heating still heats at constant x.
    EXPECT_EQ(mixingPoint->air.x, cold->air.x);
    EXPECT_EQ(fogFree->air.x, cold->air.x);
    EXPECT_EQ(fogFree->air.h, cold->air.h);
    EXPECT_EQ(heated->air.x, fogFree->air.x);
    EXPECT_GT(heated->air.t, fogFree->air.t);
}

TEST_F(ChainAdjustmentTest, FogFreePointPulledOntoAFoggyInletLosesTheInletsFog) {
    CAirPoint* foggy = AddStateAt("K", {0.009135, 35.2551});
    CAirPoint* warm = AddPoint("W", 0.015536, 28.457);
    CAirPoint* mixingPoint = AddPoint("M", 0.012, 20.0);
    CAirPoint* fogFree = AddPoint("F", 0.012, 20.0);
    Connect(ProcessType::Mixing, foggy, mixingPoint, 0.5, 0.0, 1, warm)->UpdateEnd();
    Connect(ProcessType::FogRemoving, mixingPoint, fogFree)->UpdateEnd();
    ASSERT_NE(foggy->air.state, AirState::Unsaturated);

    MoveEnd(fogFree, {0.0021, -1.3956});
    // The mixture is the foggy inlet; the fog-free point is that inlet without its fog.
    EXPECT_EQ(mixingPoint->air.x, foggy->air.x);
    EXPECT_NEAR(fogFree->air.x, foggy->air.xSat, 1e-9);
    EXPECT_NEAR(fogFree->air.h, foggy->air.hSat(), 1e-9);
}

TEST_F(ChainAdjustmentTest, PointMovedByTheUserAdaptsUpstreamThenDownstream) {
    // S --cooling--> C --heating--> H: the user drags C drier.
    CAirPoint* S = AddStart();
    CAirPoint* C = AddPoint("C", 0.012, 20.0);
    CAirPoint* H = AddPoint("H", 0.012, 28.0);
    CAirProcess* cooling = Connect(ProcessType::Cooling, S, C, 0.1, 18.0);
    Connect(ProcessType::Heating, C, H);

    SetState(*C, {0.008, 25.0});
    C->UpdateLinked();
    EXPECT_TRUE(ChainFluxesConsistent(document));
    EXPECT_EQ(C->air.x, 0.008);
    EXPECT_NEAR(C->air.h, 31.97, 0.005);
    EXPECT_NEAR(cooling->GetParameter2(), 9.67, 0.005);
    // The heating followed its moved start at constant x and kept its temperature.
    EXPECT_EQ(H->air.x, 0.008);
    EXPECT_NEAR(H->air.t, 28.0, 1e-9);
}

// A cooling after another process, its end moved: whatever the upstream walk does to the
// cooling's start afterwards (a cooling pulling its end onto its by-pass line, a spraying
// onto its wet-bulb line), the cooling still cools: its end is no warmer, moister or richer
// in enthalpy than its start, and its power is no heat demand.
TEST_F(ChainAdjustmentTest, CoolingAfterAnotherProcessNeverHeatsWhereverItsEndIsMoved) {
    enum class Upstream { DryCreatedCooling, WetCooling, AdiabaticSpraying, FogRemoving };
    struct Move {
        const char* what;
        double dx; // from the cooling's start as built
        double t;  // °C; below the dew point for the move beyond saturation
        double dt; // added to the start's temperature when t is NaN
    };
    const double relative = std::nan("");
    const Move moves[] = {
        {"drier", -0.002, relative, -2.0},
        {"equal x", 0.0, relative, -1.0},
        {"moister", 0.0005, relative, -0.5},
        {"beyond saturation", 0.004, 5.0, 0.0},
    };
    for (Upstream kind : {Upstream::DryCreatedCooling, Upstream::WetCooling,
                          Upstream::AdiabaticSpraying, Upstream::FogRemoving}) {
        for (const Move& move : moves) {
            SCOPED_TRACE(testing::Message()
                         << "upstream " << static_cast<int>(kind) << ", " << move.what);
            document.EraseAll();
            layer = document.GetActiveLayer();
            CAirPoint* A = nullptr;
            switch (kind) {
            case Upstream::DryCreatedCooling: // drawn at constant x, off the by-pass line
                A = AddPoint("A", 0.012, 25.0);
                Connect(ProcessType::Cooling, AddStart(), A, 0.1, 18.0);
                break;
            case Upstream::WetCooling:
                A = AddPoint("A", 0.012, 25.0);
                Connect(ProcessType::Cooling, AddStart(), A, 0.1, 18.0);
                MoveEnd(A, 0.009, 15.0);
                break;
            case Upstream::AdiabaticSpraying:
                A = AddPoint("A", 0.014, 25.0);
                Connect(ProcessType::Spraying, AddStart(), A, 0.95, 0.0, 1);
                MoveEnd(A, 0.014, 25.0);
                break;
            case Upstream::FogRemoving: {
                CAirPoint* warm = AddPoint("W", 0.030, 35.0);
                CAirPoint* cold = AddPoint("K", 0.002, 0.0);
                CAirPoint* mixingPoint = AddPoint("M", 0.016, 15.0);
                A = AddPoint("A", 0.016, 20.0);
                Connect(ProcessType::Mixing, warm, mixingPoint, 0.5, 0.0, 1, cold)->UpdateEnd();
                Connect(ProcessType::FogRemoving, mixingPoint, A)->UpdateEnd();
                break;
            }
            }
            const ChartState built = StateOf(*A);
            const double tBuilt = A->air.t;
            CAirPoint* B = AddPoint("B", built.x, tBuilt - 3.0);
            CAirProcess* cooling = Connect(ProcessType::Cooling, A, B, 0.1, tBuilt - 5.0);

            const double x = built.x + move.dx;
            MoveEnd(B, x, std::isnan(move.t) ? tBuilt + move.dt : move.t);
            EXPECT_LE(B->air.t, A->air.t + 1e-9);
            EXPECT_LE(B->air.x, A->air.x + 1e-12);
            EXPECT_LE(B->air.h, A->air.h + 1e-9);
            EXPECT_LE(cooling->GetPower(), 1e-9);
            if (move.dx < 0 && A->air.x > x) {
                EXPECT_EQ(B->air.x, x) << "a drier move keeps the user's x";
            }
        }
    }
}
