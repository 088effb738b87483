#include "ui/logic/AxisPageModel.h"
#include "ui/logic/ChartPageModel.h"
#include "ui/logic/CursorPageModel.h"
#include "ui/logic/GridPageModel.h"
#include "ui/logic/IsolinesPageModel.h"

#include "document/SettingsLimits.h"
#include "resources/NumberFormat.h"
#include "resources/StringTable.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace {

using Quantity = CAxisPageModel::Quantity;

// A record with the style defaults of the chart style, in English with a decimal point.
class OptionsPagesTest : public ::testing::Test {
protected:
    void SetUp() override {
        SetLanguage(Language::English);
        SetDecimalSeparator('.');
    }
    void TearDown() override { SetDecimalSeparator('.'); }

    static ChartSettings Settings(int style = 0) {
        ChartSettings settings(RGB(255, 255, 255));
        settings.area.chartStyle = style;
        ApplyStyleDefaults(settings);
        return settings;
    }
};

TEST_F(OptionsPagesTest, TheAxisPagesEditTheBlockOfTheirQuantityByChartStyle) {
    for (const int style : {0, 1}) {
        ChartSettings settings = Settings(style);
        CAxisPageModel humidityRatio(Quantity::HumidityRatio);
        CAxisPageModel enthalpy(Quantity::Enthalpy);
        humidityRatio.Load(settings);
        enthalpy.Load(settings);
        EXPECT_EQ(humidityRatio.numbers[CAxisPageModel::Maximum].text, "0.09") << style;
        EXPECT_EQ(enthalpy.numbers[CAxisPageModel::Maximum].text, "110") << style;
        EXPECT_EQ(humidityRatio.numbers[CAxisPageModel::Angle].text, style ? "135" : "-45");
        EXPECT_EQ(enthalpy.numbers[CAxisPageModel::Angle].text, style ? "0" : "90");

        humidityRatio.numbers[CAxisPageModel::Maximum].text = "0.05";
        humidityRatio.Store(settings);
        const AxisSettings& edited = style ? settings.vertAxisSettings : settings.horzAxisSettings;
        EXPECT_EQ(edited.maximum, 0.05) << style;
    }
}

// Each case edits some fields of the style defaults; the first refusal, or none.
TEST_F(OptionsPagesTest, TheAxisPagesRefuseEveryValueTheFileReaderWouldRefuse) {
    struct Case {
        const char* what;
        Quantity quantity;
        int style;
        std::array<const char*, CAxisPageModel::fieldCount> texts; // nullptr: as loaded
        int field;                                                 // -1: accepted
        const char* message;
    };
    using A = CAxisPageModel;
    const Case cases[] = {
        {"equal ends",
         Quantity::HumidityRatio,
         0,
         {"0.02", "0.02"},
         A::Maximum,
         "Set the maximum value bigger than the minimum value."},
        {"minimum above maximum",
         Quantity::HumidityRatio,
         0,
         {"0.05", "0.03"},
         A::Minimum,
         "Enter a number between 0 and 0.03."},
        {"maximum beyond the range",
         Quantity::HumidityRatio,
         0,
         {nullptr, "2.5"},
         A::Maximum,
         "Enter a number between 0 and 2."},
        {"ends closer than the smallest span",
         Quantity::HumidityRatio,
         0,
         {"0.02", "0.02005"},
         A::Maximum,
         "Enter a number between 0.0201 and 2."},
        {"the smallest span",
         Quantity::HumidityRatio,
         0,
         {"0.02", "0.0201", "0.0001", "0.0001"},
         -1,
         ""},
        {"ends closer than the span at the top of the range",
         Quantity::Enthalpy,
         0,
         {"799.95", "800", "0.05", "0.05", nullptr, "799.95"},
         A::Minimum,
         "Enter a number between -50 and 799.9."},
        {"main unit of 0",
         Quantity::HumidityRatio,
         0,
         {nullptr, nullptr, "0"},
         A::MainUnit,
         "Enter a number between 9e-06 and 2."},
        {"sub unit of 0",
         Quantity::HumidityRatio,
         0,
         {nullptr, nullptr, nullptr, "0"},
         A::SubUnit,
         "Enter a number between 9e-06 and 0.01."},
        {"more ticks than readable",
         Quantity::Enthalpy,
         0,
         {nullptr, nullptr, nullptr, "0.01"},
         A::SubUnit,
         "Enter a number between 0.016 and 10."},
        {"sub unit above main unit",
         Quantity::Enthalpy,
         0,
         {nullptr, nullptr, nullptr, "20"},
         A::SubUnit,
         "Enter a number between 0.016 and 10."},
        {"as many ticks as readable",
         Quantity::Enthalpy,
         0,
         {nullptr, nullptr, "0.016", "0.016"},
         -1,
         ""},
        {"enthalpy angle 30 in EU style",
         Quantity::Enthalpy,
         0,
         {nullptr, nullptr, nullptr, nullptr, "30"},
         A::Angle,
         "Enter a number between 45 and 90."},
        {"enthalpy angle 45 in EU style",
         Quantity::Enthalpy,
         0,
         {nullptr, nullptr, nullptr, nullptr, "45"},
         -1,
         ""},
        {"enthalpy angle 30 in USA style",
         Quantity::Enthalpy,
         1,
         {nullptr, nullptr, nullptr, nullptr, "30"},
         -1,
         ""},
        {"humidity ratio angle 176 in USA style",
         Quantity::HumidityRatio,
         1,
         {nullptr, nullptr, nullptr, nullptr, "176"},
         A::Angle,
         "Enter a number between 90 and 175."},
        {"humidity ratio angle 1 in EU style",
         Quantity::HumidityRatio,
         0,
         {nullptr, nullptr, nullptr, nullptr, "1"},
         A::Angle,
         "Enter a number between -85 and 0."},
        {"crossing beyond the range",
         Quantity::HumidityRatio,
         0,
         {nullptr, nullptr, nullptr, nullptr, nullptr, "2.1"},
         A::Crossing,
         "Enter a number between 0 and 2."},
        {"a text that is no number",
         Quantity::Enthalpy,
         0,
         {nullptr, nullptr, nullptr, "2a"},
         A::SubUnit,
         "Enter a number."},
        {"an empty text before a range error",
         Quantity::Enthalpy,
         0,
         {"-60", nullptr, ""},
         A::MainUnit,
         "Enter a number."},
        {"a decimal comma", Quantity::HumidityRatio, 0, {nullptr, "0,08"}, -1, ""},
    };
    for (const Case& c : cases) {
        CAxisPageModel page(c.quantity);
        page.Load(Settings(c.style));
        for (int field = 0; field < CAxisPageModel::fieldCount; ++field)
            if (c.texts[field])
                page.numbers[field].text = c.texts[field];
        const std::optional<FieldRefusal> refusal = page.Validate();
        if (c.field < 0) {
            EXPECT_FALSE(refusal) << c.what << ": " << refusal->message;
            continue;
        }
        ASSERT_TRUE(refusal) << c.what;
        EXPECT_EQ(refusal->field, c.field) << c.what;
        EXPECT_EQ(refusal->message, c.message) << c.what;
    }
}

// A refusal whose bound comes from a rule (the span, the ticks) shows a bound that is
// accepted when typed as shown.
TEST_F(OptionsPagesTest, ABoundShownInARefusalIsAcceptedAsTyped) {
    struct Case {
        Quantity quantity;
        const char* minimum;
        const char* maximum;
        int field; // typed: the refused field takes its lower bound
        const char* unit;
    };
    using A = CAxisPageModel;
    const Case cases[] = {
        {Quantity::HumidityRatio, "0.0201", "0.02015", A::Maximum, "0.00001"},
        {Quantity::HumidityRatio, "0.0123457", "0.01235", A::Maximum, "0.00001"},
        {Quantity::HumidityRatio, "0.0313", "0.0934567", A::SubUnit, "0.0000001"},
        {Quantity::Enthalpy, "-50", "110.3", A::SubUnit, "0.001"},
        {Quantity::Enthalpy, "-13.37", "-13.3", A::Maximum, "0.01"},
    };
    for (const Case& c : cases) {
        CAxisPageModel page(c.quantity);
        page.Load(Settings());
        page.numbers[A::Minimum].text = c.minimum;
        page.numbers[A::Maximum].text = c.maximum;
        page.numbers[A::Crossing].text = c.minimum;
        page.numbers[A::SubUnit].text = c.unit;
        page.numbers[A::MainUnit].text = c.field == A::SubUnit ? "1" : c.unit;
        const std::optional<FieldRefusal> refusal = page.Validate();
        ASSERT_TRUE(refusal) << c.maximum;
        ASSERT_EQ(refusal->field, c.field) << refusal->message;
        const std::string prefix = "Enter a number between ";
        const std::string bound =
            refusal->message.substr(prefix.size(), refusal->message.find(" and ") - prefix.size());
        page.numbers[c.field].text = bound;
        if (c.field == A::Maximum)
            page.numbers[A::MainUnit].text = page.numbers[A::SubUnit].text = "0.1";
        const std::optional<FieldRefusal> again = page.Validate();
        EXPECT_FALSE(again) << c.maximum << " typed " << bound << ": " << again->message;
    }
}

// In inch-pound the axis pages show and take gr/lb and Btu/lb: untouched numbers keep their
// exact SI values, typed ones are converted, refusals give their bounds in the unit and a
// bound typed as shown is accepted.
TEST_F(OptionsPagesTest, TheAxisPagesInInchPound) {
    using A = CAxisPageModel;
    const UnitSystem ip = UnitSystem::InchPound;
    ChartSettings settings = Settings();
    CAxisPageModel humidityRatio(Quantity::HumidityRatio);
    CAxisPageModel enthalpy(Quantity::Enthalpy);
    humidityRatio.units = enthalpy.units = ip;
    humidityRatio.Load(settings);
    enthalpy.Load(settings);
    EXPECT_EQ(humidityRatio.numbers[A::Maximum].text, "630"); // 0.09 kg/kg
    // The units read as the round divisions the chart draws: 0.01 kg/kg = 70 gr/lb is drawn
    // every 50 gr/lb.
    EXPECT_EQ(humidityRatio.numbers[A::MainUnit].text, "50");
    EXPECT_EQ(humidityRatio.numbers[A::SubUnit].text, "50");
    EXPECT_EQ(humidityRatio.numbers[A::Angle].text, "-45");
    EXPECT_STREQ(*humidityRatio.UnitText(A::Minimum), "gr/lb");
    EXPECT_FALSE(humidityRatio.UnitText(A::Angle));
    // Six digits, which fit the edit: -50 kJ/kg.
    EXPECT_EQ(enthalpy.numbers[A::Minimum].text, "-13.8062");
    EXPECT_EQ(enthalpy.numbers[A::MainUnit].text, "5"); // 4.29923 Btu/lb, drawn every 5
    EXPECT_EQ(enthalpy.numbers[A::SubUnit].text, "1");  // 0.86, a fifth of 5
    EXPECT_STREQ(*enthalpy.UnitText(A::SubUnit), "Btu/lb");
    EXPECT_FALSE(CAxisPageModel(Quantity::Enthalpy).UnitText(A::Minimum));

    const ChartSettings before = settings;
    ASSERT_FALSE(enthalpy.Validate());
    enthalpy.Store(settings);
    EXPECT_EQ(settings.vertAxisSettings.minimum, before.vertAxisSettings.minimum);
    EXPECT_EQ(settings.vertAxisSettings.mainUnit, before.vertAxisSettings.mainUnit);

    humidityRatio.numbers[A::Maximum].text = "350";
    humidityRatio.numbers[A::MainUnit].text = "100";
    humidityRatio.numbers[A::SubUnit].text = "10";
    ASSERT_FALSE(humidityRatio.Validate());
    humidityRatio.Store(settings);
    EXPECT_DOUBLE_EQ(settings.horzAxisSettings.maximum, 0.05);
    EXPECT_DOUBLE_EQ(settings.horzAxisSettings.mainUnit, 100.0 / 7000.0);
    EXPECT_DOUBLE_EQ(settings.horzAxisSettings.subUnit, 10.0 / 7000.0);
    EXPECT_EQ(settings.horzAxisSettings.minimum, 0.0);

    // The largest humidity ratio an axis takes, in gr/lb.
    humidityRatio.numbers[A::Maximum].text = "1e9";
    const std::optional<FieldRefusal> refusal = humidityRatio.Validate();
    ASSERT_TRUE(refusal);
    EXPECT_EQ(refusal->field, A::Maximum);
    const std::string prefix = "Enter a number between ";
    const std::size_t and_ = refusal->message.find(" and ");
    const std::string high = refusal->message.substr(and_ + 5, refusal->message.size() - and_ - 6);
    EXPECT_NEAR(std::stod(high),
                ToShown(ip, ::Quantity::HumidityRatio, humidityRatioAxisLimits.values.high), 1e-6)
        << refusal->message;
    humidityRatio.numbers[A::Maximum].text = high;
    EXPECT_FALSE(humidityRatio.Validate()) << high;
}

// In inch-pound the isotherm and isochore steps read as the round steps the chart draws,
// in °F and ft3/lb; left alone they keep their settings, typed they are converted.
TEST_F(OptionsPagesTest, TheIsolineStepsInInchPound) {
    using I = CIsolinesPageModel;
    ChartSettings settings = Settings();
    CIsolinesPageModel page;
    page.units = UnitSystem::InchPound;
    page.Load(settings);
    EXPECT_EQ(page.lines[I::Isotherms].step.text, "5"); // 2 K = 3.6 °F, drawn every 5 °F
    EXPECT_EQ(page.lines[I::Isochores].step.text, "1"); // 0.05 m3/kg = 0.80 ft3/lb
    EXPECT_EQ(page.lines[I::Isohumes].step.text, "10");
    EXPECT_STREQ(*page.UnitText(I::Isotherms), "deg F");
    EXPECT_STREQ(*page.UnitText(I::Isochores), "ft3/lb");
    EXPECT_FALSE(page.UnitText(I::Isohumes));
    ASSERT_FALSE(page.Validate());
    page.Store(settings);
    EXPECT_EQ(settings.isothermSettings.step, 2.0);
    EXPECT_EQ(settings.isochoreSettings.step, 0.05);

    page.lines[I::Isotherms].step.text = "10";
    page.lines[I::Isochores].step.text = "0.5";
    ASSERT_FALSE(page.Validate());
    page.Store(settings);
    EXPECT_DOUBLE_EQ(settings.isothermSettings.step, 10.0 / 1.8);
    EXPECT_DOUBLE_EQ(settings.isochoreSettings.step, 0.5 * 0.3048 * 0.3048 * 0.3048 / 0.45359237);
    // The range in °F: 1 to 50 K.
    page.lines[I::Isotherms].step.text = "91";
    const std::optional<FieldRefusal> refusal = page.Validate();
    ASSERT_TRUE(refusal);
    EXPECT_EQ(refusal->message, "Enter a number between 1.8 and 90.");
}

TEST_F(OptionsPagesTest, DefaultOfTheHumidityRatioAxisInUsaStyleSetsTheVerticalBlock) {
    ChartSettings settings = Settings(1);
    settings.vertAxisSettings.maximum = 0.05;
    settings.vertAxisSettings.color = RGB(255, 0, 0);
    CAxisPageModel(Quantity::HumidityRatio).StoreDefaults(settings, RGB(255, 255, 255));
    const AxisSettings& axis = settings.vertAxisSettings;
    EXPECT_EQ(axis.minimum, 0.0);
    EXPECT_EQ(axis.maximum, 0.09);
    EXPECT_EQ(axis.mainUnit, 0.01);
    EXPECT_EQ(axis.subUnit, 0.01);
    EXPECT_EQ(axis.crossing, 0.0);
    EXPECT_EQ(axis.angle, 135.0);
    EXPECT_EQ(axis.color, RGB(128, 128, 128));

    CAxisPageModel(Quantity::Enthalpy).StoreDefaults(settings, RGB(255, 255, 255));
    EXPECT_EQ(settings.horzAxisSettings.minimum, -50.0);
    EXPECT_EQ(settings.horzAxisSettings.subUnit, 2.0);
    EXPECT_EQ(settings.horzAxisSettings.angle, 0.0);
}

TEST_F(OptionsPagesTest, AValueLeftAsShownKeepsItsExactSetting) {
    ChartSettings settings = Settings();
    settings.horzAxisSettings.maximum = 0.1 + 0.2; // shown as 0.3
    settings.area.marginLeft = 29;                 // shown as 0.29 cm, 28.999... tenths
    settings.isochoreSettings.step = 0.1 / 3.0;
    CAxisPageModel axis(Quantity::HumidityRatio);
    CChartPageModel diagram;
    CIsolinesPageModel isolines;
    axis.Load(settings);
    diagram.Load(settings);
    isolines.Load(settings);
    ChartSettings stored = settings;
    axis.Store(stored);
    diagram.Store(stored);
    isolines.Store(stored);
    EXPECT_EQ(stored.horzAxisSettings.maximum, 0.1 + 0.2);
    EXPECT_EQ(stored.area.marginLeft, 29);
    EXPECT_EQ(stored.isochoreSettings.step, 0.1 / 3.0);
}

TEST_F(OptionsPagesTest, MarginsInInchPoundAreInches) {
    ChartSettings settings = Settings();
    CChartPageModel page;
    page.units = UnitSystem::InchPound;
    page.Load(settings);
    EXPECT_EQ(page.MarginUnit(), std::string("in"));
    // 15 mm are 0.5906 in.
    EXPECT_EQ(page.margins[CChartPageModel::Left].text, "0.59");
    EXPECT_EQ(page.MarginSpinPosition(CChartPageModel::Left), 5);
    EXPECT_EQ(page.MarginSpinMax(), 15);
    page.SetMarginFromSpin(CChartPageModel::Left, 20);
    EXPECT_EQ(page.margins[CChartPageModel::Left].text, "1.5");
    page.margins[CChartPageModel::Right].text = "0.5";
    page.margins[CChartPageModel::Top].text = "1.6";
    const std::optional<FieldRefusal> refusal = page.Validate();
    ASSERT_TRUE(refusal);
    EXPECT_EQ(refusal->field, CChartPageModel::Top);
    EXPECT_NE(refusal->message.find(" and 1.57"), std::string::npos) << refusal->message;
    page.margins[CChartPageModel::Top].text = "1.5748";
    ASSERT_FALSE(page.Validate());
    page.Store(settings);
    EXPECT_EQ(settings.area.marginLeft, 381);
    EXPECT_EQ(settings.area.marginRight, 127);
    EXPECT_EQ(settings.area.marginTop, 399);
    // The margin left alone keeps its tenths of a millimetre.
    EXPECT_EQ(settings.area.marginBottom, Settings().area.marginBottom);
}

TEST_F(OptionsPagesTest, MarginsAreCentimetresTruncatedToTenthsOfAMillimetre) {
    ChartSettings settings = Settings();
    CChartPageModel page;
    page.Load(settings);
    EXPECT_EQ(page.margins[CChartPageModel::Left].text, "1.5");
    EXPECT_EQ(page.MarginSpinPosition(CChartPageModel::Left), 15);
    page.SetMarginFromSpin(CChartPageModel::Left, 16);
    EXPECT_EQ(page.margins[CChartPageModel::Left].text, "1.6");
    page.margins[CChartPageModel::Right].text = "1.55";
    EXPECT_EQ(page.MarginSpinPosition(CChartPageModel::Right), 15);
    page.margins[CChartPageModel::Top].text = "x";
    EXPECT_EQ(page.MarginSpinPosition(CChartPageModel::Top), 0);
    page.margins[CChartPageModel::Top].text = "9";
    EXPECT_EQ(page.MarginSpinPosition(CChartPageModel::Top), CChartPageModel::spinMax);
    page.margins[CChartPageModel::Top].text = "4";
    page.orientation = 1;
    page.stampSize = 9;
    ASSERT_FALSE(page.Validate());
    page.Store(settings);
    EXPECT_EQ(settings.area.marginLeft, 160);
    EXPECT_EQ(settings.area.marginRight, 155);
    EXPECT_EQ(settings.area.marginTop, 400);
    EXPECT_EQ(settings.page.orientation, 1);
    EXPECT_EQ(settings.area.stampSize, 9);
    EXPECT_EQ(page.StampPicture(), 136);
    page.stampSize = 0;
    EXPECT_EQ(page.StampPicture(), 127);
}

TEST_F(OptionsPagesTest, ATypedMarginKeepsEveryDigitItShows) {
    // Hundredths of a cm whose product with 100 falls a hair short of the whole number in
    // doubles (1.15 * 100 is 114.99999999999999); digits beyond them are cut off.
    struct Case {
        const char* typed;
        std::int32_t stored;
    };
    const Case cases[] = {{"0.29", 29},  {"0.57", 57},   {"1.15", 115}, {"2.01", 201},
                          {"2.55", 255}, {"1.555", 155}, {"0.009", 0},  {"4", 400}};
    for (const Case& c : cases) {
        ChartSettings settings = Settings();
        CChartPageModel page;
        page.Load(settings);
        page.margins[CChartPageModel::Bottom].text = c.typed;
        ASSERT_FALSE(page.Validate()) << c.typed;
        page.Store(settings);
        EXPECT_EQ(settings.area.marginBottom, c.stored) << c.typed;
    }
}

TEST_F(OptionsPagesTest, TheDiagramPageRefusesAMarginOutsideZeroToFourCentimetres) {
    struct Case {
        CChartPageModel::Margin margin;
        const char* text;
        const char* message;
    };
    const Case cases[] = {
        {CChartPageModel::Left, "4.01", "Enter a number between 0 and 4."},
        {CChartPageModel::Bottom, "-0.1", "Enter a number between 0 and 4."},
        {CChartPageModel::Top, "", "Enter a number."},
    };
    for (const Case& c : cases) {
        CChartPageModel page;
        page.Load(Settings());
        page.margins[c.margin].text = c.text;
        const std::optional<FieldRefusal> refusal = page.Validate();
        ASSERT_TRUE(refusal) << c.text;
        EXPECT_EQ(refusal->field, c.margin) << c.text;
        EXPECT_EQ(refusal->message, c.message) << c.text;
    }
    // Bottom is checked first.
    CChartPageModel page;
    page.Load(Settings());
    page.margins[CChartPageModel::Left].text = "5";
    page.margins[CChartPageModel::Bottom].text = "5";
    EXPECT_EQ(page.Validate()->field, CChartPageModel::Bottom);
}

TEST_F(OptionsPagesTest, DiagramDefaultsKeepTheStampSize) {
    ChartSettings settings = Settings();
    settings.page.orientation = 1;
    settings.area.marginTop = 300;
    settings.area.stampSize = 7;
    CChartPageModel().StoreDefaults(settings, RGB(240, 240, 240));
    EXPECT_EQ(settings.page.orientation, 0);
    EXPECT_EQ(settings.page.backgroundColor, RGB(240, 240, 240));
    EXPECT_EQ(settings.area.diagramColor, RGB(240, 240, 240));
    EXPECT_EQ(settings.area.marginTop, 150);
    EXPECT_EQ(settings.area.stampSize, 7);
}

// The Diagram page shows the saturation model and stores what the box says; Default is the
// classic model.
TEST_F(OptionsPagesTest, TheDiagramPageCarriesTheSaturationModel) {
    ChartSettings settings = Settings();
    settings.pointSettings.saturationOverIce = true;
    CChartPageModel page;
    page.Load(settings);
    EXPECT_TRUE(page.saturationOverIce);
    page.saturationOverIce = false;
    page.Store(settings);
    EXPECT_FALSE(settings.pointSettings.saturationOverIce);
    page.saturationOverIce = true;
    page.Store(settings);
    EXPECT_TRUE(settings.pointSettings.saturationOverIce);
    page.StoreDefaults(settings, RGB(255, 255, 255));
    EXPECT_FALSE(settings.pointSettings.saturationOverIce);
}

TEST_F(OptionsPagesTest, IsolineSpinsFollowTheirEditsAndStepTheShownValue) {
    struct Case {
        CIsolinesPageModel::Family family;
        const char* text;
        int position;
        const char* afterUp;
    };
    const Case cases[] = {
        {CIsolinesPageModel::Isotherms, "2", 2, "3"},
        {CIsolinesPageModel::Isotherms, "50", 10, "10"},
        {CIsolinesPageModel::Isohumes, "35", 3, "40"},
        {CIsolinesPageModel::Isohumes, "5", 1, "20"},
        {CIsolinesPageModel::Isochores, "0.03", 3, "0.04"},
        {CIsolinesPageModel::Isochores, "0.005", 1, "0.02"},
    };
    for (const Case& c : cases) {
        CIsolinesPageModel page;
        page.Load(Settings());
        page.lines[c.family].step.text = c.text;
        EXPECT_EQ(page.SpinPosition(c.family), c.position) << c.text;
        page.SetStepFromSpin(c.family, page.SpinPosition(c.family) + 1);
        EXPECT_EQ(page.lines[c.family].step.text, c.afterUp) << c.text;
    }
}

TEST_F(OptionsPagesTest, IsolineStepsAreCheckedIsochoresFirstAndTheIsohumeIsAPercentage) {
    CIsolinesPageModel page;
    page.Load(Settings());
    EXPECT_EQ(page.lines[CIsolinesPageModel::Isohumes].step.text, "10");
    page.lines[CIsolinesPageModel::Isotherms].step.text = "0.5";
    page.lines[CIsolinesPageModel::Isochores].step.text = "0.005";
    std::optional<FieldRefusal> refusal = page.Validate();
    ASSERT_TRUE(refusal);
    EXPECT_EQ(refusal->field, CIsolinesPageModel::Isochores);
    EXPECT_EQ(refusal->message, "Enter a number between 0.01 and 0.1.");
    page.lines[CIsolinesPageModel::Isochores].step.text = "0.1";
    refusal = page.Validate();
    ASSERT_TRUE(refusal);
    EXPECT_EQ(refusal->field, CIsolinesPageModel::Isotherms);
    EXPECT_EQ(refusal->message, "Enter a number between 1 and 50.");
    page.lines[CIsolinesPageModel::Isotherms].step.text = "5";
    page.lines[CIsolinesPageModel::Isohumes].step.text = "35";
    page.lines[CIsolinesPageModel::Isohumes].visible = false;
    page.densityLabels = false;
    ASSERT_FALSE(page.Validate());
    EXPECT_FALSE(page.IsEnabled(CIsolinesPageModel::Isohumes));

    ChartSettings settings = Settings();
    page.Store(settings);
    EXPECT_EQ(settings.isothermSettings.step, 5.0);
    EXPECT_EQ(settings.isohumeSettings.step, 0.35);
    EXPECT_EQ(settings.isohumeSettings.visible, 0);
    EXPECT_EQ(settings.isochoreSettings.step, 0.1);
    EXPECT_EQ(settings.isochoreSettings.densityLabels, 0);

    page.StoreDefaults(settings, RGB(255, 255, 255));
    EXPECT_EQ(settings.isothermSettings.step, 2.0);
    EXPECT_EQ(settings.isohumeSettings.step, 0.1);
    EXPECT_EQ(settings.isohumeSettings.visible, 1);
    EXPECT_EQ(settings.isochoreSettings.step, 0.05);
    EXPECT_EQ(settings.isochoreSettings.color, RGB(128, 128, 128));
    EXPECT_EQ(settings.isochoreSettings.densityLabels, 1);
}

TEST_F(OptionsPagesTest, TheCursorPageTicksOneBoxPerIsolineBitAndDefaultsToA7InRed) {
    ChartSettings settings = Settings();
    settings.pointSettings.isolineFlags = 0x0150; // bit 8 is no box
    CCursorPageModel page;
    page.Load(settings);
    const bool expected[] = {false, false, false, false, true, false, true, false};
    for (int bit = 0; bit < CCursorPageModel::isolineCount; ++bit)
        EXPECT_EQ(page.isolines[bit], expected[bit]) << bit;
    page.isolines[0] = true;
    page.color = RGB(0, 0, 255);
    page.Store(settings);
    EXPECT_EQ(settings.pointSettings.isolineFlags, 0x51);
    EXPECT_EQ(settings.pointSettings.color, RGB(0, 0, 255));

    page.StoreDefaults(settings, RGB(255, 255, 255));
    page.Load(settings);
    EXPECT_EQ(settings.pointSettings.isolineFlags, 0xA7);
    EXPECT_EQ(settings.pointSettings.color, RGB(255, 0, 0));
    const bool ticked[] = {true, true, true, false, false, true, false, true};
    for (int bit = 0; bit < CCursorPageModel::isolineCount; ++bit)
        EXPECT_EQ(page.isolines[bit], ticked[bit]) << bit;
}

TEST_F(OptionsPagesTest, TheGridPageEditsTheGridOfEachAxis) {
    ChartSettings settings = Settings(1);
    CGridPageModel page;
    page.Load(settings);
    page.visible[CGridPageModel::Vertical] = false;
    page.color[CGridPageModel::Horizontal] = RGB(0, 128, 0);
    EXPECT_FALSE(page.IsColorEnabled(CGridPageModel::Vertical));
    page.Store(settings);
    EXPECT_EQ(settings.vertGridSettings.visible, 0);
    EXPECT_EQ(settings.horzGridSettings.color, RGB(0, 128, 0));
    page.StoreDefaults(settings, RGB(255, 255, 255));
    EXPECT_EQ(settings.vertGridSettings.visible, 1);
    EXPECT_EQ(settings.horzGridSettings.color, RGB(0, 0, 0));
    EXPECT_EQ(settings.vertGridSettings.color, RGB(0, 0, 0));
}

TEST_F(OptionsPagesTest, NumbersShowAndReadTheProgramsDecimalSeparator) {
    SetDecimalSeparator(',');
    CAxisPageModel page(Quantity::HumidityRatio);
    page.Load(Settings());
    EXPECT_EQ(page.numbers[CAxisPageModel::Maximum].text, "0,09");
    page.numbers[CAxisPageModel::Maximum].text = "0,02";
    page.numbers[CAxisPageModel::Minimum].text = "0.05";
    const std::optional<FieldRefusal> refusal = page.Validate();
    ASSERT_TRUE(refusal);
    EXPECT_EQ(refusal->message, "Enter a number between 0 and 0,02.");
}

} // namespace
