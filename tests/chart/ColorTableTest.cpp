#include "chart/ColorTable.h"

#include <gtest/gtest.h>

TEST(ColorTableTest, FixedEntriesAndTheWindowColour) {
    struct Case {
        int index;
        COLORREF color;
        const char* name;
    };
    const Case fixed[] = {
        {1, RGB(0, 0, 0), "Czarny"},
        {2, RGB(128, 0, 0), "Ciemnoczerwony"},
        {3, RGB(0, 128, 0), "Zielony"},
        {4, RGB(128, 128, 0), "Ciemnożółty"},
        {5, RGB(0, 0, 128), "Ciemnoniebieski"},
        {6, RGB(128, 0, 128), "Fioletowy"},
        {7, RGB(0, 128, 128), "Ciemnobłękitny"},
        {8, RGB(128, 128, 128), "Ciemnoszary"},
        {9, RGB(192, 192, 192), "Szary"},
        {10, RGB(255, 0, 0), "Czerwony"},
        {11, RGB(0, 255, 0), "Jasnozielony"},
        {12, RGB(255, 255, 0), "Żółty"},
        {13, RGB(0, 0, 255), "Niebieski"},
        {14, RGB(255, 0, 255), "Różowy"},
        {15, RGB(0, 255, 255), "Turkusowy"},
        {16, RGB(255, 255, 255), "Biały"},
    };
    InitColorTable(RGB(240, 240, 240));
    const auto& table = GetColorTable();
    ASSERT_EQ(table.size(), 17u);
    EXPECT_EQ(table[0].color, RGB(240, 240, 240));
    EXPECT_EQ(table[0].name, "Tła okna");
    for (const Case& c : fixed) {
        EXPECT_EQ(table[c.index].color, c.color) << c.name;
        EXPECT_EQ(table[c.index].name, c.name);
    }
    InitColorTable(RGB(255, 255, 255));
    EXPECT_EQ(table[0].color, RGB(255, 255, 255));
    EXPECT_EQ(table[1].color, RGB(0, 0, 0));
}
