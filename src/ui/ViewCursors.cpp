#include "ui/ViewCursors.h"

#include <QPainter>
#include <QPixmap>

namespace {

constexpr int cursorSide = 32;
constexpr int hotSpot = 15;

// A thin cross over the hot spot with a mark of the tool beside it, black on a white halo.
QCursor CrossWithMark(bool placeMark) {
    QPixmap pixmap(cursorSide, cursorSide);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    const auto draw = [&](const QColor& color, int width) {
        painter.setPen(QPen(color, width, Qt::SolidLine, Qt::FlatCap));
        painter.setBrush(Qt::NoBrush);
        painter.drawLine(hotSpot, 3, hotSpot, hotSpot - 3);
        painter.drawLine(hotSpot, hotSpot + 3, hotSpot, 27);
        painter.drawLine(3, hotSpot, hotSpot - 3, hotSpot);
        painter.drawLine(hotSpot + 3, hotSpot, 27, hotSpot);
        if (placeMark) {
            painter.drawEllipse(QPoint(24, 24), 3, 3);
        } else {
            painter.drawLine(20, 27, 29, 20);
            painter.drawLine(29, 20, 25, 20);
            painter.drawLine(29, 20, 29, 24);
        }
    };
    draw(Qt::white, 3);
    draw(Qt::black, 1);
    painter.end();
    return QCursor(pixmap, hotSpot, hotSpot);
}

} // namespace

QCursor ChartViewCursor(ViewCursor cursor) {
    switch (cursor) {
    case ViewCursor::NotAllowed:
        return QCursor(Qt::ForbiddenCursor);
    case ViewCursor::Arrow:
        return QCursor(Qt::ArrowCursor);
    case ViewCursor::Idle:
        return QCursor(Qt::CrossCursor);
    case ViewCursor::Process:
        return CrossWithMark(false);
    case ViewCursor::Place:
        return CrossWithMark(true);
    case ViewCursor::Move:
        return QCursor(Qt::SizeAllCursor);
    }
    return QCursor(Qt::ArrowCursor);
}
