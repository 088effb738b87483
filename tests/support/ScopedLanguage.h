#pragma once

#include "resources/NumberFormat.h"
#include "resources/StringTable.h"

// The interface language and the decimal separator for the lifetime of the guard: a test
// or a fixture chooses them, and whatever was in force before comes back when the guard
// goes out of scope, also when the test changed them again meanwhile.
class ScopedLanguage {
public:
    explicit ScopedLanguage(Language language = Language::English, char separator = '.')
        : previousLanguage(GetLanguage()), previousSeparator(GetDecimalSeparator()) {
        SetLanguage(language);
        SetDecimalSeparator(separator);
    }
    ~ScopedLanguage() {
        SetLanguage(previousLanguage);
        SetDecimalSeparator(previousSeparator);
    }
    ScopedLanguage(const ScopedLanguage&) = delete;
    ScopedLanguage& operator=(const ScopedLanguage&) = delete;

private:
    Language previousLanguage;
    char previousSeparator;
};
