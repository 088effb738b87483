#include "render/PageMapping.h"

#include <gtest/gtest.h>

#include <stdexcept>

TEST(PageMappingTest, PutsThePageTopLeftCornerAtTheDeviceTopLeftWithYUp) {
    const PageMapping mapping({0, 2100, 2970, 0}, QRect(10, 20, 1188, 840));
    EXPECT_EQ(mapping.ToDevice(PagePoint{0, 2100}), QPointF(10, 20));
    EXPECT_EQ(mapping.ToDevice(PagePoint{0, 0}), QPointF(10, 860));
    EXPECT_EQ(mapping.ToDevice(PagePoint{2970, 0}), QPointF(1198, 860));
    EXPECT_GT(mapping.ToDevice(PagePoint{100, 100}).y(), mapping.ToDevice(PagePoint{100, 200}).y())
        << "a higher page y lands higher on the device";
    EXPECT_DOUBLE_EQ(mapping.GetScaleX(), 0.4);
    EXPECT_DOUBLE_EQ(mapping.GetScaleY(), 0.4);
}

TEST(PageMappingTest, RoundsToTheNearestPixelAndNormalisesRectangles) {
    const PageMapping mapping({0, 100, 100, 0}, QRect(0, 0, 40, 40));
    EXPECT_EQ(mapping.ToDevice(PagePoint{1, 100}), QPointF(0, 0));   // 0.4 px
    EXPECT_EQ(mapping.ToDevice(PagePoint{2, 100}), QPointF(1, 0));   // 0.8 px
    EXPECT_EQ(mapping.ToDevice(PagePoint{-2, 100}), QPointF(-1, 0)); // -0.8 px
    // A page point far off the page does not overflow.
    EXPECT_EQ(mapping.ToDevice(PagePoint{2000000000, 100}).x(), 800000000.0);
    EXPECT_EQ(mapping.ToDevice(PageRect{50, 0, 0, 100}), QRectF(0, 0, 20, 40));
    EXPECT_EQ(mapping.ToDevice(PageRect{0, 100, 50, 0}), QRectF(0, 0, 20, 40));
}

TEST(PageMappingTest, AcceptsAPageGivenWithTopBelowBottom) {
    const PageMapping mapping({0, 0, 300, 200}, QRect(0, 0, 300, 200));
    EXPECT_EQ(mapping.GetPageRect(), (PageRect{0, 200, 300, 0}));
    EXPECT_EQ(mapping.ToDevice(PagePoint{0, 200}), QPointF(0, 0));
}

TEST(PageMappingTest, ConvertsDeviceExtentsToRoundedPageLengthsKeepingTheSign) {
    const PageMapping mapping({0, 2100, 2970, 0}, QRect(0, 0, 1188, 840));
    EXPECT_EQ(mapping.DeviceToPageSize(1, 1), (PageSize{3, 3})); // 2.5 rounds up
    EXPECT_EQ(mapping.DeviceToPageSize(4, 10), (PageSize{10, 25}));
    EXPECT_EQ(mapping.DeviceToPageSize(-4, 0), (PageSize{-10, 0}));
}

TEST(PageMappingTest, FitsThePageIntoAnAreaKeepingItsAspectRatio) {
    struct Case {
        PageRect page;
        QRect area;
        QRect fitted;
        const char* what;
    };
    const Case cases[] = {
        {{0, 2100, 2970, 0},
         QRect(0, 0, 4800, 6600),
         QRect(0, 3207, 4800, 3393),
         "a landscape page on a portrait sheet: full width, flush with the bottom"},
        {{0, 2970, 2100, 0},
         QRect(0, 0, 6600, 4800),
         QRect(3207, 0, 3393, 4800),
         "a portrait page on a landscape sheet: full height, flush with the right edge"},
        {{0, 2100, 2970, 0},
         QRect(5, 7, 297, 210),
         QRect(5, 7, 297, 210),
         "the same aspect ratio fills the area"},
        {{0, 100, 100000, 0},
         QRect(0, 0, 50, 50),
         QRect(0, 49, 50, 1),
         "an extreme page keeps at least one pixel"},
    };
    for (const Case& c : cases) {
        const PageMapping mapping = PageMapping::FitPage(c.page, c.area);
        EXPECT_EQ(mapping.GetDeviceRect(), c.fitted) << c.what;
        EXPECT_EQ(mapping.GetPageRect(), c.page.Normalized()) << c.what;
    }
}

TEST(PageMappingTest, RefusesRectanglesWithoutArea) {
    EXPECT_THROW(PageMapping({0, 0, 100, 0}, QRect(0, 0, 10, 10)), std::invalid_argument);
    EXPECT_THROW(PageMapping({0, 100, 100, 0}, QRect(0, 0, 0, 10)), std::invalid_argument);
    EXPECT_THROW(PageMapping::FitPage({5, 100, 5, 0}, QRect(0, 0, 10, 10)), std::invalid_argument);
    EXPECT_THROW(PageMapping::FitPage({0, 100, 100, 0}, QRect()), std::invalid_argument);
}
