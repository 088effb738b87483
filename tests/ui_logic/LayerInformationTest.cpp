#include "ui/logic/LayerInformation.h"

#include "document/FanEdits.h"
#include "document/HeatRecoveryEdits.h"
#include "process/AirProcessFixture.h"

#include <cmath>

namespace {

using LayerInformationTest = AirProcessTest;

TEST_F(LayerInformationTest, AnEmptyLayerHasNothing) {
    const LayerInformation information = GetLayerInformation(*layer);
    EXPECT_EQ(information.name, "Layer1");
    EXPECT_EQ(information.PointsText(), "0");
    EXPECT_EQ(information.ProcessesText(), "0");
    EXPECT_EQ(information.HeatTotalText(), "0.0 kW");
    EXPECT_EQ(information.CoolTotalText(), "0.0 kW");
}

// Heating 20 -> 30 degC and cooling 30 -> 25 degC at x = 0.008 with 2 kg/s of dry air, a
// mixing, and a heating without an enthalpy difference.
TEST_F(LayerInformationTest, PowersAddToTheHeatOrTheCoolTotalAndAMixingAddsNothing) {
    CAirPoint* cold = AddPoint("A", 0.008, 20.0, 2.0);
    CAirPoint* warm = AddPoint("B", 0.008, 30.0, 2.0);
    CAirPoint* cooled = AddPoint("C", 0.008, 25.0, 2.0);
    AddProcess(ProcessType::Heating, cold, warm);
    AddProcess(ProcessType::Cooling, warm, cooled, 0.0);
    const double heat = (warm->air.h - cold->air.h) * warm->dryAirFlux;
    const double cool = (warm->air.h - cooled->air.h) * cooled->dryAirFlux;
    ASSERT_GT(heat, 0.0);
    ASSERT_GT(cool, 0.0);

    CAirPoint* other = AddPoint("D", 0.012, 40.0, 1.0);
    CAirPoint* mixed = AddPoint("M", 0.010, 30.0, 3.0);
    AddProcess(ProcessType::Mixing, cooled, mixed, 0.5, 0.0, 0, other);
    ASSERT_NE(mixed->air.h, cooled->air.h);
    CAirPoint* start = AddPoint("E", 0.012, 40.0, 1.0);
    CAirPoint* same = AddPoint("F", 0.012, 40.0, 1.0);
    CAirProcess* flat = AddProcess(ProcessType::Heating, start, same);
    ASSERT_EQ(flat->GetPower(), 0.0);

    const LayerInformation information = GetLayerInformation(*layer);
    EXPECT_EQ(information.points, 7);
    EXPECT_EQ(information.processes, 4);
    EXPECT_DOUBLE_EQ(information.heatTotal, heat);
    EXPECT_DOUBLE_EQ(information.coolTotal, cool);
    EXPECT_EQ(information.HeatTotalText(), FormatNumber("%.1f kW", heat));
}

TEST_F(LayerInformationTest, RoomLoadsAreCountedApartFromThePlantsDemand) {
    CAirPoint* cold = AddPoint("A", 0.008, 20.0, 2.0);
    CAirPoint* warm = AddPoint("B", 0.008, 30.0, 2.0);
    AddProcess(ProcessType::Heating, cold, warm);
    const double heat = (warm->air.h - cold->air.h) * warm->dryAirFlux;
    // A polytropic process into a room point that holds what the room dialog recorded.
    CAirPoint* room = AddPoint("R", 0.009, 24.0, 2.0);
    CAirProcess* roomProcess = AddProcess(ProcessType::Polytropic, warm, room);
    ASSERT_GT(std::abs(roomProcess->GetPower()), 0.0);
    RoomInputs inputs;
    inputs.heatGains = 5000.0;
    inputs.wetGains = 1000.0;
    roomProcess->SetRoomInputs(&inputs);

    const LayerInformation information = GetLayerInformation(*layer);
    EXPECT_EQ(information.processes, 2);
    EXPECT_EQ(information.roomProcesses, 1);
    EXPECT_DOUBLE_EQ(information.heatTotal, heat);
    EXPECT_DOUBLE_EQ(information.coolTotal, 0.0);
    EXPECT_EQ(information.RoomSensibleTotalText(), "5.0 kW");
    EXPECT_EQ(information.RoomLatentTotalText(), "0.7 kW");
}

TEST_F(LayerInformationTest, RecoveredHeatAndFanPowerAreCountedApart) {
    CAirPoint* outdoor = AddPoint("O", 0.001, -10.0, 1.0);
    CAirPoint* extract = AddPoint("E", 0.0066, 22.0, 1.0);
    const CompletedProcess recovery = CompleteHeatRecovery(
        document, *outdoor, *extract, {"S", "X"}, {HeatRecoveryKind::Sensible, 0.75, 0.0}, {});
    ASSERT_EQ(recovery.error, CompletionError::None);
    CAirPoint* heated = AddPoint("H", 0.001, 20.0, 1.0);
    AddProcess(ProcessType::Heating, recovery.endPoint, heated);
    ASSERT_EQ(CompleteFan(document, *heated, "F", {2000.0, 1.0}, {}).error, CompletionError::None);
    const double heat = heated->air.h - recovery.endPoint->air.h;

    const LayerInformation information = GetLayerInformation(*layer);
    EXPECT_EQ(information.processes, 4);
    EXPECT_DOUBLE_EQ(information.heatTotal, heat); // the heating alone
    EXPECT_DOUBLE_EQ(information.coolTotal, 0.0);  // the exhaust side cools no plant
    EXPECT_EQ(information.RecoveredHeatTotalText(),
              FormatNumber("%.1f kW", recovery.endPoint->air.h - outdoor->air.h));
    EXPECT_EQ(information.FanPowerTotalText(), "2.0 kW");
    EXPECT_EQ(GetLayerInformation(*document.AddLayer("Empty", 0, true)).FanPowerTotalText(), "");
}

TEST_F(LayerInformationTest, TotalsUseTheProgramsDecimalSeparator) {
    LayerInformation information;
    information.heatTotal = 12.34;
    information.coolTotal = 0.0;
    SetDecimalSeparator(',');
    EXPECT_EQ(information.HeatTotalText(), "12,3 kW");
    EXPECT_EQ(information.CoolTotalText(), "0,0 kW");
}

// 3.5168528420667 kW is one ton of refrigeration, 12000 Btu/h; SI with g/kg shows kW.
TEST_F(LayerInformationTest, TotalsFollowTheUnitSystem) {
    LayerInformation information;
    information.heatTotal = 12.0 * ipUnit::btuInJoules / 3600.0;
    information.fanPowerTotal = 1.0;
    information.units = UnitSystem::SIGramsPerKilogram;
    EXPECT_EQ(information.HeatTotalText(), "3.5 kW");
    information.units = UnitSystem::InchPound;
    EXPECT_EQ(information.HeatTotalText(), "12000 Btu/h");
    EXPECT_EQ(information.CoolTotalText(), "0 Btu/h");
    EXPECT_EQ(information.FanPowerTotalText(), "3412 Btu/h");
}

} // namespace
