#pragma once

#include <string>
#include <string_view>

// Small JSON writing helpers: machines read these outputs, so numbers keep full precision
// with a decimal point whatever the user's language.

// A number with 17 significant digits; null for a value without a finite one.
std::string JsonNumber(double value);
void AppendJsonNumber(std::string& out, double value);

// A string literal with quotes and the escapes JSON needs.
std::string JsonString(std::string_view text);
void AppendJsonString(std::string& out, std::string_view text);

// Appends the parts of a JSON text to one string, so that an object is written without a
// string made for each of its parts.
class JsonBuffer {
public:
    explicit JsonBuffer(std::string& out) : out(out) {}
    JsonBuffer& Raw(std::string_view text) {
        out += text;
        return *this;
    }
    JsonBuffer& Number(double value) {
        AppendJsonNumber(out, value);
        return *this;
    }
    JsonBuffer& String(std::string_view text) {
        AppendJsonString(out, text);
        return *this;
    }
    JsonBuffer& Integer(long long value);
    JsonBuffer& Flag(bool value) { return Raw(value ? "true" : "false"); }

private:
    std::string& out;
};
