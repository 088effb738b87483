#include "document/PsycharDoc.h"

#include "DocumentFixture.h"
#include "document/AirPoint.h"
#include "document/Hints.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using DocumentEditsTest = DocumentTest;

// The modified rule over every operation a user reaches: whatever the file saves marks the
// document modified, and nothing else does.
TEST_F(DocumentEditsTest, AnEditMarksTheDocumentModifiedAndNothingElseDoes) {
    struct Case {
        const char* what;
        std::function<void(CPsycharDoc&)> operation;
        bool modified;
        std::vector<int> hints;
    };
    const auto point = [](CPsycharDoc& document) {
        return document.GetActiveLayer()->FindObject("P1");
    };
    const Case cases[] = {
        {"pressure step", [](CPsycharDoc& d) { d.SetPressure(100100.0); }, true, {HINT_REBUILD}},
        {"chart style switched",
         [](CPsycharDoc& d) { d.ToggleChartStyle(); },
         true,
         {HINT_CHART_REFIT}},
        {"settings applied",
         [](CPsycharDoc& d) {
             ChartSettings changed = d.settings;
             changed.isothermSettings.step = 5.0;
             d.ApplySettings(changed, HINT_CHART_REFIT);
         },
         true,
         {HINT_CHART_REFIT}},
        {"layer activated, only the active layer shown",
         [](CPsycharDoc& d) { d.ActivateLayer("Second"); },
         true,
         {HINT_ACTIVE_LAYER, HINT_REBUILD}},
        {"the active layer chosen again",
         [](CPsycharDoc& d) { d.ActivateLayer("Layer1"); },
         true,
         {HINT_ACTIVE_LAYER}},
        {"shown layer activated, every layer shown",
         [](CPsycharDoc& d) {
             d.settings.area.showOnlyActiveLayer = 0;
             d.ActivateLayer("Second");
         },
         true,
         {HINT_ACTIVE_LAYER}},
        {"unknown layer chosen", [](CPsycharDoc& d) { d.ActivateLayer("Nowhere"); }, false, {}},
        {"system layer chosen", [](CPsycharDoc& d) { d.ActivateLayer("__Chart"); }, false, {}},
        {"new layer",
         [](CPsycharDoc& d) { d.AddUserLayer("Third", RGB(0, 0, 255), true, false); },
         true,
         {HINT_LAYER_ADDED}},
        {"new layer of a taken name",
         [](CPsycharDoc& d) { d.AddUserLayer("__Paper", RGB(0, 0, 255), true, true); },
         false,
         {}},
        {"layer edited",
         [](CPsycharDoc& d) {
             d.EditLayer(*d.FindLayer("Second"), "Renamed", RGB(0, 128, 0), true, false);
         },
         true,
         {HINT_REBUILD}},
        {"layer edited to the values it has",
         [](CPsycharDoc& d) {
             d.EditLayer(*d.FindLayer("Second"), "Second", RGB(0, 128, 0), true, false);
         },
         false,
         {}},
        {"layer renamed to another layer's name",
         [](CPsycharDoc& d) {
             d.EditLayer(*d.FindLayer("Second"), "Layer1", RGB(0, 128, 0), true, false);
         },
         false,
         {}},
        {"layer hidden",
         [](CPsycharDoc& d) { d.SetLayerVisible(*d.FindLayer("Second"), false); },
         true,
         {HINT_REBUILD}},
        {"active layer hidden",
         [](CPsycharDoc& d) { d.SetLayerVisible(*d.GetActiveLayer(), false); },
         false,
         {}},
        {"layer deleted",
         [](CPsycharDoc& d) { d.DeleteLayer(*d.FindLayer("Second")); },
         true,
         {HINT_REBUILD}},
        {"active layer deleted",
         [](CPsycharDoc& d) { d.DeleteLayer(*d.GetActiveLayer()); },
         false,
         {}},
        {"system layer deleted",
         [](CPsycharDoc& d) { d.DeleteLayer(*d.GetChartLayer()); },
         false,
         {}},
        {"only the active layer shown, or all",
         [](CPsycharDoc& d) { d.SetShowOnlyActiveLayer(!d.settings.area.showOnlyActiveLayer); },
         false,
         {HINT_REBUILD}},
        {"point added", [](CPsycharDoc& d) { d.AddPoint(0.012, 50.0, "P2", {}); }, true, {}},
        {"selected point deleted",
         [point](CPsycharDoc& d) {
             d.ToggleSelection(point(d));
             d.DeleteSelected();
         },
         true,
         {HINT_OBJECT_SELECTED, HINT_DRAW_STATE, HINT_REBUILD}},
        {"erase all", [](CPsycharDoc& d) { d.EraseAll(); }, true, {HINT_REBUILD}},
        {"units toggled", [](CPsycharDoc& d) { d.ToggleUnits(); }, false, {HINT_REBUILD}},
        {"selected from a pane",
         [point](CPsycharDoc& d) { d.SelectFromPane(nullptr, point(d)); },
         false,
         {HINT_OBJECT_SELECTED, HINT_DRAW_STATE, HINT_DRAW_STATE}},
        {"selection cleared",
         [point](CPsycharDoc& d) {
             d.ToggleSelection(point(d));
             d.ClearSelection();
         },
         false,
         {HINT_OBJECT_SELECTED, HINT_DRAW_STATE, HINT_DRAW_STATE}},
        {"new document", [](CPsycharDoc& d) { d.NewDocument(); }, false, {}},
    };
    for (const Case& c : cases) {
        CPsycharDoc edited;
        edited.NewDocument();
        edited.AddPoint(0.01, 45.6, "P1", {});
        edited.AddLayer("Second", RGB(0, 128, 0), true);
        edited.SetModifiedFlag(false);
        RecordingView recorder;
        edited.AddView(&recorder);

        c.operation(edited);
        EXPECT_EQ(edited.IsModified(), c.modified) << c.what;
        EXPECT_EQ(recorder.GetHints(), c.hints) << c.what;
    }
}

TEST_F(DocumentEditsTest, AppliedSettingsReachTheChartAndEveryPointWithTheDocumentsLinks) {
    CAirPoint* point = document->AddPoint(0.01, 45.6, "P1", {});
    RecordingView sender;
    document->AddView(&sender);
    view.Clear();

    ChartSettings changed = document->settings;
    changed.pointSettings.pressure = 90000.0;
    changed.isothermSettings.step = 5.0;
    // A copy made elsewhere may carry no links; the document's own stay.
    changed.isothermSettings.air = nullptr;
    changed.pointSettings.coordSystem = nullptr;
    document->ApplySettings(changed, HINT_CHART_REFIT, &sender);

    EXPECT_EQ(document->settings.isothermSettings.step, 5.0);
    EXPECT_EQ(document->settings.isothermSettings.air, &document->GetDiagramPoint()->air);
    EXPECT_EQ(document->settings.pointSettings.coordSystem, document->GetCoordSystem());
    EXPECT_EQ(document->GetDiagramPoint()->air.pressure, 90000.0);
    EXPECT_EQ(point->air.pressure, 90000.0);
    EXPECT_EQ(view.GetHints(), std::vector<int>{HINT_CHART_REFIT});
    EXPECT_TRUE(sender.GetHints().empty());
}

TEST_F(DocumentEditsTest, APaneSelectsAnObjectAndALayerEntryOnlyClearsTheSelection) {
    CAirPoint* first = document->AddPoint(0.01, 45.6, "P1", {});
    CAirPoint* second = document->AddPoint(0.012, 50.0, "P2", {});
    RecordingView pane;
    document->AddView(&pane);

    document->SelectFromPane(&pane, first);
    document->SelectFromPane(&pane, second);
    EXPECT_EQ(document->GetSelection(), second);
    EXPECT_EQ(first->GetDrawState(), CGrphObj::Normal);
    EXPECT_EQ(second->GetDrawState(), CGrphObj::Selected);
    // The pane hears of the selection it made only through the document's own hints.
    EXPECT_EQ(pane.CountOf(HINT_OBJECT_SELECTED), 2u);

    view.Clear();
    document->SelectFromPane(&pane, document->GetActiveLayer());
    EXPECT_EQ(document->GetSelection(), nullptr);
    EXPECT_EQ(second->GetDrawState(), CGrphObj::Normal);
    ASSERT_EQ(view.GetHints(), (std::vector<int>{HINT_DRAW_STATE, HINT_DRAW_STATE}));
    EXPECT_EQ(view.GetUpdates()[1].object, document->GetActiveLayer());
}

TEST_F(DocumentEditsTest, AUserLayerIsShownWhenVisibleAndWhenActiveWhileOnlyTheActiveIsShown) {
    struct Case {
        int visible;
        int showOnlyActive;
        bool active;
        bool shown;
    };
    const Case cases[] = {
        {1, 0, false, true},  {1, 1, false, false}, {1, 1, true, true},
        {0, 0, false, false}, {1, 0, true, true},
    };
    CLayer* other = document->AddLayer("Other", RGB(0, 128, 0), true);
    for (const Case& c : cases) {
        document->SetActiveLayer(c.active ? "Other" : "Layer1");
        other->SetVisible(c.visible);
        document->settings.area.showOnlyActiveLayer = c.showOnlyActive;
        EXPECT_EQ(document->ShowsUserLayer(*other), c.shown)
            << c.visible << c.showOnlyActive << c.active;
    }
    EXPECT_FALSE(document->ShowsUserLayer(*document->GetChartLayer()));
}

TEST_F(DocumentEditsTest, ADeletedLayerTakesItsObjectsAndTheSelectionOnThemWithIt) {
    CLayer* other = document->AddUserLayer("Other", RGB(0, 128, 0), true, true);
    ASSERT_NE(other, nullptr);
    CAirPoint* point = document->AddPoint(0.01, 45.6, "P1", {});
    document->ToggleSelection(point);
    document->SetActiveLayer("Layer1");

    ASSERT_TRUE(document->DeleteLayer(*other));
    EXPECT_EQ(document->FindLayer("Other"), nullptr);
    EXPECT_EQ(document->GetSelection(), nullptr);
    EXPECT_EQ(document->GetLayers().size(), 3u);
}

TEST_F(DocumentEditsTest, AnEditedActiveLayerStaysActiveAndVisible) {
    CLayer* active = document->GetActiveLayer();
    ASSERT_TRUE(document->EditLayer(*active, "Supply", RGB(255, 0, 0), false, false));
    EXPECT_EQ(document->GetActiveLayer(), active);
    EXPECT_TRUE(active->IsVisible());
    EXPECT_EQ(active->GetName(), "Supply");
    EXPECT_EQ(document->FindLayer("Layer1"), nullptr);
}

} // namespace
