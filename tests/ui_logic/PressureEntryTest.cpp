#include "ui/logic/PressureEntry.h"

#include "support/ScopedLanguage.h"
#include "thermo/StandardAtmosphere.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

namespace {

struct Case {
    const char* text;
    std::optional<double> pressure; // Pa; none where the text is refused with the message
    const char* refusal;
};

void ExpectEntry(const PressureEntry& entry, const Case& c) {
    EXPECT_EQ(entry.refusal, c.refusal) << c.text;
    EXPECT_EQ(entry.IsAccepted(), c.pressure.has_value()) << c.text;
    if (c.pressure) {
        EXPECT_EQ(entry.pressure, *c.pressure) << c.text;
    }
}

} // namespace

TEST(PressureEntryTest, HectopascalsWithinTheChartsRange) {
    const ScopedLanguage polish(Language::Polish, ',');
    const char* const outOfRange = "Wprowadź liczbę z zakresu od 200 do 2000.";
    const Case cases[] = {
        {"900", 90000.0, ""},
        {"1013,25", 101325.0, ""},
        {"1013.25", 101325.0, ""}, // either separator
        {"200", 20000.0, ""},      // both ends included
        {"2000", 200000.0, ""},
        {"199,9", std::nullopt, outOfRange},
        {"2001", std::nullopt, outOfRange},
        {"-900", std::nullopt, outOfRange},
        {"", std::nullopt, "Wprowadź liczbę."},
        {"9oo", std::nullopt, "Wprowadź liczbę."},
    };
    for (const Case& c : cases)
        ExpectEntry(PressureEntry::FromHectopascals(c.text), c);
}

TEST(PressureEntryTest, AltitudeGivesTheStandardAtmospheresPressureInWholePascals) {
    const ScopedLanguage english;
    const char* const outOfRange = "Enter a number between -1000 and 11000.";
    const Case cases[] = {
        {"0", 101325.0, ""},
        {"1609", 83431.0, ""}, // 83431.04 Pa
        {"11000", 22632.0, ""},
        {"-1000", 113929.0, ""},
        {"11000.5", std::nullopt, outOfRange},
        {"-1001", std::nullopt, outOfRange},
        {"one mile", std::nullopt, "Enter a number."},
    };
    for (const Case& c : cases)
        ExpectEntry(PressureEntry::FromAltitude(c.text), c);
}

// Inch-pound: the pressure in psia and the altitude in ft, each within the range given in
// that unit inside the SI one, so that a bound typed as shown is taken.
TEST(PressureEntryTest, PsiaAndFeetInInchPound) {
    const ScopedLanguage english;
    const UnitSystem ip = UnitSystem::InchPound;
    const char* const pressureRange = "Enter a number between 2.901 and 29.007.";
    const Case pressures[] = {
        {"14.696", FromShown(ip, Quantity::Pressure, 14.696), ""},
        {"2.901", FromShown(ip, Quantity::Pressure, 2.901), ""},
        {"29.007", FromShown(ip, Quantity::Pressure, 29.007), ""},
        {"2.9", std::nullopt, pressureRange},
        {"29.008", std::nullopt, pressureRange},
        {"1013", std::nullopt, pressureRange},
    };
    for (const Case& c : pressures)
        ExpectEntry(PressureEntry::FromShown(c.text, ip), c);
    // SI and SI with g/kg take hPa.
    ExpectEntry(PressureEntry::FromShown("1013.25", UnitSystem::SIGramsPerKilogram),
                {"1013.25", 101325.0, ""});

    const char* const altitudeRange = "Enter a number between -3280 and 36089.";
    const Case altitudes[] = {
        {"0", 101325.0, ""},
        {"5280", std::round(StandardAtmospherePressure(1609.344)), ""}, // a mile
        {"36089", 22632.0, ""},
        {"36090", std::nullopt, altitudeRange},
        {"-3281", std::nullopt, altitudeRange},
    };
    for (const Case& c : altitudes)
        ExpectEntry(PressureEntry::FromAltitude(c.text, UnitSystem::InchPoundPoundsPerPound), c);
    ExpectEntry(PressureEntry::FromAltitude("1609", UnitSystem::SI), {"1609", 83431.0, ""});
}
