#include "document/ActiveDocument.h"
#include "document/WindowColor.h"

#include "support/FakeWindowColor.h"

#include <gtest/gtest.h>

TEST(DocumentContextTest, ActiveChartDocumentCanBeSetAndCleared) {
    CPsycharDoc* const previous = GetActiveChartDocument();
    // Only the address is kept; the accessor never looks at the document.
    alignas(8) char storage[8];
    auto* document = reinterpret_cast<CPsycharDoc*>(storage);
    SetActiveChartDocument(document);
    EXPECT_EQ(GetActiveChartDocument(), document);
    SetActiveChartDocument(nullptr);
    EXPECT_EQ(GetActiveChartDocument(), nullptr);
    SetActiveChartDocument(previous);
}

TEST(DocumentContextTest, TheFakeWindowColourHoldsForItsLifetime) {
    const COLORREF previous = WindowColor();
    {
        FakeWindowColor outer;
        EXPECT_EQ(WindowColor(), RGB(255, 255, 255));
        outer.SetWindowColor(RGB(240, 240, 240));
        {
            FakeWindowColor inner;
            inner.SetWindowColor(RGB(1, 2, 3));
            EXPECT_EQ(WindowColor(), RGB(1, 2, 3));
        }
        EXPECT_EQ(WindowColor(), RGB(240, 240, 240));
    }
    EXPECT_EQ(WindowColor(), previous);
}
