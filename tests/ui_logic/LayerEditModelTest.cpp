#include "ui/logic/LayerEditModel.h"

#include "LayerModelFixture.h"
#include "document/Hints.h"
#include "resources/StringIds.h"

#include <string>
#include <vector>

namespace {

using LayerEditModelTest = LayerModelTest;

struct Checks {
    bool visible, visibleEnabled, activate, activateEnabled;
    bool operator==(const Checks&) const = default;
};

Checks ChecksOf(const CLayerEditModel& model) {
    return {model.IsVisible(), model.IsVisibleEnabled(), model.IsActivate(),
            model.IsActivateEnabled()};
}

TEST_F(LayerEditModelTest, ANewLayerStartsUnnamedBlueVisibleAndActivated) {
    const CLayerEditModel model;
    EXPECT_TRUE(model.IsNewLayer());
    EXPECT_EQ(model.name, "");
    EXPECT_EQ(model.color, RGB(0, 0, 255));
    EXPECT_EQ(ChecksOf(model), (Checks{true, false, true, true}));
}

TEST_F(LayerEditModelTest, TheTwoBoxesKeepAnActivatedLayerVisible) {
    struct Step {
        const char* what;
        bool isVisibleBox;
        bool value;
        Checks after;
    };
    const Step steps[] = {
        {"activate cleared", false, false, {true, true, false, true}},
        {"visible cleared", true, false, {false, true, false, false}},
        {"activate while hidden is ignored", false, true, {false, true, false, false}},
        {"visible ticked", true, true, {true, true, false, true}},
        {"activate ticked", false, true, {true, false, true, true}},
        {"visible while activated is ignored", true, false, {true, false, true, true}},
    };
    CLayerEditModel model;
    for (const Step& step : steps) {
        if (step.isVisibleBox)
            model.SetVisible(step.value);
        else
            model.SetActivate(step.value);
        EXPECT_EQ(ChecksOf(model), step.after) << step.what;
    }
}

TEST_F(LayerEditModelTest, TheActiveLayerHasBothBoxesTickedAndDisabled) {
    CLayerEditModel model(*Layer("Layer1"));
    EXPECT_FALSE(model.IsNewLayer());
    EXPECT_EQ(model.name, "Layer1");
    EXPECT_EQ(model.color, RGB(0, 0, 255));
    EXPECT_EQ(ChecksOf(model), (Checks{true, false, true, false}));
    model.SetActivate(false);
    model.SetVisible(false);
    EXPECT_EQ(ChecksOf(model), (Checks{true, false, true, false}));

    const CLayerEditModel hidden(*Layer("Hidden"));
    EXPECT_EQ(ChecksOf(hidden), (Checks{false, true, false, false}));
}

TEST_F(LayerEditModelTest, OkRefusesAnEmptyNameAndTheNameOfAnotherLayer) {
    struct Case {
        const char* layer; // none: a new layer
        const char* name;
        int refusal;
    };
    const Case cases[] = {
        {nullptr, "", IDS_ZERO_CHARACTERS},
        {nullptr, "   ", IDS_ZERO_CHARACTERS},
        {nullptr, " \t", IDS_ZERO_CHARACTERS},
        {nullptr, "__Paper", IDS_LAYER_EXISTS},
        {nullptr, "__Chart", IDS_LAYER_EXISTS},
        {nullptr, "Second", IDS_LAYER_EXISTS},
        {nullptr, "second", 0},
        {nullptr, " Second", 0},
        {"Second", "", IDS_ZERO_CHARACTERS},
        {"Second", "  ", IDS_ZERO_CHARACTERS},
        {"Second", "Layer1", IDS_LAYER_EXISTS},
        {"Second", "__Paper", IDS_LAYER_EXISTS},
        {"Second", "Second", 0},
        {"Second", "Renamed", 0},
    };
    for (const Case& c : cases) {
        CLayerEditModel model = c.layer ? CLayerEditModel(*Layer(c.layer)) : CLayerEditModel();
        model.name = c.name;
        EXPECT_EQ(model.CheckName(document), c.refusal)
            << (c.layer ? c.layer : "new") << " as '" << c.name << "'";
        if (c.refusal != 0) {
            EXPECT_FALSE(model.Commit(document, &history)) << c.name;
            EXPECT_TRUE(history.calls.empty()) << c.name;
        }
    }
    EXPECT_FALSE(document.IsModified());
}

TEST_F(LayerEditModelTest, ANewLayerIsAddedAndActivatedAsOneStep) {
    CLayerEditModel model;
    model.name = "Supply";
    model.color = RGB(0, 128, 0);
    ASSERT_TRUE(model.Commit(document, &history));
    CLayer* added = Layer("Supply");
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(added->GetColor(), RGB(0, 128, 0));
    EXPECT_EQ(document.GetActiveLayer(), added);
    EXPECT_EQ(&*document.GetLayers().back(), added);
    EXPECT_TRUE(document.IsModified());
    EXPECT_EQ(history.calls, (std::vector<std::string>{"begin New layer Supply", "end"}));
    ASSERT_EQ(view.GetHints(), (std::vector<int>{HINT_LAYER_ADDED, HINT_REBUILD}));
    EXPECT_EQ(view.GetUpdates()[0].object, added);

    // Neither activated nor shown: the active layer stays.
    view.Clear();
    CLayerEditModel hidden;
    hidden.name = "Return";
    hidden.SetActivate(false);
    hidden.SetVisible(false);
    ASSERT_TRUE(hidden.Commit(document, &history));
    EXPECT_FALSE(Layer("Return")->IsVisible());
    EXPECT_EQ(document.GetActiveLayer(), added);
    EXPECT_EQ(view.GetHints(), std::vector<int>{HINT_LAYER_ADDED});
}

TEST_F(LayerEditModelTest, AnEditedLayerTakesItsValuesAndAnUnchangedOneLeavesNoStep) {
    CLayerEditModel unchanged(*Layer("Second"));
    EXPECT_FALSE(unchanged.Commit(document, &history));
    EXPECT_EQ(history.calls, (std::vector<std::string>{"begin Edit layer Second", "abandon"}));
    EXPECT_FALSE(document.IsModified());
    EXPECT_TRUE(view.GetHints().empty());

    history.calls.clear();
    CLayerEditModel model(*Layer("Second"));
    model.name = "Exhaust";
    model.color = RGB(128, 0, 0);
    model.SetActivate(true);
    ASSERT_TRUE(model.Commit(document, &history));
    CLayer* edited = Layer("Exhaust");
    ASSERT_NE(edited, nullptr);
    EXPECT_EQ(Layer("Second"), nullptr);
    EXPECT_EQ(edited->GetColor(), RGB(128, 0, 0));
    EXPECT_EQ(document.GetActiveLayer(), edited);
    EXPECT_EQ(edited->FindObject("P2") != nullptr, true);
    EXPECT_EQ(history.calls, (std::vector<std::string>{"begin Edit layer Second", "end"}));
    EXPECT_EQ(view.GetHints(), std::vector<int>{HINT_REBUILD});
}

} // namespace
