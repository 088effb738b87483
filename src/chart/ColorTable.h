#pragma once

#include "chart/DC.h"

#include <array>
#include <string_view>

// The named colours every colour box offers. Entry 0 is the system colour of window
// backgrounds read at start-up; entries 1 to 16 are fixed. The names are Polish and the
// same in both interface languages.
struct ColorTableEntry {
    COLORREF color;
    std::string_view name; // UTF-8
};

constexpr int colorTableSize = 17;

// Sets entry 0 to the window colour; the application calls it once at start-up. Until
// then entry 0 is white.
void InitColorTable(COLORREF windowColor);

const std::array<ColorTableEntry, colorTableSize>& GetColorTable();
