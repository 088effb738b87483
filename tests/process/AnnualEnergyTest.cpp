#include "document/AnnualEnergy.h"

#include "AirProcessFixture.h"
#include "document/FanEdits.h"
#include "document/HeatRecoveryEdits.h"
#include "document/ProcessStates.h"

#include <vector>

namespace {

class AnnualEnergyTest : public AirProcessTest {
protected:
    // Puts hours of the given dry bulbs (°C) and relative humidities (fractions) into the
    // document, at its pressure.
    void SetYear(const std::vector<std::pair<double, double>>& hours) {
        WeatherData data;
        data.name = "test";
        const CAir& air = document.GetDiagramPoint()->air;
        for (const auto& [t, phi] : hours)
            data.hours.push_back(
                {2023, 1, 1, 1, air.HumidityRatio(t, phi), air.EnthalpyAtPhi(t, phi)});
        document.SetWeather(std::move(data));
    }

    const ProcessEnergy& Of(const AnnualEnergy& energy, const CAirProcess* process) {
        for (const ProcessEnergy& each : energy.processes)
            if (each.process == process)
                return each;
        ADD_FAILURE() << "no such process";
        return energy.processes.front();
    }
};

TEST_F(AnnualEnergyTest, AThousandColdHoursHeatedAtConstantX) {
    const CAir& air = document.GetDiagramPoint()->air;
    const double x = air.HumidityRatio(-5, 0.8);
    CAirPoint* O = AddPoint("O", 0.004, 10.0, 1.0);
    CAirPoint* S = AddPoint("S", 0.004, 20.0, 1.0);
    const CAirProcess* heating = AddProcess(ProcessType::Heating, O, S, 10, 10);
    // 1000 hours at -5 °C / 80 %, and 500 warmer than the set point that add nothing.
    std::vector<std::pair<double, double>> year(1000, {-5.0, 0.8});
    year.insert(year.end(), 500, {24.0, 0.5});
    SetYear(year);

    const AnnualEnergyResult result = ComputeAnnualEnergy(document, *O);
    ASSERT_TRUE(result.energy);
    const AnnualEnergy& energy = *result.energy;
    EXPECT_EQ(energy.hours, 1500u);
    ASSERT_EQ(energy.processes.size(), 1u);
    const ProcessEnergy& heat = Of(energy, heating);
    EXPECT_EQ(heat.use, EnergyUse::Heating);
    EXPECT_EQ(heat.hours, 1000u);
    const double expected = 1000 * 1.0 * (CAir::Enthalpy(x, 20) - CAir::Enthalpy(x, -5));
    EXPECT_NEAR(heat.heat, expected, expected * 0.001);
    EXPECT_NEAR(heat.heat, 25250, 50);
    EXPECT_EQ(heat.cooling, 0.0);
    EXPECT_DOUBLE_EQ(energy.heating, heat.heat);
    EXPECT_EQ(energy.cooling, 0.0);
}

// Outdoor air O mixed half and half with return air R, then a cooling coil (surface 8 °C,
// by-pass 0.1), a reheat to 18 °C, a steam humidifier to x = 0.007 and a fan of 1 kW, over a
// winter hour and a summer hour.
TEST_F(AnnualEnergyTest, EachProcessKeepsItsSetPointAndSwitchesOffWhereItHasNothingToDo) {
    CAirPoint* O = AddPoint("O", 0.005, 10.0, 1.0);
    CAirPoint* R = AddPoint("R", 0.008, 22.0, 1.0);
    CAirPoint* M = AddPoint("M", 0.0065, 16.0, 2.0);
    CAirPoint* C = AddPoint("C", 0.0065, 12.0, 2.0);
    CAirPoint* H = AddPoint("H", 0.0065, 18.0, 2.0);
    CAirPoint* S = AddPoint("S", 0.0070, 18.5, 2.0);
    const CAirProcess* mixing = AddProcess(ProcessType::Mixing, O, M, 0.5, 0, 0, R);
    const CAirProcess* cooling = AddProcess(ProcessType::Cooling, M, C, 0.1, 8.0);
    const CAirProcess* heating = AddProcess(ProcessType::Heating, C, H, 6, 6);
    const CAirProcess* steam = AddProcess(ProcessType::SteamInjection, H, S, 2675.0, 0.0005);
    const CompletedProcess fan = CompleteFan(document, *S, "F", {1000.0, 1.0}, {});
    ASSERT_EQ(fan.error, CompletionError::None);
    SetYear({{-10.0, 0.8}, {32.0, 0.5}});
    const std::vector<ChartState> drawn = {StateOf(*O), StateOf(*M), StateOf(*C), StateOf(*H),
                                           StateOf(*S)};

    const AnnualEnergyResult result = ComputeAnnualEnergy(document, *O);
    ASSERT_TRUE(result.energy);
    const AnnualEnergy& energy = *result.energy;
    ASSERT_EQ(energy.processes.size(), 5u);
    struct Case {
        const CAirProcess* process;
        EnergyUse use;
        std::size_t hours;
        bool heats, cools;
    };
    const Case cases[] = {
        {mixing, EnergyUse::None, 2, false, false},
        {cooling, EnergyUse::Cooling, 1, false, true},   // the winter mix is below 8 °C
        {heating, EnergyUse::Heating, 2, true, false},   // winter heat, summer reheat
        {steam, EnergyUse::Humidifying, 1, true, false}, // the summer air is moist enough
        {fan.process, EnergyUse::Fan, 2, true, false},
    };
    for (const Case& c : cases) {
        const ProcessEnergy& each = Of(energy, c.process);
        SCOPED_TRACE(c.process->GetName());
        EXPECT_EQ(each.use, c.use);
        EXPECT_EQ(each.hours, c.hours);
        EXPECT_EQ(each.heat > 0, c.heats);
        EXPECT_EQ(each.cooling > 0, c.cools);
    }
    EXPECT_NEAR(Of(energy, fan.process).electric, 2.0, 1e-12);
    EXPECT_NEAR(energy.fanElectric, 2.0, 1e-12);

    // In winter the mixture is heated to 18 °C at its own x and then steamed to x = 0.007.
    const CAir& air = document.GetDiagramPoint()->air;
    SetYear({{-10.0, 0.8}});
    const AnnualEnergy winter = *ComputeAnnualEnergy(document, *O).energy;
    const ChartState outdoor{air.HumidityRatio(-10, 0.8), air.EnthalpyAtPhi(-10, 0.8)};
    const ChartState mixed = MixingLine{outdoor, StateOf(*R)}.MixtureAt(0.5);
    EXPECT_NEAR(Of(winter, heating).heat, 2.0 * (CAir::Enthalpy(mixed.x, 18) - mixed.h), 1e-9);
    EXPECT_NEAR(Of(winter, steam).heat, 2.0 * (S->air.x - mixed.x) * 2675.0, 1e-9);
    EXPECT_DOUBLE_EQ(winter.humidifying, Of(winter, steam).heat);

    // The document is as drawn.
    const std::vector<ChartState> after = {StateOf(*O), StateOf(*M), StateOf(*C), StateOf(*H),
                                           StateOf(*S)};
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        EXPECT_EQ(after[i].x, drawn[i].x);
        EXPECT_EQ(after[i].h, drawn[i].h);
    }
}

TEST_F(AnnualEnergyTest, ARecoveryKeepsItsEfficiencyAgainstTheExtractAsDrawn) {
    CAirPoint* O = AddPoint("O", 0.003, 0.0, 1.0);
    CAirPoint* E = AddPoint("E", 0.007, 22.0, 1.0);
    const CompletedProcess recovery = CompleteHeatRecovery(
        document, *O, *E, {"S", "X"}, {HeatRecoveryKind::Sensible, 0.75, 0}, {});
    ASSERT_EQ(recovery.error, CompletionError::None);
    SetYear({{-10.0, 0.8}, {30.0, 0.4}});
    const AnnualEnergyResult result = ComputeAnnualEnergy(document, *O);
    ASSERT_TRUE(result.energy);
    const CAir& air = document.GetDiagramPoint()->air;
    const double xWinter = air.HumidityRatio(-10, 0.8);
    const double xSummer = air.HumidityRatio(30, 0.4);
    // S at t_O + 0.75 (t_E - t_O) and x_O.
    const double heat = CAir::Enthalpy(xWinter, -10 + 0.75 * 32) - CAir::Enthalpy(xWinter, -10);
    const double cool = CAir::Enthalpy(xSummer, 30) - CAir::Enthalpy(xSummer, 30 - 0.75 * 8);
    EXPECT_NEAR(result.energy->recoveredHeat, heat, 1e-6);
    EXPECT_NEAR(result.energy->recoveredCooling, cool, 1e-6);
    EXPECT_EQ(result.energy->heating, 0.0);
}

TEST_F(AnnualEnergyTest, RefusesWithoutWeatherOrAChain) {
    CAirPoint* O = AddPoint("O", 0.004, 10.0);
    CAirPoint* S = AddPoint("S", 0.004, 20.0);
    EXPECT_EQ(ComputeAnnualEnergy(document, *O).refusal, AnnualEnergyRefusal::NoWeather);
    SetYear({{0.0, 0.5}});
    EXPECT_EQ(ComputeAnnualEnergy(document, *O).refusal, AnnualEnergyRefusal::NoProcess);
    AddProcess(ProcessType::Heating, O, S, 10, 10);
    EXPECT_TRUE(ComputeAnnualEnergy(document, *O).energy);
    EXPECT_FALSE(ComputeAnnualEnergy(document, *S).energy) << "S starts nothing";
    EXPECT_EQ(FindOutdoorPoint(document, "S"), S);
    EXPECT_EQ(FindOutdoorPoint(document, "Z"), nullptr);
}

} // namespace
