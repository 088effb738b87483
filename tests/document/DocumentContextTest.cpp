#include "document/ActiveDocument.h"
#include "document/WindowColorSource.h"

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

TEST(DocumentContextTest, TheWindowColourIsTheSourcesWhileItLivesAndWhiteWithout) {
    WindowColorSource* const previous = GetWindowColorSource();
    SetWindowColorSource(nullptr);
    EXPECT_EQ(CurrentWindowColor(), RGB(255, 255, 255));
    {
        FakeWindowColor outer;
        outer.SetWindowColor(RGB(240, 240, 240));
        {
            FakeWindowColor inner;
            inner.SetWindowColor(RGB(1, 2, 3));
            EXPECT_EQ(CurrentWindowColor(), RGB(1, 2, 3));
        }
        EXPECT_EQ(GetWindowColorSource(), &outer);
        EXPECT_EQ(CurrentWindowColor(), RGB(240, 240, 240));
    }
    EXPECT_EQ(GetWindowColorSource(), nullptr);
    SetWindowColorSource(previous);
}
