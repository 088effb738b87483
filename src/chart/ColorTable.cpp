#include "chart/ColorTable.h"

namespace {

std::array<ColorTableEntry, colorTableSize> colorTable{{
    {RGB(255, 255, 255), "Tła okna"},
    {RGB(0, 0, 0), "Czarny"},
    {RGB(128, 0, 0), "Ciemnoczerwony"},
    {RGB(0, 128, 0), "Zielony"},
    {RGB(128, 128, 0), "Ciemnożółty"},
    {RGB(0, 0, 128), "Ciemnoniebieski"},
    {RGB(128, 0, 128), "Fioletowy"},
    {RGB(0, 128, 128), "Ciemnobłękitny"},
    {RGB(128, 128, 128), "Ciemnoszary"},
    {RGB(192, 192, 192), "Szary"},
    {RGB(255, 0, 0), "Czerwony"},
    {RGB(0, 255, 0), "Jasnozielony"},
    {RGB(255, 255, 0), "Żółty"},
    {RGB(0, 0, 255), "Niebieski"},
    {RGB(255, 0, 255), "Różowy"},
    {RGB(0, 255, 255), "Turkusowy"},
    {RGB(255, 255, 255), "Biały"},
}};

} // namespace

void InitColorTable(COLORREF windowColor) {
    colorTable[0].color = windowColor;
}

const std::array<ColorTableEntry, colorTableSize>& GetColorTable() {
    return colorTable;
}
