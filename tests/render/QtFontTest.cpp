#include "render/QtFont.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QStringList>

#include <gtest/gtest.h>

#include <cmath>

TEST(QtFontTest, ResolvesTheWindowsFacesToInstalledOnes) {
    const QString sans = QFontDatabase::families().contains("Arial") ? "Arial" : "Liberation Sans";
    const QString mono =
        QFontDatabase::families().contains("Courier New") ? "Courier New" : "Liberation Mono";
    struct Case {
        const char* face;
        QString expected;
    };
    const Case cases[] = {
        {"Arial", sans},
        {"Arial CE", sans},
        {"arial ce", sans},
        {"Courier New", mono},
        {"MS Sans Serif", QFontDatabase::systemFont(QFontDatabase::GeneralFont).family()},
        {"DejaVu Serif", "DejaVu Serif"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ResolveFontFace(c.face), c.expected) << c.face;
    }
    // The faces are really there, not replaced by Qt's fallback.
    for (const char* face : {"Arial", "Courier New"})
        EXPECT_EQ(QFontInfo(QFont(ResolveFontFace(face))).family(), ResolveFontFace(face));
}

TEST(QtFontTest, HeightsKeepTheirGdiMeaning) {
    struct Case {
        int height;
        double pixelsPerPageUnit;
        double expectedCell; // ascent + descent, pixels
        double expectedEm;   // the character height, pixels
        const char* what;
    };
    // Liberation Sans, like Arial: the cell is 2288 / 2048 of the em.
    const Case cases[] = {
        {100, 1.0, 100, 100 * 2048.0 / 2288, "a positive height is the cell height"},
        {-100, 1.0, 100 * 2288.0 / 2048, 100, "a negative height is the character height"},
        {50, 2.0, 100, 100 * 2048.0 / 2288, "scaled to device pixels"},
        {35, 0.4, 14, 14 * 2048.0 / 2288, "a label on a fitted screen page"},
    };
    for (const Case& c : cases) {
        Font description;
        description.face = "Arial CE";
        description.height = c.height;
        const QFont font = MakeQtFont(description, c.pixelsPerPageUnit, 96);
        const QFontMetricsF metrics(font);
        EXPECT_NEAR(font.pixelSize(), c.expectedEm, 0.5) << c.what;
        EXPECT_NEAR(metrics.ascent() + metrics.descent(), c.expectedCell, 1.5) << c.what;
    }
}

TEST(QtFontTest, SizesAreWholePixelsOfAtLeastOne) {
    Font description;
    description.height = -1;
    EXPECT_EQ(MakeQtFont(description, 0.1, 96).pixelSize(), 1);
    description.height = 0; // the default size: 10 points
    EXPECT_EQ(MakeQtFont(description, 1.0, 96).pixelSize(), 13);
    EXPECT_EQ(MakeQtFont(description, 1.0, 600).pixelSize(), 83);
}

TEST(QtFontTest, MapsTheWeight) {
    Font description;
    description.weight = 700;
    EXPECT_EQ(MakeQtFont(description, 1.0, 96).weight(), QFont::Bold);
    description.weight = 0;
    EXPECT_EQ(MakeQtFont(description, 1.0, 96).weight(), QFont::Normal);
    description.weight = 400;
    EXPECT_EQ(MakeQtFont(description, 1.0, 96).weight(), QFont::Normal);
}
