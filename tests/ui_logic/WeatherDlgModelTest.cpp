#include "ui/logic/WeatherDlgModel.h"

#include "RecordingHistory.h"
#include "document/AirPoint.h"
#include "document/Layer.h"
#include "document/PsycharDoc.h"
#include "support/FakeUiServices.h"
#include "support/ScopedLanguage.h"

#include <gtest/gtest.h>

namespace {

// A new document holding 1000 hours s = 0..999 at t = 0.05 s - 20.01 °C, x = 0.0003 + s / 100000,
// so that the heating dry bulb is that of s = 4 (-19.81 °C) and the cooling one that of
// s = 995 (29.74 °C).
class WeatherDlgModelTest : public ::testing::Test {
protected:
    void SetUp() override {
        document.NewDocument();
        WeatherData data;
        data.name = "year.csv";
        for (int s = 0; s < 1000; ++s) {
            const double x = 0.0003 + s / 100000.0;
            data.hours.push_back({2023, 1, 1, 1, x, CAir::Enthalpy(x, 0.05 * s - 20.01)});
        }
        document.SetWeather(std::move(data));
        document.SetModifiedFlag(false);
    }

    std::string Value(const WeatherDlgModel& model, WeatherDlgModel::Row row) const {
        for (const WeatherDlgModel::ShownRow& shown : model.Rows())
            if (shown.row == row)
                return shown.value;
        return "(no row)";
    }

    // Every hour within 0.5 K of the heating dry bulb in fog: the mean x lies beyond
    // saturation there.
    void FogAroundTheHeatingDryBulb() {
        WeatherData data = *document.weather;
        for (WeatherHour& hour : data.hours) {
            const double t = CAir::Temperature(hour.x, hour.h);
            if (t < -19.2) {
                hour.x = 0.002;
                hour.h = CAir::Enthalpy(hour.x, t);
            }
        }
        document.SetWeather(std::move(data));
    }

    ScopedLanguage english;
    FakeUiServices services;
    CPsycharDoc document;
    RecordingHistory history;
};

TEST_F(WeatherDlgModelTest, RowsShowTheDataAndItsDesignConditionsInTheDisplayUnits) {
    using Row = WeatherDlgModel::Row;
    const WeatherDlgModel model(document);
    EXPECT_EQ(Value(model, Row::Source), "year.csv");
    EXPECT_EQ(Value(model, Row::Location), "(no row)") << "the data names no city";
    EXPECT_EQ(Value(model, Row::Hours), "1000");
    EXPECT_EQ(Value(model, Row::Pressure), "1000 hPa");
    EXPECT_EQ(Value(model, Row::HeatingTemperature), "-19.8 st.C");
    EXPECT_EQ(Value(model, Row::CoolingTemperature), "29.7 st.C");
    EXPECT_EQ(Value(model, Row::LowestTemperature), "-20.0 st.C");
    EXPECT_EQ(Value(model, Row::HighestHumidityRatio), "0.0103 kg/kg");

    document.displayUnits = UnitSystem::InchPound;
    WeatherData located = *document.weather;
    located.location = {"Warsaw", "POL", "123750", 52.17, 20.97, 1, 107};
    document.SetWeather(std::move(located));
    const ScopedLanguage polish(Language::Polish, ',');
    const WeatherDlgModel ip(document);
    // The station's 107 m are 351.05 ft.
    EXPECT_EQ(Value(ip, Row::Location), "Warsaw, POL (WMO 123750), 52,17, 20,97, 351 ft");
    EXPECT_EQ(Value(ip, Row::HeatingTemperature), "-3,7 deg F");
    EXPECT_EQ(Value(ip, Row::HighestHumidityRatio), "72,0 gr/lb");
    document.displayUnits = UnitSystem::SIGramsPerKilogram;
    EXPECT_EQ(Value(WeatherDlgModel(document), Row::Location),
              "Warsaw, POL (WMO 123750), 52,17, 20,97, 107 m");
}

TEST_F(WeatherDlgModelTest, PlaceAsPointPutsTheConditionOnTheActiveLayerInOneStep) {
    using Condition = WeatherDlgModel::Condition;
    const WeatherDlgModel model(document);
    const std::string name = model.ProposedName(document, Condition::Heating);
    EXPECT_EQ(name, "Heating design");
    CAirPoint* heating = model.Place(document, &history, Condition::Heating, name);
    ASSERT_NE(heating, nullptr);
    EXPECT_EQ(document.GetActiveLayer()->FindObject("Heating design"), heating);
    EXPECT_NEAR(heating->air.t, model.Design().heatingTemperature, 1e-9);
    EXPECT_NEAR(heating->air.x, model.Design().heatingHumidityRatio, 1e-15);
    EXPECT_EQ(heating->dryAirFlux, 1.0);
    EXPECT_TRUE(document.IsModified());
    EXPECT_EQ(history.calls, (std::vector<std::string>{"begin New point Heating design", "end"}));

    CAirPoint* cooling = model.Place(document, &history, Condition::Cooling,
                                     model.ProposedName(document, Condition::Cooling));
    ASSERT_NE(cooling, nullptr);
    EXPECT_NEAR(cooling->air.t, model.Design().coolingTemperature, 1e-9);
    EXPECT_NEAR(cooling->air.tWetBulb(), model.Design().coolingWetBulb, 1e-3);
    // A name taken gets a number; the Polish table has its own names.
    EXPECT_EQ(model.ProposedName(document, Condition::Heating), "Heating design 2");
    const ScopedLanguage polish(Language::Polish);
    EXPECT_EQ(model.ProposedName(document, Condition::Cooling), "Obl. letni");
}

TEST_F(WeatherDlgModelTest, AHeatingPointInFogKeepsTheDesignDryBulbOnSaturation) {
    FogAroundTheHeatingDryBulb();
    const WeatherDlgModel model(document);
    ASSERT_GT(model.Design().heatingHumidityRatio, 0.0019);
    CAirPoint* point = model.Place(document, &history, WeatherDlgModel::Condition::Heating, "W");
    ASSERT_NE(point, nullptr);
    EXPECT_NEAR(point->air.t, model.Design().heatingTemperature, 1e-9);
    EXPECT_NEAR(point->air.phi, 1.0, 1e-9);
    EXPECT_EQ(point->air.state, AirState::Unsaturated);
}

TEST_F(WeatherDlgModelTest, ARefusedNameChangesNothing) {
    using Condition = WeatherDlgModel::Condition;
    document.AddPoint(0.008, 30, "Taken", {});
    document.SetModifiedFlag(false);
    const WeatherDlgModel model(document);
    for (const std::string name : {"Taken", "", "  "}) {
        EXPECT_TRUE(WeatherDlgModel::CheckName(document, name)) << name;
        EXPECT_EQ(model.Place(document, &history, Condition::Heating, name), nullptr);
    }
    EXPECT_TRUE(history.calls.empty());
    EXPECT_FALSE(document.IsModified());
    EXPECT_EQ(document.GetActiveLayer()->GetObjects().size(), 1u);
}

// A year colder than the chart's points go (-50 °C): its heating design condition is refused
// with the reason, not placed as a point without a humidity.
TEST_F(WeatherDlgModelTest, AConditionOutsideThePointsStatesIsRefusedAndChangesNothing) {
    WeatherData data;
    data.name = "polar.csv";
    for (int s = 0; s < 10; ++s)
        data.hours.push_back({2023, 1, 1, static_cast<std::uint8_t>(s + 1), 0.00001,
                              CAir::Enthalpy(0.00001, -70 + s)});
    document.SetWeather(std::move(data));
    document.SetModifiedFlag(false);
    const WeatherDlgModel model(document);
    ASSERT_NEAR(model.Design().heatingTemperature, -70, 1e-9);
    const std::optional<std::string> refused =
        model.CheckState(document, WeatherDlgModel::Condition::Heating);
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->rfind("The design condition (t = -70.0", 0), 0u) << *refused;
    EXPECT_NE(refused->find("t -50.0"), std::string::npos) << *refused;
    EXPECT_EQ(model.Place(document, &history, WeatherDlgModel::Condition::Heating, "W"), nullptr);
    EXPECT_TRUE(history.calls.empty());
    EXPECT_FALSE(document.IsModified());
    EXPECT_TRUE(document.GetActiveLayer()->GetObjects().empty());
    // The conditions of an ordinary year are placed.
    SetUp();
    EXPECT_FALSE(
        WeatherDlgModel(document).CheckState(document, WeatherDlgModel::Condition::Heating));
}

} // namespace
