#include "ui/controls/ColorItemDelegate.h"

#include "chart/DC.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>

void CColorItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                               const QModelIndex& index) const {
    const bool selected = option.state.testFlag(QStyle::State_Selected);
    const bool enabled =
        option.state.testFlag(QStyle::State_Enabled) && (index.flags() & Qt::ItemIsEnabled);
    const QPalette& palette = option.palette;
    const QColor background = selected ? palette.color(QPalette::Active, QPalette::Highlight)
                                       : palette.color(QPalette::Base);
    QColor text = selected ? QColor(255, 255, 255) : palette.color(QPalette::Text);

    painter->save();
    painter->fillRect(option.rect, background);
    if (option.state.testFlag(QStyle::State_HasFocus)) {
        QStyleOptionFocusRect focus;
        focus.QStyleOption::operator=(option);
        focus.backgroundColor = background;
        const QWidget* widget = option.widget;
        QStyle* style = widget ? widget->style() : QApplication::style();
        style->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter, widget);
    }
    if (index.isValid()) {
        const auto color = static_cast<COLORREF>(index.data(Qt::UserRole).toUInt());
        QColor swatch(GetRValue(color), GetGValue(color), GetBValue(color));
        if (!enabled) {
            text = palette.color(QPalette::Disabled, QPalette::Text);
            swatch = text;
        }
        PaintSwatchAndName(painter, option.rect, swatch, text, index.data().toString());
    }
    painter->restore();
}

QSize CColorItemDelegate::sizeHint(const QStyleOptionViewItem& option,
                                   const QModelIndex& index) const {
    const int height = std::max(option.fontMetrics.height() + 4, 16);
    const int width =
        height + 6 + option.fontMetrics.horizontalAdvance(index.data().toString()) + 4;
    return QSize(width, height);
}

void CColorItemDelegate::PaintSwatchAndName(QPainter* painter, const QRect& rect,
                                            const QColor& swatch, const QColor& text,
                                            const QString& name) {
    const int height = rect.height();
    const QRect swatchRect(rect.left() + 2, rect.top() + 2, height - 2, height - 4);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->fillRect(swatchRect, swatch);
    painter->setPen(QPen(Qt::black, 0));
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(swatchRect.adjusted(0, 0, -1, -1));
    const QRect textRect(rect.left() + height + 6, rect.top(), rect.width() - height - 6, height);
    painter->setPen(text);
    painter->drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, name);
    painter->restore();
}
