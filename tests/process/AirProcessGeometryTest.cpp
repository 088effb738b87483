#include "document/AirProcess.h"

#include "AirProcessFixture.h"
#include "resources/StringIds.h"
#include "support/RecordingDC.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Segment = RecordingDC::Segment;

struct HitCase {
    PagePoint point;
    bool hit;
    const char* what;
};

} // namespace

// A long diagonal from A (1000, 800) to B (1400, 1100): slope 0.75, so the distance of
// (X, Y) from the line is |0.75 X - Y + 50| / 1.25. The hit zone keeps 5 units away from
// both points.
TEST_F(AirProcessTest, HitTestOnADiagonalLine) {
    CAirPoint* a = AddPointAt("A", 1000, 800);
    CAirPoint* b = AddPointAt("B", 1400, 1100);
    CAirProcess* process = AddProcess(ProcessType::Polytropic, a, b);
    const HitCase cases[] = {
        {{1200, 950}, true, "middle of the line"},
        {{1198, 954}, true, "4.4 beside the middle"},
        {{1197, 954}, false, "exactly 5 beside the middle"},
        {{1004, 803}, false, "on the line, 5 along it from A"},
        {{1008, 806}, true, "on the line, 10 along it from A"},
        {{1005, 805}, true, "the zone's lower left corner"},
        {{1396, 1097}, false, "on the line, 5 along it from B"},
        {{1392, 1094}, true, "on the line, 10 along it from B"},
        {{1100, 1025}, false, "inside the box, far from the line"},
    };
    for (const HitCase& c : cases)
        EXPECT_EQ(process->HitTest(c.point), c.hit ? 1 : 0) << c.what;
}

// A heating in the EU style runs straight up: the zone widens to 10 on either side and
// keeps the lower end, not the upper one.
TEST_F(AirProcessTest, HitTestOnAVerticalLine) {
    CAirPoint* a = AddPointAt("A", 1500, 600);
    CAirPoint* b = AddPointAt("B", 1500, 1000);
    CAirProcess* process = AddProcess(ProcessType::Heating, a, b);
    const HitCase cases[] = {
        {{1500, 600}, true, "the lower end"},
        {{1504, 600}, true, "4 beside the lower end"},
        {{1496, 999}, true, "4 beside, just below the upper end"},
        {{1500, 1000}, false, "the upper end"},
        {{1505, 800}, false, "5 beside"},
        {{1500, 599}, false, "below the lower end"},
    };
    for (const HitCase& c : cases)
        EXPECT_EQ(process->HitTest(c.point), c.hit ? 1 : 0) << c.what;
}

TEST_F(AirProcessTest, HitTestOnANearlyHorizontalLine) {
    CAirPoint* a = AddPointAt("A", 1000, 700);
    CAirPoint* b = AddPointAt("B", 1400, 702);
    CAirProcess* process = AddProcess(ProcessType::Polytropic, a, b);
    const HitCase cases[] = {
        {{1200, 705}, true, "4 above the middle"},
        {{1000, 701}, true, "at A: a flat zone is not shrunk"},
        {{1400, 702}, false, "at B: the larger edge is outside"},
        {{1200, 695}, false, "6 below the middle"},
    };
    for (const HitCase& c : cases)
        EXPECT_EQ(process->HitTest(c.point), c.hit ? 1 : 0) << c.what;
}

TEST_F(AirProcessTest, MixingIsHitAlongItsMixingLine) {
    CAirPoint* s1 = AddPointAt("S1", 1000, 800);
    CAirPoint* s2 = AddPointAt("S2", 1400, 1100);
    CAirPoint* m = AddPointAt("M", 1200, 950);
    CAirProcess* mixing = AddProcess(ProcessType::Mixing, s1, m, 0.5, 0.0, 0, s2);
    EXPECT_EQ(mixing->HitTest({1300, 1025}), 1); // between the mixing point and S2
    EXPECT_EQ(mixing->HitTest({1100, 875}), 1);
}

TEST_F(AirProcessTest, HitTestSaysWhetherItHits) {
    CAirPoint* a = AddPointAt("A", 1000, 800);
    CAirPoint* b = AddPointAt("B", 1400, 1100);
    CAirProcess* process = AddProcess(ProcessType::Polytropic, a, b);
    process->BuildTexts(false);
    EXPECT_EQ(process->HitTest({1200, 950}), 1);
    EXPECT_EQ(process->HitTest({100, 100}), 0);
}

TEST_F(AirProcessTest, HitTestWithoutPointsMisses) {
    CAirProcess process(ProcessType::Heating);
    EXPECT_EQ(process.HitTest({0, 0}), 0);
}

TEST_F(AirProcessTest, DrawsBothInletLinesInTheLayerColour) {
    layer->SetColor(RGB(128, 0, 128));
    CAirPoint* s1 = AddPointAt("S1", 1000, 800);
    CAirPoint* s2 = AddPointAt("S2", 1400, 1100);
    CAirPoint* m = AddPointAt("M", 1200, 950);
    CAirProcess* mixing = AddProcess(ProcessType::Mixing, s1, m, 0.5, 0.0, 0, s2);
    mixing->SetColor(RGB(255, 0, 0)); // the layer's colour wins in the normal state

    RecordingDC dc;
    const DCState before = dc.GetState();
    EXPECT_EQ(mixing->Draw(&dc, PageRect{}), 1);
    const std::vector<Segment> expected = {{{1000, 800}, {1200, 950}}, {{1400, 1100}, {1200, 950}}};
    EXPECT_EQ(dc.Lines(), expected);
    for (const RecordingDC::Call* line : dc.CallsOf(RecordingDC::CallKind::Line)) {
        EXPECT_EQ(line->state.pen, (Pen{PenStyle::Solid, 5, RGB(128, 0, 128)}));
        EXPECT_EQ(line->state.rasterOp, RasterOp::CopyPen);
    }
    EXPECT_EQ(dc.GetState(), before);
}

TEST_F(AirProcessTest, DrawsOneLineTwiceForOneInletAndFollowsTheDrawState) {
    CAirPoint* a = AddPointAt("A", 1000, 800);
    CAirPoint* b = AddPointAt("B", 1000, 1100);
    CAirProcess* heating = AddProcess(ProcessType::Heating, a, b);
    heating->SetDrawState(CGrphObj::Selected);

    RecordingDC dc;
    EXPECT_EQ(heating->Draw(&dc, PageRect{}), 1);
    const std::vector<Segment> expected = {{{1000, 800}, {1000, 1100}},
                                           {{1000, 800}, {1000, 1100}}};
    EXPECT_EQ(dc.Lines(), expected);
    EXPECT_EQ(dc.CallsOf(RecordingDC::CallKind::Line).front()->state.pen.color, RGB(3, 159, 192));
}

TEST_F(AirProcessTest, DrawsNothingHiddenOrWithoutPoints) {
    CAirPoint* a = AddPointAt("A", 1000, 800);
    CAirPoint* b = AddPointAt("B", 1000, 1100);
    CAirProcess* heating = AddProcess(ProcessType::Heating, a, b);
    heating->SetVisible(0);
    RecordingDC dc;
    EXPECT_EQ(heating->Draw(&dc, PageRect{}), 0);

    CAirProcess unattached(ProcessType::Heating);
    unattached.SetStartPoint(a);
    EXPECT_EQ(unattached.Draw(&dc, PageRect{}), 0);
    EXPECT_TRUE(dc.GetCalls().empty());
}

TEST_F(AirProcessTest, TrackLineIsAWideNotXorLineFromTheStart) {
    CAirPoint* a = AddPointAt("A", 1000, 800);
    CAirProcess process(ProcessType::Polytropic);
    process.SetStartPoint(a);

    RecordingDC dc;
    const DCState before = dc.GetState();
    process.DrawTrackLine(&dc);
    ASSERT_EQ(dc.Lines(), (std::vector<Segment>{{{1000, 800}, {1000, 800}}}));
    const RecordingDC::Call* line = dc.CallsOf(RecordingDC::CallKind::Line).front();
    EXPECT_EQ(line->state.pen, (Pen{PenStyle::Solid, 10, RGB(0, 0, 0)}));
    EXPECT_EQ(line->state.rasterOp, RasterOp::NotXorPen);
    EXPECT_EQ(dc.GetState(), before);

    CAirProcess noStart(ProcessType::Polytropic);
    dc.ClearCalls();
    noStart.DrawTrackLine(&dc);
    EXPECT_TRUE(dc.GetCalls().empty());
}
