#include "render/TextWidths.h"

#include <QFont>
#include <QFontMetricsF>

#include <gtest/gtest.h>

TEST(TextWidthsTest, KeepsEachAdvanceOncePerFontAndResolution) {
    TextWidths::Forget();
    int measured = 0;
    const auto width = [&measured](const QFont& font, int dpi, const QString& text) {
        return TextWidths::Get(font, dpi, text, [&] {
            ++measured;
            return QFontMetricsF(font).horizontalAdvance(text) + dpi;
        });
    };
    QFont font("Arial");
    font.setPixelSize(20);
    QFont larger = font;
    larger.setPixelSize(21);
    const double first = width(font, 96, "P1");
    EXPECT_EQ(width(font, 96, "P1"), first);
    EXPECT_EQ(measured, 1);
    const struct {
        QFont font;
        int dpi;
        const char* text;
        const char* what;
    } others[] = {
        {font, 192, "P1", "another resolution"},
        {larger, 96, "P1", "another font"},
        {font, 96, "P2", "another text"},
    };
    for (const auto& other : others) {
        const int before = measured;
        width(other.font, other.dpi, other.text);
        EXPECT_EQ(measured, before + 1) << other.what;
        width(other.font, other.dpi, other.text);
        EXPECT_EQ(measured, before + 1) << other.what << ", again";
    }
    EXPECT_EQ(width(font, 96, "P1"), first);
    const int kept = measured;
    TextWidths::Forget();
    width(font, 96, "P1");
    EXPECT_EQ(measured, kept + 1);
}
