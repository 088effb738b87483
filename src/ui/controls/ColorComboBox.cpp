#include "ui/controls/ColorComboBox.h"

#include "chart/ColorTable.h"
#include "ui/controls/ColorItemDelegate.h"
#include "ui/controls/HelpRequest.h"

#include <QStyleOptionComboBox>
#include <QStylePainter>

namespace {

QColor ToQColor(COLORREF color) {
    return QColor(GetRValue(color), GetGValue(color), GetBValue(color));
}

} // namespace

CColorComboBox::CColorComboBox(QWidget* parent) : QComboBox(parent) {
    setEditable(false);
    setItemDelegate(new CColorItemDelegate(this));
    FillColors();
    setCurrentIndex(0);
}

void CColorComboBox::FillColors() {
    if (filled)
        return;
    for (const ColorTableEntry& entry : GetColorTable())
        AddColor(QString::fromUtf8(entry.name.data(), static_cast<qsizetype>(entry.name.size())),
                 entry.color);
    filled = true;
}

COLORREF CColorComboBox::GetSelectedColor() const {
    const int index = currentIndex();
    return index < 0 ? 0 : static_cast<COLORREF>(itemData(index).toUInt());
}

QString CColorComboBox::GetSelectedName() const {
    const int index = currentIndex();
    return index < 0 ? QString() : itemText(index);
}

int CColorComboBox::AddColor(const QString& name, COLORREF color) {
    addItem(name, QVariant::fromValue(static_cast<uint>(color)));
    return count() - 1;
}

void CColorComboBox::SelectColor(COLORREF color) {
    const int index = FindColor(color);
    if (index >= 0)
        setCurrentIndex(index);
}

void CColorComboBox::SelectColorName(const QString& name) {
    const int index = FindColorName(name);
    if (index >= 0)
        setCurrentIndex(index);
}

bool CColorComboBox::RemoveColor(COLORREF color) {
    const int index = FindColor(color);
    if (index < 0)
        return false;
    removeItem(index);
    return true;
}

bool CColorComboBox::RemoveColorName(const QString& name) {
    const int index = FindColorName(name);
    if (index < 0)
        return false;
    removeItem(index);
    return true;
}

int CColorComboBox::FindColor(COLORREF color) const {
    for (int index = 0; index < count(); ++index)
        if (static_cast<COLORREF>(itemData(index).toUInt()) == color)
            return index;
    return -1;
}

int CColorComboBox::FindColorName(const QString& name) const {
    for (int index = 0; index < count(); ++index)
        if (itemText(index).compare(name, Qt::CaseInsensitive) == 0)
            return index;
    return -1;
}

bool CColorComboBox::event(QEvent* event) {
    return HandleHelpEvent(this, event, ContextMenuHelp::Popup) || QComboBox::event(event);
}

// The closed box: the style's frame and arrow, then the selected entry's swatch and name
// in the field.
void CColorComboBox::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionComboBox option;
    initStyleOption(&option);
    option.currentText.clear();
    option.currentIcon = QIcon();
    painter.drawComplexControl(QStyle::CC_ComboBox, option);

    const int index = currentIndex();
    if (index < 0)
        return;
    const QRect field =
        style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
    QColor text = palette().color(QPalette::ButtonText);
    QColor swatch = ToQColor(static_cast<COLORREF>(itemData(index).toUInt()));
    if (!isEnabled()) {
        text = palette().color(QPalette::Disabled, QPalette::Text);
        swatch = text;
    }
    CColorItemDelegate::PaintSwatchAndName(&painter, field, swatch, text, itemText(index));
}
