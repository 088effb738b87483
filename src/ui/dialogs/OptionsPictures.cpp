#include "ui/dialogs/OptionsPictures.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace {

constexpr int stampPictureSize = 80;
// Half the side of the stamp of size 0, in pixels; each size adds as much.
constexpr int stampStep = 4;

} // namespace

QPixmap OrientationPicture(bool portrait) {
    const QSize size = portrait ? QSize(34, 46) : QSize(46, 34);
    QPixmap picture(48, 48);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRect paper(QPoint((48 - size.width()) / 2, (48 - size.height()) / 2), size);
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::white);
    painter.drawRect(paper.adjusted(0, 0, -1, -1));
    // The chart area with a saturation curve and two oblique lines.
    const QRect area = paper.adjusted(5, 5, -5, -5);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(128, 128, 128), 1));
    painter.drawRect(area);
    painter.setClipRect(area);
    painter.drawLine(area.topLeft() + QPoint(0, area.height() / 3),
                     area.topLeft() + QPoint(area.width() * 2 / 3, area.height()));
    painter.drawLine(area.topLeft() + QPoint(area.width() / 3, 0), area.bottomRight());
    painter.setPen(QPen(QColor(0, 0, 160), 1.5));
    QPainterPath curve(area.bottomLeft());
    curve.quadTo(area.bottomLeft() + QPoint(area.width() / 4, -area.height()),
                 area.topRight() + QPoint(0, area.height() / 5));
    painter.drawPath(curve);
    return picture;
}

QPixmap StampPicture(int stampSize) {
    const int size = std::clamp(stampSize, 0, 9);
    QPixmap picture(stampPictureSize, stampPictureSize);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPointF centre(stampPictureSize / 2.0, stampPictureSize / 2.0);
    const double half = (size + 1) * stampStep;
    const QRectF stamp(centre.x() - half, centre.y() - half, 2 * half, 2 * half);

    painter.setPen(QPen(QColor(192, 192, 192), 1, Qt::DotLine));
    painter.drawRect(stamp);
    painter.setClipRect(stamp);
    painter.setPen(QPen(QColor(0, 0, 255), 1));
    // Constant humidity ratio, constant enthalpy, the isotherm and the isohume through the
    // point, reaching as far as the stamp.
    const double reach = stampPictureSize;
    painter.drawLine(QPointF(centre.x(), centre.y() - reach),
                     QPointF(centre.x(), centre.y() + reach));
    painter.drawLine(centre + QPointF(-reach, -reach * 0.6), centre + QPointF(reach, reach * 0.6));
    painter.drawLine(centre + QPointF(-reach, reach * 0.15),
                     centre + QPointF(reach, -reach * 0.15));
    QPainterPath isohume(centre + QPointF(-reach, reach * 0.8));
    isohume.quadTo(centre + QPointF(-reach * 0.1, reach * 0.1),
                   centre + QPointF(reach, -reach * 0.5));
    painter.drawPath(isohume);
    painter.setClipping(false);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    painter.drawEllipse(centre, 2.5, 2.5);
    return picture;
}
