#include "document/StateInput.h"

#include "chart/StateRanges.h"
#include "thermo/Air.h"

#include <gtest/gtest.h>

namespace {

using Given = StateInput::Given;

CAir AirAt(double pressure) {
    CAir air;
    SetPointRanges(air, pressure);
    return air;
}

TEST(StateInputTest, EachPairGivesTheStateOfTheMoistAirFormulas) {
    const CAir air = AirAt(90000.0);
    const ChartState byXH = StateFromInput(air, {Given::HumidityRatioAndEnthalpy, 0.01, 45.6});
    EXPECT_EQ(byXH.x, 0.01);
    EXPECT_EQ(byXH.h, 45.6);

    const ChartState byTPhi =
        StateFromInput(air, {Given::TemperatureAndHumidity, 0.0, 0.0, 30.0, 45.0});
    EXPECT_EQ(byTPhi.x, air.HumidityRatio(30.0, 0.45));
    EXPECT_EQ(byTPhi.h, air.EnthalpyAtPhi(30.0, 0.45));
    // At the lower pressure the same temperature and humidity hold more water.
    EXPECT_GT(byTPhi.x, AirAt(100000.0).HumidityRatio(30.0, 0.45));

    // t and x: a fog state as well as an unsaturated one.
    const ChartState byTX =
        StateFromInput(air, {Given::TemperatureAndHumidityRatio, 0.012, 0.0, 5.0});
    EXPECT_EQ(byTX.x, 0.012);
    EXPECT_EQ(byTX.h, air.EnthalpyAt(0.012, 5.0));
}

TEST(StateInputTest, PointInputsOutsideTheRangesAreRefusedInTheDialogsOrder) {
    struct Case {
        StateInput input;
        StateInputFault fault;
        const char* what;
    };
    const Case cases[] = {
        {{Given::TemperatureAndHumidity, 0.0, 0.0, -50.0, 0.0}, StateInputFault::None, "t low end"},
        {{Given::TemperatureAndHumidity, 0.0, 0.0, 20.0, 100.0},
         StateInputFault::None,
         "saturated"},
        {{Given::TemperatureAndHumidity, 0.0, 0.0, -50.01, 50.0},
         StateInputFault::Temperature,
         "t below"},
        {{Given::TemperatureAndHumidity, 0.0, 0.0, 900.0, 150.0},
         StateInputFault::Temperature,
         "t is checked before phi"},
        {{Given::TemperatureAndHumidity, 0.0, 0.0, 20.0, 100.5},
         StateInputFault::RelativeHumidity,
         "phi above"},
        {{Given::TemperatureAndHumidity, 0.0, 0.0, 20.0, -1.0},
         StateInputFault::RelativeHumidity,
         "phi below"},
        {{Given::TemperatureAndHumidity, 0.0, 0.0, 150.0, 100.0},
         StateInputFault::NoFiniteState,
         "vapour pressure above the total pressure"},
        {{Given::TemperatureAndHumidityRatio, 2.0, 0.0, 20.0}, StateInputFault::None, "x high end"},
        {{Given::TemperatureAndHumidityRatio, 2.01, 0.0, 20.0},
         StateInputFault::HumidityRatio,
         "x above"},
        {{Given::TemperatureAndHumidityRatio, -0.001, 0.0, 20.0},
         StateInputFault::HumidityRatio,
         "x below"},
        {{Given::TemperatureAndHumidityRatio, 0.01, 0.0, 801.0},
         StateInputFault::Temperature,
         "t above"},
        {{Given::HumidityRatioAndEnthalpy, 0.01, 45.6, 9999.0},
         StateInputFault::None,
         "x and h: the t field is not read"},
        {{Given::HumidityRatioAndEnthalpy, 2.5, 45.6}, StateInputFault::HumidityRatio, "x above"},
        {{Given::HumidityRatioAndEnthalpy, 0.0, 900.0},
         StateInputFault::StateTemperature,
         "the state is hotter than 800 deg C"},
        {{Given::HumidityRatioAndEnthalpy, 0.0, -60.0},
         StateInputFault::StateTemperature,
         "the state is colder than -50 deg C"},
    };
    const CAir air = AirAt(100000.0);
    for (const Case& c : cases)
        EXPECT_EQ(CheckPointInput(air, c.input), c.fault) << c.what;
}

} // namespace
