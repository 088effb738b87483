#include "cli/JsonParser.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <system_error>
#include <unordered_set>

namespace {

class Parser {
public:
    Parser(std::string_view text, const JsonLimits& limits) : text_(text), limits_(limits) {}

    JsonValue ParseDocument() {
        if (text_.size() > limits_.maxSize)
            throw JsonParseError{"the text is larger than " + std::to_string(limits_.maxSize) +
                                 " bytes"};
        SkipSpace();
        JsonValue value = ParseValue(0);
        SkipSpace();
        if (pos_ != text_.size())
            Fail("unexpected text after the value");
        return value;
    }

private:
    [[noreturn]] void Fail(const std::string& what) const {
        std::size_t line = 1;
        std::size_t column = 1;
        for (std::size_t i = 0; i < pos_ && i < text_.size(); ++i) {
            if (text_[i] == '\n') {
                ++line;
                column = 1;
            } else {
                ++column;
            }
        }
        throw JsonParseError{what + " at line " + std::to_string(line) + ", column " +
                             std::to_string(column)};
    }

    bool AtEnd() const { return pos_ >= text_.size(); }
    char Peek() const { return AtEnd() ? '\0' : text_[pos_]; }

    void SkipSpace() {
        while (!AtEnd() && (Peek() == ' ' || Peek() == '\t' || Peek() == '\n' || Peek() == '\r'))
            ++pos_;
    }

    void Expect(char c) {
        if (Peek() != c)
            Fail(std::string("expected '") + c + "'");
        ++pos_;
    }

    void ExpectWord(std::string_view word) {
        if (text_.substr(pos_, word.size()) != word)
            Fail("unexpected character");
        pos_ += word.size();
    }

    JsonValue ParseValue(std::size_t depth) {
        if (AtEnd())
            Fail("unexpected end of the text");
        switch (Peek()) {
        case '{':
            return ParseObject(depth + 1);
        case '[':
            return ParseArray(depth + 1);
        case '"':
            return JsonValue(ParseString());
        case 't':
            ExpectWord("true");
            return JsonValue(true);
        case 'f':
            ExpectWord("false");
            return JsonValue(false);
        case 'n':
            ExpectWord("null");
            return JsonValue();
        default:
            return JsonValue(ParseNumber());
        }
    }

    void CheckDepth(std::size_t depth) const {
        if (depth > limits_.maxDepth)
            Fail("arrays and objects are nested more than " + std::to_string(limits_.maxDepth) +
                 " deep");
    }

    JsonValue ParseObject(std::size_t depth) {
        CheckDepth(depth);
        Expect('{');
        JsonValue::Object members;
        std::unordered_set<std::string> keys;
        SkipSpace();
        if (Peek() == '}') {
            ++pos_;
            return JsonValue(std::move(members));
        }
        for (;;) {
            SkipSpace();
            if (Peek() != '"')
                Fail("expected a key in double quotes");
            const std::size_t keyPos = pos_;
            std::string key = ParseString();
            // A set of the keys read, so that a large object is checked in linear time.
            if (!keys.insert(key).second) {
                pos_ = keyPos;
                Fail("the key \"" + key + "\" is repeated");
            }
            SkipSpace();
            Expect(':');
            SkipSpace();
            JsonValue value = ParseValue(depth);
            members.emplace_back(std::move(key), std::move(value));
            SkipSpace();
            if (Peek() == ',') {
                ++pos_;
                continue;
            }
            Expect('}');
            return JsonValue(std::move(members));
        }
    }

    JsonValue ParseArray(std::size_t depth) {
        CheckDepth(depth);
        Expect('[');
        JsonValue::Array items;
        SkipSpace();
        if (Peek() == ']') {
            ++pos_;
            return JsonValue(std::move(items));
        }
        for (;;) {
            SkipSpace();
            items.push_back(ParseValue(depth));
            SkipSpace();
            if (Peek() == ',') {
                ++pos_;
                continue;
            }
            Expect(']');
            return JsonValue(std::move(items));
        }
    }

    double ParseNumber() {
        // The JSON grammar: -? (0 | [1-9][0-9]*) (. [0-9]+)? ([eE] [+-]? [0-9]+)?
        const std::size_t start = pos_;
        const auto digits = [this] {
            const std::size_t from = pos_;
            while (!AtEnd() && Peek() >= '0' && Peek() <= '9')
                ++pos_;
            return pos_ - from;
        };
        if (Peek() == '-')
            ++pos_;
        if (Peek() == '0') {
            ++pos_;
        } else if (digits() == 0) {
            pos_ = start;
            Fail("unexpected character");
        }
        if (Peek() == '.') {
            ++pos_;
            if (digits() == 0)
                Fail("expected a digit after the decimal point");
        }
        if (Peek() == 'e' || Peek() == 'E') {
            ++pos_;
            if (Peek() == '+' || Peek() == '-')
                ++pos_;
            if (digits() == 0)
                Fail("expected a digit in the exponent");
        }
        double value = 0.0;
        const char* first = text_.data() + start;
        const char* last = text_.data() + pos_;
        const std::from_chars_result result = std::from_chars(first, last, value);
        if (result.ec != std::errc() || result.ptr != last || !std::isfinite(value)) {
            pos_ = start;
            Fail("the number is out of range");
        }
        return value;
    }

    unsigned ParseHex4() {
        unsigned code = 0;
        for (int i = 0; i < 4; ++i) {
            const char c = Peek();
            unsigned digit = 0;
            if (c >= '0' && c <= '9')
                digit = static_cast<unsigned>(c - '0');
            else if (c >= 'a' && c <= 'f')
                digit = static_cast<unsigned>(c - 'a' + 10);
            else if (c >= 'A' && c <= 'F')
                digit = static_cast<unsigned>(c - 'A' + 10);
            else
                Fail("expected four hexadecimal digits after \\u");
            code = code * 16 + digit;
            ++pos_;
        }
        return code;
    }

    static void AppendUtf8(std::string& out, unsigned code) {
        if (code < 0x80) {
            out += static_cast<char>(code);
        } else if (code < 0x800) {
            out += static_cast<char>(0xC0 | (code >> 6));
            out += static_cast<char>(0x80 | (code & 0x3F));
        } else if (code < 0x10000) {
            out += static_cast<char>(0xE0 | (code >> 12));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (code >> 18));
            out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        }
    }

    void ParseEscape(std::string& out) {
        const char c = Peek();
        ++pos_;
        switch (c) {
        case '"':
        case '\\':
        case '/':
            out += c;
            return;
        case 'b':
            out += '\b';
            return;
        case 'f':
            out += '\f';
            return;
        case 'n':
            out += '\n';
            return;
        case 'r':
            out += '\r';
            return;
        case 't':
            out += '\t';
            return;
        case 'u':
            break;
        default:
            --pos_;
            Fail("unknown escape in a string");
        }
        unsigned code = ParseHex4();
        if (code >= 0xDC00 && code <= 0xDFFF)
            Fail("a low surrogate without its high surrogate");
        if (code >= 0xD800 && code <= 0xDBFF) {
            if (text_.substr(pos_, 2) != "\\u")
                Fail("a high surrogate without its low surrogate");
            pos_ += 2;
            const unsigned low = ParseHex4();
            if (low < 0xDC00 || low > 0xDFFF)
                Fail("a high surrogate without its low surrogate");
            code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
        }
        AppendUtf8(out, code);
    }

    // One UTF-8 sequence starting at pos_, checked (shortest form, no surrogates, at most
    // U+10FFFF) and copied.
    void CopyUtf8(std::string& out) {
        const auto byte = [this](std::size_t at) {
            return at < text_.size() ? static_cast<std::uint8_t>(text_[at]) : 0u;
        };
        const unsigned lead = byte(pos_);
        std::size_t length = 0;
        unsigned code = 0;
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
            code = lead & 0x1F;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            code = lead & 0x0F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            code = lead & 0x07;
        } else {
            Fail("the string is not valid UTF-8");
        }
        for (std::size_t i = 1; i < length; ++i) {
            const unsigned next = byte(pos_ + i);
            if ((next & 0xC0) != 0x80)
                Fail("the string is not valid UTF-8");
            code = (code << 6) | (next & 0x3F);
        }
        const bool overlong = (length == 3 && code < 0x800) || (length == 4 && code < 0x10000);
        if (overlong || (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF)
            Fail("the string is not valid UTF-8");
        out.append(text_.substr(pos_, length));
        pos_ += length;
    }

    std::string ParseString() {
        Expect('"');
        std::string out;
        for (;;) {
            if (AtEnd())
                Fail("a string without its closing quote");
            const auto c = static_cast<unsigned char>(Peek());
            if (c == '"') {
                ++pos_;
                return out;
            }
            if (c < 0x20)
                Fail("a control character in a string");
            if (c == '\\') {
                ++pos_;
                ParseEscape(out);
            } else if (c < 0x80) {
                out += static_cast<char>(c);
                ++pos_;
            } else {
                CopyUtf8(out);
            }
        }
    }

    std::string_view text_;
    JsonLimits limits_;
    std::size_t pos_ = 0;
};

} // namespace

JsonValue ParseJson(std::string_view text, const JsonLimits& limits) {
    return Parser(text, limits).ParseDocument();
}
