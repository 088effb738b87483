#include "document/AirProcess.h"

#include "AirProcessFixture.h"
#include "document/Report.h"
#include "resources/StringIds.h"
#include "support/ScopedLanguage.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

constexpr double infinity = std::numeric_limits<double>::infinity();
constexpr double notANumber = std::numeric_limits<double>::quiet_NaN();

} // namespace

TEST(AirProcessTypeTest, TypeNamesComeFromTheStringTableOfTheLanguage) {
    struct Case {
        ProcessType type;
        int option;
        const char* english;
        const char* polish;
    };
    const Case cases[] = {
        {ProcessType::Heating, 0, "Heating", "Ogrzewanie"},
        {ProcessType::Cooling, 0, "Cooling", "Chłodzenie"},
        {ProcessType::Spraying, 0, "Spraying", "Zraszanie"},
        {ProcessType::Spraying, 1, "Spraying - adiabatic", "Zraszanie - adiabatyczne"},
        {ProcessType::SteamInjection, 0, "Steam injection", "Nawilżanie parą"},
        {ProcessType::Mixing, 1, "Mixing", "Mieszanie"},
        {ProcessType::FogRemoving, 0, "Fog removing", "Usuwanie mgły"},
        {ProcessType::Polytropic, 0, "Polytropic process", "Przemiana politropowa"},
    };
    for (const Case& c : cases) {
        const CAirProcess english(c.type, c.option);
        const ScopedLanguage polishNames(Language::Polish);
        const CAirProcess polish(c.type, c.option);
        EXPECT_EQ(english.GetName(), c.english);
        EXPECT_EQ(polish.GetName(), c.polish);
        // Named once, when created: a later language change does not rename it.
        EXPECT_EQ(english.GetName(), c.english);
        EXPECT_EQ(polish.GetType(), c.type);
        EXPECT_EQ(polish.GetOption(), c.option);
    }
    EXPECT_EQ(CAirProcess::TypeName(static_cast<ProcessType>(8), 0), "");
}

TEST(AirProcessTypeTest, NewProcessIsEmpty) {
    const CAirProcess process(ProcessType::Cooling);
    EXPECT_EQ(process.GetStartPoint(), nullptr);
    EXPECT_EQ(process.GetSecondPoint(), nullptr);
    EXPECT_EQ(process.GetEndPoint(), nullptr);
    EXPECT_EQ(process.GetParameter1(), 0.0);
    EXPECT_EQ(process.GetParameter2(), 0.0);
    EXPECT_EQ(process.GetOption(), 0);
    EXPECT_EQ(process.GetColor(), 0u); // black rubber band
    EXPECT_TRUE(process.GetNameText().empty());
    EXPECT_TRUE(process.GetPowerText().empty());
    EXPECT_FALSE(process.IsLinked());
    EXPECT_EQ(process.GetPower(), 0.0);
    EXPECT_STREQ(process.GetClassName(), "CAirProcess");
    EXPECT_EQ(process.GetSchema(), 1);
}

TEST(AirProcessTypeTest, ListImageFollowsTheLayerColour) {
    const COLORREF colors[] = {RGB(128, 0, 0),     RGB(0, 128, 0),     RGB(128, 128, 0),
                               RGB(0, 0, 128),     RGB(128, 0, 128),   RGB(0, 128, 128),
                               RGB(128, 128, 128), RGB(192, 192, 192), RGB(255, 0, 0),
                               RGB(0, 255, 0),     RGB(255, 255, 0),   RGB(0, 0, 255),
                               RGB(255, 0, 255),   RGB(0, 255, 255),   RGB(255, 255, 255)};
    for (int image = 1; image <= 15; ++image)
        EXPECT_EQ(CAirProcess::ListImage(colors[image - 1]), image) << image;
    EXPECT_EQ(CAirProcess::ListImage(RGB(0, 0, 0)), 0);
    EXPECT_EQ(CAirProcess::ListImage(RGB(1, 2, 3)), 0);
    EXPECT_EQ(CAirProcess::ListImage(layerColor), 0);
}

// Heating at x = 0.01 from 20 to 30 °C with 2 kg/s of dry air: h rises by
// 1.006·10 + 0.01·1.93·10 = 10.253 kJ/kg, so 20.5 kW; v = (x + ε)·Rv / (1 + x)·T / p gives
// 0.84641 m3/kg at 20 °C and 0.87528 at 30 °C, volume fluxes 1.01·2·v of 1.7097 and
// 1.7681 m3/s.
TEST_F(AirProcessTest, HeatingTextsPerHourAndPerSecond) {
    CAirPoint* p1 = AddPoint("P1", 0.01, 20.0, 2.0);
    CAirPoint* p2 = AddPoint("P2", 0.01, 30.0, 2.0);
    CAirProcess* heating = AddProcess(ProcessType::Heating, p1, p2, 10.0);

    heating->BuildTexts(false);
    EXPECT_EQ(heating->GetLayerText(), "Layer1");
    EXPECT_EQ(heating->GetNameText(), "P1->P2");
    EXPECT_EQ(heating->GetTypeText(), "Heating");
    EXPECT_EQ(heating->GetPowerText(), "20.5 kW");
    EXPECT_EQ(heating->GetMoistureFluxText(), "0.0 kg/h");
    EXPECT_EQ(heating->GetInitialFluxText(), "6155.1 m3/h");
    EXPECT_EQ(heating->GetFinalFluxText(), "6365.0 m3/h");
    EXPECT_EQ(heating->GetTempDifferenceText(), "10.0 st.C");
    EXPECT_EQ(heating->GetNotesText(), "");

    heating->BuildTexts(true);
    EXPECT_EQ(heating->GetPowerText(), "20.5 kW");
    EXPECT_EQ(heating->GetMoistureFluxText(), "0.0000 kg/s");
    EXPECT_EQ(heating->GetInitialFluxText(), "1.7097 m3/s");
    EXPECT_EQ(heating->GetFinalFluxText(), "1.7681 m3/s");

    const ScopedLanguage comma(Language::English, ',');
    heating->BuildTexts(true);
    EXPECT_EQ(heating->GetInitialFluxText(), "1,7097 m3/s");
    EXPECT_EQ(heating->GetTempDifferenceText(), "10,0 st.C");
}

TEST_F(AirProcessTest, SteamInjectionMoistureFlux) {
    // 0.002 kg/kg taken up by 1.5 kg/s of dry air: 0.003 kg/s, 10.8 kg/h.
    CAirPoint* start = AddPoint("S", 0.008, 20.0, 1.5);
    CAirPoint* end = document.AddPoint(0.010, start->air.h + 2676.0 * 0.002, "E", {});
    end->dryAirFlux = 1.5;
    CAirProcess* steam = AddProcess(ProcessType::SteamInjection, start, end, 2676.0, 0.002);

    steam->BuildTexts(true);
    EXPECT_EQ(steam->GetMoistureFluxText(), "0.0030 kg/s");
    EXPECT_EQ(steam->GetPowerText(), "8.0 kW"); // 2676 · 0.002 · 1.5
    EXPECT_EQ(steam->GetNotesText(), "i'' = 2676.0 kJ/kg");
    steam->BuildTexts(false);
    EXPECT_EQ(steam->GetMoistureFluxText(), "10.8 kg/h");
}

// P1 (30 °C, 0.012, 0.6 kg/s) and P3 (10 °C, 0.005, 0.4 kg/s) mixed at f = 0.6 into
// M = (0.0092, 45.587), 22.06 °C, 1 kg/s.
TEST_F(AirProcessTest, MixingTexts) {
    CAirPoint* p1 = AddPoint("P1", 0.012, 30.0, 0.6);
    CAirPoint* p3 = AddPoint("P3", 0.005, 10.0, 0.4);
    CAirPoint* m = document.AddPoint(0.0092, p1->air.h - (p1->air.h - p3->air.h) * 0.4, "M", {});
    m->dryAirFlux = 1.0;
    CAirProcess* mixing = AddProcess(ProcessType::Mixing, p1, m, 0.6, 0.0, 1, p3);

    mixing->BuildTexts(false);
    EXPECT_EQ(mixing->GetNameText(), "P1->M<-P3");
    EXPECT_EQ(mixing->GetTypeText(), "Mixing");
    EXPECT_EQ(mixing->GetPowerText(), "0.0 kW");
    EXPECT_EQ(mixing->GetMoistureFluxText(), "0.0 kg/h");
    EXPECT_EQ(mixing->GetInitialFluxText(), "1915.6 m3/h + 1179.6 m3/h");
    EXPECT_EQ(mixing->GetFinalFluxText(), "3095.3 m3/h");
    EXPECT_EQ(mixing->GetTempDifferenceText(), "--------");
    EXPECT_EQ(mixing->GetNotesText(), "60 % do 40 %");

    mixing->BuildTexts(true);
    EXPECT_EQ(mixing->GetMoistureFluxText(), "0.0000 kg/s");
    EXPECT_EQ(mixing->GetInitialFluxText(), "0.5321 m3/s + 0.3277 m3/s");
    EXPECT_EQ(mixing->GetFinalFluxText(), "0.8598 m3/s");
    // The mixing chamber exchanges no heat, whatever the states.
    EXPECT_EQ(mixing->GetPower(), 0.0);
    EXPECT_EQ(mixing->GetSensiblePower(), 0.0);
    EXPECT_EQ(mixing->GetLatentPower(), 0.0);
    EXPECT_TRUE(std::isnan(mixing->GetSensibleHeatRatio()));
    EXPECT_EQ(mixing->GetSensiblePowerText(), "0.0 kW");
    EXPECT_EQ(mixing->GetSensibleHeatRatioText(), "--------");
}

TEST_F(AirProcessTest, NotesByType) {
    struct Case {
        ProcessType type;
        double parameter1;
        double parameter2;
        const char* notes;
    };
    const Case cases[] = {
        {ProcessType::Heating, 10.0, 0.0, ""},
        {ProcessType::Cooling, 0.1, 9.67, "BF = 0.10 tc = 9.7 st.C"},
        {ProcessType::Spraying, 0.95, 12.0, "Eo = 0.95 tw = 12.0 st.C"},
        {ProcessType::SteamInjection, 2675.0, 0.002, "i'' = 2675.0 kJ/kg"},
        {ProcessType::FogRemoving, 0.4, 0.0, ""},
        {ProcessType::Polytropic, -5230.04, -4.0, "dI/dx = -5230.0 kJ/kg"},
        {ProcessType::Mixing, 0.29, 0.0, "29 % do 71 %"},
        // Not finite: the number and its unit give way to "n/a".
        {ProcessType::Polytropic, infinity, 0.0, "dI/dx = n/a"},
        {ProcessType::Cooling, 0.1, notANumber, "BF = 0.10 tc = n/a"},
        {ProcessType::Mixing, notANumber, 0.0, "n/a do n/a"},
    };
    CAirPoint* start = AddPoint("S", 0.01, 30.0);
    CAirPoint* second = AddPoint("S2", 0.005, 10.0);
    CAirPoint* end = AddPoint("E", 0.01, 20.0);
    for (const Case& c : cases) {
        CAirProcess* process = AddProcess(c.type, start, end, c.parameter1, c.parameter2, 0,
                                          c.type == ProcessType::Mixing ? second : nullptr);
        process->BuildTexts(false);
        EXPECT_EQ(process->GetNotesText(), c.notes) << process->GetName();
        process->Unlink();
    }
}

TEST_F(AirProcessTest, EqualEnthalpyIsNoPowerAndAddsZeroToTheCoolTotal) {
    // Adiabatic: the end has the start's enthalpy at another humidity ratio.
    CAirPoint* start = AddPoint("S", 0.008, 30.0);
    CAirPoint* end = document.AddPoint(0.011, start->air.h, "E", {});
    CAirProcess* spraying = AddProcess(ProcessType::Spraying, start, end, 0.95, 18.0, 1);
    spraying->BuildTexts(false);
    EXPECT_EQ(spraying->GetPowerText(), "0.0 kW");
    EXPECT_EQ(spraying->GetTypeText(), "Spraying - adiabatic");
    // Sensible heat traded for latent heat: a ratio over no power says nothing.
    EXPECT_LT(spraying->GetSensiblePower(), -7.0);
    EXPECT_NEAR(spraying->GetLatentPower(), -spraying->GetSensiblePower(), 1e-12);
    EXPECT_TRUE(std::isnan(spraying->GetSensibleHeatRatio()));
    EXPECT_EQ(spraying->GetSensibleHeatRatioText(), "n/a");

    document.coolTotal = 1.5;
    AddReportPower(document, spraying->MakeReportPart(false).power);
    EXPECT_EQ(document.heatTotal, 0.0);
    EXPECT_EQ(document.coolTotal, 1.5);
}

// The power split by kind. For unsaturated states h = (cpa + cpv x) t + r0 x, so with the
// mean humidity ratio and temperature x̄, t̄ the latent part is m Δx (r0 + cpv t̄): the
// vapour taken up or given off, carried at the mean temperature.
TEST_F(AirProcessTest, SensibleAndLatentPartsOfThePowerByKind) {
    struct Case {
        ProcessType type;
        int option;
        double x1, t1, x2, t2, m;
        const char* sensible;
        const char* latent;
        const char* ratio;
    };
    const Case cases[] = {
        // 2 kg/s heated from 20 to 30 °C at x = 0.01: all sensible.
        {ProcessType::Heating, 0, 0.01, 20.0, 0.01, 30.0, 2.0, "20.5 kW", "0.0 kW", "1.00"},
        // Cooled and dried from (0.012, 30 °C) to (0.008, 14 °C): -16.40 and -10.17 kW.
        {ProcessType::Cooling, 0, 0.012, 30.0, 0.008, 14.0, 1.0, "-16.4 kW", "-10.2 kW", "0.62"},
        // Steam of about 2676 kJ/kg: almost all latent.
        {ProcessType::SteamInjection, 0, 0.008, 20.0, 0.010, 20.4, 1.5, "0.6 kW", "7.6 kW", "0.07"},
        // Heated and moistened at once; heat given off by a room's supply air.
        {ProcessType::Polytropic, 0, 0.006, 10.0, 0.009, 24.0, 0.6, "8.6 kW", "4.6 kW", "0.65"},
        {ProcessType::Polytropic, 0, 0.009, 16.0, 0.0094, 24.0, 0.6, "4.9 kW", "0.6 kW", "0.89"},
    };
    for (const Case& c : cases) {
        CAirPoint* start = AddPoint("S", c.x1, c.t1, c.m);
        CAirPoint* end = AddPoint("E", c.x2, c.t2, c.m);
        CAirProcess* process = AddProcess(c.type, start, end, 0.0, 0.0, c.option);
        const double meanX = (c.x1 + c.x2) / 2.0;
        const double meanT = (c.t1 + c.t2) / 2.0;
        const double sensible = c.m * (CAir::cpa + CAir::cpv * meanX) * (c.t2 - c.t1);
        const double latent = c.m * (c.x2 - c.x1) * (CAir::r0 + CAir::cpv * meanT);
        EXPECT_NEAR(process->GetSensiblePower(), sensible, 1e-9) << process->GetName();
        EXPECT_NEAR(process->GetLatentPower(), latent, 1e-9) << process->GetName();
        EXPECT_NEAR(process->GetSensiblePower() + process->GetLatentPower(), process->GetPower(),
                    1e-12);
        process->BuildTexts(false);
        EXPECT_EQ(process->GetSensiblePowerText(), c.sensible) << process->GetName();
        EXPECT_EQ(process->GetLatentPowerText(), c.latent) << process->GetName();
        EXPECT_EQ(process->GetSensibleHeatRatioText(), c.ratio) << process->GetName();
        process->Unlink();
        layer->DeleteObjects();
    }
}

TEST_F(AirProcessTest, NonFiniteValuesReadNotAvailable) {
    // An infinite or undefined dry-air flux (a mix factor of 0 divides by it) reaches the
    // power, moisture and volume flux of the end.
    for (const double flux : {infinity, -infinity, notANumber}) {
        CAirPoint* start = AddPoint("S", 0.008, 20.0);
        CAirPoint* end = AddPoint("E", 0.010, 30.0, flux);
        CAirProcess* process = AddProcess(ProcessType::Polytropic, start, end, 1000.0, 10.0);
        for (const bool perSecond : {false, true}) {
            process->BuildTexts(perSecond);
            EXPECT_EQ(process->GetPowerText(), "n/a");
            EXPECT_EQ(process->GetMoistureFluxText(), "n/a");
            EXPECT_EQ(process->GetFinalFluxText(), "n/a");
            EXPECT_NE(process->GetInitialFluxText(), "n/a");
            EXPECT_EQ(process->GetTempDifferenceText(), "10.0 st.C");
        }
        document.heatTotal = 2.0;
        document.coolTotal = 3.0;
        const CGrphObj::ReportPart part = process->MakeReportPart(false);
        AddReportPower(document, part.power);
        EXPECT_EQ(document.heatTotal, 2.0);
        EXPECT_EQ(document.coolTotal, 3.0);
        ASSERT_EQ(part.lines.size(), 9u);
        EXPECT_EQ(part.lines[3], "                Power demand = n/a");

        process->Unlink();
        layer->DeleteObjects();
    }
}

TEST_F(AirProcessTest, ReportBlockAndTotals) {
    CAirPoint* p1 = AddPoint("P1", 0.01, 20.0, 2.0);
    CAirPoint* p2 = AddPoint("P2", 0.01, 30.0, 2.0);
    CAirPoint* p3 = AddPoint("P3", 0.01, 25.0, 2.0);
    CAirProcess* heating = AddProcess(ProcessType::Heating, p1, p2, 10.0);
    CAirProcess* cooling = AddProcess(ProcessType::Cooling, p2, p3, 0.1, 8.0);

    // The block is built from the states of this moment, not from a list row.
    std::vector<std::string> lines;
    for (CAirProcess* process : {heating, cooling}) {
        CGrphObj::ReportPart part = process->MakeReportPart(false);
        lines.insert(lines.end(), part.lines.begin(), part.lines.end());
        AddReportPower(document, part.power);
    }
    const std::vector<std::string> expected = {
        "",
        "        Process name: P1->P2",
        "                Type of process: Heating",
        "                Power demand = 20.5 kW",
        "                Initial volume flux = 6155.1 m3/h",
        "                Final volume flux = 6365.0 m3/h",
        "                Temperature difference = 10.0 st.C",
        "                Water mass flux = 0.0 kg/h",
        "                Note: ",
        "",
        "        Process name: P2->P3",
        "                Type of process: Cooling",
        "                Power demand = -10.3 kW",
        "                Initial volume flux = 6365.0 m3/h",
        "                Final volume flux = 6260.0 m3/h",
        "                Temperature difference = -5.0 st.C",
        "                Water mass flux = 0.0 kg/h",
        "                Note: BF = 0.10 tc = 8.0 st.C",
    };
    EXPECT_EQ(lines, expected);
    EXPECT_NEAR(document.heatTotal, 20.506, 1e-9);
    EXPECT_NEAR(document.coolTotal, 10.253, 1e-9); // 2 · (1.006 + 0.0193) · 5

    lines = heating->MakeReportPart(true).lines;
    EXPECT_EQ(lines[4], "                Initial volume flux = 1.7097 m3/s");
    EXPECT_EQ(lines[7], "                Water mass flux = 0.0000 kg/s");
}

TEST_F(AirProcessTest, ReportLabelsFollowTheLanguage) {
    CAirPoint* p1 = AddPoint("P1", 0.01, 20.0);
    CAirPoint* p2 = AddPoint("P2", 0.01, 30.0);
    CAirProcess* heating = AddProcess(ProcessType::Heating, p1, p2);
    heating->BuildTexts(false);
    const ScopedLanguage polish(Language::Polish);
    const std::vector<std::string> lines = heating->ReportLines();
    ASSERT_EQ(lines.size(), 9u);
    EXPECT_EQ(lines[1], "        Nazwa przemiany: P1->P2");
    // Created in English, so the type stays English.
    EXPECT_EQ(lines[2], "                Typ przemiany: Heating");
    EXPECT_EQ(lines[3], "                Zapotrzebowanie mocy = " + heating->GetPowerText());
    EXPECT_EQ(lines[8], "                Uwaga: ");
}
