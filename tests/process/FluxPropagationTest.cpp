#include "ProcessCalculationFixture.h"

#include "document/FluxPropagation.h"

// Dry-air flux along chains: unchanged through every process but a mixing, whose outlet
// carries the sum of its inlets and whose first inlet carries the share f.
//
//   A --heating--> S --+
//                      +--mixing(f)--> E --heating--> F
//   B --cooling--> S2 -+
class FluxPropagationTest : public ProcessCalculationTest {
protected:
    void Build(double factor) {
        A = AddPoint("A", 0.012, 20.0);
        S = AddPoint("S", 0.012, 30.0);
        B = AddPoint("B", 0.006, 15.0);
        S2 = AddPoint("S2", 0.006, 10.0);
        E = AddPoint("E", 0.009, 20.0);
        F = AddPoint("F", 0.009, 30.0);
        Connect(ProcessType::Heating, A, S);
        Connect(ProcessType::Cooling, B, S2, 0.1, 5.0);
        mixing = Connect(ProcessType::Mixing, S, E, factor, 0.0, 0, S2);
        Connect(ProcessType::Heating, E, F);
    }
    std::vector<double> Fluxes() const {
        return {A->dryAirFlux,  S->dryAirFlux, B->dryAirFlux,
                S2->dryAirFlux, E->dryAirFlux, F->dryAirFlux};
    }

    CAirPoint* A = nullptr;
    CAirPoint* S = nullptr;
    CAirPoint* B = nullptr;
    CAirPoint* S2 = nullptr;
    CAirPoint* E = nullptr;
    CAirPoint* F = nullptr;
    CAirProcess* mixing = nullptr;
};

TEST_F(FluxPropagationTest, OutletFluxSetByTheUserSplitsBackToBothInletsAndOnward) {
    Build(0.5);
    E->dryAirFlux = 6.0;
    PropagateUserFlux(*E);
    EXPECT_TRUE(ChainFluxesConsistent(document));
    EXPECT_EQ(Fluxes(), (std::vector<double>{3.0, 3.0, 3.0, 3.0, 6.0, 6.0}));
}

TEST_F(FluxPropagationTest, FirstInletFluxSetByTheUserRunsForwardAndBackToTheSecondInlet) {
    Build(0.25);
    A->dryAirFlux = 2.0;
    PropagateUserFlux(*A);
    EXPECT_TRUE(ChainFluxesConsistent(document));
    // S carries a quarter of E: E = 8, the second inlet and its chain the other 6.
    EXPECT_EQ(Fluxes(), (std::vector<double>{2.0, 2.0, 6.0, 6.0, 8.0, 8.0}));
}

TEST_F(FluxPropagationTest, SecondInletFluxSetByTheUserRunsFromTheSecondInlet) {
    Build(0.25);
    S2->dryAirFlux = 6.0;
    PropagateUserFlux(*S2);
    EXPECT_TRUE(ChainFluxesConsistent(document));
    EXPECT_EQ(Fluxes(), (std::vector<double>{2.0, 2.0, 6.0, 6.0, 8.0, 8.0}));
}

TEST_F(FluxPropagationTest, MidChainFluxSetByTheUserGoesBothWays) {
    Build(0.5);
    S->dryAirFlux = 1.5;
    PropagateUserFlux(*S);
    EXPECT_TRUE(ChainFluxesConsistent(document));
    EXPECT_EQ(Fluxes(), (std::vector<double>{1.5, 1.5, 1.5, 1.5, 3.0, 3.0}));
}

TEST_F(FluxPropagationTest, OperationsOfAMixingSetTheSharesWithoutChangingTheFactor) {
    Build(0.4);
    S->dryAirFlux = 2.0;
    mixing->PropagateFluxForward();
    EXPECT_DOUBLE_EQ(E->dryAirFlux, 5.0);
    EXPECT_DOUBLE_EQ(S2->dryAirFlux, 3.0);
    EXPECT_DOUBLE_EQ(B->dryAirFlux, 3.0);
    EXPECT_DOUBLE_EQ(F->dryAirFlux, 5.0);

    S2->dryAirFlux = 6.0;
    mixing->PropagateFluxFromSecond();
    EXPECT_DOUBLE_EQ(E->dryAirFlux, 10.0);
    EXPECT_DOUBLE_EQ(S->dryAirFlux, 4.0);
    EXPECT_DOUBLE_EQ(A->dryAirFlux, 4.0);

    E->dryAirFlux = 1.0;
    mixing->PropagateFluxBackward();
    EXPECT_DOUBLE_EQ(S->dryAirFlux, 0.4);
    EXPECT_DOUBLE_EQ(S2->dryAirFlux, 0.6);
    EXPECT_DOUBLE_EQ(A->dryAirFlux, 0.4);
    EXPECT_DOUBLE_EQ(B->dryAirFlux, 0.6);
    EXPECT_DOUBLE_EQ(F->dryAirFlux, 10.0) << "backward never turns forward";
    EXPECT_EQ(mixing->GetParameter1(), 0.4);
}

TEST_F(FluxPropagationTest, PointWithoutProcessesPropagatesNothing) {
    CAirPoint* lone = AddPoint("L", 0.01, 20.0, 2.0);
    PropagateUserFlux(*lone);
    EXPECT_TRUE(ChainFluxesConsistent(document));
    EXPECT_EQ(lone->dryAirFlux, 2.0);
}

TEST_F(FluxPropagationTest, SetMixFactorCarriesTheOverwrittenSecondInletFluxUpstream) {
    // P1 --+
    //      +--mixing 0.4--> Q --heating--> B --+
    // P2 --+                                   +--mixing f--> M --+
    //                                      A --+                  +--mixing (fluxes)--> N
    //                                                          C --+
    // B's flux is overwritten to (1 - f) / f times A's; before, Q, P1 and P2 kept 1 kg/s.
    struct Case {
        double factor;
        double startFlux;  // A, kg/s
        double secondFlux; // B and Q after the mixing is made
    };
    const Case cases[] = {{0.25, 1.0, 3.0}, {0.5, 2.0, 2.0}, {0.8, 2.0, 0.5}};
    for (const Case& c : cases) {
        document.NewDocument();
        layer = document.GetActiveLayer();
        CAirPoint* P1 = AddPoint("P1", 0.004, 10.0);
        CAirPoint* P2 = AddPoint("P2", 0.010, 25.0);
        CAirPoint* Q = AddPoint("Q", 0.0076, 20.0);
        CAirPoint* B = AddPoint("B", 0.0076, 30.0);
        CAirPoint* A = AddPoint("A", 0.012, 30.0, c.startFlux);
        CAirPoint* M = AddPoint("M", 0.010, 30.0);
        CAirPoint* C = AddPoint("C", 0.006, 15.0, 2.0);
        CAirPoint* N = AddPoint("N", 0.008, 25.0);
        Connect(ProcessType::Mixing, P1, Q, 0.4, 0.0, 0, P2);
        Connect(ProcessType::Heating, Q, B);
        Connect(ProcessType::Mixing, A, M, c.factor, 0.0, 0, B);
        EXPECT_DOUBLE_EQ(B->dryAirFlux, c.secondFlux) << c.factor;
        EXPECT_DOUBLE_EQ(Q->dryAirFlux, c.secondFlux) << c.factor;
        EXPECT_DOUBLE_EQ(P1->dryAirFlux, 0.4 * c.secondFlux) << c.factor;
        EXPECT_DOUBLE_EQ(P2->dryAirFlux, 0.6 * c.secondFlux) << c.factor;
        EXPECT_DOUBLE_EQ(A->dryAirFlux, c.startFlux) << c.factor;
        // A further mixing on the outlet adds up from consistent inlets.
        CAirProcess* outer = Connect(ProcessType::Mixing, M, N, -1.0, 0.0, 0, C);
        EXPECT_DOUBLE_EQ(N->dryAirFlux, c.startFlux + c.secondFlux + 2.0) << c.factor;
        EXPECT_DOUBLE_EQ(outer->GetParameter1(), (c.startFlux + c.secondFlux) / N->dryAirFlux);
    }
}
