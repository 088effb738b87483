#include "document/ZoneEdits.h"

#include "DocumentFixture.h"
#include "chart/ZonePresets.h"
#include "document/AirPoint.h"
#include "document/Hints.h"
#include "document/WeatherData.h"
#include "document/ZoneMembership.h"
#include "thermo/Air.h"

#include <functional>

namespace {

Zone ZoneOf(const char* name, ZoneRange t) {
    Zone zone;
    zone.name = name;
    zone.bounds.t = t;
    zone.bounds.phi = {std::nullopt, 90.0};
    return zone;
}

class ZoneEditsTest : public DocumentTest {
protected:
    void SetUp() override {
        DocumentTest::SetUp();
        second = document->AddUserLayer("Second", RGB(0, 128, 0), true, false);
        ASSERT_TRUE(document->AddZone(Layer1(), ZoneOf("Warm", {20.0, 30.0})));
        ASSERT_TRUE(document->AddZone(Layer1(), ZoneOf("Inner", {22.0, 24.0})));
        document->SetModifiedFlag(false);
        view.Clear();
    }

    CLayer& Layer1() const { return *document->FindLayer("Layer1"); }
    std::vector<std::string> Names(const CLayer& layer) const {
        std::vector<std::string> names;
        for (const Zone& zone : layer.GetZones())
            names.push_back(zone.name);
        return names;
    }
    bool Heard(int hint) const { return view.CountOf(hint) > 0; }

    CLayer* second = nullptr;
};

TEST_F(ZoneEditsTest, APressFindsTheTopmostZoneHoldingTheState) {
    const double x = 0.008;
    EXPECT_EQ(ZoneAt(*document, Layer1(), x, CAir::Enthalpy(x, 23.0)), (ZonePlace{"Layer1", 1}));
    EXPECT_EQ(ZoneAt(*document, Layer1(), x, CAir::Enthalpy(x, 27.0)), (ZonePlace{"Layer1", 0}));
    EXPECT_EQ(ZoneAt(*document, Layer1(), x, CAir::Enthalpy(x, 35.0)), std::nullopt);
    EXPECT_EQ(ZoneAt(*document, *second, x, CAir::Enthalpy(x, 23.0)), std::nullopt);
}

TEST_F(ZoneEditsTest, SelectingAZoneReplacesTheSelectedObject) {
    CAirPoint* point = document->AddPoint(0.008, 40.0, "P", {});
    document->SetModifiedFlag(false);
    document->ToggleSelection(point);
    document->SelectZone({"Layer1", 1});
    EXPECT_EQ(document->GetSelection(), nullptr);
    EXPECT_EQ(document->GetSelectedZone(), (ZonePlace{"Layer1", 1}));
    EXPECT_TRUE(Heard(HINT_ZONE_SELECTED));
    view.Clear();
    document->ClearSelection();
    EXPECT_EQ(document->GetSelectedZone(), std::nullopt);
    EXPECT_TRUE(Heard(HINT_ZONE_SELECTED));
    EXPECT_FALSE(document->IsModified());
}

TEST_F(ZoneEditsTest, ReplacingAZoneRefusesWhatWouldBreakTheLayer) {
    struct Case {
        const char* what;
        ZonePlace place;
        CLayer* target;
        Zone zone;
    };
    Zone unchanged = Layer1().GetZones()[0];
    const Case cases[] = {
        {"unknown layer", {"Nowhere", 0}, &Layer1(), ZoneOf("X", {20.0, 21.0})},
        {"index past the zones", {"Layer1", 2}, &Layer1(), ZoneOf("X", {20.0, 21.0})},
        {"system layer", {"Layer1", 0}, document->GetChartLayer(), ZoneOf("X", {20.0, 21.0})},
        {"empty name", {"Layer1", 0}, &Layer1(), ZoneOf("", {20.0, 21.0})},
        {"name of the other zone", {"Layer1", 0}, &Layer1(), ZoneOf("Inner", {20.0, 21.0})},
        {"the values it has", {"Layer1", 0}, &Layer1(), unchanged},
    };
    for (const Case& c : cases)
        EXPECT_FALSE(ReplaceZone(*document, c.place, *c.target, c.zone)) << c.what;
    EXPECT_EQ(Names(Layer1()), (std::vector<std::string>{"Warm", "Inner"}));
    EXPECT_FALSE(document->IsModified());
    EXPECT_TRUE(view.GetUpdates().empty());
    EXPECT_FALSE(document->AddZone(Layer1(), ZoneOf("Inner", {20.0, 21.0})));
}

TEST_F(ZoneEditsTest, AReplacedZoneIsTracedAgainInItsPlaceOrOnItsNewLayer) {
    const std::vector<ChartXH> before = Layer1().GetZones()[0].outline;
    ASSERT_TRUE(ReplaceZone(*document, {"Layer1", 0}, Layer1(), ZoneOf("Warm", {20.0, 26.0})));
    EXPECT_EQ(Names(Layer1()), (std::vector<std::string>{"Warm", "Inner"}));
    EXPECT_NE(Layer1().GetZones()[0].outline, before);
    EXPECT_TRUE(document->IsModified());
    EXPECT_TRUE(Heard(HINT_REBUILD));

    // Another zone selected on the first layer would name another zone once indices move.
    document->SelectZone({"Layer1", 1});
    ASSERT_TRUE(ReplaceZone(*document, {"Layer1", 0}, *second, ZoneOf("Warm", {20.0, 26.0})));
    EXPECT_EQ(Names(Layer1()), (std::vector<std::string>{"Inner"}));
    EXPECT_EQ(Names(*second), (std::vector<std::string>{"Warm"}));
    EXPECT_EQ(document->GetSelectedZone(), std::nullopt);

    // The selected zone follows to a layer that is shown, not to one that is hidden.
    document->SelectZone({"Second", 0});
    ASSERT_TRUE(ReplaceZone(*document, {"Second", 0}, Layer1(), ZoneOf("Warm", {20.0, 26.0})));
    EXPECT_EQ(document->GetSelectedZone(), (ZonePlace{"Layer1", 1}));
    ASSERT_TRUE(document->SetLayerVisible(*second, false));
    ASSERT_TRUE(ReplaceZone(*document, {"Layer1", 1}, *second, ZoneOf("Warm", {20.0, 26.0})));
    EXPECT_EQ(document->GetSelectedZone(), std::nullopt);
}

TEST_F(ZoneEditsTest, RemovingAZoneTakesTheSelectionWithIt) {
    document->SelectZone({"Layer1", 1});
    EXPECT_FALSE(RemoveZone(*document, {"Layer1", 5}));
    EXPECT_FALSE(document->IsModified());
    ASSERT_TRUE(RemoveZone(*document, {"Layer1", 0}));
    EXPECT_EQ(Names(Layer1()), (std::vector<std::string>{"Inner"}));
    EXPECT_EQ(document->GetSelectedZone(), std::nullopt);
    EXPECT_TRUE(document->IsModified());
    EXPECT_TRUE(Heard(HINT_REBUILD));
}

// A zone the chart no longer shows is no selection: Delete and Edit zone... would reach a
// zone no one sees. Each layer change starts from the inner zone of Layer1 selected with
// only the active layer shown.
TEST_F(ZoneEditsTest, ALayerChangeThatHidesTheSelectedZoneDropsItsSelection) {
    struct Case {
        const char* what;
        std::function<void(CPsycharDoc&)> change;
        bool kept;
    };
    const Case cases[] = {
        {"another layer chosen", [](CPsycharDoc& d) { d.ActivateLayer("Second"); }, false},
        {"its own layer chosen again", [](CPsycharDoc& d) { d.ActivateLayer("Layer1"); }, true},
        {"a new layer made active",
         [](CPsycharDoc& d) { d.AddUserLayer("Third", RGB(0, 0, 255), true, true); }, false},
        {"its layer renamed",
         [](CPsycharDoc& d) {
             d.EditLayer(*d.FindLayer("Layer1"), "Renamed", RGB(0, 0, 255), true, false);
         },
         false},
        {"its layer hidden after another became active",
         [](CPsycharDoc& d) {
             d.settings.area.showOnlyActiveLayer = 0;
             d.ActivateLayer("Second");
             d.SelectZone({"Layer1", 1});
             d.SetLayerVisible(*d.FindLayer("Layer1"), false);
         },
         false},
        {"only the active layer shown again",
         [](CPsycharDoc& d) {
             d.SetShowOnlyActiveLayer(false);
             d.ActivateLayer("Second");
             d.SelectZone({"Layer1", 1});
             d.SetShowOnlyActiveLayer(true);
         },
         false},
        {"its layer deleted after another became active",
         [](CPsycharDoc& d) {
             d.settings.area.showOnlyActiveLayer = 0;
             d.ActivateLayer("Second");
             d.SelectZone({"Layer1", 1});
             d.DeleteLayer(*d.FindLayer("Layer1"));
             d.AddUserLayer("Layer1", RGB(0, 0, 255), true, false);
             d.AddZone(*d.FindLayer("Layer1"), ZoneOf("A", {20.0, 30.0}));
             d.AddZone(*d.FindLayer("Layer1"), ZoneOf("B", {22.0, 24.0}));
         },
         false},
    };
    for (const Case& c : cases) {
        document->settings.area.showOnlyActiveLayer = 1;
        document->ActivateLayer("Layer1");
        document->SelectZone({"Layer1", 1});
        view.Clear();
        c.change(*document);
        EXPECT_EQ(document->GetSelectedZone().has_value(), c.kept) << c.what;
        if (!c.kept) {
            EXPECT_TRUE(Heard(HINT_ZONE_SELECTED)) << c.what;
        }
        if (document->FindLayer("Renamed"))
            document->EditLayer(*document->FindLayer("Renamed"), "Layer1", RGB(0, 0, 255), true,
                                false);
    }
}

// Six hours checked by hand against the heating-season comfort zone (20 to 24 °C, 25 to
// 60 %) at 101325 Pa, with pw = x p / (0.622 + x):
//   22 °C, x 0.006: pw 964 Pa, ps 2645 Pa, 36 %  inside
//   23 °C, x 0.008: pw 1287 Pa, ps 2810 Pa, 46 % inside
//   22 °C, x 0.012: 72 %                          outside (humidity)
//   21 °C, x 0.003: pw 486 Pa, ps 2487 Pa, 20 %  outside (humidity)
//   19 °C, x 0.006                                outside (temperature)
//   25 °C, x 0.006                                outside (temperature)
TEST_F(ZoneEditsTest, HoursOfWeatherInsideAZoneAreCounted) {
    Zone comfort;
    comfort.bounds = FindZonePreset("en16798-II-heating")->bounds;
    EXPECT_EQ(DocumentHoursInside(*document, comfort), std::nullopt);

    WeatherData weather;
    const std::pair<double, double> states[] = {{22.0, 0.006}, {23.0, 0.008}, {22.0, 0.012},
                                                {21.0, 0.003}, {19.0, 0.006}, {25.0, 0.006}};
    for (const auto& [t, x] : states)
        weather.hours.push_back({2027, 1, 1, 1, x, CAir::Enthalpy(x, t)});
    document->SetWeather(weather);
    const std::optional<ZoneHours> hours = DocumentHoursInside(*document, comfort);
    ASSERT_TRUE(hours);
    EXPECT_EQ(hours->inside, 2u);
    EXPECT_EQ(hours->total, 6u);
    EXPECT_NEAR(hours->Share(), 100.0 / 3.0, 1e-12);
    EXPECT_EQ(ZoneHours{}.Share(), 0.0);
}

} // namespace
