#include "thermo/AirFlux.h"

#include "thermo/Air.h"

#include <gtest/gtest.h>

TEST(AirFluxTest, FluxesOfOneState) {
    // x = 0.01 kg/kg, v = 0.85 m3/kg of moist air.
    EXPECT_DOUBLE_EQ(MoistAirFlux(2.0, 0.01), 2.02);
    EXPECT_DOUBLE_EQ(VolumeFlux(2.0, 0.01, 0.85), 1.717);
    EXPECT_DOUBLE_EQ(DryAirFluxOfMoistAir(2.02, 0.01), 2.0);
    EXPECT_DOUBLE_EQ(DryAirFluxOfVolume(1.717, 0.01, 0.85), 2.0);
    EXPECT_DOUBLE_EQ(VolumeFluxOfMoistAir(2.02, 0.85), 1.717);
    EXPECT_DOUBLE_EQ(MoistAirFluxOfVolume(1.717, 0.85), 2.02);
    // Dry air: every mass flux is the same.
    EXPECT_EQ(MoistAirFlux(1.5, 0.0), 1.5);
}

TEST(AirFluxTest, InversesReturnTheDryAirFluxOverTheChart) {
    CAir air;
    air.SetRanges(100000.0, 0.0, 2.0, -50.0, 800.0);
    for (double x : {0.0, 0.004, 0.012, 0.05}) {
        for (double h : {-20.0, 30.0, 90.0}) {
            air.SetXH(x, h);
            for (double dry : {0.001, 1.0, 250.0}) {
                EXPECT_DOUBLE_EQ(DryAirFluxOfMoistAir(MoistAirFlux(dry, air.x), air.x), dry)
                    << x << " " << h;
                EXPECT_DOUBLE_EQ(DryAirFluxOfVolume(VolumeFlux(dry, air.x, air.v), air.x, air.v),
                                 dry)
                    << x << " " << h;
                const double moist = MoistAirFlux(dry, air.x);
                EXPECT_DOUBLE_EQ(MoistAirFluxOfVolume(VolumeFluxOfMoistAir(moist, air.v), air.v),
                                 moist)
                    << x << " " << h;
            }
        }
    }
}
