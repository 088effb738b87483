#include "document/AirPoint.h"
#include "document/PsycharDoc.h"
#include "resources/NumberFormat.h"
#include "support/ScopedLanguage.h"
#include "thermo/AirFlux.h"
#include "thermo/DisplayUnits.h"
#include "ui/logic/AirPointDlgModel.h"
#include "ui/logic/AirPointEditDlgModel.h"
#include "ui/logic/PointDialogRules.h"
#include "ui/logic/PointParameterBoxes.h"

#include <gtest/gtest.h>

// The point dialogs in SI with g/kg and in inch-pound: the boxes show and take their
// values in the chosen units, and the dialogs' results stay SI.
namespace {

using Box = PointParameterBoxes::Box;

class PointDialogUnitsTest : public ::testing::Test {
protected:
    PointDialogUnitsTest() {
        document.NewDocument();
        point = document.AddPoint(0.008765, 41.234, "P1", {});
        point->dryAirFlux = 0.32765;
    }
    AirPointDlgModel NewModel(UnitSystem units) const {
        return AirPointDlgModel(document.settings.pointSettings,
                                document.GetActiveLayer()->GetName(), "P2", units);
    }
    AirPointEditDlgModel EditModel(UnitSystem units) const {
        return AirPointEditDlgModel(document.settings.pointSettings, *point, RGB(0, 0, 255), units);
    }

    const ScopedLanguage language;
    CPsycharDoc document;
    CAirPoint* point = nullptr;
};

} // namespace

TEST_F(PointDialogUnitsTest, TypedInchPoundInputMakesTheSamePointAsItsSIEquivalent) {
    // 77 °F = 25 °C, 70 gr/lb = 0.01 kg/kg, 1000 cfm = 1000 x 0.3048^3 m3 per minute.
    const double cubicMetresPerHour = 1000.0 * 0.3048 * 0.3048 * 0.3048 * 60.0;
    AirPointDlgModel inchPound = NewModel(UnitSystem::InchPound);
    AirPointDlgModel si = NewModel(UnitSystem::SI);
    for (AirPointDlgModel* model : {&inchPound, &si})
        model->Boxes().SetHumidityMode(PointParameterBoxes::ByHumidityRatio);
    inchPound.Boxes().SetText(Box::Temperature, "77");
    inchPound.Boxes().SetText(Box::HumidityRatio, "70");
    inchPound.Boxes().SetText(Box::VolumeFlux, "1000");
    si.Boxes().SetText(Box::Temperature, "25");
    si.Boxes().SetText(Box::HumidityRatio, "0.01");
    si.Boxes().SetText(Box::VolumeFlux, FormatNumber("%.17g", cubicMetresPerHour));
    ASSERT_FALSE(inchPound.CheckOk(document.GetActiveLayer()));

    CAir air = inchPound.Boxes().GetState();
    const ChartState typed = inchPound.PointState(air);
    const ChartState expected = si.PointState(air);
    EXPECT_NEAR(typed.x, expected.x, 1e-15);
    EXPECT_NEAR(typed.h, expected.h, 1e-12);
    air.SetXH(typed.x, typed.h);
    EXPECT_NEAR(inchPound.DryAirFlux(air.x, air.v), si.DryAirFlux(air.x, air.v), 1e-12);
    // The other boxes were rewritten in the units from the dialog's state (which holds the
    // x of the rewritten, rounded relative humidity): the mass fluxes in lb/h.
    const CAir& shown = si.Boxes().GetState();
    const double dryPoundsPerHour =
        DryAirFluxOfVolume(cubicMetresPerHour / 3600.0, shown.x, shown.v) * 3600.0 / 0.45359237;
    EXPECT_EQ(inchPound.Boxes().GetText(Box::DryFlux), FormatNumber("%.2f", dryPoundsPerHour));
}

TEST_F(PointDialogUnitsTest, BoxesOpenInTheUnitsWithTheirDecimals) {
    struct Case {
        UnitSystem units;
        const char* temperatureUnit;
        const char* humidityUnit;
        const char* volumeUnit;
        const char* massUnit;
        std::string humidityText;
        std::string temperatureText;
    };
    const CAir& air = point->air;
    const Case cases[] = {
        {UnitSystem::SI, "st.C", "kg/kg", "m3/h", "kg/s",
         PointParameterBoxes::RoundedDown(air.x, 4), PointParameterBoxes::RoundedDown(air.t, 2)},
        {UnitSystem::SIGramsPerKilogram, "st.C", "g/kg", "m3/h", "kg/s",
         PointParameterBoxes::RoundedDown(air.x * 1000.0, 2),
         PointParameterBoxes::RoundedDown(air.t, 2)},
        {UnitSystem::InchPound, "deg F", "gr/lb", "cfm", "lb/h",
         PointParameterBoxes::RoundedDown(air.x * 7000.0, 1),
         PointParameterBoxes::RoundedDown(air.t * 1.8 + 32.0, 2)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(UnitSystemName(c.units));
        const AirPointEditDlgModel model = EditModel(c.units);
        const PointParameterBoxes& boxes = model.Boxes();
        EXPECT_STREQ(boxes.UnitText(Box::Temperature), c.temperatureUnit);
        EXPECT_STREQ(boxes.UnitText(Box::RelativeHumidity), "%");
        EXPECT_STREQ(boxes.UnitText(Box::HumidityRatio), c.humidityUnit);
        EXPECT_STREQ(boxes.UnitText(Box::VolumeFlux), c.volumeUnit);
        EXPECT_STREQ(boxes.UnitText(Box::DryFlux), c.massUnit);
        EXPECT_EQ(boxes.GetText(Box::HumidityRatio), c.humidityText);
        EXPECT_EQ(boxes.GetText(Box::Temperature), c.temperatureText);
        EXPECT_EQ(boxes.GetText(Box::RelativeHumidity),
                  PointParameterBoxes::RoundedDown(air.phi * 100.0, 2));
    }
}

// The values shown rounded in another unit convert back to the point's own values exactly
// while the user leaves them alone.
TEST_F(PointDialogUnitsTest, UntouchedBoxesKeepTheirExactValuesInEveryUnitSystem) {
    for (const UnitSystem units : {UnitSystem::SIGramsPerKilogram, UnitSystem::InchPound}) {
        SCOPED_TRACE(UnitSystemName(units));
        AirPointEditDlgModel renamed = EditModel(units);
        renamed.name = "Supply";
        ASSERT_FALSE(renamed.CheckOk());
        EXPECT_EQ(renamed.ResultState().x, point->air.x);
        EXPECT_EQ(renamed.ResultState().h, point->air.h);
        EXPECT_EQ(renamed.ResultDryAirFlux(), 0.32765);

        // A new temperature alone keeps x (by humidity ratio) and the dry-air flux.
        AirPointEditDlgModel warmer = EditModel(units);
        warmer.Boxes().SetHumidityMode(PointParameterBoxes::ByHumidityRatio);
        const double t = ToShown(units, Quantity::Temperature, 30.0);
        warmer.Boxes().SetText(Box::Temperature, FormatNumber("%.17g", t));
        ASSERT_FALSE(warmer.CheckOk());
        CAir result = warmer.Boxes().GetState();
        const ChartState state = warmer.ResultState();
        result.SetXH(state.x, state.h);
        EXPECT_EQ(result.x, point->air.x);
        EXPECT_NEAR(result.t, 30.0, 1e-9);
        EXPECT_EQ(warmer.ResultDryAirFlux(), 0.32765);
    }
}

TEST_F(PointDialogUnitsTest, RangesAreCheckedAndReportedInTheShownUnit) {
    struct Case {
        Box box;
        const char* text;
        bool refused;
        double minimum, maximum;
    };
    // The point ranges, -50 to 800 °C and 0 to 2 kg/kg, in °F and gr/lb.
    const Case cases[] = {
        {Box::Temperature, "1473", true, -58.0, 1472.0},
        {Box::Temperature, "-59", true, -58.0, 1472.0},
        {Box::Temperature, "-58", false, 0.0, 0.0}, // the bound itself, typed
        {Box::Temperature, "1472", false, 0.0, 0.0},
        {Box::HumidityRatio, "14001", true, 0.0, 14000.0},
        {Box::HumidityRatio, "14000", false, 0.0, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        AirPointDlgModel model = NewModel(UnitSystem::InchPound);
        model.Boxes().SetHumidityMode(PointParameterBoxes::ByHumidityRatio);
        model.Boxes().SetText(Box::Temperature, "68");
        model.Boxes().SetText(Box::HumidityRatio, "50");
        model.Boxes().SetText(c.box, c.text);
        const auto error = model.CheckOk(document.GetActiveLayer());
        ASSERT_EQ(error.has_value(), c.refused);
        if (!c.refused)
            continue;
        EXPECT_EQ(error->kind, DialogInputError::Kind::OutOfRange);
        EXPECT_EQ(error->box, c.box);
        EXPECT_DOUBLE_EQ(error->minimum, c.minimum);
        EXPECT_DOUBLE_EQ(error->maximum, c.maximum);
    }
}
