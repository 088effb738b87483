#include "resources/NumberFormat.h"
#include "support/ScopedLanguage.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>

namespace {

// The separator is program-wide; every test starts and ends with the default point.
class NumberFormatTest : public ::testing::Test {
protected:
    const ScopedLanguage language;
};

struct FormatCase {
    const char* format;
    double value;
    const char* withPoint;
    const char* withComma;
};

} // namespace

TEST_F(NumberFormatTest, FormatsWithEitherSeparator) {
    const FormatCase cases[] = {
        {"%.2f", 3.14159, "3.14", "3,14"},
        {"%.4f", 0.0075556, "0.0076", "0,0076"},
        {"%.1f", -12.25, "-12.2", "-12,2"}, // -12.25 is exact: round half to even
        {"%.1f", -0.04, "0.0", "0,0"},      // rounds to zero: no sign
        {"%.0f", 2.5, "2", "2"},
        {"%.0f", 1013.25, "1013", "1013"},
        {"%.1f kW", 1234.56, "1234.6 kW", "1234,6 kW"},
        {"%.1f st.C", 20.0, "20.0 st.C", "20,0 st.C"}, // literal point kept
        {"p = %.0f hPa", 1013.25, "p = 1013 hPa", "p = 1013 hPa"},
        {"%.1f %%", 45.67, "45.7 %", "45,7 %"},
        {"%.5lf", 1.01325, "1.01325", "1,01325"},
        {"%12.6lg", 0.000123456789, " 0.000123457", " 0,000123457"},
        {"%+08.3f", -1.5, "-001.500", "-001,500"},
        {"%.2e", 12345.0, "1.23e+04", "1,23e+04"},
        {"%g", 100000.0, "100000", "100000"},
    };
    for (const FormatCase& c : cases) {
        SetDecimalSeparator('.');
        EXPECT_EQ(FormatNumber(c.format, c.value), c.withPoint) << c.format;
        SetDecimalSeparator(',');
        EXPECT_EQ(FormatNumber(c.format, c.value), c.withComma) << c.format;
    }
}

TEST_F(NumberFormatTest, ValuesThatRoundToZeroHaveNoSign) {
    const FormatCase cases[] = {
        {"%.1f kg/h", -0.0, "0.0 kg/h", "0,0 kg/h"},
        {"%.1f kg/h", -0.049, "0.0 kg/h", "0,0 kg/h"},
        {"%.0f %% do ", -0.4, "0 % do ", "0 % do "},
        {"%.4f m3/s", -0.00004, "0.0000 m3/s", "0,0000 m3/s"},
        {"%g", -0.0, "0", "0"},
        {"%.2e", -0.0, "0.00e+00", "0,00e+00"},
        {"%6.1f", -0.01, "   0.0", "   0,0"}, // the width stays
        {"%+.1f", -0.01, "+0.0", "+0,0"},     // an asked-for sign stays, positive
        {"%.1f", -0.05, "-0.1", "-0,1"},      // -0.05 lies just beyond: not zero
        {"%.1f", -0.06, "-0.1", "-0,1"},
        {"%.0f", -0.5, "0", "0"}, // exactly half: rounds to even, zero
        {"%.3g", -1e-300, "-1e-300", "-1e-300"},
    };
    for (const FormatCase& c : cases) {
        SetDecimalSeparator('.');
        EXPECT_EQ(FormatNumber(c.format, c.value), c.withPoint) << c.format << " " << c.value;
        SetDecimalSeparator(',');
        EXPECT_EQ(FormatNumber(c.format, c.value), c.withComma) << c.format << " " << c.value;
    }
}

TEST_F(NumberFormatTest, LongResults) {
    const std::string huge = FormatNumber("%.2f", 1e300);
    EXPECT_EQ(huge.size(), 304u);
    EXPECT_EQ(huge.substr(0, 4), "1000");
    EXPECT_EQ(huge.substr(huge.size() - 3), ".00");
}

TEST_F(NumberFormatTest, NonFiniteValuesAreWrittenAsTheRuntimeDoes) {
    EXPECT_EQ(FormatNumber("%.1f", std::numeric_limits<double>::infinity()), "inf");
    EXPECT_EQ(FormatNumber("%.1f", -std::numeric_limits<double>::infinity()), "-inf");
}

// The characters printf's "%.17g" writes, at the edges of its fixed and exponent forms,
// negative zero, subnormals, the limits and values that need all 17 digits; the separator
// chosen for the user's texts plays no part.
TEST_F(NumberFormatTest, FullPrecisionWritesWhatPrintfWrites) {
    SetDecimalSeparator(',');
    constexpr double inf = std::numeric_limits<double>::infinity();
    const double values[] = {0.0,
                             -0.0,
                             1.0,
                             -2.5,
                             0.1,
                             1.0 / 3.0,
                             1e16,
                             1e17,
                             12345678901234567.0,
                             1e-4,
                             1e-5,
                             0.00012345678901234567,
                             100000.0,
                             1.0000000000000002,
                             std::numeric_limits<double>::max(),
                             std::numeric_limits<double>::min(),
                             std::numeric_limits<double>::denorm_min(),
                             -1.2345e-300,
                             inf,
                             -inf};
    for (const double value : values) {
        char expected[40];
        std::snprintf(expected, sizeof expected, "%.17g", value);
        EXPECT_EQ(FormatFullPrecision(value), expected);
    }
}

TEST_F(NumberFormatTest, FormatsWithoutOneFloatingConversionGiveNothing) {
    for (const char* format : {"", "kW", "%d", "%i", "%s", "%.1f %.1f", "%*.1f", "%.*f", "%Lf",
                               "%hf", "50%", "%%", "%.1"})
        EXPECT_EQ(FormatNumber(format, 1.5), "") << format;
    EXPECT_EQ(FormatNumber(nullptr, 1.5), "");
}

TEST_F(NumberFormatTest, SeparatorSetting) {
    EXPECT_EQ(GetDecimalSeparator(), '.');
    SetDecimalSeparator(',');
    EXPECT_EQ(GetDecimalSeparator(), ',');
    SetDecimalSeparator(';'); // not a decimal separator: ignored
    EXPECT_EQ(GetDecimalSeparator(), ',');
    SetDecimalSeparator('.');
    EXPECT_EQ(GetDecimalSeparator(), '.');
}

TEST_F(NumberFormatTest, ParsesEitherSeparator) {
    struct Case {
        const char* text;
        double value;
    };
    const Case cases[] = {
        {"1.5", 1.5},      {"1,5", 1.5}, {"-0,25", -0.25}, {"+2", 2.0},         {"  42  ", 42.0},
        {"\t7.0\t", 7.0},  {".5", 0.5},  {",5", 0.5},      {"3.", 3.0},         {"1e3", 1000.0},
        {"1,5E-2", 0.015}, {"-0", -0.0}, {"800", 800.0},   {"0.0000001", 1e-7},
    };
    for (const Case& c : cases) {
        const std::optional<double> parsed = ParseNumber(c.text);
        ASSERT_TRUE(parsed.has_value()) << c.text;
        EXPECT_DOUBLE_EQ(*parsed, c.value) << c.text;
    }
}

TEST_F(NumberFormatTest, ParsingDoesNotDependOnTheChosenSeparator) {
    SetDecimalSeparator(',');
    EXPECT_EQ(ParseNumber("1.5"), 1.5);
    EXPECT_EQ(ParseNumber("1,5"), 1.5);
}

TEST_F(NumberFormatTest, RejectsWhatIsNotOneFiniteNumber) {
    for (const char* text :
         {"",    "   ",  "abc", "1.5x",     "x1.5", "1,5,0",  "1.000,5", "1..5",  "1 5",
          "- 1", "+-1",  "+",   "-",        ".",    ",",      "1e",      "1e400", "-1e400",
          "inf", "-inf", "nan", "infinity", "0x10", "1,5 kW", "++1"})
        EXPECT_FALSE(ParseNumber(text).has_value()) << '"' << text << '"';
}

// Too large is a number beyond double's range either way, not one too close to zero, nor a
// text that is no number or is refused before it is read.
TEST_F(NumberFormatTest, TellsANumberTooLargeForADouble) {
    for (const char* text : {"1e400", "-1e400", " 1,5e999 ", "+1e999", "1e99999", "2E308"})
        EXPECT_TRUE(IsNumberTooLarge(text)) << '"' << text << '"';
    for (const char* text : {"1e308", "1.7976931348623157e308", "1e-400", "-1e-99999", "0", "",
                             "1e400x", "1,5,0e999", "inf", "nan", "x"})
        EXPECT_FALSE(IsNumberTooLarge(text)) << '"' << text << '"';
}

TEST_F(NumberFormatTest, RoundTripOfShownNumbers) {
    SetDecimalSeparator(',');
    for (const double value : {-50.0, 0.0125, 1013.25, 99.63})
        EXPECT_NEAR(*ParseNumber(FormatNumber("%.4f", value)), value, 5e-5) << value;
}
