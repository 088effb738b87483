#include "ui/controls/Icons.h"
#include "resources/StringIds.h"

#include <QImage>
#include <QPixmap>
#include <QTest>

#include <algorithm>

namespace {

// The toolbar's 31 images, in the order of the toolbar's buttons.
constexpr int toolbarCommands[] = {
    ID_FILE_NEW,      ID_FILE_OPEN,      ID_FILE_SAVE,    ID_FILE_PRINT,
    ID_EDIT_COPY,     ID_EDIT_UNDO,      ID_EDIT_REDO,    ID_SELECT_OBJECT,
    ID_ZOOM_IN,       ID_ZOOM_OUT,       ID_FIT_PAGE,     ID_NEW_LAYER,
    ID_LAYERS,        ID_SHOW_NEW_POINT, ID_NEW_POINT,    ID_EDIT_POINT,
    ID_HEATING,       ID_COOLING,        ID_SPRAYING,     ID_STEAM_INJECTION,
    ID_MIXING,        ID_POLYTROPIC,     ID_ROOM_PROCESS, ID_FAN,
    ID_HEAT_RECOVERY, ID_DELETE,         ID_CHART_STYLE,  ID_TOGGLE_UNITS,
    ID_INFORMATION,   ID_APP_ABOUT,      ID_CONTEXT_HELP,
};

// How many pixels of the icon, drawn at the size, are not transparent: a picture that
// failed to load or to parse draws nothing.
int InkedPixels(const QIcon& icon, int size) {
    const QImage image = icon.pixmap(size, size).toImage().convertToFormat(QImage::Format_ARGB32);
    if (image.width() != size || image.height() != size)
        return 0;
    int inked = 0;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            if (qAlpha(image.pixel(x, y)) > 0)
                ++inked;
    return inked;
}

void VerifyDrawn(const QIcon& icon, const QByteArray& what) {
    QVERIFY2(!icon.isNull(), what.constData());
    for (const int size : {16, 32})
        QVERIFY2(InkedPixels(icon, size) >= size * size / 10,
                 what + " at " + QByteArray::number(size));
}

// The summed opacity of the icon drawn at the size in the mode, and whether any of its
// pixels has a colour other than grey.
struct Ink {
    double alpha = 0;
    bool coloured = false;
};

Ink InkOf(const QIcon& icon, int size, QIcon::Mode mode) {
    const QImage image =
        icon.pixmap(QSize(size, size), mode).toImage().convertToFormat(QImage::Format_ARGB32);
    Ink ink;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            ink.alpha += qAlpha(pixel);
            // A faint pixel rounds its channels apart; only clearly drawn ones count.
            if (qAlpha(pixel) > 32 && std::max({qRed(pixel), qGreen(pixel), qBlue(pixel)}) -
                                              std::min({qRed(pixel), qGreen(pixel), qBlue(pixel)}) >
                                          8)
                ink.coloured = true;
        }
    return ink;
}

} // namespace

class IconsTest : public QObject {
    Q_OBJECT
private slots:
    void ParameterIconsForEveryImageOfTheList();
    void ProcessImagesForEveryLayerColour();
    void ProcessImagesShowTheirColour();
    void StateIconsForTheTwoFogs();
    void ToolbarIconsForEveryButton();
    void DisabledIconsAreGreyAndFaint();
    void ApplicationIconAtEverySize();
    void RepeatedRequestsShareOneIcon();
};

void IconsTest::ParameterIconsForEveryImageOfTheList() {
    for (int index = 0; index < parameterIconCount; ++index)
        VerifyDrawn(ParameterIcon(index), "parameter " + QByteArray::number(index));
    QVERIFY(ParameterIcon(-1).isNull());
    QVERIFY(ParameterIcon(parameterIconCount).isNull());
}

void IconsTest::ProcessImagesForEveryLayerColour() {
    for (int index = 0; index < processImageCount; ++index)
        VerifyDrawn(ProcessImage(index), "process " + QByteArray::number(index));
    QVERIFY(ProcessImage(processImageCount).isNull());
}

// The middle of the process line is drawn in the image's layer colour.
void IconsTest::ProcessImagesShowTheirColour() {
    const QRgb colours[processImageCount] = {
        0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0x808080,
        0xC0C0C0, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF,
    };
    for (int index = 0; index < processImageCount; ++index) {
        const QImage image = ProcessImage(index).pixmap(64, 64).toImage();
        QCOMPARE(QColor(image.pixel(28, 36)).rgb() & 0xFFFFFF, colours[index]);
    }
}

void IconsTest::StateIconsForTheTwoFogs() {
    VerifyDrawn(StateIcon(1), "water fog");
    VerifyDrawn(StateIcon(2), "ice fog");
    QVERIFY(StateIcon(0).isNull());
}

void IconsTest::ToolbarIconsForEveryButton() {
    for (const int command : toolbarCommands)
        VerifyDrawn(ToolbarIcon(command), "command " + QByteArray::number(command));
    QVERIFY(ToolbarIcon(ID_OPTIONS).isNull());
    QVERIFY(ToolbarIcon(0).isNull());
}

void IconsTest::DisabledIconsAreGreyAndFaint() {
    // Whatever the style: a disabled button's picture has no colour and at most half the
    // ink of the working one.
    for (const int command : toolbarCommands) {
        const QByteArray what = "command " + QByteArray::number(command);
        for (const int size : {16, 24, 32}) {
            const Ink normal = InkOf(ToolbarIcon(command), size, QIcon::Normal);
            const Ink disabled = InkOf(ToolbarIcon(command), size, QIcon::Disabled);
            QVERIFY2(!disabled.coloured, what.constData());
            QVERIFY2(disabled.alpha > 0 && disabled.alpha <= normal.alpha / 2, what.constData());
        }
    }
    // The process buttons are drawn in colour while they work.
    for (const int command : {ID_HEATING, ID_COOLING, ID_MIXING})
        QVERIFY(InkOf(ToolbarIcon(command), 16, QIcon::Normal).coloured);
    // The other pictures have the disabled state too.
    QVERIFY(!InkOf(ParameterIcon(3), 16, QIcon::Disabled).coloured);
    QVERIFY(InkOf(ParameterIcon(3), 16, QIcon::Normal).coloured);
}

void IconsTest::ApplicationIconAtEverySize() {
    const QIcon icon = ApplicationIcon();
    VerifyDrawn(icon, "application");
    QVERIFY(InkedPixels(icon, 256) > 256 * 256 / 2);
}

void IconsTest::RepeatedRequestsShareOneIcon() {
    QCOMPARE(ParameterIcon(3).cacheKey(), ParameterIcon(3).cacheKey());
    QVERIFY(ParameterIcon(3).cacheKey() != ParameterIcon(9).cacheKey());
}

QTEST_MAIN(IconsTest)
#include "IconsTest.moc"
