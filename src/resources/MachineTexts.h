#pragma once

#include "resources/NumberFormat.h"
#include "resources/StringTable.h"

// English texts and a decimal point while an output for machines (a CSV table, the values
// of the Python module) is made, the language and separator in force before afterwards.
class MachineTexts {
public:
    MachineTexts() : language(GetLanguage()), separator(GetDecimalSeparator()) {
        SetLanguage(Language::English);
        SetDecimalSeparator('.');
    }
    ~MachineTexts() {
        SetLanguage(language);
        SetDecimalSeparator(separator);
    }
    MachineTexts(const MachineTexts&) = delete;
    MachineTexts& operator=(const MachineTexts&) = delete;

private:
    Language language;
    char separator;
};
