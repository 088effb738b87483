#include "document/AirPoint.h"

#include "DocumentFixture.h"
#include "chart/ChartArea.h"
#include "chart/Isochores.h"
#include "chart/Isohumes.h"
#include "chart/IsolineLabels.h"
#include "chart/Isotherms.h"
#include "chart/LabelBox.h"
#include "chart/PointLabelLayout.h"
#include "document/AirProcess.h"
#include "document/Hints.h"
#include "document/Layer.h"
#include "support/RecordingDC.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace {

using PointLabelsTest = DocumentTest;

// The boxes of the point names the document drew, by name: the recorder measures each
// character 0.6 of the font height wide.
std::map<std::string, LabelBox> NameBoxes(const RecordingDC& dc,
                                          const std::set<std::string>& names) {
    std::map<std::string, LabelBox> boxes;
    for (const RecordingDC::Call* call : dc.CallsOf(RecordingDC::CallKind::TextOut)) {
        if (!names.contains(call->text))
            continue;
        const int height = std::abs(call->state.font.height);
        const PageSize extent{static_cast<int>(call->text.size() * 0.6 * height), height};
        boxes.emplace(call->text, PointLabelLayout::TextBox(call->origin, extent));
    }
    return boxes;
}

} // namespace

// A unit of eight points as an engineer lays it out, with the outdoor air, the mixing
// point, its fog-free point and the return air close together.
TEST_F(PointLabelsTest, NamesOfACrowdedUnitOverlapNoneAndStayWhereTheyAre) {
    const std::vector<std::pair<std::string, std::pair<double, double>>> states = {
        {"H", {0.0030, 10.0}},  {"S", {0.0031, 13.0}},  {"M", {0.0072, 32.0}},
        {"MF", {0.0071, 30.5}}, {"RA", {0.0074, 35.0}}, {"E", {0.0080, 41.0}},
        {"C", {0.0079, 38.5}},  {"SA", {0.0090, 45.0}}};
    std::set<std::string> names;
    std::map<std::string, CAirPoint*> points;
    for (const auto& [name, state] : states) {
        points[name] = document->AddPoint(state.first, state.second, name, {});
        names.insert(name);
    }
    auto mixing = std::make_unique<CAirProcess>(ProcessType::Mixing, 0);
    mixing->SetStartPoint(points["H"]);
    mixing->SetSecondPoint(points["RA"]);
    mixing->AttachEndPoint(points["M"]);
    document->GetActiveLayer()->AddObject(std::move(mixing));

    RecordingDC dc;
    document->DrawLayers(&dc, document->GetPageRect());
    const std::map<std::string, LabelBox> boxes = NameBoxes(dc, names);
    ASSERT_EQ(boxes.size(), names.size());
    for (auto a = boxes.begin(); a != boxes.end(); ++a) {
        for (auto b = std::next(a); b != boxes.end(); ++b)
            EXPECT_FALSE(a->second.Intersects(b->second)) << a->first << " and " << b->first;
        for (const auto& [name, point] : points)
            if (name != a->first) {
                EXPECT_FALSE(a->second.Intersects(LabelBox(point->MarkerRect(dc))))
                    << a->first << " on the marker of " << name;
            }
    }

    // A second picture of the unchanged chart writes every name where the first did.
    RecordingDC again;
    document->DrawLayers(&again, document->GetPageRect());
    for (const std::string& name : names)
        EXPECT_EQ(again.FindText(name)->origin, dc.FindText(name)->origin) << name;
}

TEST_F(PointLabelsTest, ALoneNameIsWrittenWhereItAlwaysWas) {
    CAirPoint* point = document->AddPoint(0.01, 50.0, "P1", {});
    RecordingDC dc;
    document->DrawLayers(&dc, document->GetPageRect());
    const RecordingDC::Call* name = dc.FindText("P1");
    ASSERT_NE(name, nullptr);
    const int height = std::abs(name->state.font.height);
    const PagePoint page = point->GetPagePosition();
    EXPECT_EQ(name->origin, (PagePoint{page.x + static_cast<int>(1.5 * height), page.y - height}));
}

// The default chart crowds its fog isotherm labels near the origin: thinned, no two of the
// isoline labels drawn overlap; without thinning every label is drawn, as it always was.
TEST_F(PointLabelsTest, IsolineLabelsAreThinnedByTheOptionAndAllDrawnWithoutIt) {
    // The isoline labels are the texts 35 page units high (the axes write 45).
    const auto labelCalls = [this] {
        RecordingDC dc;
        document->GetChartLayer()->Draw(&dc, document->GetPageRect());
        std::vector<RecordingDC::Call> calls;
        for (const RecordingDC::Call* call : dc.CallsOf(RecordingDC::CallKind::TextOut))
            if (call->state.font.height == 35)
                calls.push_back(*call);
        return calls;
    };
    const auto allLabels = [this] {
        const CIsotherms& isotherms = *document->GetIsotherms();
        return isotherms.GetFogLabels().size() + isotherms.GetLeftLabels().size() +
               dynamic_cast<CIsohumes&>(*document->GetChartLayer()->FindObject("__Isohumes"))
                   .GetLabels()
                   .size() +
               dynamic_cast<CIsochores&>(*document->GetChartLayer()->FindObject("__Isochores"))
                   .GetLabels()
                   .size();
    };

    ASSERT_EQ(document->settings.area.thinLabels, 1);
    const std::vector<RecordingDC::Call> thinned = labelCalls();
    EXPECT_LT(thinned.size(), allLabels());
    const LabelBox area(document->GetChartArea()->GetRect());
    std::vector<LabelBox> boxes;
    for (const RecordingDC::Call& call : thinned) // the screen's escapement turns clockwise
        boxes.push_back(
            IsolineLabelBox(call.origin, call.text, 35, -call.state.font.escapement / 10.0));
    for (std::size_t a = 0; a < boxes.size(); ++a)
        for (std::size_t b = a + 1; b < boxes.size(); ++b)
            if (boxes[a].Intersects(area) && boxes[b].Intersects(area)) {
                EXPECT_FALSE(boxes[a].Intersects(boxes[b]))
                    << thinned[a].text << " and " << thinned[b].text;
            }

    ChartSettings off = document->settings;
    off.area.thinLabels = 0;
    document->ApplySettings(off, HINT_REBUILD);
    EXPECT_EQ(labelCalls().size(), allLabels());
    EXPECT_TRUE(document->GetIsotherms()->GetShownFogLabels().empty());
}
