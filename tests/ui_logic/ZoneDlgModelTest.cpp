#include "ui/logic/ZoneDlgModel.h"

#include "LayerModelFixture.h"
#include "chart/ZonePresets.h"
#include "document/ZoneEdits.h"
#include "resources/NumberFormat.h"
#include "resources/StringIds.h"

#include <functional>
#include <string>
#include <vector>

namespace {

using ZoneDlgModelTest = LayerModelTest;
using Q = ZoneQuantity;

Zone NamedZone(const char* name, double tMin, double tMax) {
    Zone zone;
    zone.name = name;
    zone.bounds.t = {tMin, tMax};
    return zone;
}

std::vector<std::string> BoundTexts(const CZoneDlgModel& model) {
    std::vector<std::string> texts;
    for (int index = 0; index < zoneQuantityCount; ++index)
        for (const bool maximum : {false, true})
            texts.push_back(model.GetBoundText(static_cast<ZoneQuantity>(index), maximum));
    return texts;
}

TEST_F(ZoneDlgModelTest, ANewZoneStartsFromTheFirstPresetOnTheActiveLayer) {
    const CZoneDlgModel model(document);
    EXPECT_TRUE(model.IsNewZone());
    EXPECT_EQ(model.GetPreset(), 0);
    EXPECT_EQ(model.name, LoadString(IDS_ZONE_EN16798_HEATING));
    EXPECT_EQ(model.layer, "Layer1");
    EXPECT_EQ(model.GetLayerNames(), (std::vector<std::string>{"Layer1", "Second", "Hidden"}));
    EXPECT_EQ(BoundTexts(model),
              (std::vector<std::string>{"20", "24", "25", "60", "", "", "", "", "", ""}));
}

TEST_F(ZoneDlgModelTest, APresetWritesItsNameOnlyOverAPresetsName) {
    CZoneDlgModel model(document);
    model.ChoosePreset(2);
    EXPECT_EQ(model.name, LoadString(IDS_ZONE_TC99_RECOMMENDED));
    EXPECT_EQ(BoundTexts(model),
              (std::vector<std::string>{"18", "27", "", "60", "", "", "-9", "15", "", ""}));
    model.name = "Server hall";
    model.ChoosePreset(3);
    EXPECT_EQ(model.name, "Server hall");
    EXPECT_EQ(model.GetBoundText(Q::t, false), "15");
    EXPECT_EQ(model.GetBoundText(Q::phi, false), "8");
}

TEST_F(ZoneDlgModelTest, TextsShowThePresetTheyReadAs) {
    CZoneDlgModel model(document);
    model.SetBoundText(Q::t, true, "25");
    EXPECT_EQ(model.GetPreset(), CZoneDlgModel::userZone);
    // The same value with the other decimal separator and spaces is the preset again.
    model.SetBoundText(Q::t, true, " 24,0 ");
    EXPECT_EQ(model.GetPreset(), 0);
    model.AddHumidityRatioLimit();
    EXPECT_EQ(model.GetBoundText(Q::x, true), "0.012");
    EXPECT_EQ(model.GetPreset(), CZoneDlgModel::userZone);
    EXPECT_EQ(model.Result().bounds.x, (ZoneRange{std::nullopt, 0.012}));
    // Choosing the user zone keeps what is typed.
    model.ChoosePreset(CZoneDlgModel::userZone);
    EXPECT_EQ(model.GetBoundText(Q::x, true), "0.012");
}

TEST_F(ZoneDlgModelTest, OkRefusesWhatIsNoZone) {
    ASSERT_TRUE(document.AddZone(*Layer("Layer1"), NamedZone("Taken", 20.0, 22.0)));
    struct Case {
        const char* what;
        std::function<void(CZoneDlgModel&)> change;
        ZoneDlgRefusal refusal;
    };
    const auto clearAll = [](CZoneDlgModel& model) {
        for (int index = 0; index < zoneQuantityCount; ++index)
            for (const bool maximum : {false, true})
                model.SetBoundText(static_cast<ZoneQuantity>(index), maximum, "");
    };
    const Case cases[] = {
        {"blank name", [](CZoneDlgModel& m) { m.name = "  "; }, {ZoneDlgRefusal::EmptyName}},
        {"name of another zone of the layer",
         [](CZoneDlgModel& m) { m.name = "Taken"; },
         {ZoneDlgRefusal::NameTaken}},
        {"not a number",
         [](CZoneDlgModel& m) { m.SetBoundText(Q::h, true, "4O"); },
         {ZoneDlgRefusal::NotANumber, Q::h, true}},
        {"relative humidity above 100 %",
         [](CZoneDlgModel& m) { m.SetBoundText(Q::phi, true, "101"); },
         {ZoneDlgRefusal::OutOfRange, Q::phi, true}},
        {"negative humidity ratio",
         [](CZoneDlgModel& m) { m.SetBoundText(Q::x, false, "-0.001"); },
         {ZoneDlgRefusal::OutOfRange, Q::x, false}},
        {"a number too large for a double",
         [](CZoneDlgModel& m) { m.SetBoundText(Q::t, true, "1e999"); },
         {ZoneDlgRefusal::OutOfRange, Q::t, true}},
        {"minimum above maximum",
         [](CZoneDlgModel& m) { m.SetBoundText(Q::t, false, "30"); },
         {ZoneDlgRefusal::MinAboveMax, Q::t, false}},
        {"no bound at all", clearAll, {ZoneDlgRefusal::NoBound}},
        {"beside the chart area",
         [&](CZoneDlgModel& m) {
             clearAll(m);
             m.SetBoundText(Q::t, false, "150");
         },
         {ZoneDlgRefusal::OffTheChart}},
    };
    for (const Case& c : cases) {
        CZoneDlgModel model(document);
        c.change(model);
        EXPECT_EQ(model.Check(), c.refusal) << c.what;
        EXPECT_FALSE(model.Commit(document, &history, "label")) << c.what;
    }
    EXPECT_TRUE(history.calls.empty());
    EXPECT_EQ(Layer("Layer1")->GetZones().size(), 1u);
}

TEST_F(ZoneDlgModelTest, OkAddsTheNewZoneAsOneStep) {
    CZoneDlgModel model(document);
    model.ChoosePreset(1);
    model.layer = "Second";
    model.color = RGB(200, 0, 0);
    ASSERT_EQ(model.Check(), std::nullopt);
    EXPECT_TRUE(model.Commit(document, &history, "New zone"));
    EXPECT_EQ(history.calls, (std::vector<std::string>{"begin New zone", "end"}));
    ASSERT_EQ(Layer("Second")->GetZones().size(), 1u);
    const Zone& zone = Layer("Second")->GetZones()[0];
    EXPECT_EQ(zone.name, LoadString(IDS_ZONE_EN16798_COOLING));
    EXPECT_EQ(zone.color, RGB(200, 0, 0));
    EXPECT_EQ(zone.bounds, ZonePresets()[1].bounds);
    EXPECT_FALSE(zone.outline.empty());
    EXPECT_TRUE(document.IsModified());
}

TEST_F(ZoneDlgModelTest, OkOnAnExistingZoneChangesAndMovesIt) {
    ASSERT_TRUE(document.AddZone(*Layer("Layer1"), NamedZone("A", 20.0, 22.0)));
    ASSERT_TRUE(document.AddZone(*Layer("Layer1"), NamedZone("B", 21.0, 23.0)));
    document.SelectZone({"Layer1", 0});

    CZoneDlgModel unchanged(document, {"Layer1", 0});
    EXPECT_FALSE(unchanged.IsNewZone());
    EXPECT_EQ(unchanged.name, "A");
    EXPECT_EQ(unchanged.GetBoundText(Q::t, true), "22");
    EXPECT_EQ(unchanged.GetPreset(), CZoneDlgModel::userZone);
    // Its own name is no other zone's.
    EXPECT_EQ(unchanged.Check(), std::nullopt);
    EXPECT_FALSE(unchanged.Commit(document, &history, "Edit zone A"));
    EXPECT_EQ(history.calls, (std::vector<std::string>{"begin Edit zone A", "abandon"}));

    CZoneDlgModel moved(document, {"Layer1", 0});
    moved.layer = "Second";
    moved.SetBoundText(Q::t, true, "23");
    EXPECT_TRUE(moved.Commit(document, nullptr, "Edit zone A"));
    ASSERT_EQ(Layer("Layer1")->GetZones().size(), 1u);
    EXPECT_EQ(Layer("Layer1")->GetZones()[0].name, "B");
    ASSERT_EQ(Layer("Second")->GetZones().size(), 1u);
    EXPECT_EQ(Layer("Second")->GetZones()[0].bounds.t, (ZoneRange{20.0, 23.0}));
    // The selection follows the zone to its new place.
    EXPECT_EQ(document.GetSelectedZone(), (ZonePlace{"Second", 0}));

    // On Layer1 the name B is taken, on Second it is free.
    CZoneDlgModel back(document, {"Second", 0});
    back.name = "B";
    EXPECT_EQ(back.Check(), std::nullopt);
    back.layer = "Layer1";
    EXPECT_EQ(back.Check(), ZoneDlgRefusal{ZoneDlgRefusal::NameTaken});
}

// A zone made by build or read from a file may hold bounds of more digits than "%g" shows:
// opening its dialog and pressing OK must leave it as it is, and a bound shows whole.
TEST_F(ZoneDlgModelTest, OkOnAZoneOfManyDigitsLeftAloneChangesNothing) {
    Zone zone = NamedZone("Exact", 20.123456789, 24.0);
    zone.bounds.x = {std::nullopt, 0.0123456789012};
    zone.bounds.h = {-0.000123456789, std::nullopt};
    ASSERT_TRUE(document.AddZone(*Layer("Layer1"), zone));
    CZoneDlgModel opened(document, {"Layer1", 0});
    EXPECT_EQ(opened.GetBoundText(Q::t, false), "20.123456789");
    EXPECT_EQ(opened.GetBoundText(Q::x, true), "0.0123456789012");
    EXPECT_EQ(opened.GetBoundText(Q::t, true), "24");
    EXPECT_FALSE(opened.Commit(document, &history, "Edit zone Exact"));
    EXPECT_EQ(history.calls, (std::vector<std::string>{"begin Edit zone Exact", "abandon"}));
    EXPECT_EQ(Layer("Layer1")->GetZones()[0].bounds, zone.bounds);
}

TEST_F(ZoneDlgModelTest, InchPoundTextsMakeTheSameSIBounds) {
    document.displayUnits = UnitSystem::InchPound;
    CZoneDlgModel model(document);
    EXPECT_EQ(model.UnitText(Q::t), std::string("deg F"));
    EXPECT_EQ(model.UnitText(Q::x), std::string("gr/lb"));
    EXPECT_EQ(model.UnitText(Q::h), std::string("Btu/lb"));
    // 20 to 24 °C, 25 to 60 %: the preset read back exactly.
    EXPECT_EQ(BoundTexts(model),
              (std::vector<std::string>{"68", "75.2", "25", "60", "", "", "", "", "", ""}));
    EXPECT_EQ(model.Result().bounds, ZonePresets()[0].bounds);

    // Typed in °F, gr/lb and Btu/lb: the SI values of those numbers.
    model.SetBoundText(Q::t, true, "77");
    model.SetBoundText(Q::x, true, "70");
    model.SetBoundText(Q::h, false, "10");
    const ZoneBounds typed = model.Result().bounds;
    EXPECT_DOUBLE_EQ(*typed.t.max, 25.0);
    EXPECT_DOUBLE_EQ(*typed.x.max, 0.01);
    EXPECT_NEAR(*typed.h.min, 10.0 * 2.326 - 1.006 * 17.78, 1e-3);
    EXPECT_EQ(*typed.t.min, 20.0);
    EXPECT_EQ(model.GetPreset(), CZoneDlgModel::userZone);

    // A limit typed as the refusal gives it is the SI limit itself; beyond it is refused.
    const ValueRange hLimits = model.ShownLimits(Q::h);
    EXPECT_NEAR(hLimits.low, (-200.0 + 1.006 * 17.78) / 2.326, 1e-9);
    model.SetBoundText(Q::h, false, FormatNumber("%g", hLimits.low));
    EXPECT_EQ(model.Result().bounds.h.min, -200.0);
    EXPECT_EQ(model.Check(), std::nullopt);
    model.SetBoundText(Q::t, false, "-149");
    EXPECT_EQ(model.Check(), (ZoneDlgRefusal{ZoneDlgRefusal::OutOfRange, Q::t, false}));
}

TEST_F(ZoneDlgModelTest, BoundsLeftAloneKeepTheirExactValuesInEveryUnitSystem) {
    Zone zone = NamedZone("Odd", 20.123456789, 23.987654321);
    zone.bounds.x = {std::nullopt, 0.0123456789};
    zone.bounds.h = {30.111111111, std::nullopt};
    ASSERT_TRUE(document.AddZone(*Layer("Layer1"), zone));
    for (const UnitSystem units : {UnitSystem::SI, UnitSystem::SIGramsPerKilogram,
                                   UnitSystem::InchPound, UnitSystem::InchPoundPoundsPerPound}) {
        SCOPED_TRACE(UnitSystemName(units));
        document.displayUnits = units;
        CZoneDlgModel model(document, {"Layer1", 0});
        model.name = "Renamed";
        EXPECT_EQ(model.Result().bounds, zone.bounds);
        model.AddHumidityRatioLimit();
        EXPECT_EQ(model.Result().bounds.x.max, ashrae55MaxHumidityRatio);
    }
    document.displayUnits = UnitSystem::SIGramsPerKilogram;
    EXPECT_EQ(CZoneDlgModel(document).HumidityRatioLimitText(), "12");
}

} // namespace
