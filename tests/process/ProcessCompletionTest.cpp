#include "ProcessCalculationFixture.h"

#include "document/Hints.h"
#include "document/ProcessCompletion.h"

#include <algorithm>
#include <cmath>
#include <vector>

// Completing a process as the chart view's release does: the second inlet of a mixing, the
// end point at the end position, the fluxes and links, the fog-removing tail, the hints.
class ProcessCompletionTest : public ProcessCalculationTest {
protected:
    std::size_t ObjectCount() const { return layer->GetObjects().size(); }
};

TEST_F(ProcessCompletionTest, HeatingEndPointIsCreatedAtTheEndPositionAndLinked) {
    CAirPoint* S = AddPoint("S", 0.012, 30.0, 1.5);
    auto heating = NewProcess(ProcessType::Heating, S);
    heating->TrackEnd(nullptr, PageAt(0.012, 40.0));
    const PagePoint endPosition = heating->GetEndPosition();
    CAirProcess* process = heating.get();
    document.SetModifiedFlag(false);
    view.Clear();

    const CompletedProcess completed =
        CompleteProcess(document, std::move(heating), "E", IsolineSet::FromWord(0x3));
    EXPECT_TRUE(ChainFluxesConsistent(document));
    ASSERT_EQ(completed.error, CompletionError::None);
    CAirPoint* E = completed.endPoint;
    ASSERT_NE(E, nullptr);
    EXPECT_EQ(completed.process, process);
    EXPECT_EQ(E->GetName(), "E");
    EXPECT_EQ(E->GetIsolines().Word(), 0x3);
    EXPECT_EQ(E->GetPagePosition(), endPosition);
    EXPECT_EQ(layer->FindObject("E"), E);
    EXPECT_EQ(E->dryAirFlux, 1.5);
    EXPECT_TRUE(process->IsLinked());
    EXPECT_EQ(process->GetSecondPoint(), S);
    EXPECT_EQ(process->GetLayer(), layer);
    EXPECT_EQ(completed.fogFreePoint, nullptr);
    EXPECT_TRUE(document.IsModified());

    // The end point, the three points of the attached process, then the process.
    const std::vector<int> hints{HINT_OBJECT_ADDED, HINT_POINT_UPDATED, HINT_POINT_UPDATED,
                                 HINT_POINT_UPDATED, HINT_OBJECT_ADDED};
    EXPECT_EQ(view.GetHints(), hints);
    const auto& updates = view.GetUpdates();
    EXPECT_EQ(updates[0].object, E);
    EXPECT_EQ(updates[1].object, S);
    EXPECT_EQ(updates[2].object, S);
    EXPECT_EQ(updates[3].object, E);
    EXPECT_EQ(updates[4].object, process);
}

TEST_F(ProcessCompletionTest, MixingFluxesFollowTheFactorModes) {
    // The factor from the fluxes: 2 and 1 kg/s give 2/3 and an outlet of 3 kg/s, and the
    // end position is the mixture by the fluxes.
    CAirPoint* S = AddPoint("S", 0.012, 30.0, 2.0);
    CAirPoint* S2 = AddPoint("S2", 0.005, 10.0, 1.0);
    auto byFluxes = NewProcess(ProcessType::Mixing, S, -1.0);
    byFluxes->SetSecondPoint(S2);
    EXPECT_EQ(byFluxes->GetEndPosition(), PageOf(Toward(StateOf(*S), StateOf(*S2), 1.0 / 3.0)));
    const CompletedProcess first = CompleteProcess(document, std::move(byFluxes), "M", {});
    EXPECT_TRUE(ChainFluxesConsistent(document));
    ASSERT_EQ(first.error, CompletionError::None);
    EXPECT_DOUBLE_EQ(first.process->GetParameter1(), 2.0 / 3.0);
    EXPECT_DOUBLE_EQ(first.endPoint->dryAirFlux, 3.0);
    EXPECT_EQ(S2->dryAirFlux, 1.0);
    EXPECT_EQ(first.process->GetSecondPoint(), S2);
    EXPECT_EQ(S2->outProcess, first.process);

    // A set factor of 0.5 with S.m = 2 kg/s overwrites the second inlet's flux.
    CAirPoint* A = AddPoint("A", 0.012, 30.0, 2.0);
    CAirPoint* B = AddPoint("B", 0.005, 10.0, 7.0);
    auto setFactor = NewProcess(ProcessType::Mixing, A, 0.5);
    setFactor->TrackEnd(nullptr, B->GetPagePosition());
    const PagePoint tracked = setFactor->GetEndPosition();
    setFactor->SetSecondPoint(B);
    EXPECT_EQ(setFactor->GetEndPosition(), tracked); // a set factor keeps the tracked end
    const CompletedProcess second = CompleteProcess(document, std::move(setFactor), "N", {});
    EXPECT_TRUE(ChainFluxesConsistent(document));
    ASSERT_EQ(second.error, CompletionError::None);
    EXPECT_DOUBLE_EQ(B->dryAirFlux, 2.0);
    EXPECT_DOUBLE_EQ(second.endPoint->dryAirFlux, 4.0);
    EXPECT_EQ(second.process->GetParameter1(), 0.5);
}

TEST_F(ProcessCompletionTest, MixingThatRemovesFogAddsTheFogFreePointAndProcess) {
    // Warm moist air and cold air mix into fog.
    CAirPoint* warm = AddPoint("W", 0.030, 35.0);
    CAirPoint* cold = AddPoint("C", 0.002, 0.0);
    auto mixing = NewProcess(ProcessType::Mixing, warm, 0.5, 0.0, 1);
    mixing->SetFogFreeName("F");
    mixing->TrackEnd(nullptr, cold->GetPagePosition());
    mixing->SetSecondPoint(cold);
    view.Clear();

    const CompletedProcess completed =
        CompleteProcess(document, std::move(mixing), "M", IsolineSet::FromWord(0x1));
    EXPECT_TRUE(ChainFluxesConsistent(document));
    ASSERT_EQ(completed.error, CompletionError::None);
    const CAirPoint& M = *completed.endPoint;
    ASSERT_NE(M.air.state, AirState::Unsaturated) << "the mixture is fog";
    ASSERT_NE(completed.fogFreePoint, nullptr);
    const CAirPoint& F = *completed.fogFreePoint;
    EXPECT_EQ(F.GetName(), "F");
    EXPECT_EQ(F.GetIsolines().Word(), 0x1);
    EXPECT_DOUBLE_EQ(F.air.x, M.air.xSat);
    EXPECT_DOUBLE_EQ(F.air.h, M.air.hSat());
    ASSERT_NE(completed.fogRemoving, nullptr);
    const CAirProcess& fogRemoving = *completed.fogRemoving;
    EXPECT_EQ(fogRemoving.GetType(), ProcessType::FogRemoving);
    EXPECT_EQ(fogRemoving.GetName(), "Fog removing");
    EXPECT_TRUE(fogRemoving.IsLinked());
    EXPECT_EQ(fogRemoving.GetStartPoint(), &M);
    EXPECT_EQ(F.dryAirFlux, M.dryAirFlux);
    EXPECT_EQ(layer->GetObjects().back().get(), &fogRemoving);
    EXPECT_EQ(view.CountOf(HINT_OBJECT_ADDED), 4u); // M, the mixing, F, the fog removing
    EXPECT_EQ(view.GetUpdates().back().object, &fogRemoving);
}

TEST_F(ProcessCompletionTest, UnsaturatedMixtureGetsItsFogFreePointAtTheMixture) {
    CAirPoint* S = AddStart();
    CAirPoint* S2 = AddPoint("S2", 0.005, 10.0);
    auto mixing = NewProcess(ProcessType::Mixing, S, 0.6, 0.0, 1);
    mixing->SetFogFreeName("F");
    mixing->TrackEnd(nullptr, S2->GetPagePosition());
    mixing->SetSecondPoint(S2);
    const CompletedProcess completed = CompleteProcess(document, std::move(mixing), "M", {});
    EXPECT_TRUE(ChainFluxesConsistent(document));
    ASSERT_NE(completed.fogFreePoint, nullptr);
    EXPECT_EQ(completed.endPoint->air.state, AirState::Unsaturated);
    EXPECT_EQ(StateOf(*completed.fogFreePoint).x, completed.endPoint->air.x);
    EXPECT_EQ(StateOf(*completed.fogFreePoint).h, completed.endPoint->air.h);
}

// The mixing point is the mass-weighted mixture of its inlets, not the state of a page
// position near it, and its fog-free point is that mixture's own fog-free state.
TEST_F(ProcessCompletionTest, MixingPointIsTheExactMixtureOfItsInlets) {
    struct Case {
        const char* what;
        double factor; // -1: from the fluxes
        double x2, t2; // the second inlet
        bool fog;
    };
    const Case cases[] = {
        {"set factor", 0.6, 0.005, 10.0, false},
        {"factor from the fluxes", -1.0, 0.002, -5.0, false},
        {"into fog", 0.5, 0.030, 35.0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        document.EraseAll();
        layer = document.GetActiveLayer();
        CAirPoint* first =
            AddPoint(c.fog ? "C" : "G", c.fog ? 0.002 : 0.012, c.fog ? 0.0 : 30.0, 2.0);
        CAirPoint* second = AddPoint("H", c.x2, c.t2, 1.0);
        auto mixing = NewProcess(ProcessType::Mixing, first, c.factor, 0.0, 1);
        mixing->SetFogFreeName("F");
        mixing->TrackEnd(nullptr, second->GetPagePosition());
        mixing->SetSecondPoint(second);
        const CompletedProcess completed = CompleteProcess(document, std::move(mixing), "M", {});
        ASSERT_EQ(completed.error, CompletionError::None);
        const double share = c.factor > 0 ? c.factor : 2.0 / 3.0;
        const CAirPoint& M = *completed.endPoint;
        EXPECT_NEAR(M.air.x, share * first->air.x + (1 - share) * second->air.x, 1e-15);
        EXPECT_NEAR(M.air.h, share * first->air.h + (1 - share) * second->air.h, 1e-12);
        EXPECT_EQ(M.air.state != AirState::Unsaturated, c.fog);
        ASSERT_NE(completed.fogFreePoint, nullptr);
        const ChartState fogFree = FogFreeState(M.air);
        EXPECT_EQ(completed.fogFreePoint->air.x, fogFree.x);
        EXPECT_EQ(completed.fogFreePoint->air.h, fogFree.h);
    }
}

TEST_F(ProcessCompletionTest, TakenFogFreeNameLeavesTheMixingAlone) {
    CAirPoint* S = AddStart();
    CAirPoint* S2 = AddPoint("S2", 0.005, 10.0);
    auto mixing = NewProcess(ProcessType::Mixing, S, 0.6, 0.0, 1);
    mixing->SetFogFreeName("S2");
    mixing->TrackEnd(nullptr, S2->GetPagePosition());
    mixing->SetSecondPoint(S2);
    const CompletedProcess completed = CompleteProcess(document, std::move(mixing), "M", {});
    EXPECT_TRUE(ChainFluxesConsistent(document));
    EXPECT_EQ(completed.error, CompletionError::None);
    EXPECT_TRUE(completed.process->IsLinked());
    EXPECT_EQ(completed.fogFreePoint, nullptr);
    EXPECT_EQ(completed.fogRemoving, nullptr);
    EXPECT_EQ(completed.endPoint->outProcess, nullptr);
}

TEST_F(ProcessCompletionTest, RefusedCompletionChangesNothing) {
    CAirPoint* S = AddStart();
    CAirPoint* S2 = AddPoint("S2", 0.005, 10.0);
    CAirPoint* other = AddPoint("O", 0.008, 20.0);
    Connect(ProcessType::Heating, other, AddPoint("O2", 0.008, 30.0));
    document.SetModifiedFlag(false);
    const std::size_t before = ObjectCount();
    view.Clear();

    struct Case {
        std::unique_ptr<CAirProcess> process;
        std::string endName;
        CompletionError error;
        const char* what;
    };
    std::vector<Case> cases;
    cases.push_back({NewProcess(ProcessType::Heating, S), "S2", CompletionError::NameTaken,
                     "the end point's name is taken"});
    cases.push_back({NewProcess(ProcessType::Heating, other), "E",
                     CompletionError::PointAlreadyStarts, "the start already starts a process"});
    cases.push_back({NewProcess(ProcessType::Heating, nullptr), "E", CompletionError::MissingPoint,
                     "no start point"});
    cases.push_back({NewProcess(ProcessType::Mixing, S, 0.5), "E", CompletionError::MissingPoint,
                     "a mixing without its second inlet"});
    auto toItself = NewProcess(ProcessType::Mixing, S, 0.5);
    toItself->SetSecondPoint(S);
    cases.push_back({std::move(toItself), "E", CompletionError::MissingPoint,
                     "a mixing of a point with itself"});
    auto toBusy = NewProcess(ProcessType::Mixing, S, 0.5);
    toBusy->SetSecondPoint(other);
    cases.push_back({std::move(toBusy), "E", CompletionError::PointAlreadyStarts,
                     "a second inlet that already starts a process"});
    cases.push_back({nullptr, "E", CompletionError::MissingPoint, "no process"});

    for (Case& c : cases) {
        const CompletedProcess completed =
            CompleteProcess(document, std::move(c.process), c.endName, {});
        EXPECT_TRUE(ChainFluxesConsistent(document));
        EXPECT_EQ(completed.error, c.error) << c.what;
        EXPECT_EQ(completed.process, nullptr) << c.what;
        EXPECT_EQ(ObjectCount(), before) << c.what;
        EXPECT_EQ(S->outProcess, nullptr) << c.what;
        EXPECT_EQ(S2->outProcess, nullptr) << c.what;
    }
    EXPECT_FALSE(document.IsModified());
    EXPECT_TRUE(view.GetUpdates().empty());
}

TEST_F(ProcessCompletionTest, SetMixFactorTellsTheViewsOfEveryPointUpstreamOfTheSecondInlet) {
    // P1 + P2 --mixing--> Q --heating--> B; then A and B mix at a set factor of 0.25.
    CAirPoint* P1 = AddPoint("P1", 0.004, 10.0);
    CAirPoint* P2 = AddPoint("P2", 0.010, 25.0);
    CAirPoint* Q = AddPoint("Q", 0.0076, 20.0);
    CAirPoint* B = AddPoint("B", 0.0076, 30.0);
    CAirPoint* A = AddPoint("A", 0.012, 30.0);
    Connect(ProcessType::Mixing, P1, Q, 0.5, 0.0, 0, P2);
    Connect(ProcessType::Heating, Q, B);
    auto mixing = NewProcess(ProcessType::Mixing, A, 0.25);
    mixing->TrackEnd(nullptr, B->GetPagePosition());
    mixing->SetSecondPoint(B);
    view.Clear();

    const CompletedProcess completed = CompleteProcess(document, std::move(mixing), "M", {});
    ASSERT_EQ(completed.error, CompletionError::None);
    EXPECT_TRUE(ChainFluxesConsistent(document));
    EXPECT_DOUBLE_EQ(P1->dryAirFlux, 1.5);
    std::vector<const CSerializable*> updated;
    for (const auto& update : view.GetUpdates())
        if (update.hint == HINT_POINT_UPDATED)
            updated.push_back(update.object);
    for (const CAirPoint* point : {A, B, completed.endPoint, Q, P1, P2})
        EXPECT_EQ(std::count(updated.begin(), updated.end(), point), 1) << point->GetName();
}

// Saturated air near the boiling point holds more water than xMax: a mixture of it lies
// beyond xMax, where the fog temperature's usual bracket holds no root. The fog-free point
// is finite, saturated and below the mixture (it once took the largest double for x and
// NaN for h).
TEST_F(ProcessCompletionTest, FogFreePointOfAMixtureBeyondXMaxIsFinite) {
    const CAir air = Calculator();
    const ChartState room{air.HumidityRatio(20.0, 0.5), air.EnthalpyAtPhi(20.0, 0.5)};
    const double xHot = air.HumidityRatio(95.0, 1.0);
    ASSERT_GT(xHot, air.xMax);
    const ChartState hot{xHot, air.EnthalpyAtPhi(95.0, 1.0)};
    const double hotFlux = 3.0 / (1.0 + xHot); // 3 kg/s of moist air
    for (double factor : {0.1, 0.5, -1.0}) {
        SCOPED_TRACE(factor);
        document.EraseAll();
        layer = document.GetActiveLayer();
        CAirPoint* first = AddStateAt("A", room, 1.0);
        CAirPoint* second = AddStateAt("B", hot, hotFlux);
        auto mixing = NewProcess(ProcessType::Mixing, first, factor, 0.0, 1);
        mixing->SetFogFreeName("F");
        mixing->TrackEnd(nullptr, second->GetPagePosition());
        mixing->SetSecondPoint(second);
        const CompletedProcess completed = CompleteProcess(document, std::move(mixing), "M", {});
        ASSERT_EQ(completed.error, CompletionError::None);
        ASSERT_NE(completed.fogFreePoint, nullptr);
        const CAir& M = completed.endPoint->air;
        const CAir& F = completed.fogFreePoint->air;
        for (double value : {M.t, M.xSat, M.hSat(), M.v, F.x, F.h, F.t, F.v})
            EXPECT_TRUE(std::isfinite(value)) << value;
        EXPECT_LT(M.t, air.BoilingPoint());
        EXPECT_LE(F.x, M.x);
        EXPECT_LE(F.h, M.h);
        EXPECT_EQ(F.fog, 0.0);
    }
}
