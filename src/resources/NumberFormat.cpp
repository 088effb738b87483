#include "resources/NumberFormat.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <limits>

namespace {
char decimalSeparator = '.';

// Where the one conversion of a format lies, and the conversion rebuilt for snprintf
// (the 'l' length modifier, which means nothing for a double, is dropped).
struct Conversion {
    std::size_t begin = 0; // index of its '%'
    std::size_t end = 0;   // one past its conversion character
    char directive[32] = {};
};

bool IsFlag(char c) {
    return std::strchr("-+ #0", c) != nullptr && c != '\0';
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}
bool IsFloatingConversion(char c) {
    return c != '\0' && std::strchr("fFeEgGaA", c) != nullptr;
}

// Reads the conversion starting at format[start] == '%'. False for anything but a floating
// conversion with flags, width and precision written as digits.
bool ReadConversion(std::string_view format, std::size_t start, Conversion& conversion) {
    std::size_t i = start + 1;
    std::size_t length = 0;
    conversion.directive[length++] = '%';
    auto take = [&](char c) {
        if (length + 2 > sizeof conversion.directive)
            return false;
        conversion.directive[length++] = c;
        return true;
    };
    while (i < format.size() && IsFlag(format[i]))
        if (!take(format[i++]))
            return false;
    while (i < format.size() && IsDigit(format[i]))
        if (!take(format[i++]))
            return false;
    if (i < format.size() && format[i] == '.') {
        if (!take(format[i++]))
            return false;
        while (i < format.size() && IsDigit(format[i]))
            if (!take(format[i++]))
                return false;
    }
    if (i < format.size() && format[i] == 'l')
        ++i;
    if (i >= format.size() || !IsFloatingConversion(format[i]) || !take(format[i]))
        return false;
    conversion.directive[length] = '\0';
    conversion.begin = start;
    conversion.end = i + 1;
    return true;
}

// Finds the single conversion of format; "%%" is literal text.
bool FindConversion(std::string_view format, Conversion& conversion) {
    bool found = false;
    for (std::size_t i = 0; i < format.size(); ++i) {
        if (format[i] != '%')
            continue;
        if (i + 1 < format.size() && format[i + 1] == '%') {
            ++i;
            continue;
        }
        if (found || !ReadConversion(format, i, conversion))
            return false;
        found = true;
        i = conversion.end - 1;
    }
    return found;
}

// Appends literal format text, "%%" written as '%'.
void AppendLiteral(std::string& out, std::string_view literal) {
    for (std::size_t i = 0; i < literal.size(); ++i) {
        out += literal[i];
        if (literal[i] == '%' && i + 1 < literal.size() && literal[i + 1] == '%')
            ++i;
    }
}

// Appends the conversion of value, its decimal point replaced by the chosen separator.
// Usual numbers fit the stack buffer; a longer one is written straight into out. A negative
// value that the conversion rounds to zero (-0.0, or -0.04 at one decimal) is written as
// zero: "-0.0" would read as a direction or a flux that is not there.
void AppendConversion(std::string& out, const char* directive, double value) {
    const std::size_t start = out.size();
    char buffer[64];
    int length = std::snprintf(buffer, sizeof buffer, directive, value);
    if (length <= 0)
        return;
    if (std::signbit(value) && static_cast<std::size_t>(length) < sizeof buffer &&
        std::strtod(buffer, nullptr) == 0.0) {
        value = 0.0;
        length = std::snprintf(buffer, sizeof buffer, directive, value);
    }
    if (static_cast<std::size_t>(length) < sizeof buffer) {
        out.append(buffer, static_cast<std::size_t>(length));
    } else {
        out.resize(start + static_cast<std::size_t>(length));
        // Writing the terminating zero over out[size()] is allowed: it holds a zero already.
        std::snprintf(out.data() + start, static_cast<std::size_t>(length) + 1, directive, value);
    }
    if (decimalSeparator != '.')
        for (std::size_t i = start; i < out.size(); ++i)
            if (out[i] == '.')
                out[i] = decimalSeparator;
}

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}
} // namespace

void SetDecimalSeparator(char separator) {
    if (separator == '.' || separator == ',')
        decimalSeparator = separator;
}

char GetDecimalSeparator() {
    return decimalSeparator;
}

std::string FormatNumber(const char* format, double value) {
    if (format == nullptr)
        return {};
    const std::string_view text(format);
    Conversion conversion;
    if (!FindConversion(text, conversion))
        return {};
    std::string result;
    result.reserve(text.size() + 24);
    AppendLiteral(result, text.substr(0, conversion.begin));
    AppendConversion(result, conversion.directive, value);
    AppendLiteral(result, text.substr(conversion.end));
    return result;
}

namespace {

// The longest number text read; a number longer than this is not something a user types,
// and refusing it keeps the separator swap on the stack.
constexpr std::size_t longestNumberText = 128;

// The text as from_chars reads it: blanks around it and a leading '+' dropped, ',' made '.';
// nothing for empty text, a text too long or one with a second separator.
std::optional<std::string_view> NumberChars(std::string_view text,
                                            char (&buffer)[longestNumberText]) {
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    // from_chars takes no '+'; a sign alone or "+-1" still fails when read.
    if (!text.empty() && text.front() == '+' && text.size() > 1 && text[1] != '-')
        text.remove_prefix(1);
    if (text.empty() || text.size() > longestNumberText)
        return std::nullopt;
    std::size_t separators = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == ',' || c == '.') {
            ++separators;
            c = '.';
        }
        buffer[i] = c;
    }
    if (separators > 1)
        return std::nullopt;
    return std::string_view(buffer, text.size());
}

} // namespace

std::optional<double> ParseNumber(std::string_view text) {
    char buffer[longestNumberText];
    const std::optional<std::string_view> chars = NumberChars(text, buffer);
    if (!chars)
        return std::nullopt;
    double value = 0.0;
    const char* end = chars->data() + chars->size();
    const auto [stop, error] =
        std::from_chars(chars->data(), end, value, std::chars_format::general);
    if (error != std::errc() || stop != end || !std::isfinite(value))
        return std::nullopt;
    return value;
}

bool IsNumberTooLarge(std::string_view text) {
    char buffer[longestNumberText];
    const std::optional<std::string_view> chars = NumberChars(text, buffer);
    if (!chars)
        return false;
    // A long double holds the numbers a double cannot; one beyond even it is too large
    // unless its exponent is negative (a number too close to zero).
    long double value = 0.0L;
    const char* end = chars->data() + chars->size();
    const auto [stop, error] =
        std::from_chars(chars->data(), end, value, std::chars_format::general);
    if (stop != end)
        return false;
    if (error == std::errc::result_out_of_range)
        return chars->find("e-") == std::string_view::npos &&
               chars->find("E-") == std::string_view::npos;
    return error == std::errc() && std::isfinite(value) &&
           std::fabs(value) > std::numeric_limits<double>::max();
}

void AppendFullPrecision(std::string& out, double value) {
    char buffer[32];
    const auto written =
        std::to_chars(std::begin(buffer), std::end(buffer), value, std::chars_format::general, 17);
    out.append(std::begin(buffer), written.ptr);
}

std::string FormatFullPrecision(double value) {
    std::string text;
    AppendFullPrecision(text, value);
    return text;
}
