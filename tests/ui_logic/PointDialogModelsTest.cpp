#include "document/AirPoint.h"
#include "document/Layer.h"
#include "document/PsycharDoc.h"
#include "resources/NumberFormat.h"
#include "resources/StringTable.h"
#include "support/ScopedLanguage.h"
#include "ui/logic/AirPointDlgModel.h"
#include "ui/logic/AirPointEditDlgModel.h"
#include "ui/logic/PointParameterBoxes.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using Box = PointParameterBoxes::Box;

std::string Fixed(const char* format, double value) {
    return FormatNumber(format, value);
}

class PointDialogModelsTest : public ::testing::Test {
protected:
    PointDialogModelsTest() { document.NewDocument(); }

    CLayer* Layer() const { return document.GetActiveLayer(); }
    AirPointDlgModel NewModel() const {
        return AirPointDlgModel(document.settings.pointSettings, Layer()->GetName(), "P1");
    }
    // The air of the dialogs, at the document's pressure.
    CAir Air() const {
        CAir air;
        const PointSettings& s = document.settings.pointSettings;
        air.SetRanges(s.pressure, s.xMin, s.xMax, s.tMin, s.tMax);
        return air;
    }

    const ScopedLanguage language;
    CPsycharDoc document;
};

} // namespace

TEST(PointParameterBoxesTest, RoundedDownToTheDecimals) {
    struct Case {
        double value;
        int decimals;
        const char* text;
    };
    const Case cases[] = {
        {0.0087, 4, "0.0087"}, // a double a hair below the decimal value stays on it
        {0.00876659, 4, "0.0087"},
        {0.32999, 2, "0.32"},
        {1.0, 2, "1.00"},
        {-5.671, 2, "-5.68"}, // down, towards minus infinity
        {-0.001, 2, "-0.01"},
        {-0.0, 2, "0.00"}, // no "-0"
        {1000.0, 0, "1000"},
        {59.99999999999, 2, "60.00"}, // a typed 60 % read back from its state
        {999.9999999999, 2, "1000.00"},
        {59.9999, 2, "59.99"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PointParameterBoxes::RoundedDown(c.value, c.decimals), c.text) << c.value;
    const ScopedLanguage comma(Language::English, ',');
    EXPECT_EQ(PointParameterBoxes::RoundedDown(0.32999, 2), "0,32");
}

TEST_F(PointDialogModelsTest, NewPointOpensAt20Degrees60PercentAnd1000CubicMetres) {
    const AirPointDlgModel model = NewModel();
    const PointParameterBoxes& boxes = model.Boxes();
    const CAir air = Air();
    const double x = air.HumidityRatio(20.0, 0.6);
    EXPECT_EQ(boxes.GetText(Box::Temperature), "20");
    EXPECT_EQ(boxes.GetText(Box::RelativeHumidity), "60");
    EXPECT_EQ(boxes.GetText(Box::HumidityRatio), PointParameterBoxes::RoundedDown(x, 4));
    EXPECT_EQ(boxes.GetText(Box::VolumeFlux), "1000");
    const CAir& state = boxes.GetState();
    EXPECT_DOUBLE_EQ(state.x, x);
    EXPECT_DOUBLE_EQ(state.h, air.EnthalpyAtPhi(20.0, 0.6));
    const double moist = 1000.0 / state.v / 3600.0;
    const double dry = 1000.0 / (x + 1.0) / state.v / 3600.0;
    EXPECT_EQ(boxes.GetText(Box::MoistFlux), PointParameterBoxes::RoundedDown(moist, 2));
    EXPECT_EQ(boxes.GetText(Box::DryFlux), PointParameterBoxes::RoundedDown(dry, 2));
    // The exact values stay behind the rounded texts.
    EXPECT_DOUBLE_EQ(*boxes.Read(Box::HumidityRatio), x);
    EXPECT_DOUBLE_EQ(*boxes.Read(Box::DryFlux), dry);
    // By relative humidity and by volume: the x box and the two mass boxes are disabled.
    EXPECT_TRUE(boxes.IsEnabled(Box::RelativeHumidity));
    EXPECT_FALSE(boxes.IsEnabled(Box::HumidityRatio));
    EXPECT_TRUE(boxes.IsEnabled(Box::VolumeFlux));
    EXPECT_FALSE(boxes.IsEnabled(Box::MoistFlux));
    EXPECT_FALSE(boxes.IsEnabled(Box::DryFlux));
    EXPECT_TRUE(model.isolines);
    EXPECT_EQ(model.name, "P1");
}

TEST_F(PointDialogModelsTest, ModeButtonsEnableTheirBoxes) {
    AirPointDlgModel model = NewModel();
    PointParameterBoxes& boxes = model.Boxes();
    boxes.SetHumidityMode(PointParameterBoxes::ByHumidityRatio);
    boxes.SetFluxMode(PointParameterBoxes::ByDryMass);
    EXPECT_FALSE(boxes.IsEnabled(Box::RelativeHumidity));
    EXPECT_TRUE(boxes.IsEnabled(Box::HumidityRatio));
    EXPECT_FALSE(boxes.IsEnabled(Box::VolumeFlux));
    EXPECT_FALSE(boxes.IsEnabled(Box::MoistFlux));
    EXPECT_TRUE(boxes.IsEnabled(Box::DryFlux));
}

TEST_F(PointDialogModelsTest, ZeroRelativeHumidityGivesDryAirAndKeepsTheVolume) {
    AirPointDlgModel model = NewModel();
    PointParameterBoxes& boxes = model.Boxes();
    boxes.SetText(Box::RelativeHumidity, "0");
    EXPECT_EQ(boxes.GetText(Box::HumidityRatio), "0.0000");
    EXPECT_EQ(boxes.GetText(Box::VolumeFlux), "1000.00");
    const double v = Air().Volume(0.0, CAir::Enthalpy(0.0, 20.0));
    EXPECT_EQ(boxes.GetText(Box::MoistFlux), Fixed("%.2f", 1000.0 / v / 3600.0));
    EXPECT_EQ(boxes.GetText(Box::DryFlux), Fixed("%.2f", 1000.0 / v / 3600.0));
    // The typed box keeps its text.
    EXPECT_EQ(boxes.GetText(Box::RelativeHumidity), "0");
}

TEST_F(PointDialogModelsTest, TemperatureRewritesHumidityAndFluxesOnlyWithTheFocus) {
    AirPointDlgModel model = NewModel();
    PointParameterBoxes& boxes = model.Boxes();
    const std::string openingX = boxes.GetText(Box::HumidityRatio);
    boxes.SetText(Box::Temperature, "30", false);
    EXPECT_EQ(boxes.GetText(Box::HumidityRatio), openingX);
    EXPECT_EQ(boxes.GetText(Box::DryFlux), NewModel().Boxes().GetText(Box::DryFlux));
    // The state follows anyway.
    const CAir air = Air();
    EXPECT_DOUBLE_EQ(boxes.GetState().x, air.HumidityRatio(30.0, 0.6));

    boxes.SetText(Box::Temperature, "30", true);
    const double x = air.HumidityRatio(30.0, 0.6);
    EXPECT_EQ(boxes.GetText(Box::RelativeHumidity), "60");
    EXPECT_EQ(boxes.GetText(Box::HumidityRatio), Fixed("%.4f", x));
    CAir state = air;
    state.SetXH(x, air.EnthalpyAt(x, 30.0));
    EXPECT_EQ(boxes.GetText(Box::DryFlux), Fixed("%.2f", 1000.0 / (x + 1.0) / state.v / 3600.0));

    // By humidity ratio the temperature gives the relative humidity ("%.0f").
    boxes.SetHumidityMode(PointParameterBoxes::ByHumidityRatio);
    boxes.SetText(Box::HumidityRatio, "0.01", true);
    boxes.SetText(Box::Temperature, "25", true);
    state.SetXH(0.01, air.EnthalpyAt(0.01, 25.0));
    EXPECT_EQ(boxes.GetText(Box::RelativeHumidity), Fixed("%.0f", 100.0 * state.phi));
    EXPECT_EQ(boxes.GetText(Box::HumidityRatio), "0.0100");
}

TEST_F(PointDialogModelsTest, TypedHumidityIsReadBackFromTheRoundedHumidityRatio) {
    AirPointDlgModel model = NewModel();
    PointParameterBoxes& boxes = model.Boxes();
    boxes.SetText(Box::RelativeHumidity, "47");
    const CAir air = Air();
    const std::string xText = Fixed("%.4f", air.HumidityRatio(20.0, 0.47));
    EXPECT_EQ(boxes.GetText(Box::HumidityRatio), xText);
    // The x box's own step ran on its text: the state holds the rounded x.
    EXPECT_DOUBLE_EQ(boxes.GetState().x, *ParseNumber(xText));
    EXPECT_EQ(boxes.GetText(Box::RelativeHumidity), "47");
}

TEST_F(PointDialogModelsTest, AFluxGivesTheOtherTwo) {
    AirPointDlgModel model = NewModel();
    PointParameterBoxes& boxes = model.Boxes();
    boxes.SetFluxMode(PointParameterBoxes::ByMoistMass);
    boxes.SetText(Box::MoistFlux, "2");
    const CAir& state = boxes.GetState();
    EXPECT_EQ(boxes.GetText(Box::DryFlux), Fixed("%.2f", 2.0 / (state.x + 1.0)));
    EXPECT_EQ(boxes.GetText(Box::VolumeFlux), Fixed("%.2f", 2.0 * state.v * 3600.0));
    EXPECT_EQ(boxes.GetText(Box::MoistFlux), "2");
}

TEST_F(PointDialogModelsTest, NewPointChecksOnOk) {
    struct Case {
        Box box;
        const char* text;
        bool byHumidityRatio;
        DialogInputError::Kind kind;
        double minimum, maximum;
    };
    const Case cases[] = {
        {Box::Temperature, "900", false, DialogInputError::Kind::OutOfRange, -50.0, 800.0},
        {Box::Temperature, "-51", false, DialogInputError::Kind::OutOfRange, -50.0, 800.0},
        {Box::Temperature, "abc", false, DialogInputError::Kind::NotANumber, 0.0, 0.0},
        {Box::RelativeHumidity, "101", false, DialogInputError::Kind::OutOfRange, 0.0, 100.0},
        {Box::RelativeHumidity, "-1", false, DialogInputError::Kind::OutOfRange, 0.0, 100.0},
        {Box::HumidityRatio, "2.5", true, DialogInputError::Kind::OutOfRange, 0.0, 2.0},
        {Box::DryFlux, "", false, DialogInputError::Kind::NotANumber, 0.0, 0.0},
    };
    for (const Case& c : cases) {
        AirPointDlgModel model = NewModel();
        if (c.byHumidityRatio)
            model.Boxes().SetHumidityMode(PointParameterBoxes::ByHumidityRatio);
        model.Boxes().SetText(c.box, c.text);
        const auto error = model.CheckOk(Layer());
        ASSERT_TRUE(error) << c.text;
        EXPECT_EQ(error->kind, c.kind) << c.text;
        EXPECT_EQ(error->box, c.box) << c.text;
        EXPECT_EQ(error->minimum, c.minimum) << c.text;
        EXPECT_EQ(error->maximum, c.maximum) << c.text;
        // "Show >" checks the name only.
        EXPECT_FALSE(model.CheckShow(Layer())) << c.text;
    }
    // A relative humidity out of range in humidity-ratio mode is not checked.
    AirPointDlgModel model = NewModel();
    model.Boxes().SetHumidityMode(PointParameterBoxes::ByHumidityRatio);
    model.Boxes().SetText(Box::RelativeHumidity, "150", false);
    EXPECT_FALSE(model.CheckOk(Layer()));
}

TEST_F(PointDialogModelsTest, SaturatedAirNearTheBoilingPointIsLimitedByTheLargestX) {
    AirPointDlgModel model = NewModel();
    model.Boxes().SetText(Box::Temperature, "98");
    model.Boxes().SetText(Box::RelativeHumidity, "100");
    const auto error = model.CheckOk(Layer());
    ASSERT_TRUE(error);
    EXPECT_EQ(error->kind, DialogInputError::Kind::OutOfRange);
    EXPECT_EQ(error->box, Box::RelativeHumidity);
    EXPECT_LT(error->maximum, 100.0);
    EXPECT_LE(Air().HumidityRatio(98.0, error->maximum / 100.0), 2.0);
    model.Boxes().SetText(Box::RelativeHumidity, FormatNumber("%g", error->maximum));
    EXPECT_FALSE(model.CheckOk(Layer()));
}

TEST_F(PointDialogModelsTest, NamesTakenOnTheLayerAreRefused) {
    document.AddPoint(0.008, 40.0, "P1", {});
    AirPointDlgModel model = NewModel();
    for (const auto& check : {&AirPointDlgModel::CheckOk, &AirPointDlgModel::CheckShow}) {
        const auto error = (model.*check)(Layer());
        ASSERT_TRUE(error);
        EXPECT_EQ(error->kind, DialogInputError::Kind::NameRefused);
        EXPECT_FALSE(error->box);
        EXPECT_EQ(error->message, "Object with name P1 already exist on active layer .\n"
                                  "Give another name for this object.");
    }
    for (const char* blank : {"", " ", "\t  "}) {
        model.name = blank;
        EXPECT_EQ(model.CheckOk(Layer())->message, "The number of characters can not be zero.");
    }
    model.name = " P2 "; // spaces around a name are the user's
    EXPECT_FALSE(model.CheckOk(Layer()));
    model.name = "P2";
    EXPECT_FALSE(model.CheckOk(Layer()));
}

TEST_F(PointDialogModelsTest, NewPointStateAndFluxByMode) {
    const CAir air = Air();
    AirPointDlgModel model = NewModel();
    model.Boxes().SetText(Box::Temperature, "25");
    model.Boxes().SetText(Box::RelativeHumidity, "50");
    ChartState state = model.PointState(air);
    EXPECT_DOUBLE_EQ(state.x, air.HumidityRatio(25.0, 0.5));
    EXPECT_DOUBLE_EQ(state.h, air.EnthalpyAtPhi(25.0, 0.5));

    model.Boxes().SetHumidityMode(PointParameterBoxes::ByHumidityRatio);
    model.Boxes().SetText(Box::HumidityRatio, "0.012");
    state = model.PointState(air);
    EXPECT_DOUBLE_EQ(state.x, 0.012);
    EXPECT_DOUBLE_EQ(state.h, air.EnthalpyAt(0.012, 25.0));

    const double x = 0.01;
    const double v = 0.85;
    EXPECT_DOUBLE_EQ(model.DryAirFlux(x, v),
                     *model.Boxes().Read(Box::VolumeFlux) / 3600.0 / 1.01 / 0.85);
    model.Boxes().SetFluxMode(PointParameterBoxes::ByMoistMass);
    model.Boxes().SetText(Box::MoistFlux, "1.01");
    EXPECT_DOUBLE_EQ(model.DryAirFlux(x, v), 1.01 / 1.01);
    model.Boxes().SetFluxMode(PointParameterBoxes::ByDryMass);
    model.Boxes().SetText(Box::DryFlux, "0.7");
    EXPECT_DOUBLE_EQ(model.DryAirFlux(x, v), 0.7);
    EXPECT_EQ(model.Isolines(IsolineSet::FromWord(0x27)).Word(), 0x27);
    model.isolines = false;
    EXPECT_EQ(model.Isolines(IsolineSet::FromWord(0x27)), IsolineSet{});
}

TEST_F(PointDialogModelsTest, TheDialogComputesAtTheDocumentsPressure) {
    document.settings.pointSettings.pressure = 80000.0;
    const AirPointDlgModel model = NewModel();
    const CAir air = Air();
    ASSERT_EQ(air.pressure, 80000.0);
    EXPECT_DOUBLE_EQ(*model.Boxes().Read(Box::HumidityRatio), air.HumidityRatio(20.0, 0.6));
    EXPECT_GT(*model.Boxes().Read(Box::HumidityRatio), CAir().HumidityRatio(20.0, 0.6));
}

TEST_F(PointDialogModelsTest, DecimalCommaIsShownAndRead) {
    const ScopedLanguage comma(Language::English, ',');
    AirPointDlgModel model = NewModel();
    PointParameterBoxes& boxes = model.Boxes();
    EXPECT_EQ(boxes.GetText(Box::HumidityRatio),
              PointParameterBoxes::RoundedDown(Air().HumidityRatio(20.0, 0.6), 4));
    EXPECT_EQ(boxes.GetText(Box::HumidityRatio).substr(0, 2), "0,");
    boxes.SetText(Box::Temperature, "25,5");
    EXPECT_DOUBLE_EQ(*boxes.Read(Box::Temperature), 25.5);
    EXPECT_NE(boxes.GetText(Box::HumidityRatio).find(','), std::string::npos);
    // A point typed by habit still reads.
    boxes.SetText(Box::Temperature, "25.5");
    EXPECT_DOUBLE_EQ(*boxes.Read(Box::Temperature), 25.5);
}

class EditPointModelTest : public PointDialogModelsTest {
protected:
    EditPointModelTest() {
        point = document.AddPoint(0.008765, 41.234, "P1", {});
        point->dryAirFlux = 0.32765;
        other = document.AddPoint(0.012, 50.0, "P2", {});
    }
    AirPointEditDlgModel EditModel() const {
        return AirPointEditDlgModel(document.settings.pointSettings, *point, RGB(0, 0, 255));
    }
    CAirPoint* point = nullptr;
    CAirPoint* other = nullptr;
};

TEST_F(EditPointModelTest, OpensWithThePointsValuesRoundedDown) {
    const AirPointEditDlgModel model = EditModel();
    const PointParameterBoxes& boxes = model.Boxes();
    const CAir& air = point->air;
    EXPECT_EQ(model.name, "P1");
    EXPECT_EQ(model.chosenColor, layerColor);
    EXPECT_EQ(boxes.GetText(Box::Temperature), PointParameterBoxes::RoundedDown(air.t, 2));
    EXPECT_EQ(boxes.GetText(Box::RelativeHumidity),
              PointParameterBoxes::RoundedDown(air.phi * 100.0, 2));
    EXPECT_EQ(boxes.GetText(Box::HumidityRatio), PointParameterBoxes::RoundedDown(air.x, 4));
    const double m = 0.32765;
    EXPECT_EQ(boxes.GetText(Box::VolumeFlux),
              PointParameterBoxes::RoundedDown((air.x + 1.0) * m * air.v * 3600.0, 2));
    EXPECT_EQ(boxes.GetText(Box::MoistFlux),
              PointParameterBoxes::RoundedDown((air.x + 1.0) * m, 2));
    EXPECT_EQ(boxes.GetText(Box::DryFlux), "0.32");
}

TEST_F(EditPointModelTest, ANewNameAloneKeepsStateAndFluxExactly) {
    AirPointEditDlgModel model = EditModel();
    model.name = "Supply";
    EXPECT_FALSE(model.CheckOk());
    const ChartState state = model.ResultState();
    EXPECT_EQ(state.x, point->air.x);
    EXPECT_EQ(state.h, point->air.h);
    EXPECT_EQ(model.ResultDryAirFlux(), 0.32765);
}

TEST_F(EditPointModelTest, RenameToItsOwnNameIsAcceptedAndToAnothersRefused) {
    AirPointEditDlgModel model = EditModel();
    model.name = "P1";
    EXPECT_FALSE(model.CheckOk());
    model.name = "P2";
    const auto error = model.CheckOk();
    ASSERT_TRUE(error);
    EXPECT_EQ(error->kind, DialogInputError::Kind::NameRefused);
}

TEST_F(EditPointModelTest, ChangedNumbersAreCheckedAndApplied) {
    AirPointEditDlgModel model = EditModel();
    model.Boxes().SetText(Box::Temperature, "900");
    const auto error = model.CheckOk();
    ASSERT_TRUE(error);
    EXPECT_EQ(error->kind, DialogInputError::Kind::OutOfRange);
    EXPECT_EQ(error->maximum, 800.0);

    model.Boxes().SetText(Box::Temperature, "26");
    model.Boxes().SetText(Box::RelativeHumidity, "40");
    EXPECT_FALSE(model.CheckOk());
    const CAir& air = model.Boxes().GetState();
    const ChartState state = model.ResultState();
    EXPECT_DOUBLE_EQ(state.x, air.HumidityRatio(26.0, 0.40));
    EXPECT_DOUBLE_EQ(state.h, air.EnthalpyAtPhi(26.0, 0.40));

    // With the state unchanged, a flux typed in the volume box gives the dry flux with the
    // point's x and v.
    AirPointEditDlgModel fresh = EditModel();
    fresh.Boxes().SetText(Box::VolumeFlux, "2000");
    const double dry = 2000.0 / 3600.0 / (point->air.x + 1.0) / point->air.v;
    EXPECT_DOUBLE_EQ(fresh.ResultDryAirFlux(), dry);
    EXPECT_EQ(fresh.Boxes().GetText(Box::DryFlux), FormatNumber("%.2f", dry));
}

// The point takes the temperature and the humidity the user typed, not the state of the
// other humidity box's rounded rewrite (a rounded x moves a typed 25 °C by 0.1 K, a
// relative humidity rounded to a whole percent by up to 0.3 K).
TEST_F(EditPointModelTest, ThePointTakesTheTypedTemperatureAndHumidity) {
    struct Case {
        PointParameterBoxes::HumidityMode mode;
        const char* t;
        const char* humidity;
    };
    const Case cases[] = {
        {PointParameterBoxes::ByRelativeHumidity, "25", "50"},
        {PointParameterBoxes::ByRelativeHumidity, "31.5", "37.5"},
        {PointParameterBoxes::ByHumidityRatio, "25", "0.0099"},
        {PointParameterBoxes::ByHumidityRatio, "12", "0.0043"},
    };
    for (const Case& c : cases) {
        AirPointEditDlgModel model = EditModel();
        PointParameterBoxes& boxes = model.Boxes();
        boxes.SetHumidityMode(c.mode);
        const bool byPhi = c.mode == PointParameterBoxes::ByRelativeHumidity;
        boxes.SetText(byPhi ? Box::RelativeHumidity : Box::HumidityRatio, c.humidity);
        boxes.SetText(Box::Temperature, c.t);
        // Typing the temperature last rewrites the humidity box itself, rounded.
        boxes.SetText(byPhi ? Box::RelativeHumidity : Box::HumidityRatio, c.humidity);
        ASSERT_FALSE(model.CheckOk()) << c.t;
        const ChartState state = model.ResultState();
        CAir result = Air();
        result.SetXH(state.x, state.h);
        EXPECT_NEAR(result.t, *ParseNumber(c.t), 1e-6) << c.t << " " << c.humidity;
        if (byPhi)
            EXPECT_NEAR(result.phi * 100.0, *ParseNumber(c.humidity), 1e-6) << c.humidity;
        else
            EXPECT_DOUBLE_EQ(result.x, *ParseNumber(c.humidity));
    }
}

// Once the user changed the state the fluxes the dialog shows are those of the new state,
// and the point takes them: the volume flux kept while the temperature changes, and a flux
// typed afterwards.
TEST_F(EditPointModelTest, TheFluxesShownAfterAStateChangeAreThoseThePointTakes) {
    const auto volumeOf = [](double dry, const CAir& air) {
        return dry * (1.0 + air.x) * air.v * 3600.0;
    };
    struct Case {
        PointParameterBoxes::FluxMode mode;
        Box typed;
        const char* flux; // typed after the temperature; none keeps the one shown
    };
    const Case cases[] = {
        {PointParameterBoxes::ByVolume, Box::VolumeFlux, nullptr},
        {PointParameterBoxes::ByVolume, Box::VolumeFlux, "3000"},
        {PointParameterBoxes::ByMoistMass, Box::MoistFlux, nullptr},
        {PointParameterBoxes::ByMoistMass, Box::MoistFlux, "0.5"},
        {PointParameterBoxes::ByDryMass, Box::DryFlux, "0.4"},
    };
    for (const Case& c : cases) {
        AirPointEditDlgModel model = EditModel();
        PointParameterBoxes& boxes = model.Boxes();
        boxes.SetFluxMode(c.mode);
        boxes.SetText(Box::Temperature, "35");
        if (c.flux)
            boxes.SetText(c.typed, c.flux);
        ASSERT_FALSE(model.CheckOk());
        const ChartState state = model.ResultState();
        CAir result = Air();
        result.SetXH(state.x, state.h);
        const double dry = model.ResultDryAirFlux();
        const std::string label = std::to_string(c.mode) + " " + (c.flux ? c.flux : "-");
        // The boxes show two decimals, of the dialog's state of the x read back with four.
        const auto near = [&boxes](Box box, double value) {
            return std::abs(*ParseNumber(boxes.GetText(box)) - value) <=
                   std::max(0.0051, 5e-4 * value);
        };
        EXPECT_TRUE(near(Box::DryFlux, dry)) << label << " " << boxes.GetText(Box::DryFlux);
        EXPECT_TRUE(near(Box::MoistFlux, dry * (1.0 + result.x))) << label;
        EXPECT_TRUE(near(Box::VolumeFlux, volumeOf(dry, result))) << label;
    }
}

// A fog point holds more water than saturated air of its temperature: the humidity ratio
// box shows the point's own x, and a new temperature typed by humidity ratio keeps it.
TEST_F(EditPointModelTest, AFogPointShowsAndKeepsItsOwnHumidityRatio) {
    CAirPoint* fog = document.AddPoint(0.015, CAir::Enthalpy(0.015, 10.0), "F", {});
    ASSERT_EQ(fog->air.state, AirState::WaterFog);
    AirPointEditDlgModel model(document.settings.pointSettings, *fog, RGB(0, 0, 255));
    PointParameterBoxes& boxes = model.Boxes();
    EXPECT_EQ(boxes.GetText(Box::HumidityRatio), "0.0150");
    boxes.SetHumidityMode(PointParameterBoxes::ByHumidityRatio);
    boxes.SetText(Box::Temperature, "12");
    const ChartState state = model.ResultState();
    CAir result = Air();
    result.SetXH(state.x, state.h);
    EXPECT_DOUBLE_EQ(result.x, 0.015);
    // The fog temperature is found by the coarse regula falsi.
    EXPECT_NEAR(result.t, 12.0, 5e-4);
    EXPECT_EQ(result.state, AirState::WaterFog);
}

TEST_F(EditPointModelTest, ColourOfTheLayerBecomesTheLayerColour) {
    AirPointEditDlgModel model = EditModel();
    const COLORREF layer = Layer()->GetColor();
    model.chosenColor = layerColor;
    EXPECT_EQ(model.ResultColor(layer), layerColor);
    model.chosenColor = layer;
    EXPECT_EQ(model.ResultColor(layer), layerColor);
    model.chosenColor = RGB(255, 0, 0);
    EXPECT_EQ(model.ResultColor(layer), RGB(255, 0, 0));
}

// A box the user did not retype keeps its exact value and an untouched flux keeps the
// point's dry-air flux: changing only the temperature keeps the point's x (by humidity
// ratio) or its relative humidity (by relative humidity), and the flux of the chain, in
// every flux mode. The x box shows four decimals.
TEST_F(EditPointModelTest, OnlyTheTemperatureChangedKeepsTheRestExactly) {
    point->SetValuePosition(0.004618, CAir::Enthalpy(0.004618, 21.0));
    point->Recalc();
    const double phi = point->air.phi;
    for (auto humidity :
         {PointParameterBoxes::ByHumidityRatio, PointParameterBoxes::ByRelativeHumidity}) {
        for (auto flux : {PointParameterBoxes::ByVolume, PointParameterBoxes::ByMoistMass,
                          PointParameterBoxes::ByDryMass}) {
            SCOPED_TRACE(testing::Message()
                         << "humidity mode " << humidity << ", flux mode " << flux);
            AirPointEditDlgModel model = EditModel();
            PointParameterBoxes& boxes = model.Boxes();
            EXPECT_EQ(boxes.GetText(Box::HumidityRatio), "0.0046");
            boxes.SetHumidityMode(humidity);
            boxes.SetFluxMode(flux);
            boxes.SetText(Box::Temperature, "26");
            ASSERT_FALSE(model.CheckOk());
            CAir result = Air();
            const ChartState state = model.ResultState();
            result.SetXH(state.x, state.h);
            EXPECT_NEAR(result.t, 26.0, 1e-9);
            if (humidity == PointParameterBoxes::ByHumidityRatio)
                EXPECT_EQ(result.x, 0.004618);
            else
                EXPECT_NEAR(result.phi, phi, 1e-12);
            EXPECT_EQ(model.ResultDryAirFlux(), 0.32765);
            // The boxes show the fluxes of that dry-air flux at the new state.
            EXPECT_EQ(boxes.GetText(Box::DryFlux), "0.33");
        }
    }
}
