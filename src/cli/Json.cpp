#include "cli/Json.h"

#include "resources/NumberFormat.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <iterator>

void AppendJsonNumber(std::string& out, double value) {
    if (!std::isfinite(value))
        out += "null";
    else
        AppendFullPrecision(out, value);
}

std::string JsonNumber(double value) {
    std::string text;
    AppendJsonNumber(text, value);
    return text;
}

std::string JsonString(std::string_view text) {
    std::string quoted;
    AppendJsonString(quoted, text);
    return quoted;
}

void AppendJsonString(std::string& quoted, std::string_view text) {
    quoted += '"';
    for (char c : text) {
        switch (c) {
        case '"':
            quoted += "\\\"";
            break;
        case '\\':
            quoted += "\\\\";
            break;
        case '\n':
            quoted += "\\n";
            break;
        case '\r':
            quoted += "\\r";
            break;
        case '\t':
            quoted += "\\t";
            break;
        default:
            if (static_cast<unsigned char>(c) < 0x20) {
                char escape[8];
                std::snprintf(escape, sizeof escape, "\\u%04x", c);
                quoted += escape;
            } else {
                quoted += c;
            }
        }
    }
    quoted += '"';
}

JsonBuffer& JsonBuffer::Integer(long long value) {
    char buffer[24];
    const auto written = std::to_chars(std::begin(buffer), std::end(buffer), value);
    out.append(std::begin(buffer), written.ptr);
    return *this;
}
