#include "ProcessCalculationFixture.h"

#include "document/DragParameters.h"
#include "document/FluxPropagation.h"
#include "document/ProcessCompletion.h"
#include "document/RoomProcess.h"
#include "support/RecordingDC.h"

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

// Processes whose reference points have equal humidity ratios, mixing shares of 0 or 1 and
// fluxes of 0: no operation divides by zero into a point, a parameter, a text or a file.
class DegenerateProcessTest : public ProcessCalculationTest {
protected:
    // Every number a process shows, reports or saves (its parameters and its points' states
    // and fluxes) is finite.
    static void ExpectFinite(CAirProcess& process) {
        EXPECT_TRUE(std::isfinite(process.GetParameter1())) << process.GetName();
        EXPECT_TRUE(std::isfinite(process.GetParameter2())) << process.GetName();
        for (const CAirPoint* point :
             {process.GetStartPoint(), process.GetSecondPoint(), process.GetEndPoint()}) {
            EXPECT_TRUE(std::isfinite(point->air.x)) << point->GetName();
            EXPECT_TRUE(std::isfinite(point->air.h)) << point->GetName();
            EXPECT_TRUE(std::isfinite(point->dryAirFlux)) << point->GetName();
        }
        process.BuildTexts(false);
        for (const std::string& line : process.ReportLines())
            EXPECT_EQ(line.find("n/a"), std::string::npos) << line;
    }
};

TEST_F(DegenerateProcessTest, VerticalPolytropicHasDirectionZero) {
    CAirPoint* S = AddStart();
    CAirPoint* E = AddPoint("E", 0.012, 40.0);
    CAirProcess* polytropic = Connect(ProcessType::Polytropic, S, E);

    polytropic->UpdateEnd();
    EXPECT_TRUE(ChainFluxesConsistent(document));
    EXPECT_EQ(polytropic->GetParameter1(), 0.0);
    EXPECT_NEAR(polytropic->GetParameter2(), 10.0, 1e-9);
    ExpectFinite(*polytropic);

    SetState(*E, {0.012, Calculator().EnthalpyAt(0.012, 20.0)});
    polytropic->UpdateFromEnd();
    EXPECT_TRUE(ChainFluxesConsistent(document));
    EXPECT_EQ(polytropic->GetParameter1(), 0.0);
    ExpectFinite(*polytropic);
    EXPECT_EQ(polytropic->GetNotesText(), "dI/dx = 0.0 kJ/kg");
}

TEST_F(DegenerateProcessTest, VerticalPolytropicDragSaysTheDirectionIsNotAvailable) {
    // S placed on a page position: in the EU chart a pointer straight above reads back its x.
    const PagePoint start = PageAt(0.012, 30.0);
    CAirPoint* S = AddStateAt("S", StateAtPage(start));
    auto polytropic = NewProcess(ProcessType::Polytropic, S);
    polytropic->SetParameter1(123.0);
    RecordingDC dc;
    polytropic->TrackEnd(&dc, {start.x, start.y + 200});
    ASSERT_EQ(StateAtPage(polytropic->GetEndPosition()).x, S->air.x);

    const std::string status = FixDragParameters(*polytropic, *document.GetDiagramPoint());
    EXPECT_EQ(status, "Process direction dI/dx = h'' (enthalpy of moistening medium): n/a kJ/kg.");
    EXPECT_EQ(polytropic->GetParameter1(), 0.0);
}

TEST_F(DegenerateProcessTest, VerticalMixingLineKeepsItsFactor) {
    CAirPoint* S = AddPoint("S", 0.008, 20.0);
    CAirPoint* S2 = AddPoint("S2", 0.008, 40.0);
    CAirPoint* E = AddPoint("E", 0.008, 30.0);
    CAirProcess* mixing = Connect(ProcessType::Mixing, S, E, 0.3, 0.0, 0, S2);
    E->dryAirFlux = 2.0;

    // Moved sideways and along the line alike, the mixing point returns to its mixture.
    const ChartState mixture = Toward(StateOf(*S), StateOf(*S2), 0.7);
    for (const ChartState moved : {ChartState{0.010, 50.0}, ChartState{0.008, 60.0}}) {
        SetState(*E, moved);
        mixing->UpdateFromEnd();
        EXPECT_TRUE(ChainFluxesConsistent(document));
        EXPECT_EQ(mixing->GetParameter1(), 0.3);
        EXPECT_EQ(E->air.x, mixture.x);
        EXPECT_NEAR(E->air.h, mixture.h, 1e-12);
        EXPECT_NEAR(S->dryAirFlux, 0.6, 1e-15);
        EXPECT_NEAR(S2->dryAirFlux, 1.4, 1e-15);
        ExpectFinite(*mixing);
    }
}

TEST_F(DegenerateProcessTest, HeatingAfterAVerticalMixingCarriesItsEndToTheMixture) {
    CAirPoint* S = AddPoint("S", 0.008, 20.0);
    CAirPoint* S2 = AddPoint("S2", 0.008, 40.0);
    CAirPoint* M = AddPoint("M", 0.008, 30.0);
    CAirPoint* H = AddPoint("H", 0.008, 45.0);
    CAirProcess* mixing = Connect(ProcessType::Mixing, S, M, 0.5, 0.0, 0, S2);
    CAirProcess* heating = Connect(ProcessType::Heating, M, H);
    mixing->UpdateEnd();
    EXPECT_TRUE(ChainFluxesConsistent(document));

    SetState(*H, {0.011, Calculator().EnthalpyAt(0.011, 45.0)});
    heating->UpdateFromEnd();
    EXPECT_TRUE(ChainFluxesConsistent(document));
    EXPECT_EQ(mixing->GetParameter1(), 0.5);
    EXPECT_EQ(M->air.x, 0.008);
    EXPECT_EQ(H->air.x, 0.008);
    EXPECT_NEAR(H->air.t, 45.0, 1e-9);
    ExpectFinite(*mixing);
    ExpectFinite(*heating);
}

TEST_F(DegenerateProcessTest, FogRemovingAfterAVerticalMixingTakesTheMixturesFogFreeState) {
    // Two fog states on one humidity ratio.
    CAirPoint* S = AddPoint("S", 0.020, 5.0);
    CAirPoint* S2 = AddPoint("S2", 0.020, 15.0);
    CAirPoint* M = AddPoint("M", 0.020, 10.0);
    CAirPoint* F = AddPoint("F", 0.015, 20.0);
    CAirPoint* H = AddPoint("H", 0.015, 30.0);
    CAirProcess* mixing = Connect(ProcessType::Mixing, S, M, 0.5, 0.0, 1, S2);
    CAirProcess* fogRemoving = Connect(ProcessType::FogRemoving, M, F);
    CAirProcess* heating = Connect(ProcessType::Heating, F, H);
    mixing->UpdateEnd();
    EXPECT_TRUE(ChainFluxesConsistent(document));
    ASSERT_NE(M->air.state, AirState::Unsaturated);

    SetState(*F, {0.012, 30.0});
    fogRemoving->UpdateFromEnd();
    EXPECT_TRUE(ChainFluxesConsistent(document));
    EXPECT_EQ(F->air.x, M->air.xSat);
    EXPECT_EQ(F->air.h, M->air.hSat());
    EXPECT_EQ(fogRemoving->GetParameter1(), 0.5);

    SetState(*H, {0.013, Calculator().EnthalpyAt(0.013, 30.0)});
    heating->UpdateFromEnd();
    EXPECT_TRUE(ChainFluxesConsistent(document));
    EXPECT_EQ(F->air.x, M->air.xSat);
    EXPECT_EQ(H->air.x, F->air.x);
    EXPECT_EQ(mixing->GetParameter1(), 0.5);
    for (CAirProcess* process : {mixing, fogRemoving, heating})
        ExpectFinite(*process);
}

TEST_F(DegenerateProcessTest, MixingOnOneInletStopsTheFluxFromTheOther) {
    CAirPoint* A = AddPoint("A", 0.012, 20.0);
    CAirPoint* S = AddStart();
    CAirPoint* S2 = AddPoint("S2", 0.005, 10.0);
    CAirPoint* E = AddPoint("E", 0.009, 25.0);
    Connect(ProcessType::Heating, A, S);
    CAirProcess* mixing = Connect(ProcessType::Mixing, S, E, 0.5, 0.0, 0, S2);
    E->dryAirFlux = 2.0;

    // The mixing point moved onto the second inlet: S has no share.
    SetState(*E, {0.004, 20.0});
    mixing->UpdateFromEnd();
    EXPECT_TRUE(ChainFluxesConsistent(document));
    ASSERT_EQ(mixing->GetParameter1(), 0.0);
    EXPECT_FALSE(std::signbit(mixing->GetParameter1()));
    EXPECT_EQ(S->dryAirFlux, 0.0);
    EXPECT_EQ(A->dryAirFlux, 0.0);

    // A flux set on the first inlet cannot give the outlet's: nothing downstream changes.
    A->dryAirFlux = 5.0;
    PropagateUserFlux(*A);
    EXPECT_TRUE(ChainFluxesConsistent(document));
    EXPECT_EQ(S->dryAirFlux, 5.0);
    EXPECT_EQ(E->dryAirFlux, 2.0);
    EXPECT_EQ(S2->dryAirFlux, 2.0);
    ExpectFinite(*mixing);

    // The same with a share of 1 from the second inlet.
    SetState(*E, {0.013, 20.0});
    mixing->UpdateFromEnd();
    EXPECT_TRUE(ChainFluxesConsistent(document));
    ASSERT_EQ(mixing->GetParameter1(), 1.0);
    S2->dryAirFlux = 7.0;
    PropagateUserFlux(*S2);
    EXPECT_TRUE(ChainFluxesConsistent(document));
    EXPECT_EQ(E->dryAirFlux, 2.0);
    ExpectFinite(*mixing);
}

TEST_F(DegenerateProcessTest, MixingFactorFromZeroFluxesIsAnEvenShare) {
    CAirPoint* S = AddPoint("S", 0.012, 30.0, 0.0);
    CAirPoint* S2 = AddPoint("S2", 0.004, 10.0, 0.0);
    auto mixing = NewProcess(ProcessType::Mixing, S, -1.0);
    mixing->SetSecondPoint(S2);
    EXPECT_EQ(mixing->GetEndPosition(), PageOf(Toward(StateOf(*S), StateOf(*S2), 0.5)));
    const CompletedProcess completed = CompleteProcess(document, std::move(mixing), "M", {});
    EXPECT_TRUE(ChainFluxesConsistent(document));
    ASSERT_EQ(completed.error, CompletionError::None);
    EXPECT_EQ(completed.process->GetParameter1(), 0.5);
    EXPECT_EQ(completed.endPoint->dryAirFlux, 0.0);
    ExpectFinite(*completed.process);
}

TEST_F(DegenerateProcessTest, MixingFactorOutOfRangeIsTakenFromTheFluxes) {
    // A factor of 0 would make the outlet's flux infinite.
    CAirPoint* S = AddPoint("S", 0.012, 30.0, 3.0);
    CAirPoint* S2 = AddPoint("S2", 0.004, 10.0, 1.0);
    auto mixing = NewProcess(ProcessType::Mixing, S, 0.0);
    mixing->SetSecondPoint(S2);
    const CompletedProcess completed = CompleteProcess(document, std::move(mixing), "M", {});
    EXPECT_TRUE(ChainFluxesConsistent(document));
    ASSERT_EQ(completed.error, CompletionError::None);
    EXPECT_EQ(completed.process->GetParameter1(), 0.75);
    EXPECT_EQ(completed.endPoint->dryAirFlux, 4.0);
    EXPECT_EQ(S2->dryAirFlux, 1.0);
}

TEST_F(DegenerateProcessTest, SteamInjectionWithoutMoistureIsItsStart) {
    CAirPoint* S = AddStart();
    CAirPoint* E = AddPoint("E", 0.012, 35.0);
    CAirProcess* steam = Connect(ProcessType::SteamInjection, S, E, 2675.0);
    steam->UpdateEnd();
    EXPECT_TRUE(ChainFluxesConsistent(document));
    EXPECT_EQ(E->air.x, S->air.x);
    EXPECT_EQ(E->air.h, S->air.h);
    EXPECT_EQ(steam->GetParameter2(), 0.0);
    steam->UpdateFromEnd();
    EXPECT_TRUE(ChainFluxesConsistent(document));
    ExpectFinite(*steam);
}

TEST_F(DegenerateProcessTest, RoomInletWithTheRoomsEnthalpyGetsNoFlux) {
    // Latent gains only, balanced by a sensible loss: the room line is one of constant
    // enthalpy, and a warm inlet on it has the room's enthalpy.
    CRoomProcess room(100000.0);
    RoomInputs inputs;
    inputs.roomHumidity = 50.0;
    inputs.roomTemperature = 24.0;
    inputs.wetGains = 1000.0;
    inputs.heatGains = -CAir::r0 * (1000.0 / 3600.0);
    inputs.inletTemperature = 30.0;
    room.SetInputs(inputs);
    EXPECT_EQ(room.GetTotalHeatGains(), 0.0);
    EXPECT_EQ(room.GetDirection(), 0.0);
    EXPECT_FALSE(room.IsValid());
    EXPECT_EQ(room.GetDryAirFlux(), 0.0);
    EXPECT_EQ(room.GetTexts().dryAirFlux, "0.0000");
    EXPECT_EQ(room.GetTexts().volumeFlux, "0.0");
}

TEST_F(DegenerateProcessTest, HumidityRatiosCloserThanTheToleranceCountAsEqual) {
    // Two states 10 kJ/kg apart; before, only bit-identical humidity ratios were equal, so
    // the rounding of a read-back x (3e-18) gave a direction of some 3e18 kJ/kg.
    struct Case {
        double dx; // kg/kg
        bool equal;
        const char* what;
    };
    const Case cases[] = {
        {0.0, true, "identical"},
        {-3e-18, true, "rounding of a state read back from a page position"},
        {9e-10, true, "just below the tolerance"},
        {2e-9, false, "just above it"},
        {3.4e-5, false, "one page unit"},
    };
    const ChartState from{0.012, 50.0};
    for (const Case& c : cases) {
        const ChartState to{0.012 + c.dx, 60.0};
        EXPECT_EQ(SameHumidityRatio(from.x, to.x), c.equal) << c.what;
        EXPECT_EQ((MixingLine{from, to}.IsVertical()), c.equal) << c.what;
        if (c.equal) {
            EXPECT_EQ(Direction(from, to), 0.0) << c.what;
            EXPECT_TRUE(std::isnan(ShownDirection(from, to))) << c.what;
        } else {
            EXPECT_DOUBLE_EQ(Direction(from, to), 10.0 / (to.x - from.x)) << c.what;
            EXPECT_DOUBLE_EQ(ShownDirection(from, to), 10.0 / (to.x - from.x)) << c.what;
        }
    }
}

TEST_F(DegenerateProcessTest, VerticalDragFromATypedStateShowsNoDirection) {
    // A start typed at x = 0.012, not placed on a page position: straight above it the
    // pointer reads back an x a few ulps away.
    CAirPoint* S = AddPoint("S", 0.012, 30.0);
    const PagePoint start = S->GetPagePosition();
    const PagePoint above{start.x, start.y + 200};
    const double readBack = StateAtPage(above).x;
    EXPECT_NE(readBack, 0.012);
    EXPECT_NEAR(readBack, 0.012, 1e-15);

    for (ProcessType type : {ProcessType::Polytropic, ProcessType::SteamInjection}) {
        auto process = NewProcess(type, S, type == ProcessType::SteamInjection ? 2675.0 : 0.0);
        process->TrackEnd(nullptr, above);
        if (type == ProcessType::SteamInjection)
            continue; // the drag keeps at least 0.0001 kg/kg of moisture: never vertical
        const std::string status = FixDragParameters(*process, *document.GetDiagramPoint());
        EXPECT_EQ(status,
                  "Process direction dI/dx = h'' (enthalpy of moistening medium): n/a kJ/kg.");
        EXPECT_EQ(process->GetParameter1(), 0.0);
        const CompletedProcess completed = CompleteProcess(document, std::move(process), "E", {});
        EXPECT_TRUE(ChainFluxesConsistent(document));
        ASSERT_EQ(completed.error, CompletionError::None);
        completed.process->UpdateEnd();
        EXPECT_EQ(completed.process->GetParameter1(), 0.0);
        completed.process->BuildTexts(false);
        EXPECT_EQ(completed.process->GetNotesText(), "dI/dx = 0.0 kJ/kg");
    }
}

TEST_F(DegenerateProcessTest, TextsOfValuesThatRoundToZeroHaveNoSign) {
    // A heating whose end lies a few ulps drier and 1e-9 kJ/kg lower than its start (as a
    // state read back from a page position may): its moisture flux, power and temperature
    // difference are tiny negative numbers that printf writes as "-0.0".
    CAirPoint* S = AddPoint("S", 0.012, 30.0);
    CAirPoint* E = AddPoint("E", 0.012, 40.0);
    CAirProcess* heating = Connect(ProcessType::Heating, S, E);
    SetState(*E, {S->air.x - 3e-18, S->air.h - 1e-9});
    const double moisture = (E->air.x - S->air.x) * E->dryAirFlux;
    const double temperature = E->air.t - S->air.t;

    // A mixing point moved onto its drier second inlet: the share of the moister first
    // inlet is 0 / (drier - moister), -0 as computed.
    CAirPoint* A = AddPoint("A", 0.012, 30.0);
    CAirPoint* B = AddPoint("B", 0.005, 10.0);
    CAirPoint* M = AddPoint("M", 0.008, 20.0);
    CAirProcess* mixing = Connect(ProcessType::Mixing, A, M, 0.5, 0.0, 0, B);
    SetState(*M, StateOf(*B));
    mixing->UpdateFromEnd();
    EXPECT_TRUE(ChainFluxesConsistent(document));
    EXPECT_EQ(mixing->GetParameter1(), 0.0);
    EXPECT_FALSE(std::signbit(mixing->GetParameter1())) << "a share of +0";

    const auto printf = [](const char* format, double value) {
        char buffer[64];
        std::snprintf(buffer, sizeof buffer, format, value);
        return std::string(buffer);
    };
    heating->BuildTexts(false);
    mixing->BuildTexts(false);
    struct Case {
        std::string before; // printf of the value as computed
        std::string shown;
        const char* after;
    };
    std::vector<Case> cases = {
        {printf("%.1f kg/h", moisture * 3600.0), heating->GetMoistureFluxText(), "0.0 kg/h"},
        {printf("%.1f kW", heating->GetPower()), heating->GetPowerText(), "0.0 kW"},
        {printf("%.1f st.C", temperature), heating->GetTempDifferenceText(), "0.0 st.C"},
        {printf("%.0f %%", -0.0) + " do 100 %", mixing->GetNotesText(), "0 % do 100 %"},
    };
    heating->BuildTexts(true);
    cases.push_back({printf("%.4f kg/s", moisture), heating->GetMoistureFluxText(), "0.0000 kg/s"});
    for (const Case& c : cases) {
        EXPECT_EQ(c.before.front(), '-') << c.before;
        EXPECT_EQ(c.shown, c.after) << "printf: " << c.before;
    }
}
