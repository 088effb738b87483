#include "ui/ZoomCursors.h"

#include <QPainter>
#include <QPixmap>

namespace {

constexpr int cursorSide = 32;
constexpr int lensCentre = 12;
constexpr int lensRadius = 8;

QCursor MagnifierCursor(bool plus) {
    QPixmap pixmap(cursorSide, cursorSide);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);

    // A white halo under the black drawing keeps the cursor visible on dark lines.
    const auto draw = [&](const QColor& color, double width) {
        painter.setPen(QPen(color, width, Qt::SolidLine, Qt::RoundCap));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(QPointF(lensCentre, lensCentre), lensRadius, lensRadius);
        painter.setPen(QPen(color, width + 2.0, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(QPointF(lensCentre + 6.5, lensCentre + 6.5), QPointF(28, 28));
        painter.setPen(QPen(color, width, Qt::SolidLine, Qt::FlatCap));
        painter.drawLine(QPointF(lensCentre - 4, lensCentre), QPointF(lensCentre + 4, lensCentre));
        if (plus)
            painter.drawLine(QPointF(lensCentre, lensCentre - 4),
                             QPointF(lensCentre, lensCentre + 4));
    };
    painter.setBrush(QColor(255, 255, 255, 160));
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(QPointF(lensCentre, lensCentre), lensRadius, lensRadius);
    draw(Qt::white, 4.0);
    draw(Qt::black, 2.0);
    painter.end();
    return QCursor(pixmap, lensCentre, lensCentre);
}

} // namespace

QCursor ZoomInCursor() {
    return MagnifierCursor(true);
}

QCursor ZoomOutCursor() {
    return MagnifierCursor(false);
}
