#include "document/PointTexts.h"

#include "resources/NumberFormat.h"
#include "resources/StringTable.h"
#include "support/ScopedLanguage.h"
#include "thermo/Air.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

class PointTextsTest : public ::testing::Test {
protected:
    const ScopedLanguage language;
};

// The state kind computed by the air names itself in the interface language, in the point
// texts as well.
TEST_F(PointTextsTest, StateTextsInBothLanguages) {
    struct Case {
        Language language;
        const char* notSaturated;
        const char* fogWater;
        const char* fogRime;
    };
    const Case cases[] = {
        {Language::English, "Not saturated", "Fog (water)", "Fog (rime)"},
        {Language::Polish, "Niezamglone", "Mgła (woda)", "Mgła (szron)"},
    };
    CAir air;
    for (const Case& c : cases) {
        SetLanguage(c.language);
        air.SetXH(0.01, 45.6);
        EXPECT_EQ(StateText(air.state), c.notSaturated);
        EXPECT_EQ(FormatPointTexts(air, 1.0, false).state, c.notSaturated);
        air.SetXH(0.02, 57.33);
        EXPECT_EQ(StateText(air.state), c.fogWater);
        air.SetXH(0.01, 5);
        EXPECT_EQ(StateText(air.state), c.fogRime);
        EXPECT_EQ(FormatPointTexts(air, 1.0, false).state, c.fogRime);
    }
}

TEST_F(PointTextsTest, FluxesPerHourAndPerSecond) {
    CAir air;
    air.x = 0.01;
    air.v = 0.85;
    const PointTexts perHour = FormatPointTexts(air, 1.0, false);
    EXPECT_EQ(perHour.dryAirFlux, "= 3600.0 kg/h");
    EXPECT_EQ(perHour.moistAirFlux, "= 3636.0 kg/h");
    EXPECT_EQ(perHour.volumeFlux, "= 3090.6 m3/h");
    const PointTexts perSecond = FormatPointTexts(air, 1.0, true);
    EXPECT_EQ(perSecond.dryAirFlux, "= 1.0000 kg/s");
    EXPECT_EQ(perSecond.moistAirFlux, "= 1.0100 kg/s");
    EXPECT_EQ(perSecond.volumeFlux, "= 0.8585 m3/s");
}

TEST_F(PointTextsTest, ValuesOfAStateWithTheirUnits) {
    CAir air;
    air.SetRanges(100000, 0, 2.0, -50, 800);
    air.SetXH(0.01, 45.6);
    const PointTexts texts = FormatPointTexts(air, 1.0, false);
    EXPECT_EQ(texts.state, "Not saturated");
    EXPECT_EQ(texts.x, "= 0.0100 kg/kg");
    EXPECT_EQ(texts.h, "= 45.6 kJ/kg");
    EXPECT_EQ(texts.t, "= 20.1 st.C");
    EXPECT_EQ(texts.phi, "= 67.3 %");
    EXPECT_EQ(texts.v, "= 0.85 m3/kg");
    EXPECT_EQ(texts.density, "= 1.18 kg/m3");
    EXPECT_EQ(texts.pv, "= 1583 Pa");
    EXPECT_EQ(texts.dewPoint, "= 13.8 st.C");
    EXPECT_EQ(texts.wetBulb, "= 16.2 st.C");
    EXPECT_EQ(texts.fog, "= 0.0000 kg/kg");
    EXPECT_EQ(texts.pressure, "= 1000 hPa");

    const ScopedLanguage comma(Language::English, ',');
    EXPECT_EQ(FormatPointTexts(air, 1.0, false).t, "= 20,1 st.C");
}

TEST_F(PointTextsTest, DewPointBelowTheRangeAndRelativeHumidityWithoutAValue) {
    CAir air;
    air.SetRanges(100000, 0, 2.0, -50, 800);
    air.SetXH(0.0, 20.0); // dry air: its dew point comes out as -273.15
    EXPECT_EQ(FormatPointTexts(air, 1.0, false).dewPoint, "< -50.0 st.C");

    air.SetXH(0.00001, -60.0); // below -50 degC the saturation pressure is 0
    ASSERT_FALSE(std::isfinite(air.phi));
    EXPECT_EQ(FormatPointTexts(air, 1.0, false).phi, "= n/a");
}

// 20 °C and 50 % at 101325 Pa with 1 kg/s of dry air, read in each unit system.
TEST_F(PointTextsTest, AStateInEachUnitSystem) {
    CAir air;
    air.SetRanges(101325, 0, 2.0, -50, 800);
    air.SetXH(air.HumidityRatio(20, 0.5), air.EnthalpyAtPhi(20, 0.5));
    struct Case {
        UnitSystem units;
        bool perSecond;
        const char *t, *x, *h, *v, *pressure, *pv, *dryAirFlux, *volumeFlux;
    };
    const Case cases[] = {
        {UnitSystem::SI, false, "= 20.0 st.C", "= 0.0073 kg/kg", "= 38.6 kJ/kg", "= 0.83 m3/kg",
         "= 1013 hPa", "= 1169 Pa", "= 3600.0 kg/h", "= 3024.1 m3/h"},
        {UnitSystem::SIGramsPerKilogram, true, "= 20.0 st.C", "= 7.26 g/kg", "= 38.6 kJ/kg",
         "= 0.83 m3/kg", "= 1013 hPa", "= 1169 Pa", "= 1.0000 kg/s", "= 0.8400 m3/s"},
        {UnitSystem::InchPound, false, "= 68.0 deg F", "= 50.8 gr/lb", "= 24.26 Btu/lb",
         "= 13.36 ft3/lb", "= 14.696 psia", "= 0.345 inHg", "= 7936.6 lb/h", "= 1779.9 cfm"},
    };
    for (const Case& c : cases) {
        const PointTexts texts = FormatPointTexts(air, 1.0, c.perSecond, c.units);
        EXPECT_EQ(texts.t, c.t);
        EXPECT_EQ(texts.x, c.x);
        EXPECT_EQ(texts.h, c.h);
        EXPECT_EQ(texts.v, c.v);
        EXPECT_EQ(texts.pressure, c.pressure);
        EXPECT_EQ(texts.pv, c.pv);
        EXPECT_EQ(texts.dryAirFlux, c.dryAirFlux);
        EXPECT_EQ(texts.volumeFlux, c.volumeFlux);
        EXPECT_EQ(texts.phi, "= 50.0 %");
    }
    air.SetXH(0.0, 20.0); // the dew point bound in the shown unit
    EXPECT_EQ(FormatPointTexts(air, 1.0, false, UnitSystem::InchPound).dewPoint, "< -58.0 deg F");
}

TEST_F(PointTextsTest, ReportRowsRunFromTemperatureToVolumeFlux) {
    CAir air;
    const PointTexts texts = FormatPointTexts(air, 1.0, false);
    const auto rows = PointReportRows(texts);
    EXPECT_EQ(LoadString(rows.front().labelId), "Dry bulb temperature");
    EXPECT_EQ(rows.front().text, &texts.t);
    EXPECT_EQ(LoadString(rows.back().labelId), "Volume flux");
    EXPECT_EQ(rows.back().text, &texts.volumeFlux);
}

TEST_F(PointTextsTest, PanelValuesAreThePointTextsWithoutRelationAndUnit) {
    struct Case {
        StateProperty property;
        double value;
        const char* text;
    };
    const Case cases[] = {
        {StateProperty::Temperature, 20.06, "20.1"},
        {StateProperty::RelativeHumidity, 67.34, "67.3"},
        {StateProperty::RelativeHumidity, std::nan(""), "n/a"},
        {StateProperty::HumidityRatio, 0.01, "0.0100"},
        {StateProperty::Density, 1.176, "1.18"},
        {StateProperty::DewPoint, -50.0, "-50.0"},
        {StateProperty::DewPoint, -273.15, "< -50.0"},
        {StateProperty::VapourPressure, 1583.2, "1583"},
        {StateProperty::Fog, 0.0, "0.0000"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(StateValueText(c.property, c.value), c.text) << c.text;

    CAir air;
    air.SetRanges(100000, 0, 2.0, -50, 800);
    air.SetXH(0.00001, -60.0);
    EXPECT_EQ(StateValueText(StateProperty::RelativeHumidity,
                             StatePropertyValue(air, StateProperty::RelativeHumidity)),
              "n/a");
    EXPECT_EQ(StatePropertyValue(air, StateProperty::Density), 1.0 / air.v);
}

} // namespace
