#pragma once

#include <optional>

// The character rule of a numeric edit field: while numeric-only (the default), typed
// characters other than those of a number are dropped, and both "," and "." type the
// user's decimal separator. Dialogs switch the rule off for name fields, which then accept
// every character. Only typed characters pass through the rule; pasted text is not
// filtered.
class CNumericEditFilter {
public:
    // The separator is the first character of the user's decimal separator.
    explicit CNumericEditFilter(char32_t decimalSeparator);

    void SetNumericOnly(bool numericOnly) { this->numericOnly = numericOnly; }
    bool IsNumericOnly() const { return numericOnly; }
    char32_t GetDecimalSeparator() const { return decimalSeparator; }

    // The character the edit receives for a typed character, or none when it is dropped.
    // The control characters of copy (3), backspace (8), paste (22), cut (24) and undo (26)
    // pass, so the edit's own keyboard commands keep working.
    std::optional<char32_t> Filter(char32_t typed) const;

private:
    bool numericOnly = true;
    char32_t decimalSeparator;
};
