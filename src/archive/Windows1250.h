#pragma once

#include <optional>
#include <string>
#include <string_view>

// Conversion between UTF-8, the program's text encoding, and the Windows-1250 code page
// (Central European, the single-byte texts of chart documents).
//
// The five codes that Windows-1250 leaves undefined (0x81, 0x83, 0x88, 0x90, 0x98) read as
// the C1 control characters of the same value (U+0081, U+0083, ...), and those control
// characters are written back as the same byte: a name read from a file is saved unchanged,
// whatever bytes it holds.
//
// Invalid UTF-8 (a stray continuation byte, a truncated or overlong sequence, an encoded
// surrogate, a value above U+10FFFF) is never an error: each invalid sequence decodes to
// one U+FFFD replacement character. U+FFFD has no Windows-1250 code, so such a text is
// not representable.

// The Unicode code point of a Windows-1250 byte.
char32_t Windows1250ToCodePoint(unsigned char code);

// The Windows-1250 byte of a code point, or nothing when the code page has none.
std::optional<unsigned char> CodePointToWindows1250(char32_t codePoint);

// A Windows-1250 text as UTF-8. Every byte string converts.
std::string Windows1250ToUtf8(std::string_view windows1250);

// A UTF-8 text as Windows-1250, or nothing when a character has no code there (or the
// text is not valid UTF-8).
std::optional<std::string> Utf8ToWindows1250(std::string_view utf8);

// A text from outside whose encoding is not known, as UTF-8: kept where it is valid UTF-8,
// else read as Windows-1250 (every byte string converts), so that nothing stored from it is
// invalid UTF-8 or changes when it is saved and read back.
std::string Utf8OrWindows1250ToUtf8(std::string_view text);

// Whether Utf8ToWindows1250 converts the text.
bool IsWindows1250Representable(std::string_view utf8);

// The code points of a UTF-8 text; each invalid sequence gives one U+FFFD.
std::u32string DecodeUtf8(std::string_view utf8);

// Appends the UTF-8 form of a code point; a surrogate or a value above U+10FFFF appends
// U+FFFD.
void AppendUtf8(std::string& utf8, char32_t codePoint);
