#include "AirProcessFixture.h"
#include "ChainFluxes.h"

#include "document/Hints.h"
#include "document/PointEdits.h"
#include "support/RecordingView.h"

namespace {

// A heating S -> E at 1 kg/s; the operations act on S as the chart view's drag and the
// Edit Air Point dialog do.
class PointEditsTest : public AirProcessTest {
protected:
    PointEditsTest() {
        start = AddPoint("S", 0.008, 20.0);
        end = AddPoint("E", 0.008, 40.0);
        AddProcess(ProcessType::Heating, start, end);
        document.SetModifiedFlag(false);
        document.AddView(&view);
    }
    ~PointEditsTest() override { document.RemoveView(&view); }

    CAirPoint* start = nullptr;
    CAirPoint* end = nullptr;
    RecordingView view;
};

TEST_F(PointEditsTest, AFinishedMoveReshapesTheProcessesAndMarksTheDocument) {
    start->SetValuePosition(0.006, CAir::Enthalpy(0.006, 25.0));
    FinishPointMove(document, *start);
    EXPECT_DOUBLE_EQ(end->air.x, 0.006); // a heating keeps x
    EXPECT_TRUE(document.IsModified());
    EXPECT_EQ(view.GetHints(), std::vector<int>{HINT_REBUILD});
    EXPECT_TRUE(ChainFluxesConsistent(document));
}

TEST_F(PointEditsTest, AnEditRenamesMovesAndCarriesTheFluxAlongTheChain) {
    EditPoint(document, *start,
              {"Outdoor", 0.007, CAir::Enthalpy(0.007, 22.0), 2.5, RGB(255, 0, 0)});
    EXPECT_EQ(start->GetName(), "Outdoor");
    EXPECT_DOUBLE_EQ(start->air.x, 0.007);
    EXPECT_DOUBLE_EQ(end->air.x, 0.007);
    EXPECT_DOUBLE_EQ(start->dryAirFlux, 2.5);
    EXPECT_DOUBLE_EQ(end->dryAirFlux, 2.5);
    EXPECT_EQ(start->GetColor(), RGB(255, 0, 0));
    EXPECT_TRUE(document.IsModified());
    EXPECT_EQ(view.GetHints(), std::vector<int>{HINT_REBUILD});
    EXPECT_TRUE(ChainFluxesConsistent(document));
}

} // namespace
