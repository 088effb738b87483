#include "chart/DCSelection.h"

#include "support/RecordingDC.h"

#include <gtest/gtest.h>

TEST(DCSelectionTest, WhatWasSelectedBeforeTheFirstSelectionComesBack) {
    RecordingDC dc;
    const Pen before{PenStyle::Dot, 3, RGB(1, 2, 3)};
    const Font face{"Courier New", 80};
    dc.SelectPen(before);
    dc.SelectFont(face);
    {
        DCSelection selection(dc);
        selection.Select(Pen{PenStyle::Solid, 10, RGB(255, 0, 0)});
        selection.Select(Pen{PenStyle::Dash, 1, RGB(0, 255, 0)});
        selection.Select(Brush{RGB(9, 9, 9)});
        dc.LineTo(10, 10);
        EXPECT_EQ(dc.GetCalls().back().state.pen, (Pen{PenStyle::Dash, 1, RGB(0, 255, 0)}));
        EXPECT_EQ(dc.GetState().brush, Brush{RGB(9, 9, 9)});
        // A font changed by hand inside the scope is not the guard's to put back.
        dc.SelectFont(Font{"Arial", 60});
    }
    EXPECT_EQ(dc.GetState().pen, before);
    EXPECT_EQ(dc.GetState().brush, Brush{});
    EXPECT_EQ(dc.GetState().font, (Font{"Arial", 60}));
}
