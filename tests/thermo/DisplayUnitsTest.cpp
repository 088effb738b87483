#include "thermo/DisplayUnits.h"

#include "thermo/Air.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace {

constexpr UnitSystem allSystems[] = {UnitSystem::SI, UnitSystem::SIGramsPerKilogram,
                                     UnitSystem::InchPound, UnitSystem::InchPoundPoundsPerPound};

// One SI value and what it is in inch-pound units, each worked out by hand from the
// definitions (lb = 0.45359237 kg, ft = 0.3048 m, Btu = 1055.05585262 J, gr = lb/7000,
// lbf = lb x 9.80665 m/s2, inHg = 3386.389 Pa) with the digits of a desk calculator.
TEST(DisplayUnitsTest, InchPoundFactorsFromTheirDefinitions) {
    struct Case {
        Quantity quantity;
        double si, ip, tolerance;
        const char* what;
    };
    const Case cases[] = {
        {Quantity::Temperature, 0.0, 32.0, 1e-12, "0 degC = 32 degF"},
        {Quantity::Temperature, 100.0, 212.0, 1e-12, "100 degC = 212 degF"},
        {Quantity::Temperature, -40.0, -40.0, 1e-12, "the scales cross at -40"},
        {Quantity::TemperatureDifference, 10.0, 18.0, 1e-12, "10 K = 18 F"},
        {Quantity::HumidityRatio, 0.01, 70.0, 1e-12, "0.01 lb/lb = 70 gr/lb"},
        {Quantity::EnthalpyDifference, 2.326, 1.0, 1e-12, "1 Btu/lb = 2.326 kJ/kg"},
        {Quantity::Enthalpy, -1.006 * 17.78, 0.0, 1e-12, "dry air at 0 degF is 0 Btu/lb"},
        {Quantity::Enthalpy, 0.0, 7.689888, 5e-7, "the 0 degC datum at 7.69 Btu/lb"},
        {Quantity::SpecificVolume, 1.0, 16.01846, 5e-6, "m3/kg in ft3/lb"},
        {Quantity::Density, 1.0, 0.06242796, 5e-9, "kg/m3 in lb/ft3"},
        {Quantity::Pressure, 6894.757293168, 1.0, 1e-12, "1 psi in Pa"},
        {Quantity::Pressure, 101325.0, 14.69595, 5e-6, "standard atmosphere in psia"},
        {Quantity::VapourPressure, 3386.389, 1.0, 1e-12, "1 inHg at 0 degC"},
        {Quantity::MassFluxPerHour, 0.45359237 / 3600.0, 1.0, 1e-12, "1 lb/h"},
        {Quantity::MassFluxPerSecond, 0.45359237, 1.0, 1e-12, "1 lb/s"},
        {Quantity::VolumeFluxPerHour, 0.028316846592 / 60.0, 1.0, 1e-12, "1 cfm"},
        {Quantity::VolumeFluxPerSecond, 1.0, 2118.880, 5e-4, "1 m3/s in cfm"},
        {Quantity::Power, 1.05505585262 / 3600.0, 1.0, 1e-12, "1 Btu/h"},
        {Quantity::Power, 3.5168528421, 12000.0, 1e-6, "a ton of refrigeration in kW"},
        {Quantity::Energy, 1.0, 3.6e6 / 1055055.85262, 1e-12, "1 kWh in kBtu"},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(ToShown(UnitSystem::InchPound, c.quantity, c.si), c.ip, c.tolerance) << c.what;
        // The tolerance in SI: the inch-pound one times the SI units per inch-pound unit.
        const double siPerIp = FromShown(UnitSystem::InchPound, c.quantity, 1.0) -
                               FromShown(UnitSystem::InchPound, c.quantity, 0.0);
        EXPECT_NEAR(FromShown(UnitSystem::InchPound, c.quantity, c.ip), c.si,
                    c.tolerance * siPerIp + 1e-15)
            << c.what << ", back";
    }
    EXPECT_NEAR(RefrigerationTons(3.5168528421), 1.0, 1e-10);
}

// Every quantity read back from every system gives the SI value it came from.
TEST(DisplayUnitsTest, ShownValuesConvertBack) {
    for (UnitSystem system : allSystems)
        for (int q = 0; q <= static_cast<int>(Quantity::Energy); ++q) {
            const auto quantity = static_cast<Quantity>(q);
            for (double si : {-12.5, 0.0, 0.0072631, 38.5, 101325.0}) {
                const double back = FromShown(system, quantity, ToShown(system, quantity, si));
                EXPECT_NEAR(back, si, 1e-12 * std::max(1.0, std::abs(si)))
                    << UnitSystemName(system) << " quantity " << q;
            }
        }
}

TEST(DisplayUnitsTest, UnitTextsAndDecimals) {
    struct Case {
        UnitSystem system;
        Quantity quantity;
        const char* format;
    };
    const Case cases[] = {
        {UnitSystem::SI, Quantity::Temperature, "%.1f st.C"},
        {UnitSystem::SI, Quantity::HumidityRatio, "%.4f kg/kg"},
        {UnitSystem::SI, Quantity::Pressure, "%.0f hPa"},
        {UnitSystem::SI, Quantity::MassFluxPerSecond, "%.4f kg/s"},
        {UnitSystem::SIGramsPerKilogram, Quantity::HumidityRatio, "%.2f g/kg"},
        {UnitSystem::SIGramsPerKilogram, Quantity::Enthalpy, "%.1f kJ/kg"},
        {UnitSystem::InchPound, Quantity::Temperature, "%.1f deg F"},
        {UnitSystem::InchPound, Quantity::HumidityRatio, "%.1f gr/lb"},
        {UnitSystem::InchPound, Quantity::Enthalpy, "%.2f Btu/lb"},
        {UnitSystem::InchPound, Quantity::VolumeFluxPerHour, "%.1f cfm"},
        {UnitSystem::InchPound, Quantity::Power, "%.0f Btu/h"},
        {UnitSystem::InchPoundPoundsPerPound, Quantity::HumidityRatio, "%.4f lb/lb"},
        {UnitSystem::InchPoundPoundsPerPound, Quantity::Temperature, "%.1f deg F"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NumberUnitFormatOf(c.system, c.quantity), std::string(c.format)) << c.format;
    EXPECT_EQ(NumberFormatOf(UnitSystem::InchPound, Quantity::Enthalpy), std::string("%.2f"));
}

TEST(DisplayUnitsTest, SystemNamesRoundTrip) {
    for (UnitSystem system : allSystems)
        EXPECT_EQ(UnitSystemFromName(UnitSystemName(system)), system);
    EXPECT_FALSE(UnitSystemFromName("imperial").has_value());
    EXPECT_FALSE(UnitSystemFromName("").has_value());
}

// 20 °C and 50 % at 101325 Pa, read in each system.
TEST(DisplayUnitsTest, AStateInEachSystem) {
    CAir air;
    ASSERT_TRUE(air.SetRanges(101325, 0, 2.0, -50, 800));
    air.SetXH(air.HumidityRatio(20, 0.5), air.EnthalpyAtPhi(20, 0.5));
    EXPECT_NEAR(ToShown(UnitSystem::InchPound, Quantity::Temperature, air.t), 68.0, 0.05);
    EXPECT_NEAR(ToShown(UnitSystem::InchPound, Quantity::HumidityRatio, air.x), 50.8, 0.1);
    EXPECT_NEAR(ToShown(UnitSystem::InchPound, Quantity::Enthalpy, air.h), 24.24, 0.05);
    EXPECT_NEAR(ToShown(UnitSystem::SIGramsPerKilogram, Quantity::HumidityRatio, air.x), 7.26,
                0.01);
    EXPECT_EQ(ToShown(UnitSystem::SI, Quantity::HumidityRatio, air.x), air.x);
    // A pound per pound is a kilogram per kilogram.
    EXPECT_EQ(ToShown(UnitSystem::InchPoundPoundsPerPound, Quantity::HumidityRatio, air.x), air.x);
    EXPECT_EQ(ToShown(UnitSystem::InchPoundPoundsPerPound, Quantity::Enthalpy, air.h),
              ToShown(UnitSystem::InchPound, Quantity::Enthalpy, air.h));
    EXPECT_TRUE(IsInchPound(UnitSystem::InchPoundPoundsPerPound));
    EXPECT_FALSE(IsInchPound(UnitSystem::SIGramsPerKilogram));
}

} // namespace
