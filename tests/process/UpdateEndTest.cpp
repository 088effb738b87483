#include "ProcessCalculationFixture.h"

// The start of a process moved: the end follows from the start and the parameters, and the
// change travels downstream.
class UpdateEndTest : public ProcessCalculationTest {
protected:
    // A process from S to a placeholder end, then its end recomputed.
    CAirProcess* UpdatedProcess(ProcessType type, CAirPoint* S, double parameter1,
                                double parameter2 = 0.0, int option = 0) {
        end = AddPoint("E", 0.010, 25.0);
        CAirProcess* process = Connect(type, S, end, parameter1, parameter2, option);
        process->UpdateEnd();
        EXPECT_TRUE(ChainFluxesConsistent(document));
        return process;
    }

    CAirPoint* end = nullptr;
};

TEST_F(UpdateEndTest, CoolingAboveTheDewPointAppliesTheBypassToTheSurfaceTemperature) {
    CAirPoint* S = AddStart();
    UpdatedProcess(ProcessType::Cooling, S, 0.1, 18.0);
    EXPECT_DOUBLE_EQ(end->air.x, 0.012);
    EXPECT_NEAR(end->air.h, 49.76, 0.005);
    EXPECT_NEAR(end->air.t, 19.2, 0.05);
}

TEST_F(UpdateEndTest, CoolingBelowTheDewPointAndCoolersWarmerThanTheStart) {
    CAirPoint* S = AddStart();
    CAirProcess* cooling = UpdatedProcess(ProcessType::Cooling, S, 0.1, 8.0);
    const ChartState W = SaturatedAir(Calculator(), 8.0);
    ChartState expected = Toward(StateOf(*S), W, 0.9);
    EXPECT_NEAR(end->air.x, expected.x, 1e-15);
    EXPECT_NEAR(end->air.h, expected.h, 1e-12);
    EXPECT_NEAR(end->air.x, 0.007267, 5e-7);
    EXPECT_NEAR(end->air.h, 28.59, 0.01);

    // A fog start is cooled all the way to the cooler's saturated state.
    SetState(*S, {0.012, Calculator().EnthalpyAt(0.012, 12.0)});
    ASSERT_NE(S->air.state, AirState::Unsaturated);
    cooling->UpdateEnd();
    EXPECT_TRUE(ChainFluxesConsistent(document));
    EXPECT_NEAR(end->air.x, W.x, 1e-15);
    EXPECT_NEAR(end->air.h, W.h, 1e-12);

    // A cooler no colder than the start leaves it as it is.
    SetState(*S, {0.012, Calculator().EnthalpyAt(0.012, 30.0)});
    cooling->SetParameter2(30.0);
    cooling->UpdateEnd();
    EXPECT_TRUE(ChainFluxesConsistent(document));
    EXPECT_EQ(StateOf(*end).x, S->air.x);
    EXPECT_EQ(StateOf(*end).h, S->air.h);
}

TEST_F(UpdateEndTest, PlainSprayingGoesTowardsTheWaterTemperature) {
    CAirPoint* S = AddStart();
    UpdatedProcess(ProcessType::Spraying, S, 0.95, 12.0);
    EXPECT_NEAR(end->air.x, 0.009002, 5e-7);
    EXPECT_NEAR(end->air.h, 35.71, 0.005);
}

TEST_F(UpdateEndTest, AdiabaticSprayingGoesTowardsTheWetBulbOfTheStart) {
    CAirPoint* S = AddStart();
    UpdatedProcess(ProcessType::Spraying, S, 0.9, 12.0, 1);
    const ChartState expected =
        Toward(StateOf(*S), SaturatedAir(Calculator(), S->air.tWetBulb()), 0.9);
    EXPECT_NEAR(end->air.x, expected.x, 1e-15);
    EXPECT_NEAR(end->air.h, expected.h, 1e-12);
    // Along the wet-bulb line the enthalpy hardly changes.
    EXPECT_NEAR(end->air.tWetBulb(), S->air.tWetBulb(), 0.05);
}

TEST_F(UpdateEndTest, SteamInjectionKeepsTheEndsHumidityRatioBothWays) {
    CAirPoint* S = AddStart();
    end = AddPoint("E", 0.016, 30.0);
    CAirProcess* steam = Connect(ProcessType::SteamInjection, S, end, 2675.25);
    steam->UpdateEnd();
    EXPECT_TRUE(ChainFluxesConsistent(document));
    EXPECT_DOUBLE_EQ(end->air.x, 0.016);
    EXPECT_NEAR(end->air.h, 71.58, 0.005);
    EXPECT_DOUBLE_EQ(steam->GetParameter2(), 0.016 - 0.012);

    // The start moved past the end's humidity ratio: the end goes to the start.
    SetState(*S, {0.017, 65.0});
    steam->UpdateEnd();
    EXPECT_TRUE(ChainFluxesConsistent(document));
    EXPECT_EQ(end->air.x, 0.017);
    EXPECT_EQ(end->air.h, 65.0);
    EXPECT_EQ(steam->GetParameter2(), 0.0);
}

TEST_F(UpdateEndTest, MixingFollowsEitherInlet) {
    CAirPoint* S = AddStart();
    CAirPoint* S2 = AddPoint("S2", 0.005, 10.0);
    end = AddPoint("M", 0.008, 20.0);
    CAirProcess* mixing = Connect(ProcessType::Mixing, S, end, 0.6, 0.0, 0, S2);
    mixing->UpdateEnd();
    EXPECT_TRUE(ChainFluxesConsistent(document));
    EXPECT_NEAR(end->air.x, 0.0092, 1e-15);
    EXPECT_NEAR(end->air.h, 45.59, 0.005);

    SetState(*S2, {0.005, Calculator().EnthalpyAt(0.005, 20.0)});
    S2->outProcess->UpdateEnd();
    EXPECT_TRUE(ChainFluxesConsistent(document));
    EXPECT_NEAR(end->air.h, 0.6 * S->air.h + 0.4 * S2->air.h, 1e-12);
}

TEST_F(UpdateEndTest, HeatingKeepsItsEndTemperatureUnlessTheStartPassesIt) {
    CAirPoint* S = AddStart();
    end = AddPoint("E", 0.010, 40.0);
    CAirProcess* heating = Connect(ProcessType::Heating, S, end);
    heating->UpdateEnd();
    EXPECT_TRUE(ChainFluxesConsistent(document));
    EXPECT_EQ(end->air.x, 0.012);
    EXPECT_NEAR(end->air.t, 40.0, 1e-9);

    SetState(*S, {0.012, Calculator().EnthalpyAt(0.012, 45.0)});
    heating->UpdateEnd();
    EXPECT_TRUE(ChainFluxesConsistent(document));
    EXPECT_NEAR(end->air.t, 46.0, 1e-9);
}

TEST_F(UpdateEndTest, FogRemovingTakesTheSaturationPointOfAFogStart) {
    CAirPoint* S = AddPoint("S", 0.012, 12.0);
    ASSERT_NE(S->air.state, AirState::Unsaturated);
    CAirProcess* fogRemoving = UpdatedProcess(ProcessType::FogRemoving, S, 0.0);
    EXPECT_EQ(end->air.x, S->air.xSat);
    EXPECT_EQ(end->air.h, S->air.hSat());

    SetState(*S, {0.008, Calculator().EnthalpyAt(0.008, 20.0)});
    fogRemoving->UpdateEnd();
    EXPECT_TRUE(ChainFluxesConsistent(document));
    EXPECT_EQ(end->air.x, 0.008);
    EXPECT_EQ(end->air.h, S->air.h);
}

TEST_F(UpdateEndTest, PolytropicEndStaysAndItsParametersFollow) {
    CAirPoint* S = AddStart();
    end = AddPoint("E", 0.010, 20.0);
    CAirProcess* polytropic = Connect(ProcessType::Polytropic, S, end);
    const ChartState before = StateOf(*end);
    polytropic->UpdateEnd();
    EXPECT_TRUE(ChainFluxesConsistent(document));
    EXPECT_EQ(end->air.x, before.x);
    EXPECT_EQ(end->air.h, before.h);
    EXPECT_DOUBLE_EQ(polytropic->GetParameter1(), (before.h - S->air.h) / (before.x - 0.012));
    EXPECT_DOUBLE_EQ(polytropic->GetParameter2(), end->air.t - 30.0);
}

TEST_F(UpdateEndTest, ChangeTravelsDownstreamThroughEveryEnd) {
    // S --heating--> H --cooling--> C --steam--> D
    CAirPoint* S = AddPoint("S", 0.008, 20.0);
    CAirPoint* H = AddPoint("H", 0.008, 35.0);
    CAirPoint* C = AddPoint("C", 0.008, 25.0);
    CAirPoint* D = AddPoint("D", 0.010, 25.0);
    Connect(ProcessType::Heating, S, H);
    Connect(ProcessType::Cooling, H, C, 0.1, 18.0);
    Connect(ProcessType::SteamInjection, C, D, 2675.0);

    SetState(*S, {0.011, Calculator().EnthalpyAt(0.011, 20.0)});
    S->outProcess->UpdateEnd();
    EXPECT_TRUE(ChainFluxesConsistent(document));
    EXPECT_EQ(H->air.x, 0.011);
    EXPECT_NEAR(H->air.t, 35.0, 1e-9);
    EXPECT_EQ(C->air.x, 0.011);
    EXPECT_NEAR(C->air.h, H->air.h - (H->air.h - Calculator().EnthalpyAt(0.011, 18.0)) * 0.9,
                1e-12);
    EXPECT_EQ(D->air.x, 0.011) << "the start passed the end's humidity ratio";
    EXPECT_EQ(D->air.h, C->air.h);
}
