#pragma once

#include <string>
#include <string_view>

// Small JSON writing helpers: machines read these outputs, so numbers keep full precision
// with a decimal point whatever the user's language.

// A number with 17 significant digits; null for a value without a finite one.
std::string JsonNumber(double value);

// A string literal with quotes and the escapes JSON needs.
std::string JsonString(std::string_view text);
