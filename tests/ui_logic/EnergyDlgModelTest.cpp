#include "ui/logic/EnergyDlgModel.h"
#include "resources/NumberFormat.h"

#include "RecordingHistory.h"
#include "document/AirPoint.h"
#include "document/AirProcess.h"
#include "document/Layer.h"
#include "document/PsycharDoc.h"
#include "resources/NumberFormat.h"
#include "support/FakeUiServices.h"
#include "support/ScopedLanguage.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Outdoor air O heated to 20 °C (a linked heating to S), a lone point P, and a year of 10
// hours at -5 °C.
class EnergyDlgModelTest : public ::testing::Test {
protected:
    void SetUp() override {
        document.NewDocument();
        layer = document.GetActiveLayer()->GetName();
        CAirPoint* O = document.AddPoint(0.002, CAir::Enthalpy(0.002, -5), "O", {});
        CAirPoint* S = document.AddPoint(0.002, CAir::Enthalpy(0.002, 20), "S", {});
        document.AddPoint(0.005, 30, "P", {});
        auto heating = std::make_unique<CAirProcess>(ProcessType::Heating, 0);
        heating->SetParameter1(25);
        heating->SetParameter2(25);
        heating->SetStartPoint(O);
        heating->AttachEndPoint(S);
        document.GetActiveLayer()->AddObject(std::move(heating));
        WeatherData year;
        year.name = "year.csv";
        for (int i = 0; i < 10; ++i)
            year.hours.push_back({2023, 1, 1, 1, 0.002, CAir::Enthalpy(0.002, -5)});
        document.SetWeather(std::move(year));
        document.SetModifiedFlag(false);
    }

    ScopedLanguage english;
    FakeUiServices services;
    CPsycharDoc document;
    std::string layer;
    RecordingHistory history;
};

TEST_F(EnergyDlgModelTest, TheCandidatesStartAProcessAndTheTableShowsTheChain) {
    const EnergyDlgModel model(document);
    ASSERT_EQ(model.Candidates().size(), 1u);
    EXPECT_EQ(EnergyDlgModel::CandidateText(model.Candidates()[0]), "O (" + layer + ")");
    EXPECT_EQ(model.Chosen(), 0);
    ASSERT_TRUE(model.Energy());
    EXPECT_EQ(model.SourceText(document), "Outdoor air: O, weather data: year.csv, 10 h");
    const std::vector<EnergyDlgModel::Row> rows = model.Rows();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].name, "O->S");
    EXPECT_EQ(rows[0].type, "Heating");
    EXPECT_EQ(rows[0].heat, "252 kWh"); // 10 h x 1 kg/s x 25.25 kJ/kg
    EXPECT_EQ(rows[0].cooling, "0 kWh");
    EXPECT_EQ(rows[0].hours, "10 h");
    const std::vector<EnergyDlgModel::Total> totals = model.Totals();
    ASSERT_EQ(totals.size(), 3u) << "heating, cooling, humidifying: no recovery, no fan";
    EXPECT_EQ(totals[0].label, "Heating:");
    EXPECT_EQ(totals[0].value, "252 kWh");
}

// In inch-pound the energies read in kBtu: 252.5 kWh is 861.5 kBtu.
TEST_F(EnergyDlgModelTest, TheEnergiesFollowTheUnits) {
    document.displayUnits = UnitSystem::InchPound;
    const EnergyDlgModel model(document);
    ASSERT_TRUE(model.Energy());
    const double kBtu = model.Energy()->processes[0].heat * 3600.0 / 1055.05585262;
    EXPECT_EQ(model.Rows()[0].heat, FormatNumber("%.0f kBtu", kBtu));
    EXPECT_EQ(model.Rows()[0].cooling, "0 kBtu");
    EXPECT_EQ(model.Totals()[0].value, FormatNumber("%.0f kBtu", kBtu));
    document.displayUnits = UnitSystem::SIGramsPerKilogram;
    EXPECT_EQ(EnergyDlgModel(document).Rows()[0].heat, "252 kWh");
}

TEST_F(EnergyDlgModelTest, GivingItInTheReportMarksThePointAsOneStep) {
    const EnergyDlgModel model(document);
    EXPECT_FALSE(model.IsReported(document));
    EXPECT_FALSE(model.SetReported(document, &history, false)) << "nothing to clear";
    EXPECT_TRUE(model.SetReported(document, &history, true));
    ASSERT_TRUE(document.outdoorAir);
    EXPECT_EQ(*document.outdoorAir, (OutdoorAirMark{layer, "O"}));
    EXPECT_TRUE(document.IsModified());
    EXPECT_FALSE(model.SetReported(document, &history, true)) << "marked already";
    EXPECT_TRUE(model.SetReported(document, &history, false));
    EXPECT_FALSE(document.outdoorAir);
    EXPECT_EQ(history.calls, (std::vector<std::string>{"begin Mark O as outdoor air", "end",
                                                       "begin Unmark the outdoor air", "end"}));
    // A new model chooses the marked point.
    document.SetOutdoorAir(OutdoorAirMark{layer, "O"});
    EXPECT_TRUE(EnergyDlgModel(document).IsReported(document));
}

TEST_F(EnergyDlgModelTest, WithoutAChainOrWeatherItSaysWhy) {
    CPsycharDoc empty;
    empty.NewDocument();
    const EnergyDlgModel none(empty);
    EXPECT_EQ(none.Chosen(), -1);
    EXPECT_FALSE(none.Energy());
    EXPECT_EQ(none.SourceText(empty), "The document holds no weather data.");
    EXPECT_TRUE(none.Rows().empty());
    EXPECT_FALSE(none.SetReported(empty, &history, true));

    empty.SetWeather(*document.weather);
    EXPECT_EQ(EnergyDlgModel(empty).SourceText(empty),
              "No point of the document starts a process.");
    EXPECT_TRUE(history.calls.empty());
}

} // namespace
