#include "ProcessCalculationFixture.h"

#include "chart/ChartArea.h"
#include "document/DragParameters.h"
#include "document/ProcessCompletion.h"
#include "document/ProcessTarget.h"

#include <cmath>

// Processes sent to a value of one quantity of their end: the pointer state found makes the
// kind's own constrained end hold the value, or the target is refused with the range the
// process reaches from its start.
class ProcessTargetTest : public ProcessCalculationTest {
protected:
    PageRect ChartArea() const { return document.GetChartArea()->GetRect(); }

    // The end state of the process tracked to the target, read as a point reads it.
    CAir EndOf(const CAirProcess& process) const {
        CAir end = Calculator();
        const ChartState state = process.GetExactEnd().value_or(ChartState{});
        end.SetXH(state.x, state.h);
        return end;
    }

    static double ValueOf(const CAir& air, TargetQuantity quantity) {
        switch (quantity) {
        case TargetQuantity::Temperature:
            return air.t;
        case TargetQuantity::RelativeHumidity:
            return air.phi * 100.0;
        case TargetQuantity::HumidityRatio:
            return air.x;
        case TargetQuantity::Enthalpy:
            return air.h;
        }
        return 0.0;
    }
};

TEST_F(ProcessTargetTest, EachKindReachesItsTargetsOrNamesWhatItReaches) {
    using Q = TargetQuantity;
    struct Case {
        ProcessType type;
        double parameter1;
        int option;
        ProcessTarget target;
        bool reached;
        const char* what;
    };
    // S: 30 °C, x = 0.012 kg/kg (phi about 45 %, dew point 16.63 °C).
    const Case cases[] = {
        {ProcessType::Heating, 0.0, 0, {Q::Temperature, 40.0}, true, "heat to 40 °C"},
        {ProcessType::Heating, 0.0, 0, {Q::Temperature, 31.0}, true, "the least heating: 1 K"},
        {ProcessType::Heating, 0.0, 0, {Q::Temperature, 30.5}, false, "under 1 K"},
        {ProcessType::Heating, 0.0, 0, {Q::RelativeHumidity, 20.0}, true, "heat to 20 %"},
        {ProcessType::Heating, 0.0, 0, {Q::RelativeHumidity, 60.0}, false, "heating dries"},
        {ProcessType::Heating, 0.0, 0, {Q::Enthalpy, 75.0}, true, "heat to 75 kJ/kg"},
        {ProcessType::Heating, 0.0, 0, {Q::Temperature, 150.0}, false, "above the chart"},
        {ProcessType::Heating, 0.0, 0, {Q::HumidityRatio, 0.012}, false, "x is no target"},
        {ProcessType::Cooling, 0.1, 0, {Q::Temperature, 20.0}, true, "dry cooling"},
        {ProcessType::Cooling, 0.1, 0, {Q::Temperature, 14.0}, true, "wet cooling to 14 °C"},
        {ProcessType::Cooling, 0.1, 0, {Q::Temperature, 29.0}, true, "the least cooling: 1 K"},
        {ProcessType::Cooling, 0.1, 0, {Q::Temperature, 29.5}, false, "under 1 K"},
        {ProcessType::Cooling, 0.1, 0, {Q::Temperature, 35.0}, false, "a cooler cannot heat"},
        {ProcessType::Cooling, 0.1, 0, {Q::HumidityRatio, 0.009}, true, "dehumidify"},
        {ProcessType::Cooling, 0.1, 0, {Q::HumidityRatio, 0.013}, false, "a cooler adds none"},
        {ProcessType::Cooling, 0.25, 0, {Q::Enthalpy, 40.0}, true, "cool to 40 kJ/kg"},
        {ProcessType::Spraying, 0.95, 0, {Q::RelativeHumidity, 97.0}, true, "spray to 97 %"},
        {ProcessType::Spraying,
         0.95,
         0,
         {Q::RelativeHumidity, 90.0},
         false,
         "Eo = 0.95 leaves the air above 95 %"},
        {ProcessType::Spraying, 0.95, 0, {Q::Temperature, 20.0}, true, "spray to 20 °C"},
        {ProcessType::Spraying, 0.95, 1, {Q::Temperature, 20.0}, false, "adiabatic: no target"},
        {ProcessType::SteamInjection,
         2675.3,
         0,
         {Q::RelativeHumidity, 60.0},
         true,
         "humidify to 60 %"},
        {ProcessType::SteamInjection,
         2675.3,
         0,
         {Q::HumidityRatio, 0.0121},
         true,
         "the least steam: 0.0001 kg/kg"},
        {ProcessType::SteamInjection,
         2675.3,
         0,
         {Q::HumidityRatio, 0.011},
         false,
         "steam cannot dry"},
        {ProcessType::Mixing, 0.5, 1, {Q::Temperature, 25.0}, false, "a mixing: no target"},
        {ProcessType::Polytropic, 0.0, 0, {Q::Temperature, 25.0}, false, "polytropic: none"},
    };
    CAirPoint* S = AddStart();
    for (const Case& c : cases) {
        auto process = NewProcess(c.type, S, c.parameter1, 0.0, c.option);
        const TargetReach reach = TrackToTarget(*process, c.target, ChartArea());
        ASSERT_EQ(reach.reached, c.reached)
            << c.what << ": " << reach.lowest << " to " << reach.highest;
        if (c.reached) {
            const double tolerance = c.target.quantity == Q::HumidityRatio ? 1e-10 : 1e-6;
            EXPECT_NEAR(ValueOf(EndOf(*process), c.target.quantity), c.target.value, tolerance)
                << c.what;
            EXPECT_EQ(process->GetEndPosition(), PageOf(*process->GetExactEnd())) << c.what;
        } else if (TakesTarget(c.type, c.option, c.target.quantity)) {
            // The range reached from S leaves the target out.
            EXPECT_TRUE(c.target.value < reach.lowest || c.target.value > reach.highest)
                << c.what << ": " << reach.lowest << " to " << reach.highest;
            EXPECT_FALSE(process->GetExactEnd().has_value()) << c.what;
        } else {
            EXPECT_TRUE(std::isnan(reach.lowest) && std::isnan(reach.highest)) << c.what;
        }
    }
}

TEST_F(ProcessTargetTest, TheRangeReachedIsWhatTheKindAllowsFromTheStart) {
    CAirPoint* S = AddStart();
    auto heating = NewProcess(ProcessType::Heating, S);
    const TargetReach below =
        FindTargetPointer(*heating, {TargetQuantity::Temperature, 0.0}, ChartArea());
    EXPECT_FALSE(below.reached);
    EXPECT_NEAR(below.lowest, 31.0, 1e-9); // at least 1 K warmer
    // The chart area's top edge bounds it above.
    EXPECT_TRUE(
        FindTargetPointer(*heating, {TargetQuantity::Temperature, below.highest - 0.5}, ChartArea())
            .reached);
    EXPECT_FALSE(
        FindTargetPointer(*heating, {TargetQuantity::Temperature, below.highest + 0.5}, ChartArea())
            .reached);

    auto cooling = NewProcess(ProcessType::Cooling, S, 0.1);
    const TargetReach above =
        FindTargetPointer(*cooling, {TargetQuantity::Temperature, 50.0}, ChartArea());
    EXPECT_FALSE(above.reached);
    EXPECT_NEAR(above.highest, 29.0, 1e-9);
}

TEST_F(ProcessTargetTest, ACompletedTargetEndsExactlyThereUnderTheKindsRule) {
    CAirPoint* S = AddStart();
    auto cooling = NewProcess(ProcessType::Cooling, S, 0.1);
    CAirProcess* process = cooling.get();
    ASSERT_TRUE(TrackToTarget(*cooling, {TargetQuantity::Temperature, 14.0}, ChartArea()).reached);
    FixDragParameters(*cooling, *document.GetDiagramPoint());
    const CompletedProcess completed = CompleteProcess(document, std::move(cooling), "E", {});
    ASSERT_EQ(completed.error, CompletionError::None);
    EXPECT_TRUE(ChainFluxesConsistent(document));
    const CAir& E = completed.endPoint->air;
    EXPECT_NEAR(E.t, 14.0, 1e-6);
    // A wet cooler: a tenth of the air by-passes the surface, whose temperature the drag
    // parameters hold.
    const double surface = process->GetCoolerSurfaceTemperature();
    EXPECT_LT(surface, 14.0);
    const ChartState onRule =
        Toward(StateOf(*S), SaturatedAir(S->air, surface), 1.0 - process->GetBypassFactor());
    EXPECT_NEAR(E.x, onRule.x, 1e-12);
    EXPECT_NEAR(E.h, onRule.h, 1e-9);

    // A drag afterwards goes back to page positions.
    auto heating = NewProcess(ProcessType::Heating, completed.endPoint);
    ASSERT_TRUE(TrackToTarget(*heating, {TargetQuantity::Temperature, 20.0}, ChartArea()).reached);
    heating->TrackEnd(nullptr, PageAt(E.x, 25.0));
    EXPECT_FALSE(heating->GetExactEnd().has_value());
}
