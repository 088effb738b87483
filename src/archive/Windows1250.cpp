#include "archive/Windows1250.h"

#include <array>

namespace {

constexpr char32_t replacementCharacter = 0xFFFD;

// Code points of the bytes 0x80 to 0xFF; the codes below 0x80 are ASCII. The undefined
// codes 0x81, 0x83, 0x88, 0x90 and 0x98 map to the C1 controls of the same value.
constexpr std::array<char16_t, 128> upperHalf = {
    0x20AC, 0x0081, 0x201A, 0x0083, 0x201E, 0x2026, 0x2020, 0x2021, // 80
    0x0088, 0x2030, 0x0160, 0x2039, 0x015A, 0x0164, 0x017D, 0x0179, // 88
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 90
    0x0098, 0x2122, 0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A, // 98
    0x00A0, 0x02C7, 0x02D8, 0x0141, 0x00A4, 0x0104, 0x00A6, 0x00A7, // A0
    0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B, // A8
    0x00B0, 0x00B1, 0x02DB, 0x0142, 0x00B4, 0x00B5, 0x00B6, 0x00B7, // B0
    0x00B8, 0x0105, 0x015F, 0x00BB, 0x013D, 0x02DD, 0x013E, 0x017C, // B8
    0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7, // C0
    0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E, // C8
    0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7, // D0
    0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF, // D8
    0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7, // E0
    0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F, // E8
    0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7, // F0
    0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9, // F8
};

bool IsContinuation(unsigned char byte) {
    return byte >= 0x80 && byte <= 0xBF;
}

// Decodes the sequence starting at utf8[position] and advances position past it. An
// invalid sequence yields U+FFFD and consumes only its longest valid beginning (at least
// one byte), so the byte that broke it starts the next sequence.
char32_t DecodeOne(std::string_view utf8, std::size_t& position) {
    const auto lead = static_cast<unsigned char>(utf8[position++]);
    if (lead < 0x80)
        return lead;

    int continuations = 0;
    char32_t value = 0;
    // Bounds of the first continuation byte; they exclude overlong forms, surrogates and
    // values above U+10FFFF.
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        continuations = 1;
        value = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        continuations = 2;
        value = lead & 0x0F;
        if (lead == 0xE0)
            low = 0xA0;
        else if (lead == 0xED)
            high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        continuations = 3;
        value = lead & 0x07;
        if (lead == 0xF0)
            low = 0x90;
        else if (lead == 0xF4)
            high = 0x8F;
    } else {
        return replacementCharacter;
    }

    for (int i = 0; i < continuations; ++i) {
        if (position >= utf8.size())
            return replacementCharacter;
        const auto byte = static_cast<unsigned char>(utf8[position]);
        const bool valid = i == 0 ? byte >= low && byte <= high : IsContinuation(byte);
        if (!valid)
            return replacementCharacter;
        value = (value << 6) | (byte & 0x3F);
        ++position;
    }
    return value;
}

} // namespace

char32_t Windows1250ToCodePoint(unsigned char code) {
    return code < 0x80 ? char32_t{code} : char32_t{upperHalf[code - 0x80]};
}

std::optional<unsigned char> CodePointToWindows1250(char32_t codePoint) {
    if (codePoint < 0x80)
        return static_cast<unsigned char>(codePoint);
    for (std::size_t i = 0; i < upperHalf.size(); ++i) {
        if (upperHalf[i] == codePoint)
            return static_cast<unsigned char>(0x80 + i);
    }
    return std::nullopt;
}

std::string Windows1250ToUtf8(std::string_view windows1250) {
    std::string utf8;
    utf8.reserve(windows1250.size());
    for (const char byte : windows1250)
        AppendUtf8(utf8, Windows1250ToCodePoint(static_cast<unsigned char>(byte)));
    return utf8;
}

std::optional<std::string> Utf8ToWindows1250(std::string_view utf8) {
    std::string windows1250;
    windows1250.reserve(utf8.size());
    std::size_t position = 0;
    while (position < utf8.size()) {
        const std::optional<unsigned char> code = CodePointToWindows1250(DecodeOne(utf8, position));
        if (!code)
            return std::nullopt;
        windows1250.push_back(static_cast<char>(*code));
    }
    return windows1250;
}

std::string Utf8OrWindows1250ToUtf8(std::string_view text) {
    std::string reencoded;
    reencoded.reserve(text.size());
    for (const char32_t codePoint : DecodeUtf8(text))
        AppendUtf8(reencoded, codePoint);
    return reencoded == text ? reencoded : Windows1250ToUtf8(text);
}

bool IsWindows1250Representable(std::string_view utf8) {
    return Utf8ToWindows1250(utf8).has_value();
}

std::u32string DecodeUtf8(std::string_view utf8) {
    std::u32string codePoints;
    codePoints.reserve(utf8.size());
    std::size_t position = 0;
    while (position < utf8.size())
        codePoints.push_back(DecodeOne(utf8, position));
    return codePoints;
}

void AppendUtf8(std::string& utf8, char32_t codePoint) {
    if ((codePoint >= 0xD800 && codePoint <= 0xDFFF) || codePoint > 0x10FFFF)
        codePoint = replacementCharacter;
    if (codePoint < 0x80) {
        utf8.push_back(static_cast<char>(codePoint));
    } else if (codePoint < 0x800) {
        utf8.push_back(static_cast<char>(0xC0 | (codePoint >> 6)));
        utf8.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
    } else if (codePoint < 0x10000) {
        utf8.push_back(static_cast<char>(0xE0 | (codePoint >> 12)));
        utf8.push_back(static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F)));
        utf8.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
    } else {
        utf8.push_back(static_cast<char>(0xF0 | (codePoint >> 18)));
        utf8.push_back(static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F)));
        utf8.push_back(static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F)));
        utf8.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
    }
}
