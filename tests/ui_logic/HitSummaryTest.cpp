#include "ui/logic/HitSummary.h"

#include "ChartInteractionFixture.h"
#include "document/AirProcess.h"
#include "document/ProcessCompletion.h"

#include <memory>

TEST_F(ChartInteractionTest, HitSummaryOfAPointAndOfAProcess) {
    CAirPoint* start = AddPointAt(0.01, 45.6, "A");
    EXPECT_EQ(HitSummary(*start), "Point A: Temperature = 20.1 st.C, Relative humidity = 67.3 %");

    auto heating = std::make_unique<CAirProcess>(ProcessType::Heating);
    heating->SetStartPoint(start);
    heating->TrackEnd(nullptr, PageAt(0.01, 60.0));
    CAirProcess* process = heating.get();
    ASSERT_EQ(CompleteProcess(document, std::move(heating), "B", {}).error, CompletionError::None);
    process->BuildTexts(false);
    EXPECT_EQ(HitSummary(*process),
              "Process A->B: Heat demand = " + process->GetPowerText() +
                  ", Volume flux: initial = " + process->GetInitialFluxText() +
                  ", final = " + process->GetFinalFluxText());
    EXPECT_NE(process->GetPowerText(), "");
}
