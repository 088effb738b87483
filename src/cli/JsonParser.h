#pragma once

#include "cli/JsonValue.h"

#include <cstddef>
#include <string>
#include <string_view>

// Why a JSON text could not be read: the message names the place (line and column, both
// counted from 1).
struct JsonParseError {
    std::string message;
};

// Bounds that keep a hostile text from exhausting the stack or the memory.
struct JsonLimits {
    std::size_t maxSize = 4u * 1024u * 1024u; // bytes of text
    std::size_t maxDepth = 64;                // nested arrays and objects
};

// Reads one JSON value (RFC 8259) that fills the whole text, white space around it
// allowed. Strings must be valid UTF-8; \u escapes, surrogate pairs included, become
// UTF-8. A number must be finite in a double. An object may not repeat a key. Throws
// JsonParseError for anything else, and for a text beyond the limits.
JsonValue ParseJson(std::string_view text, const JsonLimits& limits = {});
