#pragma once

#include <optional>
#include <string>
#include <string_view>

// Numbers shown to the user are formatted with C printf formats in the "C" locale and then
// written with the program-wide decimal separator; files, JSON and CSV never use these.

// The word shown in place of a number that has no finite value, without its unit.
inline constexpr const char* notAvailableText = "n/a";

// The separator the user's language writes: '.' (the default) or ','. Any other character
// is ignored and leaves the setting unchanged.
void SetDecimalSeparator(char separator);
char GetDecimalSeparator();

// value formatted by format, a printf format with exactly one floating conversion
// (%f, %e, %g, %a and their capitals, with flags, width, precision and an optional 'l')
// and any literal text around it, "%%" included. Only the conversion's decimal point
// becomes the chosen separator; literal text ("st.C") is kept as written. A value that
// rounds to zero is written without a sign ("0.0", never "-0.0"). A format without exactly
// one such conversion gives an empty string.
std::string FormatNumber(const char* format, double value);

// value as printf's "%.17g" writes it in the "C" locale (17 significant digits, enough to
// read the same double back), for files, JSON and CSV; by std::to_chars, which writes the
// same characters several times faster. A non-finite value is written as "%.17g" writes it.
std::string FormatFullPrecision(double value);
// The same characters appended to out.
void AppendFullPrecision(std::string& out, double value);

// The finite number the text holds, with '.' or ',' as decimal separator and optional
// spaces or tabs around it; nothing for empty text, any other character, a second
// separator, a value out of the range of double, or infinity and NaN.
std::optional<double> ParseNumber(std::string_view text);
// Whether the text, as ParseNumber reads it, is a number too large in magnitude for a double
// ("1e999"): a number, so a field refuses it with its range rather than as no number.
bool IsNumberTooLarge(std::string_view text);
