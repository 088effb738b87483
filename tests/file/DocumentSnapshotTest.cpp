#include "DocumentFileFixture.h"

#include "document/Hints.h"
#include "file/DocumentSnapshot.h"
#include "support/ChainDocument.h"
#include "support/RecordingView.h"

#include <functional>

namespace {

// One kind of edit of the chain document, and whether its undo can keep the document's
// objects (only stored values differ) or must rebuild them.
struct EditCase {
    const char* what;
    std::function<void(ChainDocument&)> edit;
    bool inPlace;
};

CGrphObj* FirstObject(const CPsycharDoc& document, const std::string& layer) {
    return document.FindLayer(layer)->GetObjects().front().get();
}

void Select(CPsycharDoc& document, CGrphObj* object) {
    document.ToggleSelection(object);
}

const EditCase editCases[] = {
    {"a drag in the middle of the chain", [](ChainDocument& c) { c.Drag(*c.O, 0.0072, 41.0); },
     true},
    {"the dry-air flux of a point", [](ChainDocument& c) { c.Q->dryAirFlux = 2.5; }, true},
    {"the pointer's state on the diagram point",
     [](ChainDocument& c) { c.document->GetDiagramPoint()->SetValuePosition(0.006, 30.0); }, true},
    {"a new point", [](ChainDocument& c) { c.document->AddPoint(0.009, 40.0, "P10", {}); }, false},
    {"deleting a point with its processes",
     [](ChainDocument& c) {
         Select(*c.document, c.N);
         c.document->DeleteSelected();
     },
     false},
    {"deleting a process",
     [](ChainDocument& c) {
         Select(*c.document, c.M->outProcess);
         c.document->DeleteSelected();
     },
     false},
    {"a pressure step",
     [](ChainDocument& c) {
         c.document->settings.pointSettings.pressure = 95000.0;
         c.document->UpdateChartObjects();
         c.document->RecomputeObjects();
     },
     false},
    {"the chart style",
     [](ChainDocument& c) {
         SwitchChartStyle(c.document->settings);
         c.document->UpdateChartObjects();
         c.document->RecomputeObjects();
     },
     false},
    {"the active layer", [](ChainDocument& c) { c.document->SetActiveLayer("Layer2"); }, false},
    {"erasing everything", [](ChainDocument& c) { c.document->EraseAll(); }, false},
};

} // namespace

TEST(DocumentSnapshotTest, RestoringTheSnapshotBeforeAndAfterAnEditGivesTheirBytes) {
    for (const EditCase& c : editCases) {
        ChainDocument chain;
        CPsycharDoc& document = *chain.document;
        RecordingView view;
        document.AddView(&view);
        document.SetPathName("/tmp/chain.hxc");
        document.perSecondUnits = true;
        const std::vector<std::uint8_t> before = TakeDocumentSnapshot(document);
        c.edit(chain);
        const std::vector<std::uint8_t> after = TakeDocumentSnapshot(document);
        ASSERT_NE(FirstDifference(before, after), -1) << c.what << ": the edit changed nothing";
        document.SetPathName("/tmp/chain.hxc"); // Erase All forgets it
        document.SetModifiedFlag(true);
        Select(document, FirstObject(document, document.GetActiveLayer()->GetName()));
        // The pointer over the last object highlights it.
        if (!document.GetActiveLayer()->IsEmpty())
            document.GetActiveLayer()->GetObjects().back()->SetDrawState(CGrphObj::Inverse);
        const CGrphObj* kept = FirstObject(document, "Layer1");
        const int counter = pointCounter;
        view.Clear();

        ASSERT_TRUE(RestoreDocumentSnapshot(document, before)) << c.what;
        EXPECT_EQ(FirstDifference(TakeDocumentSnapshot(document), before), -1) << c.what;
        EXPECT_EQ(FirstObject(document, "Layer1") == kept, c.inPlace) << c.what;
        EXPECT_EQ(document.GetSelection(), nullptr) << c.what;
        document.ForEachLayer([&c](CLayer& layer) {
            for (const auto& object : layer.GetObjects())
                EXPECT_EQ(object->GetDrawState(), CGrphObj::Normal)
                    << c.what << " " << object->GetName();
        });
        EXPECT_EQ(document.GetPathName(), "/tmp/chain.hxc") << c.what;
        EXPECT_EQ(document.GetTitle(), "Chain") << c.what;
        EXPECT_TRUE(document.perSecondUnits) << c.what;
        EXPECT_TRUE(document.IsModified()) << c.what;
        EXPECT_EQ(pointCounter, counter) << c.what;
        ASSERT_FALSE(view.GetHints().empty()) << c.what;
        EXPECT_EQ(view.GetHints().back(), HINT_REBUILD) << c.what;

        ASSERT_TRUE(RestoreDocumentSnapshot(document, after)) << c.what;
        EXPECT_EQ(FirstDifference(TakeDocumentSnapshot(document), after), -1) << c.what;
        document.RemoveView(&view);
    }
}

TEST(DocumentSnapshotTest, UndoingADragRestoresEveryStateUpstreamAndDownstream) {
    ChainDocument chain;
    CPsycharDoc& document = *chain.document;
    CAirPoint* const points[] = {chain.A, chain.B, chain.C, chain.Q, chain.M,
                                 chain.N, chain.O, chain.R, chain.P};
    struct Stored {
        double x, h, flux;
    };
    std::vector<Stored> states;
    for (const CAirPoint* point : points)
        states.push_back({point->air.x, point->air.h, point->dryAirFlux});
    std::vector<std::pair<double, double>> parameters;
    for (const auto& object : document.FindLayer("Layer1")->GetObjects())
        if (const auto* process = dynamic_cast<const CAirProcess*>(object.get()))
            parameters.emplace_back(process->GetParameter1(), process->GetParameter2());

    const std::vector<std::uint8_t> before = TakeDocumentSnapshot(document);
    chain.Drag(*chain.O, 0.0072, 41.0);
    // The drag reshaped the chain before O and moved the mixing after it.
    int moved = 0;
    for (std::size_t i = 0; i < states.size(); ++i)
        moved += points[i]->air.x != states[i].x || points[i]->air.h != states[i].h ? 1 : 0;
    ASSERT_GE(moved, 4);
    ASSERT_NE(chain.P->air.h, states[8].h);

    ASSERT_TRUE(RestoreDocumentSnapshot(document, before));
    // Restored in place: the same objects, every one with its state and the same links.
    ASSERT_EQ(FirstObject(document, "Layer1"), chain.A);
    for (std::size_t i = 0; i < states.size(); ++i) {
        EXPECT_EQ(points[i]->air.x, states[i].x) << points[i]->GetName();
        EXPECT_EQ(points[i]->air.h, states[i].h) << points[i]->GetName();
        EXPECT_EQ(points[i]->dryAirFlux, states[i].flux) << points[i]->GetName();
    }
    std::size_t index = 0;
    for (const auto& object : document.FindLayer("Layer1")->GetObjects())
        if (const auto* process = dynamic_cast<const CAirProcess*>(object.get())) {
            EXPECT_EQ(process->GetParameter1(), parameters[index].first) << index;
            EXPECT_EQ(process->GetParameter2(), parameters[index].second) << index;
            EXPECT_TRUE(process->IsLinked()) << index;
            ++index;
        }
    EXPECT_EQ(chain.O->inProcess->GetStartPoint(), chain.N);
    EXPECT_EQ(chain.O->outProcess->GetEndPoint(), chain.P);
    // A restored point computes its whole state again, not only its coordinates.
    CAirPoint fresh;
    PointSettings s = document.settings.pointSettings;
    s.x = states[6].x;
    s.h = states[6].h;
    fresh.SetParams(s);
    EXPECT_EQ(chain.O->air.t, fresh.air.t);
    EXPECT_EQ(chain.O->air.tWetBulb(), fresh.air.tWetBulb());
}

TEST(DocumentSnapshotTest, BytesThatCannotBeReadLeaveTheDocumentAsItIs) {
    ChainDocument chain;
    CPsycharDoc& document = *chain.document;
    const std::vector<std::uint8_t> before = TakeDocumentSnapshot(document);
    const std::vector<std::uint8_t> cut(before.begin(), before.begin() + before.size() / 2);
    const int counter = pointCounter;
    EXPECT_FALSE(RestoreDocumentSnapshot(document, cut));
    EXPECT_EQ(FirstDifference(TakeDocumentSnapshot(document), before), -1);
    EXPECT_EQ(pointCounter, counter);
}

namespace {

// Moves the diagram point as the chart view does when the pointer moves.
void PointerAt(CPsycharDoc& document, double x, double h) {
    CAirPoint* diagramPoint = document.GetDiagramPoint();
    PointSettings settings;
    diagramPoint->GetSettings(settings);
    settings.x = x;
    settings.h = h;
    diagramPoint->SetParams(settings);
}

} // namespace

TEST(DocumentSnapshotTest, TheDiagramPointIsNotDrawnIntoTheChartAfterARestore) {
    // The snapshot holds the pointer's state in the middle of the chart; drawn, the diagram
    // point's marker would stay there as a ghost point once the pointer moves on.
    for (const bool inPlace : {true, false}) {
        ChainDocument chain;
        CPsycharDoc& document = *chain.document;
        PointerAt(document, 0.006, 30.0);
        RecordingDC openedDc;
        ASSERT_EQ(document.GetDiagramPoint()->Draw(&openedDc, document.GetPageRect()), 0);
        const std::vector<std::uint8_t> before = TakeDocumentSnapshot(document);
        if (inPlace)
            PointerAt(document, 0.009, 40.0);
        else
            document.AddPoint(0.009, 40.0, "P10", {});

        ASSERT_TRUE(RestoreDocumentSnapshot(document, before));
        RecordingDC dc;
        EXPECT_EQ(document.GetDiagramPoint()->Draw(&dc, document.GetPageRect()), 0)
            << (inPlace ? "in place" : "rebuilt");
        EXPECT_EQ(FirstDifference(TakeDocumentSnapshot(document), before), -1);
    }
}
