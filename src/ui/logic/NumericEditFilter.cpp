#include "ui/logic/NumericEditFilter.h"

CNumericEditFilter::CNumericEditFilter(char32_t decimalSeparator)
    : decimalSeparator(decimalSeparator) {}

std::optional<char32_t> CNumericEditFilter::Filter(char32_t typed) const {
    if (!numericOnly)
        return typed;
    switch (typed) {
    case 3:  // Ctrl+C
    case 8:  // Backspace
    case 22: // Ctrl+V
    case 24: // Ctrl+X
    case 26: // Ctrl+Z
    case U'+':
    case U'-':
    case U'E':
    case U'e':
        return typed;
    case U',':
        return decimalSeparator == U'.' ? U'.' : U',';
    case U'.':
        return decimalSeparator == U',' ? U',' : U'.';
    default:
        if (typed >= U'0' && typed <= U'9')
            return typed;
        return std::nullopt;
    }
}
