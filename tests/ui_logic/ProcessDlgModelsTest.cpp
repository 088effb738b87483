#include "document/Layer.h"
#include "document/ProcessType.h"
#include "document/PsycharDoc.h"
#include "resources/NumberFormat.h"
#include "support/ScopedLanguage.h"
#include "ui/logic/CoolingDlgModel.h"
#include "ui/logic/EndPointDlgModel.h"
#include "ui/logic/FanDlgModel.h"
#include "ui/logic/HeatRecoveryDlgModel.h"
#include "ui/logic/MixingDlgModel.h"
#include "ui/logic/MoisteningDlgModel.h"
#include "ui/logic/RoomProcessDlgModel.h"
#include "ui/logic/SprayingDlgModel.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <functional>

namespace {

std::string TakenMessage(const std::string& name) {
    return "Object with name " + name +
           " already exist on active layer .\nGive another name for this object.";
}

class ProcessDlgModelsTest : public ::testing::Test {
protected:
    ProcessDlgModelsTest() {
        document.NewDocument();
        document.AddPoint(0.008, 40.0, "P1", {});
    }
    CLayer* Layer() const { return document.GetActiveLayer(); }

    const ScopedLanguage language;
    CPsycharDoc document;
};

// A refusal of the name with the message naming it, on the control given.
void ExpectNameTaken(const std::optional<ProcessDlgRefusal>& refusal, int control,
                     const std::string& name) {
    ASSERT_TRUE(refusal) << name;
    EXPECT_EQ(refusal->controlId, control) << name;
    EXPECT_EQ(refusal->error.kind, DialogInputError::Kind::NameRefused) << name;
    EXPECT_EQ(refusal->error.message, TakenMessage(name));
}

} // namespace

TEST_F(ProcessDlgModelsTest, EveryDialogRefusesANameOfTheLayerOnItsNameEdit) {
    // Each dialog opened on a taken name: the refusal, then a free name passes.
    struct Case {
        const char* what;
        int control;
        std::function<std::optional<ProcessDlgRefusal>(const std::string&, const CLayer*)> ok;
    };
    const double pressure = document.settings.pointSettings.pressure;
    const Case cases[] = {
        {"heating", 1089,
         [](const std::string& name, const CLayer* layer) {
             return EndPointDlgModel(ProcessType::Heating, name).CheckOk(layer);
         }},
        {"polytropic", 1147,
         [](const std::string& name, const CLayer* layer) {
             return EndPointDlgModel(ProcessType::Polytropic, name).CheckOk(layer);
         }},
        {"cooling", 1095,
         [](const std::string& name, const CLayer* layer) {
             return CoolingDlgModel(name).CheckOk(layer);
         }},
        {"spraying", 1092,
         [](const std::string& name, const CLayer* layer) {
             return SprayingDlgModel(name).CheckOk(layer);
         }},
        {"steam", 1097,
         [](const std::string& name, const CLayer* layer) {
             return MoisteningDlgModel(name).CheckOk(layer);
         }},
        {"mixing", 1098,
         [](const std::string& name, const CLayer* layer) {
             return MixingDlgModel(name, "F9").CheckOk(layer);
         }},
        {"fan", 1180,
         [](const std::string& name, const CLayer* layer) {
             return FanDlgModel(name).CheckOk(layer);
         }},
        {"heat recovery", 1183,
         [](const std::string& name, const CLayer* layer) {
             return HeatRecoveryDlgModel(name, "X9").CheckOk(layer);
         }},
        {"room", 1150,
         [pressure](const std::string& name, const CLayer* layer) {
             RoomProcessDlgModel model(pressure, name);
             model.SetInputText(RoomProcessDlgModel::RoomHumidity, "50");
             model.SetInputText(RoomProcessDlgModel::RoomTemperature, "24");
             return model.CheckOk(layer);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ExpectNameTaken(c.ok("P1", Layer()), c.control, "P1");
        if (std::string(c.what) != "room") {
            EXPECT_FALSE(c.ok("P2", Layer()));
        }
        for (const char* blank : {"", "   "}) {
            const auto empty = c.ok(blank, Layer());
            ASSERT_TRUE(empty) << '"' << blank << '"';
            EXPECT_EQ(empty->controlId, c.control);
            EXPECT_EQ(empty->error.message, "The number of characters can not be zero.");
        }
    }
}

TEST_F(ProcessDlgModelsTest, HeatingAndPolytropicHandOverTheirTypeAlone) {
    const PendingProcess heating = EndPointDlgModel(ProcessType::Heating, "P2").Result();
    EXPECT_EQ(heating.type, static_cast<int>(ProcessType::Heating));
    EXPECT_EQ(heating.typeName, "Heating");
    EXPECT_EQ(heating.parameter1, 0.0);
    EXPECT_EQ(heating.option, 0);
    const PendingProcess polytropic = EndPointDlgModel(ProcessType::Polytropic, "P2").Result();
    EXPECT_EQ(polytropic.type, static_cast<int>(ProcessType::Polytropic));
    EXPECT_EQ(polytropic.typeName, "Polytropic process");
}

TEST_F(ProcessDlgModelsTest, SlidersStepInHundredthsWithinTheirRanges) {
    struct Case {
        int position;
        int shown; // the position the slider takes
        double bypass;
        const char* label;
    };
    const Case cooling[] = {
        {10, 10, 0.1, "BF = 0.1"}, {0, 0, 0.0, "BF = 0"},       {25, 25, 0.25, "BF = 0.25"},
        {-3, 0, 0.0, "BF = 0"},    {40, 25, 0.25, "BF = 0.25"}, {7, 7, 0.07, "BF = 0.07"},
    };
    CoolingDlgModel model("P2");
    EXPECT_EQ(model.Slider().GetMinimum(), 0);
    EXPECT_EQ(model.Slider().GetMaximum(), 25);
    EXPECT_EQ(model.Slider().GetPosition(), 10);
    EXPECT_EQ(model.GetLabel(), "BF = 0.1");
    for (const Case& c : cooling) {
        model.Slider().SetPosition(c.position);
        EXPECT_EQ(model.Slider().GetPosition(), c.shown) << c.position;
        EXPECT_DOUBLE_EQ(model.GetBypassFactor(), c.bypass) << c.position;
        EXPECT_EQ(model.GetLabel(), c.label) << c.position;
        EXPECT_DOUBLE_EQ(model.Result().parameter1, c.bypass) << c.position;
    }
    EXPECT_EQ(model.Result().typeName, "Cooling");

    SprayingDlgModel spraying("P2");
    EXPECT_EQ(spraying.Slider().GetMinimum(), 75);
    EXPECT_EQ(spraying.Slider().GetMaximum(), 100);
    EXPECT_EQ(spraying.GetLabel(), "Eo = 0.95");
    spraying.Slider().SetPosition(75);
    EXPECT_EQ(spraying.GetLabel(), "Eo = 0.75");
    spraying.Slider().SetPosition(100);
    EXPECT_EQ(spraying.GetLabel(), "Eo = 1");
    spraying.Slider().SetPosition(10);
    EXPECT_EQ(spraying.Slider().GetPosition(), 75);
}

TEST_F(ProcessDlgModelsTest, LabelsUseTheDecimalSeparatorOfTheLanguage) {
    const ScopedLanguage polish(Language::Polish, ',');
    EXPECT_EQ(CoolingDlgModel("P2").GetLabel(), "BF = 0,1");
    EXPECT_EQ(SprayingDlgModel("P2").GetLabel(), "Eo = 0,95");
}

TEST_F(ProcessDlgModelsTest, SprayingUntouchedIsPlainAtEo95AndTheBoxMakesItAdiabatic) {
    SprayingDlgModel model("P2");
    PendingProcess pending = model.Result();
    EXPECT_EQ(pending.type, static_cast<int>(ProcessType::Spraying));
    EXPECT_DOUBLE_EQ(pending.parameter1, 0.95);
    EXPECT_EQ(pending.option, 0);
    EXPECT_EQ(pending.typeName, "Spraying");
    model.adiabatic = true;
    pending = model.Result();
    EXPECT_EQ(pending.option, 1);
    EXPECT_EQ(pending.typeName, "Spraying - adiabatic");
}

TEST_F(ProcessDlgModelsTest, SteamFromPressureOrTemperatureOnlyWithTheFocus) {
    using Field = MoisteningDlgModel::Field;
    MoisteningDlgModel model("P2");
    // It opens at saturated steam of 1 bar, and hands that steam over untouched.
    EXPECT_EQ(model.GetText(Field::Pressure), "1");
    EXPECT_EQ(model.GetText(Field::Temperature), "99.6");
    EXPECT_EQ(model.GetText(Field::Enthalpy), "2675.3");
    EXPECT_DOUBLE_EQ(model.Result().parameter1, 2675.3);

    model.SetText(Field::Pressure, "2");
    EXPECT_EQ(model.GetText(Field::Temperature), "120.2");
    model.SetText(Field::Pressure, "1");
    EXPECT_EQ(model.GetText(Field::Temperature), "99.6");
    EXPECT_EQ(model.GetText(Field::Enthalpy), "2675.3");

    model.SetText(Field::Temperature, "100");
    const double bar = ParseNumber(model.GetText(Field::Pressure)).value();
    EXPECT_NEAR(bar, 1.01, 0.005);
    // Five decimals, as the pressure edit shows it.
    EXPECT_EQ(model.GetText(Field::Pressure).size(), std::string("1.01325").size());
    const double enthalpy = ParseNumber(model.GetText(Field::Enthalpy)).value();
    EXPECT_NEAR(enthalpy, 2676.0, 1.0);
    EXPECT_EQ(model.GetText(Field::Temperature), "100");

    // Below 611 Pa, and above the critical point, there is no saturated steam.
    for (const char* pressure : {"0.001", "0", "300", "abc"}) {
        model.SetText(Field::Pressure, pressure);
        EXPECT_EQ(model.GetText(Field::Temperature), "n/a") << pressure;
        EXPECT_EQ(model.GetText(Field::Enthalpy), "n/a") << pressure;
    }
    for (const char* temperature : {"0", "-5", "374.2"}) {
        model.SetText(Field::Temperature, temperature);
        EXPECT_EQ(model.GetText(Field::Pressure), "n/a") << temperature;
        EXPECT_EQ(model.GetText(Field::Enthalpy), "n/a") << temperature;
    }

    // An edit rewritten without the focus (the others' change notifications) rewrites
    // nothing in turn.
    model.SetText(Field::Pressure, "1");
    model.SetText(Field::Temperature, "120", false);
    EXPECT_EQ(model.GetText(Field::Enthalpy), "2675.3");
    model.SetText(Field::Pressure, "2", false);
    EXPECT_EQ(model.GetText(Field::Temperature), "120");
}

TEST_F(ProcessDlgModelsTest, SteamOkNeedsANumberOfEnthalpy) {
    using Field = MoisteningDlgModel::Field;
    MoisteningDlgModel model("P2");
    model.SetText(Field::Pressure, "0.001");
    auto refusal = model.CheckOk(Layer());
    ASSERT_TRUE(refusal);
    EXPECT_EQ(refusal->controlId, 1163);
    EXPECT_EQ(refusal->error.kind, DialogInputError::Kind::NotANumber);

    // h'' typed after an out-of-range temperature: the helpers' "n/a" does not block.
    model.SetText(Field::Enthalpy, "2675.25");
    EXPECT_FALSE(model.CheckOk(Layer()));
    EXPECT_DOUBLE_EQ(model.Result().parameter1, 2675.25);
    EXPECT_EQ(model.Result().typeName, "Steam injection");

    // Pasted text that is no number in a helper edit is refused there.
    model.SetText(Field::Temperature, "1x", false);
    refusal = model.CheckOk(Layer());
    ASSERT_TRUE(refusal);
    EXPECT_EQ(refusal->controlId, 1164);

    // The numbers come first, then the name.
    MoisteningDlgModel taken("P1");
    taken.SetText(Field::Enthalpy, "");
    EXPECT_EQ(taken.CheckOk(Layer())->controlId, 1163);
    taken.SetText(Field::Enthalpy, "2600");
    ExpectNameTaken(taken.CheckOk(Layer()), 1097, "P1");
}

TEST_F(ProcessDlgModelsTest, SteamTextsUseTheDecimalComma) {
    const ScopedLanguage polish(Language::Polish, ',');
    MoisteningDlgModel model("P2");
    model.SetText(MoisteningDlgModel::Pressure, "1");
    EXPECT_EQ(model.GetText(MoisteningDlgModel::Temperature), "99,6");
    model.SetText(MoisteningDlgModel::Enthalpy, "2675,25");
    EXPECT_DOUBLE_EQ(model.Result().parameter1, 2675.25);
}

// Inch-pound shows the steam in Btu/lb, °F and psia: untouched it hands over the SI
// dialog's h'', and typed values give the steam their SI equivalents give.
TEST_F(ProcessDlgModelsTest, SteamInInchPoundGivesTheSameSteamAsInSI) {
    using Field = MoisteningDlgModel::Field;
    MoisteningDlgModel model("P2", UnitSystem::InchPound);
    EXPECT_STREQ(model.UnitText(Field::Enthalpy), "Btu/lb");
    EXPECT_STREQ(model.UnitText(Field::Temperature), "deg F");
    EXPECT_STREQ(model.UnitText(Field::Pressure), "psia");
    EXPECT_EQ(model.GetText(Field::Pressure), "14.504");
    EXPECT_EQ(model.GetText(Field::Temperature), "211.3"); // 99.6 °C
    const double btuPerPound = 2675.3 * 0.45359237 / 1.05505585262;
    EXPECT_EQ(model.GetText(Field::Enthalpy), FormatNumber("%.2f", btuPerPound));
    EXPECT_EQ(model.Result().parameter1, 2675.3);

    MoisteningDlgModel si("P2");
    si.SetText(Field::Temperature, "120");
    model.SetText(Field::Temperature, "248"); // 120 °C
    EXPECT_EQ(model.Result().parameter1, si.Result().parameter1);
    si.SetText(Field::Pressure, "2");
    model.SetText(Field::Pressure, "29.0075"); // 2 bar within the rounding of its text
    EXPECT_EQ(model.Result().parameter1, si.Result().parameter1);
    model.SetText(Field::Enthalpy, "1150");
    EXPECT_NEAR(model.Result().parameter1, 1150.0 * 1.05505585262 / 0.45359237, 1e-9);
    EXPECT_STREQ(MoisteningDlgModel("P2", UnitSystem::SIGramsPerKilogram).UnitText(Field::Pressure),
                 "bar");
}

TEST_F(ProcessDlgModelsTest, MixingFactorModesAndTheSlider) {
    MixingDlgModel model("P2", "P3");
    EXPECT_EQ(model.Slider().GetMinimum(), 1);
    EXPECT_EQ(model.Slider().GetMaximum(), 99);
    EXPECT_EQ(model.GetLabel(), "A = 50 %  B = 50 %");
    EXPECT_TRUE(model.IsSliderEnabled());
    EXPECT_DOUBLE_EQ(model.GetFactor(), 0.5);

    model.Slider().SetPosition(29);
    EXPECT_EQ(model.GetLabel(), "A = 29 %  B = 71 %");
    EXPECT_DOUBLE_EQ(model.GetFactor(), 0.29);

    model.SetFactorMode(MixingDlgModel::CalculateFromFluxes);
    EXPECT_FALSE(model.IsSliderEnabled());
    EXPECT_EQ(model.GetFactor(), -1.0);
    EXPECT_EQ(model.Result().parameter1, -1.0);
    // Back to the set factor: the slider's position, not the default.
    model.SetFactorMode(MixingDlgModel::SetFactor);
    EXPECT_DOUBLE_EQ(model.GetFactor(), 0.29);

    model.Slider().SetPosition(1);
    EXPECT_EQ(model.GetLabel(), "A = 1 %  B = 99 %");
    model.Slider().SetPosition(99);
    EXPECT_EQ(model.GetLabel(), "A = 99 %  B = 1 %");
}

TEST_F(ProcessDlgModelsTest, MixingHandsOverTheFogFreeNameOnlyWhenRemovingFog) {
    MixingDlgModel model("P2", "P3");
    PendingProcess pending = model.Result();
    EXPECT_EQ(pending.type, static_cast<int>(ProcessType::Mixing));
    EXPECT_EQ(pending.typeName, "Mixing");
    EXPECT_EQ(pending.option, 1);
    EXPECT_EQ(pending.fogFreeName, "P3");
    EXPECT_TRUE(model.IsFogFreeNameEnabled());
    model.removeFog = false;
    pending = model.Result();
    EXPECT_EQ(pending.option, 0);
    EXPECT_EQ(pending.fogFreeName, "");
    EXPECT_FALSE(model.IsFogFreeNameEnabled());
}

TEST_F(ProcessDlgModelsTest, MixingChecksBothNames) {
    struct Case {
        const char* mixing;
        const char* fogFree;
        bool removeFog;
        int refusedOn; // 0: accepted
        std::string message;
    };
    const Case cases[] = {
        {"P2", "P3", true, 0, ""},
        {"P1", "P3", true, 1098, TakenMessage("P1")},
        // The mixing point's name is checked first.
        {"P1", "P1", true, 1098, TakenMessage("P1")},
        {"P2", "P1", true, 1102, TakenMessage("P1")},
        {"P2", "P2", true, 1102,
         "The mixing point and the fog-free point can not both be named P2.\n"
         "Give another name for the fog-free point."},
        {"P2", "", true, 1102, "The number of characters can not be zero."},
        // Without fog removal the fog-free name, disabled, is not used.
        {"P2", "P1", false, 0, ""},
        {"P2", "P2", false, 0, ""},
    };
    for (const Case& c : cases) {
        MixingDlgModel model(c.mixing, c.fogFree);
        model.removeFog = c.removeFog;
        const auto refusal = model.CheckOk(Layer());
        SCOPED_TRACE(std::string(c.mixing) + " " + c.fogFree);
        if (c.refusedOn == 0) {
            EXPECT_FALSE(refusal);
            continue;
        }
        ASSERT_TRUE(refusal);
        EXPECT_EQ(refusal->controlId, c.refusedOn);
        EXPECT_EQ(refusal->error.message, c.message);
    }
}

class RoomProcessDlgModelTest : public ProcessDlgModelsTest {
protected:
    using Model = RoomProcessDlgModel;
    // The room of the worked figures at 100000 Pa: 24 °C, 50 %, 5000 W, 1000 g/h, 16 °C.
    Model Room(const char* wetGains = "1000", const char* inlet = "16") const {
        Model model(100000.0, "P2");
        model.SetInputText(Model::RoomHumidity, "50");
        model.SetInputText(Model::RoomTemperature, "24");
        model.SetInputText(Model::HeatGains, "5000");
        model.SetInputText(Model::WetGains, wetGains);
        model.SetInputText(Model::InletTemperature, inlet);
        return model;
    }
};

TEST_F(RoomProcessDlgModelTest, ComputesAsTheUserTypes) {
    const Model model = Room();
    EXPECT_EQ(model.GetOutputText(Model::TotalHeatGains), "5694.4");
    EXPECT_EQ(model.GetOutputText(Model::Direction), "       20500");
    EXPECT_EQ(model.GetOutputText(Model::InletX), "0.0090");
    EXPECT_EQ(model.GetOutputText(Model::InletHumidity), "78.2");
    EXPECT_EQ(model.GetOutputText(Model::DryAirFlux), "0.6092");
    EXPECT_EQ(model.GetOutputText(Model::WetAirFlux), "0.6147");
    EXPECT_EQ(model.GetOutputText(Model::VolumeFlux), "1846.2");
    EXPECT_EQ(model.GetOutputText(Model::SensibleHeatRatio), "0.88"); // 5000 W of 5694.4 W
    EXPECT_FALSE(model.CheckOk(Layer()));

    const RoomProcessRequest request = model.Result();
    EXPECT_EQ(request.roomPointName, "P2");
    EXPECT_NEAR(request.roomState.x, 0.009422, 5e-7);
    EXPECT_NEAR(request.roomState.h, 48.14, 0.005);
    // The computed inlet state and flux, not the rounded texts of their edits.
    EXPECT_NEAR(request.inletState.x, 0.008966, 5e-7);
    EXPECT_NEAR(request.inletState.h, 38.79, 0.005);
    EXPECT_NEAR(request.inletFlux, 0.6092, 5e-5);
    EXPECT_NE(request.inletFlux, 0.6092);
}

TEST_F(RoomProcessDlgModelTest, WithoutMoistureGainsTheInletLiesStraightBelow) {
    const Model model = Room("0");
    EXPECT_EQ(model.GetOutputText(Model::Direction), "n/a");
    EXPECT_EQ(model.GetOutputText(Model::SensibleHeatRatio), "1.00");
    EXPECT_NEAR(model.GetComputation().GetInletState().x, 0.009422, 5e-7);
    EXPECT_FALSE(model.CheckOk(Layer()));
}

TEST_F(RoomProcessDlgModelTest, OkRefusesWhereTheUserMustMendSomething) {
    struct Case {
        const char* what;
        Model::Input input;
        const char* text;
        int control;
        DialogInputError::Kind kind;
        double minimum, maximum;
    };
    using Kind = DialogInputError::Kind;
    const Case cases[] = {
        {"humidity above 100", Model::RoomHumidity, "101", 1155, Kind::OutOfRange, 0, 100},
        {"humidity below 0", Model::RoomHumidity, "-1", 1155, Kind::OutOfRange, 0, 100},
        {"humidity no number", Model::RoomHumidity, "", 1155, Kind::NotANumber, 0, 0},
        {"room too cold", Model::RoomTemperature, "-51", 1154, Kind::OutOfRange, -50, 800},
        {"heat gains no number", Model::HeatGains, "1e", 1151, Kind::NotANumber, 0, 0},
        {"inlet too hot", Model::InletTemperature, "801", 1156, Kind::OutOfRange, -50, 800},
        {"wet gains no number", Model::WetGains, "-", 1152, Kind::NotANumber, 0, 0},
    };
    for (const Case& c : cases) {
        Model model = Room();
        model.SetInputText(c.input, c.text);
        const auto refusal = model.CheckOk(Layer());
        ASSERT_TRUE(refusal) << c.what;
        EXPECT_EQ(refusal->controlId, c.control) << c.what;
        EXPECT_EQ(refusal->error.kind, c.kind) << c.what;
        EXPECT_EQ(refusal->error.minimum, c.minimum) << c.what;
        EXPECT_EQ(refusal->error.maximum, c.maximum) << c.what;
    }
}

TEST_F(RoomProcessDlgModelTest, NoSupplyStateIsRefusedOnTheInletTemperature) {
    // Supply as warm as the room; supply warmer than the room while it adds moisture.
    for (const char* inlet : {"24", "30"}) {
        const Model model = Room("1000", inlet);
        const auto refusal = model.CheckOk(Layer());
        ASSERT_TRUE(refusal) << inlet;
        EXPECT_EQ(refusal->controlId, 1156) << inlet;
        EXPECT_EQ(refusal->error.message, "Wrong parameters set for inlet air flux calculation.");
    }
    const Model same = Room("1000", "24");
    for (const auto output : {Model::InletX, Model::DryAirFlux, Model::VolumeFlux})
        EXPECT_EQ(same.GetOutputText(output).find_first_not_of("0."), std::string::npos);
    // The name comes before the computation.
    Model taken = Room("1000", "24");
    taken.name = "P1";
    ExpectNameTaken(taken.CheckOk(Layer()), 1150, "P1");
}

// The worked room typed in inch-pound gives the room the SI dialog gives; reopened on the
// SI inputs and left alone it gives them back exactly; bounds are in °F.
TEST_F(RoomProcessDlgModelTest, InchPoundInputsMakeTheSameRoom) {
    const UnitSystem ip = UnitSystem::InchPound;
    const auto typed = [](double value) { return FormatNumber("%.17g", value); };
    Model model(100000.0, "P2", false, ip);
    model.SetInputText(Model::RoomHumidity, "50");
    model.SetInputText(Model::RoomTemperature, "75.2");
    model.SetInputText(Model::HeatGains, typed(ToShown(ip, Quantity::Power, 5.0)));
    model.SetInputText(Model::WetGains,
                       typed(ToShown(ip, Quantity::MassFluxPerHour, 1.0 / 3600.0)));
    model.SetInputText(Model::InletTemperature, "60.8");
    ASSERT_FALSE(model.CheckOk(Layer()));
    const RoomProcessRequest request = model.Result();
    const RoomProcessRequest expected = Room().Result();
    EXPECT_NEAR(request.roomState.x, expected.roomState.x, 1e-12);
    EXPECT_NEAR(request.inletState.h, expected.inletState.h, 1e-9);
    EXPECT_NEAR(request.inletFlux, expected.inletFlux, 1e-12);

    EXPECT_STREQ(model.UnitText(Model::HeatGains), "Btu/h");
    EXPECT_STREQ(model.UnitText(Model::WetGains), "lb/h");
    EXPECT_STREQ(model.UnitText(Model::VolumeFlux), "cfm");
    const CRoomProcess& room = model.GetComputation();
    EXPECT_EQ(model.GetOutputText(Model::TotalHeatGains),
              FormatNumber("%.0f", ToShown(ip, Quantity::Power, room.GetTotalHeatGains() / 1000)));
    EXPECT_EQ(model.GetOutputText(Model::InletX), "62.8"); // 0.008966 kg/kg
    EXPECT_EQ(model.GetOutputText(Model::VolumeFlux),
              FormatNumber("%.1f", room.GetVolumeFlux() / 0.3048 / 0.3048 / 0.3048 / 60.0));
    EXPECT_EQ(model.GetOutputText(Model::InletHumidity), "78.2");

    Model reopened(100000.0, "", false, ip);
    reopened.EditExisting({50.0, 24.0, 5000.0, 1000.0, 16.0}, "R");
    EXPECT_EQ(reopened.GetInputText(Model::RoomTemperature), "75.2");
    const RoomProcessRequest kept = reopened.Result();
    EXPECT_EQ(kept.roomState.x, expected.roomState.x);
    EXPECT_EQ(kept.roomState.h, expected.roomState.h);
    EXPECT_EQ(kept.inletFlux, expected.inletFlux);

    reopened.SetInputText(Model::RoomTemperature, "1473");
    const auto refusal = reopened.CheckOk(Layer());
    ASSERT_TRUE(refusal);
    EXPECT_EQ(refusal->error.minimum, -58.0);
    EXPECT_EQ(refusal->error.maximum, 1472.0);
    // SI with g/kg shows the supply's x in g/kg.
    Model grams(100000.0, "P2", false, UnitSystem::SIGramsPerKilogram);
    grams.EditExisting({50.0, 24.0, 5000.0, 1000.0, 16.0}, "R");
    EXPECT_EQ(grams.GetOutputText(Model::InletX), "8.97");
    EXPECT_EQ(grams.GetOutputText(Model::VolumeFlux), "1846.2");
}

// The fan's power in Btu/h: shown converted, handed over exactly when left alone, typed
// values converted, the range in Btu/h inside the one in W.
TEST_F(ProcessDlgModelsTest, FanPowerInInchPound) {
    const UnitSystem ip = UnitSystem::InchPound;
    FanDlgModel model("P2", ip);
    EXPECT_STREQ(model.PowerUnit(), "Btu/h");
    EXPECT_STREQ(FanDlgModel("P2").PowerUnit(), "W");
    EXPECT_EQ(model.powerText, "3412.14"); // 1000 W
    ASSERT_FALSE(model.CheckOk(Layer()));
    EXPECT_EQ(model.Result().power, 1000.0);
    model.powerText = "12000";
    EXPECT_NEAR(model.Result().power, 12000.0 * 1055.05585262 / 3600.0, 1e-9);
    model.powerText = "3412141"; // 1000000 W is 3412141.6 Btu/h
    EXPECT_FALSE(model.CheckOk(Layer()));
    model.powerText = "3412142";
    ASSERT_TRUE(model.CheckOk(Layer()));
    EXPECT_EQ(model.CheckOk(Layer())->controlId, FanDlgModel::powerControl);

    FanDlgModel edited("", ip);
    edited.EditExisting({1500.0, 0.9}, "F");
    EXPECT_EQ(edited.Result().power, 1500.0);
    EXPECT_EQ(edited.Result().heatShare, 0.9);
}

TEST_F(RoomProcessDlgModelTest, OpensAtZeroWithOutputsToMatch) {
    const Model model(100000.0, "P2");
    for (const auto input : {Model::RoomHumidity, Model::RoomTemperature, Model::HeatGains,
                             Model::InletTemperature, Model::WetGains})
        EXPECT_EQ(model.GetInputText(input), "0");
    EXPECT_EQ(model.GetOutputText(Model::TotalHeatGains), "0.0");
    EXPECT_EQ(model.GetOutputText(Model::DryAirFlux), "0.0000");
    EXPECT_FALSE(model.GetComputation().IsValid());
}

TEST_F(ProcessDlgModelsTest, FanChecksPowerAndShareAndHandsOverTheTypedValues) {
    FanDlgModel model("P2");
    EXPECT_EQ(model.powerText, "1000");
    EXPECT_EQ(model.shareText, "1");
    EXPECT_EQ(model.Result(), (FanInputs{1000.0, 1.0}));
    struct Case {
        const char* power;
        const char* share;
        int control;
        DialogInputError::Kind kind;
    };
    const Case refusals[] = {
        {"", "1", FanDlgModel::powerControl, DialogInputError::Kind::NotANumber},
        {"-1", "1", FanDlgModel::powerControl, DialogInputError::Kind::OutOfRange},
        {"2000000", "1", FanDlgModel::powerControl, DialogInputError::Kind::OutOfRange},
        {"1500", "1.2", FanDlgModel::shareControl, DialogInputError::Kind::OutOfRange},
        {"1500", "x", FanDlgModel::shareControl, DialogInputError::Kind::NotANumber},
    };
    for (const Case& c : refusals) {
        model.powerText = c.power;
        model.shareText = c.share;
        const auto refusal = model.CheckOk(Layer());
        ASSERT_TRUE(refusal) << c.power << " " << c.share;
        EXPECT_EQ(refusal->controlId, c.control) << c.power << " " << c.share;
        EXPECT_EQ(refusal->error.kind, c.kind) << c.power << " " << c.share;
    }
    model.powerText = "2500";
    model.shareText = "0.8";
    EXPECT_FALSE(model.CheckOk(Layer()));
    EXPECT_EQ(model.Result(), (FanInputs{2500.0, 0.8}));
}

TEST_F(ProcessDlgModelsTest, AFanReopenedKeepsItsNameAndItsExactPower) {
    FanDlgModel model({});
    const FanInputs fan{1234.56789, 0.9};
    model.EditExisting(fan, "P1");
    EXPECT_EQ(model.name, "P1");
    EXPECT_EQ(model.powerText, "1234.57");
    EXPECT_FALSE(model.CheckOk(Layer())) << "its own end point's name";
    EXPECT_EQ(model.Result(), fan) << "texts left as they opened";
    model.powerText = "1234.57";
    model.shareText = "0.5";
    EXPECT_EQ(model.Result().heatShare, 0.5);
    model.powerText = "1500";
    EXPECT_EQ(model.Result().power, 1500.0);
}

TEST_F(ProcessDlgModelsTest, TheSliderAndTheEditOfAnEfficiencyKeepInStep) {
    SliderEntry entry(temperatureEfficiencyRule);
    EXPECT_EQ(entry.GetText(), "0.75");
    EXPECT_EQ(entry.Slider().GetPosition(), 75);
    EXPECT_EQ(entry.Slider().GetMinimum(), 0);
    EXPECT_EQ(entry.Slider().GetMaximum(), 100);
    entry.SetPosition(62);
    EXPECT_EQ(entry.GetText(), "0.62");
    EXPECT_EQ(entry.GetValue(), 0.62);
    entry.SetText("0.735");
    EXPECT_EQ(entry.Slider().GetPosition(), 74) << "to the nearest hundredth";
    EXPECT_EQ(entry.GetValue(), 0.735) << "the typed value, not the slider's";
    // What is no number within 0 to 1 leaves the slider, and OK refuses it.
    for (const char* typed : {"1.5", "-0.1", "abc", ""}) {
        entry.SetText(typed);
        EXPECT_EQ(entry.Slider().GetPosition(), 74) << typed;
        EXPECT_FALSE(entry.GetValue()) << typed;
        ASSERT_TRUE(entry.Check(7)) << typed;
        EXPECT_EQ(entry.Check(7)->controlId, 7);
    }
    entry.SetValue(0.7123456789);
    EXPECT_EQ(entry.GetText(), "0.712346");
    EXPECT_EQ(entry.GetValue(), 0.7123456789) << "until the user changes it";
    entry.SetPosition(71);
    EXPECT_EQ(entry.GetValue(), 0.71);
}

TEST_F(ProcessDlgModelsTest, HeatRecoveryChecksItsNamesAndTheEfficienciesItsKindTakes) {
    using Model = HeatRecoveryDlgModel;
    Model model("P2", "P3");
    EXPECT_EQ(model.kind, HeatRecoveryKind::Sensible);
    EXPECT_FALSE(model.CheckOk(Layer()));
    EXPECT_EQ(model.Result(), (HeatRecoveryInputs{HeatRecoveryKind::Sensible, 0.75, 0.0}));

    struct Case {
        const char* what;
        std::function<void(Model&)> change;
        int control;
        std::string message; // empty for a number's refusal
    };
    const Case cases[] = {
        {"the supply outlet's name taken", [](Model& m) { m.names.supply = "P1"; },
         Model::supplyNameControl, TakenMessage("P1")},
        {"the exhaust outlet's name taken", [](Model& m) { m.names.exhaust = "P1"; },
         Model::exhaustNameControl, TakenMessage("P1")},
        {"one name for both", [](Model& m) { m.names.exhaust = "P2"; }, Model::exhaustNameControl,
         "The supply outlet and the exhaust outlet can not both be named P2.\nGive another name "
         "for the exhaust outlet."},
        {"eta_t above 1", [](Model& m) { m.temperatureEfficiency.SetText("1.1"); },
         Model::temperatureEditControl, ""},
        {"eta_x no number for an enthalpy wheel",
         [](Model& m) {
             m.kind = HeatRecoveryKind::Enthalpy;
             m.humidityEfficiency.SetText("");
         },
         Model::humidityEditControl, ""},
    };
    for (const Case& c : cases) {
        Model changed("P2", "P3");
        c.change(changed);
        const auto refusal = changed.CheckOk(Layer());
        ASSERT_TRUE(refusal) << c.what;
        EXPECT_EQ(refusal->controlId, c.control) << c.what;
        if (!c.message.empty()) {
            EXPECT_EQ(refusal->error.message, c.message) << c.what;
        }
    }

    // A sensible exchanger ignores the humidity efficiency; an enthalpy wheel hands it over.
    model.humidityEfficiency.SetText("");
    EXPECT_FALSE(model.CheckOk(Layer()));
    model.kind = HeatRecoveryKind::Enthalpy;
    model.humidityEfficiency.SetPosition(65);
    EXPECT_EQ(model.Result(), (HeatRecoveryInputs{HeatRecoveryKind::Enthalpy, 0.75, 0.65}));
}

TEST_F(ProcessDlgModelsTest, AHeatRecoveryReopenedShowsItsInputsAndAcceptsItsNames) {
    document.AddPoint(0.004, 20.0, "X", {});
    HeatRecoveryDlgModel model({}, {});
    const HeatRecoveryInputs wheel{HeatRecoveryKind::Enthalpy, 0.812345678, 0.6};
    model.EditExisting(wheel, {"P1", "X"});
    EXPECT_TRUE(model.IsEditing());
    EXPECT_EQ(model.names.supply, "P1");
    EXPECT_EQ(model.temperatureEfficiency.GetText(), "0.812346");
    EXPECT_EQ(model.humidityEfficiency.Slider().GetPosition(), 60);
    EXPECT_FALSE(model.CheckOk(Layer())) << "its own outlets' names";
    EXPECT_EQ(model.Result(), wheel);
    model.names = {"X", "P1"};
    EXPECT_TRUE(model.CheckOk(Layer())) << "the names of the other outlet are taken";
}

TEST_F(ProcessDlgModelsTest, EachDialogOffersTheTargetsItsKindCanReach) {
    using Q = TargetQuantity;
    const std::vector<Q> all{Q::Temperature, Q::RelativeHumidity, Q::HumidityRatio, Q::Enthalpy};
    EXPECT_EQ(EndPointDlgModel(ProcessType::Heating, "P2").target.Quantities(),
              (std::vector<Q>{Q::Temperature, Q::RelativeHumidity, Q::Enthalpy}));
    EXPECT_FALSE(EndPointDlgModel(ProcessType::Polytropic, "P2").target.IsAvailable());
    EXPECT_EQ(CoolingDlgModel("P2").target.Quantities(), all);
    EXPECT_EQ(MoisteningDlgModel("P2").target.Quantities(), all);
    SprayingDlgModel spraying("P2");
    EXPECT_EQ(spraying.target.Quantities(spraying.GetOption()), all);
    spraying.adiabatic = true;
    EXPECT_FALSE(spraying.target.IsAvailable(spraying.GetOption()));
    EXPECT_FALSE(MixingDlgModel("P2", "P3").Result().target);
}

TEST_F(ProcessDlgModelsTest, ATargetIsHandedOverOnlyTickedAndValid) {
    struct Case {
        bool use;
        int quantityIndex; // of a cooling: t, phi, x, h
        const char* text;
        std::optional<DialogInputError::Kind> refusal;
        std::optional<ProcessTarget> result;
    };
    using Kind = DialogInputError::Kind;
    using Q = TargetQuantity;
    const Case cases[] = {
        {false, 0, "", std::nullopt, std::nullopt},
        {false, 0, "abc", std::nullopt, std::nullopt},
        {true, 0, "14", std::nullopt, ProcessTarget{Q::Temperature, 14.0}},
        {true, 0, "", Kind::NotANumber, std::nullopt},
        {true, 0, "-60", Kind::OutOfRange, std::nullopt},
        {true, 1, "100", std::nullopt, ProcessTarget{Q::RelativeHumidity, 100.0}},
        {true, 1, "101", Kind::OutOfRange, std::nullopt},
        {true, 2, "0.008", std::nullopt, ProcessTarget{Q::HumidityRatio, 0.008}},
        {true, 2, "-0.001", Kind::OutOfRange, std::nullopt},
        {true, 3, "-12.5", std::nullopt, ProcessTarget{Q::Enthalpy, -12.5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        CoolingDlgModel model("P2");
        model.target.use = c.use;
        model.target.quantityIndex = c.quantityIndex;
        model.target.valueText = c.text;
        const std::optional<ProcessDlgRefusal> refusal = model.CheckOk(Layer());
        ASSERT_EQ(refusal.has_value(), c.refusal.has_value());
        if (refusal) {
            EXPECT_EQ(refusal->error.kind, *c.refusal);
            EXPECT_EQ(refusal->controlId, ProcessTargetEntry::valueControl);
            continue;
        }
        const std::optional<ProcessTarget> target = model.Result().target;
        ASSERT_EQ(target.has_value(), c.result.has_value());
        if (target) {
            EXPECT_EQ(target->quantity, c.result->quantity);
            EXPECT_EQ(target->value, c.result->value);
        }
    }
    // The name comes first; the value is read with the language's separator.
    CoolingDlgModel taken("P1");
    taken.target.use = true;
    ExpectNameTaken(taken.CheckOk(Layer()), 1095, "P1");
    const ScopedLanguage polish(Language::Polish, ',');
    MoisteningDlgModel steam("P2");
    steam.target.use = true;
    steam.target.quantityIndex = 1;
    steam.target.valueText = "40,5";
    EXPECT_EQ(steam.Result().target->value, 40.5);
    EXPECT_EQ(steam.target.UnitText(), "%");
}

TEST_F(ProcessDlgModelsTest, ATargetIsTypedInTheDisplayUnitsAndHandedOverInSI) {
    struct Case {
        UnitSystem units;
        int quantityIndex; // of a cooling: t, phi, x, h
        const char* text;
        const char* unit;
        std::optional<double> si; // none: refused as out of range
    };
    const Case cases[] = {
        {UnitSystem::InchPound, 0, "68", "deg F", 20.0},
        {UnitSystem::InchPound, 0, "-60", "deg F", std::nullopt}, // below -58 deg F (-50 deg C)
        {UnitSystem::InchPound, 2, "70", "gr/lb", 0.01},
        {UnitSystem::SIGramsPerKilogram, 2, "8", "g/kg", 0.008},
        {UnitSystem::SIGramsPerKilogram, 2, "2001", "g/kg", std::nullopt},
        {UnitSystem::InchPound, 1, "45", "%", 45.0},
        {UnitSystem::SI, 0, "14", "st.C", 14.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        CoolingDlgModel model("P2");
        model.target.units = c.units;
        model.target.use = true;
        model.target.quantityIndex = c.quantityIndex;
        model.target.valueText = c.text;
        EXPECT_EQ(model.target.UnitText(), c.unit);
        const std::optional<ProcessDlgRefusal> refusal = model.CheckOk(Layer());
        ASSERT_EQ(refusal.has_value(), !c.si.has_value());
        if (c.si)
            EXPECT_NEAR(model.Result().target->value, *c.si, 1e-12);
        else
            EXPECT_EQ(refusal->error.kind, DialogInputError::Kind::OutOfRange);
    }
}
