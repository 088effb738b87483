#include "chart/IsolineSet.h"

#include <gtest/gtest.h>

TEST(IsolineSetTest, EachKindIsItsBitOfTheStoredWord) {
    // The file's meaning of each bit: reordering the kinds would redraw every stored point.
    struct Case {
        Isoline kind;
        std::uint16_t bit;
    };
    const Case cases[] = {
        {Isoline::HumidityRatio, 0x01}, {Isoline::Enthalpy, 0x02},
        {Isoline::DryBulb, 0x04},       {Isoline::DewPoint, 0x08},
        {Isoline::WetBulb, 0x10},       {Isoline::RelativeHumidity, 0x20},
        {Isoline::Volume, 0x40},        {Isoline::SaturationHumidityRatio, 0x80},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IsolineSet{c.kind}.Word(), c.bit) << c.bit;
        EXPECT_TRUE(IsolineSet::FromWord(c.bit).Has(c.kind)) << c.bit;
        EXPECT_FALSE(IsolineSet::FromWord(static_cast<std::uint16_t>(0xFFFF ^ c.bit)).Has(c.kind))
            << c.bit;
    }
}

TEST(IsolineSetTest, ChangingAKindKeepsTheOtherBitsOfTheWord) {
    const IsolineSet stored = IsolineSet::FromWord(0x8105);
    EXPECT_EQ(stored.With(Isoline::Enthalpy, true).Word(), 0x8107);
    EXPECT_EQ(stored.With(Isoline::DryBulb, false).Word(), 0x8101);
    EXPECT_EQ(stored.With(Isoline::DryBulb, true), stored);
}
