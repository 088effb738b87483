#include "ui/controls/ColorComboBox.h"
#include "chart/ColorTable.h"

#include <QAbstractItemView>
#include <QImage>
#include <QPainter>
#include <QTest>

class ColorComboBoxTest : public QObject {
    Q_OBJECT
private slots:
    void ShowsTheColourTableInOrderWithEntryZeroSelected();
    void SecondFillAddsNothing();
    void ExtraEntryGoesAtTheEnd();
    void SelectsByColourAndKeepsTheSelectionForAnUnknownOne();
    void SelectsByNameWithoutRegardToCase();
    void RemovesByColourAndByName();
    void ReportsNothingWithoutASelection();
    void ItemShowsItsColourAsASwatch();
};

void ColorComboBoxTest::ShowsTheColourTableInOrderWithEntryZeroSelected() {
    CColorComboBox box;
    const auto& table = GetColorTable();
    QCOMPARE(box.count(), colorTableSize);
    for (int index = 0; index < colorTableSize; ++index) {
        const ColorTableEntry& entry = table[static_cast<std::size_t>(index)];
        QCOMPARE(box.itemText(index), QString::fromUtf8(entry.name.data(), entry.name.size()));
        QCOMPARE(box.itemData(index).toUInt(), entry.color);
    }
    QCOMPARE(box.currentIndex(), 0);
    QCOMPARE(box.GetSelectedName(), QStringLiteral("Tła okna"));
    QCOMPARE(box.itemText(14), QStringLiteral("Różowy"));
}

void ColorComboBoxTest::SecondFillAddsNothing() {
    CColorComboBox box;
    box.FillColors();
    QCOMPARE(box.count(), colorTableSize);
}

void ColorComboBoxTest::ExtraEntryGoesAtTheEnd() {
    CColorComboBox box;
    const COLORREF layerColor = RGB(12, 34, 56);
    QCOMPARE(box.AddColor(QStringLiteral("By layer"), layerColor), colorTableSize);
    QCOMPARE(box.count(), colorTableSize + 1);
    QCOMPARE(box.itemText(colorTableSize), QStringLiteral("By layer"));
    QCOMPARE(box.currentIndex(), 0);

    box.SelectColor(layerColor);
    QCOMPARE(box.currentIndex(), colorTableSize);
    QCOMPARE(box.GetSelectedColor(), layerColor);
    QCOMPARE(box.GetSelectedName(), QStringLiteral("By layer"));
}

void ColorComboBoxTest::SelectsByColourAndKeepsTheSelectionForAnUnknownOne() {
    CColorComboBox box;
    box.SelectColor(RGB(255, 0, 0));
    QCOMPARE(box.currentIndex(), 10);
    QCOMPARE(box.GetSelectedName(), QStringLiteral("Czerwony"));
    QCOMPARE(box.GetSelectedColor(), RGB(255, 0, 0));

    box.SelectColor(RGB(1, 2, 3));
    QCOMPARE(box.currentIndex(), 10);

    // Entry 0 and entry 16 are both white until the window colour is known: the first wins.
    box.SelectColor(RGB(255, 255, 255));
    QCOMPARE(box.currentIndex(), 0);
    QCOMPARE(box.FindColor(RGB(0, 0, 128)), 5);
    QCOMPARE(box.FindColor(RGB(1, 2, 3)), -1);
}

void ColorComboBoxTest::SelectsByNameWithoutRegardToCase() {
    CColorComboBox box;
    box.SelectColorName(QStringLiteral("żÓŁty"));
    QCOMPARE(box.currentIndex(), 12);
    box.SelectColorName(QStringLiteral("Orange"));
    QCOMPARE(box.currentIndex(), 12);
    QCOMPARE(box.FindColorName(QStringLiteral("CZARNY")), 1);
}

void ColorComboBoxTest::RemovesByColourAndByName() {
    CColorComboBox box;
    QVERIFY(box.RemoveColor(RGB(0, 255, 0)));
    QCOMPARE(box.count(), colorTableSize - 1);
    QCOMPARE(box.FindColorName(QStringLiteral("Jasnozielony")), -1);
    QVERIFY(!box.RemoveColor(RGB(0, 255, 0)));

    QVERIFY(box.RemoveColorName(QStringLiteral("biały")));
    QCOMPARE(box.count(), colorTableSize - 2);
    QVERIFY(!box.RemoveColorName(QStringLiteral("Biały")));
    // The window-colour entry stays: only the first white entry of the name went.
    QCOMPARE(box.FindColor(RGB(255, 255, 255)), 0);
}

void ColorComboBoxTest::ReportsNothingWithoutASelection() {
    CColorComboBox box;
    box.setCurrentIndex(-1);
    QCOMPARE(box.GetSelectedColor(), COLORREF{0});
    QCOMPARE(box.GetSelectedName(), QString());
}

// The list's delegate paints the item's own colour in the swatch and leaves the rest of
// the item in the window colour.
void ColorComboBoxTest::ItemShowsItsColourAsASwatch() {
    CColorComboBox box;
    box.resize(160, 24);
    QAbstractItemView* view = box.view();
    QStyleOptionViewItem option;
    option.initFrom(view);
    option.rect = QRect(0, 0, 160, 20);
    option.state = QStyle::State_Enabled;
    QImage image(160, 20, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    view->itemDelegate()->paint(&painter, option, box.model()->index(13, 0));
    painter.end();

    QCOMPARE(image.pixelColor(10, 10), QColor(0, 0, 255)); // inside the blue swatch
    QCOMPARE(image.pixelColor(2, 2), QColor(0, 0, 0));     // its black frame
    QCOMPARE(image.pixelColor(0, 0), option.palette.color(QPalette::Base));
    QCOMPARE(image.pixelColor(155, 2), option.palette.color(QPalette::Base));
}

QTEST_MAIN(ColorComboBoxTest)
#include "ColorComboBoxTest.moc"
