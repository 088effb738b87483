#include "ui/logic/NumericEditFilter.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

// What the edit shows after the characters are typed one by one.
std::u32string Type(const CNumericEditFilter& filter, std::u32string_view typed) {
    std::u32string shown;
    for (const char32_t c : typed) {
        if (const std::optional<char32_t> received = filter.Filter(c))
            shown += *received;
    }
    return shown;
}

} // namespace

TEST(NumericEditFilterTest, BothSeparatorKeysTypeTheUsersDecimalSeparator) {
    struct Case {
        char32_t separator;
        std::u32string typed, shown;
    };
    const Case cases[] = {
        {U',', U"1.5", U"1,5"}, {U',', U"1,5", U"1,5"},         {U'.', U"1,5", U"1.5"},
        {U'.', U"1.5", U"1.5"}, {U',', U"-2.5e+3", U"-2,5e+3"}, {U'.', U"1E-05", U"1E-05"},
    };
    for (const Case& c : cases) {
        const CNumericEditFilter filter(c.separator);
        EXPECT_TRUE(filter.IsNumericOnly());
        EXPECT_EQ(Type(filter, c.typed), c.shown);
    }
}

TEST(NumericEditFilterTest, AnotherSeparatorLeavesCommaAndPointAsTyped) {
    // The Arabic decimal separator: neither key is swapped, and the separator itself is not
    // among the characters of a number.
    const CNumericEditFilter filter(U'\u066B');
    EXPECT_EQ(Type(filter, U"1,5.2\u066B"), U"1,5.2");
}

TEST(NumericEditFilterTest, OnlyTheCharactersOfANumberAndTheEditCommandsPass) {
    const CNumericEditFilter filter(U'.');
    EXPECT_EQ(Type(filter, U"0123456789+-Ee"), U"0123456789+-Ee");
    for (const char32_t command : {3, 8, 22, 24, 26})
        EXPECT_EQ(filter.Filter(command), command) << "control character " << int(command);
    for (const char32_t rejected :
         {U'a', U'd', U'f', U'x', U'D', U'X', U' ', U'/', U'*', U'%', U'\t', U'\r', U'\x01',
          U'\x1B', U'\x7F', U'\u00B0', U'\u0660' /* Arabic-Indic zero */, U'\uFF11' /* wide one */})
        EXPECT_EQ(filter.Filter(rejected), std::nullopt) << "character " << int(rejected);
    EXPECT_EQ(Type(filter, U"t = 21.5 st.C"), U"21.5.");
}

TEST(NumericEditFilterTest, SwitchedOffEveryCharacterPasses) {
    CNumericEditFilter filter(U',');
    filter.SetNumericOnly(false);
    EXPECT_FALSE(filter.IsNumericOnly());
    EXPECT_EQ(Type(filter, U"Point 1.5, \u0141\u00F3d\u017A"), U"Point 1.5, \u0141\u00F3d\u017A");
    filter.SetNumericOnly(true);
    EXPECT_EQ(Type(filter, U"Point 1.5"), U"1,5");
}
