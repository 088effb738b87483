#include "archive/Windows1250.h"

#include <gtest/gtest.h>

#include <set>

TEST(Windows1250Test, PolishLettersHaveTheirCodes) {
    // The 18 Polish letters, upper then lower case, and their Windows-1250 codes.
    const std::string letters = "ĄĆĘŁŃÓŚŹŻąćęłńóśźż";
    const std::string codes = "\xA5\xC6\xCA\xA3\xD1\xD3\x8C\x8F\xAF"
                              "\xB9\xE6\xEA\xB3\xF1\xF3\x9C\x9F\xBF";
    EXPECT_EQ(Utf8ToWindows1250(letters), codes);
    EXPECT_EQ(Windows1250ToUtf8(codes), letters);
}

TEST(Windows1250Test, TextsThatFitAndTextsThatDoNot) {
    struct Case {
        const char* utf8;
        const char* windows1250; // nullptr: not representable
    };
    const Case cases[] = {
        {"", ""},
        {"Layer1", "Layer1"},
        {"Łódź", "\xA3\xF3"
                 "d\x9F"},
        {"€ 20 °C ± µ", "\x80 20 \xB0"
                        "C \xB1 \xB5"},
        {"„cytat” – «x» …", "\x84"
                            "cytat\x94 \x96 \xAB"
                            "x\xBB \x85"},
        {"Čeština, Größe, ő ű ˙", "\xC8"
                                  "e\x9Atina, Gr\xF6\xDF"
                                  "e, \xF5 \xFB \xFF"},
        {"温度", nullptr},
        {"m²", nullptr}, // superscript two: Windows-1252 has it, 1250 does not
        {"½", nullptr},
        {"Ω", nullptr},
        {"a\xF0\x9F\x98\x80", nullptr}, // U+1F600 beyond the basic plane
    };
    for (const Case& c : cases) {
        const std::optional<std::string> converted = Utf8ToWindows1250(c.utf8);
        EXPECT_EQ(IsWindows1250Representable(c.utf8), c.windows1250 != nullptr) << c.utf8;
        if (c.windows1250 == nullptr) {
            EXPECT_FALSE(converted) << c.utf8;
        } else {
            EXPECT_EQ(converted, std::string(c.windows1250)) << c.utf8;
            EXPECT_EQ(Windows1250ToUtf8(c.windows1250), c.utf8);
        }
    }
}

TEST(Windows1250Test, TableIsABijectionOnTheDefinedCodes) {
    std::set<char32_t> seen;
    for (int code = 0; code < 256; ++code) {
        const char32_t codePoint = Windows1250ToCodePoint(static_cast<unsigned char>(code));
        EXPECT_TRUE(seen.insert(codePoint).second) << "duplicate code point at " << code;
        EXPECT_EQ(CodePointToWindows1250(codePoint), static_cast<unsigned char>(code)) << code;
    }
    for (int code = 0; code < 0x80; ++code)
        EXPECT_EQ(Windows1250ToCodePoint(static_cast<unsigned char>(code)), char32_t(code));
    // Spot checks across the upper half, away from the Polish letters.
    EXPECT_EQ(Windows1250ToCodePoint(0x80), U'€');
    EXPECT_EQ(Windows1250ToCodePoint(0x99), U'™');
    EXPECT_EQ(Windows1250ToCodePoint(0xA0), U'\u00A0');
    EXPECT_EQ(Windows1250ToCodePoint(0xA1), U'ˇ');
    EXPECT_EQ(Windows1250ToCodePoint(0xDE), U'Ţ');
    EXPECT_EQ(Windows1250ToCodePoint(0xFF), U'˙');
}

TEST(Windows1250Test, UndefinedCodesReadAsC1ControlsAndWriteBack) {
    for (const unsigned char code : {0x81, 0x83, 0x88, 0x90, 0x98}) {
        EXPECT_EQ(Windows1250ToCodePoint(code), char32_t{code});
        const std::string byte(1, static_cast<char>(code));
        const std::string utf8 = Windows1250ToUtf8(byte);
        EXPECT_EQ(utf8, std::string({'\xC2', static_cast<char>(code)}));
        EXPECT_EQ(Utf8ToWindows1250(utf8), byte);
    }
    // The other C1 controls have no code: their values are taken by printable characters.
    EXPECT_FALSE(CodePointToWindows1250(0x80));
    EXPECT_FALSE(CodePointToWindows1250(0x8A));
}

TEST(Windows1250Test, EveryByteStringSurvivesTheRoundTrip) {
    std::string all;
    for (int code = 0; code < 256; ++code)
        all.push_back(static_cast<char>(code));
    EXPECT_EQ(Utf8ToWindows1250(Windows1250ToUtf8(all)), all);
}

TEST(Windows1250Test, InvalidUtf8DecodesToReplacementCharacters) {
    struct Case {
        std::string utf8;
        std::u32string codePoints;
        const char* what;
    };
    const Case cases[] = {
        {"a\x80"
         "b",
         U"a\uFFFDb", "stray continuation byte"},
        {"\xFF", U"\uFFFD", "byte that never occurs"},
        {"\xC3", U"\uFFFD", "truncated two-byte sequence at the end"},
        {"\xE2\x82"
         "x",
         U"\uFFFDx", "truncated three-byte sequence: one replacement"},
        {"\xC0\xAF", U"\uFFFD\uFFFD", "overlong slash"},
        {"\xE0\x80\x80", U"\uFFFD\uFFFD\uFFFD", "overlong NUL"},
        {"\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD", "encoded surrogate"},
        {"\xF4\x90\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD", "above U+10FFFF"},
        {"\xF0\x9F\x98\x80", U"\U0001F600", "valid four-byte sequence"},
        {std::string("\0z", 2), std::u32string(U"\0z", 2), "NUL is a character"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DecodeUtf8(c.utf8), c.codePoints) << c.what;
        const bool allRepresentable = c.codePoints.find(U'\uFFFD') == std::u32string::npos &&
                                      c.codePoints.find(U'\U0001F600') == std::u32string::npos;
        EXPECT_EQ(IsWindows1250Representable(c.utf8), allRepresentable) << c.what;
    }
}

TEST(Windows1250Test, AppendUtf8EncodesEveryLengthAndReplacesWhatIsNoCharacter) {
    std::string utf8;
    for (const char32_t codePoint : {U'A', U'ł', U'€', U'\U0001F600'})
        AppendUtf8(utf8, codePoint);
    EXPECT_EQ(utf8, "Ał€\xF0\x9F\x98\x80");
    EXPECT_EQ(DecodeUtf8(utf8), U"Ał€\U0001F600");

    std::string replaced;
    AppendUtf8(replaced, 0xD800);
    AppendUtf8(replaced, 0x110000);
    EXPECT_EQ(replaced, "\uFFFD\uFFFD");
}
