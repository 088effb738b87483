#include "ui/logic/LayersModel.h"

#include "LayerModelFixture.h"
#include "document/Hints.h"

#include <string>
#include <vector>

namespace {

using LayersModelTest = LayerModelTest;

std::vector<std::string> Texts(const CLayersModel& model) {
    std::vector<std::string> texts;
    for (const CLayersModel::Entry& entry : model.GetEntries())
        texts.push_back(entry.text);
    return texts;
}

std::vector<bool> Checks(const CLayersModel& model) {
    std::vector<bool> checks;
    for (const CLayersModel::Entry& entry : model.GetEntries())
        checks.push_back(entry.checked);
    return checks;
}

TEST_F(LayersModelTest, ListsTheUserLayersWithTheActiveOneSelectedAndNotActivatableOrDeletable) {
    const CLayersModel model(document, &history);
    EXPECT_EQ(model.GetActiveLayerText(), "Active layer:   Layer1");
    EXPECT_EQ(Texts(model), (std::vector<std::string>{"  Layer1", "  Second", "  Hidden"}));
    EXPECT_EQ(Checks(model), (std::vector<bool>{true, true, false}));
    EXPECT_EQ(model.GetSelectedLayer(), Layer("Layer1"));
    EXPECT_TRUE(model.IsListEnabled());
    EXPECT_FALSE(model.CanActivate());
    EXPECT_FALSE(model.CanDelete());
    EXPECT_TRUE(model.CanEdit());
}

TEST_F(LayersModelTest, ShowingOnlyTheActiveLayerChecksOnlyItAndDisablesTheList) {
    CLayersModel model(document, &history);
    model.SetShowOnlyActive(true);
    EXPECT_EQ(document.settings.area.showOnlyActiveLayer, 1);
    EXPECT_EQ(Checks(model), (std::vector<bool>{true, false, false}));
    EXPECT_FALSE(model.IsListEnabled());
    model.Select(1);
    EXPECT_FALSE(model.CanActivate());
    EXPECT_FALSE(model.CanEdit());
    EXPECT_FALSE(model.CanDelete());
    // The disabled list takes no clicks.
    model.SetChecked(1, false);
    model.Activate(1);
    EXPECT_TRUE(Layer("Second")->IsVisible());
    EXPECT_EQ(document.GetActiveLayer(), Layer("Layer1"));

    // The file does not hold the flag: no step, not modified.
    EXPECT_TRUE(history.calls.empty());
    EXPECT_FALSE(document.IsModified());
    EXPECT_FALSE(model.HasChanged());
    EXPECT_EQ(view.GetHints(), std::vector<int>{HINT_REBUILD});
}

TEST_F(LayersModelTest, ABoxShowsOrHidesItsLayerButTheActiveLayerStaysVisible) {
    CLayersModel model(document, &history);
    model.SetChecked(1, false);
    EXPECT_FALSE(Layer("Second")->IsVisible());
    EXPECT_EQ(model.GetSelectedLayer(), Layer("Second"));
    EXPECT_TRUE(model.CanActivate());
    EXPECT_TRUE(model.CanDelete());
    model.SetChecked(2, true);
    EXPECT_TRUE(Layer("Hidden")->IsVisible());
    EXPECT_EQ(history.calls, (std::vector<std::string>{"begin Hide layer Second", "end",
                                                       "begin Show layer Hidden", "end"}));
    EXPECT_TRUE(document.IsModified());
    EXPECT_TRUE(model.HasChanged());

    history.calls.clear();
    document.SetModifiedFlag(false);
    model.SetChecked(0, false);
    EXPECT_TRUE(Layer("Layer1")->IsVisible());
    EXPECT_TRUE(model.GetEntries()[0].checked);
    EXPECT_TRUE(history.calls.empty());
    EXPECT_FALSE(document.IsModified());
}

TEST_F(LayersModelTest, ActivatingMakesTheLayerActiveAndVisibleAndSelectsIt) {
    CLayersModel model(document, &history);
    model.Activate(2); // a double click on "Hidden"
    EXPECT_EQ(document.GetActiveLayer(), Layer("Hidden"));
    EXPECT_TRUE(Layer("Hidden")->IsVisible());
    EXPECT_FALSE(Layer("Layer1")->IsActive());
    EXPECT_EQ(model.GetActiveLayerText(), "Active layer:   Hidden");
    EXPECT_EQ(model.GetSelection(), 2);
    EXPECT_EQ(Checks(model), (std::vector<bool>{true, true, true}));
    EXPECT_FALSE(model.CanActivate());
    EXPECT_EQ(history.calls, (std::vector<std::string>{"begin Activate layer Hidden", "end"}));
    EXPECT_TRUE(model.HasChanged());
}

TEST_F(LayersModelTest, DeleteAsksAndOnYesRemovesTheLayerWithItsObjects) {
    CLayersModel model(document, &history);
    model.Select(1);
    services.QueueAnswer(MessageAnswer::No);
    model.DeleteSelected();
    ASSERT_EQ(services.GetMessages().size(), 1u);
    EXPECT_EQ(services.GetMessages()[0].text,
              "Layer: Second\n\nAll objects on this layer will be deleted.\n\nDo you want to "
              "continue deleting this layer?");
    EXPECT_EQ(services.GetMessages()[0].buttons, MessageButtons::YesNo);
    EXPECT_EQ(services.GetMessages()[0].icon, MessageIcon::Question);
    EXPECT_NE(Layer("Second"), nullptr);
    EXPECT_FALSE(model.HasChanged());

    services.QueueAnswer(MessageAnswer::Yes);
    model.DeleteSelected();
    EXPECT_EQ(Layer("Second"), nullptr);
    EXPECT_EQ(Texts(model), (std::vector<std::string>{"  Layer1", "  Hidden"}));
    EXPECT_EQ(model.GetSelectedLayer(), Layer("Layer1"));
    EXPECT_EQ(history.calls, (std::vector<std::string>{"begin Delete layer Second", "end"}));
    EXPECT_TRUE(document.IsModified());
    EXPECT_EQ(view.GetHints(), std::vector<int>{HINT_REBUILD});

    // The active layer is never deleted, whatever the answer would be.
    model.Select(0);
    model.DeleteSelected();
    EXPECT_EQ(services.GetMessages().size(), 2u);
    EXPECT_NE(Layer("Layer1"), nullptr);
}

TEST_F(LayersModelTest, ADialogOfNewOrEditCountsAsAChangeOnlyWhenItChangedTheDocument) {
    CLayersModel model(document, &history);
    model.OnLayerDialogDone(false);
    EXPECT_FALSE(model.HasChanged());
    document.AddLayer("Third", RGB(0, 0, 0), true);
    model.OnLayerDialogDone(true);
    EXPECT_TRUE(model.HasChanged());
    EXPECT_EQ(Texts(model).back(), "  Third");
}

} // namespace
