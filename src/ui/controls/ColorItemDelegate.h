#pragma once

#include <QStyledItemDelegate>

class QPainter;

// Draws the entries of a colour box's list (name as display text, COLORREF as Qt::UserRole): the
// item in the window or highlight colours, a black-framed swatch of the item's colour as wide as
// the item is high, the name beside it. Disabled items show name and swatch in the disabled text
// colour.
class CColorItemDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    // The swatch and the name in rect, shared with the box's closed field. The swatch
    // spans from 2 pixels inside the rect's left, top and bottom edges to the rect's
    // height from its left edge; the text starts 6 pixels after that.
    static void PaintSwatchAndName(QPainter* painter, const QRect& rect, const QColor& swatch,
                                   const QColor& text, const QString& name);
};
