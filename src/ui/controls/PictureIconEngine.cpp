#include "ui/controls/PictureIconEngine.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>
#include <QSvgRenderer>

#include <cmath>

namespace {

// The picture in grey of its own brightness, fainter by the engine's disabled opacity.
QImage Greyed(const QImage& picture) {
    QImage image = picture.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const int grey = qGray(line[x]);
            const int alpha = static_cast<int>(
                std::lround(qAlpha(line[x]) * CPictureIconEngine::disabledOpacity));
            line[x] = qRgba(grey, grey, grey, alpha);
        }
    }
    return image;
}

} // namespace

CPictureIconEngine::CPictureIconEngine(const QString& resourcePath) : path(resourcePath) {}

QIconEngine* CPictureIconEngine::clone() const {
    return new CPictureIconEngine(path);
}

QString CPictureIconEngine::key() const {
    return QStringLiteral("CPictureIconEngine");
}

bool CPictureIconEngine::isNull() {
    return !QFile::exists(path);
}

QSize CPictureIconEngine::actualSize(const QSize& size, QIcon::Mode, QIcon::State) {
    return size;
}

void CPictureIconEngine::paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
                               QIcon::State state) {
    const qreal scale = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
    painter->drawPixmap(rect, scaledPixmap(rect.size(), mode, state, scale));
}

QPixmap CPictureIconEngine::pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) {
    return Render(size, mode);
}

QPixmap CPictureIconEngine::scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State,
                                         qreal scale) {
    QPixmap pixmap = Render(size * scale, mode);
    pixmap.setDevicePixelRatio(scale);
    return pixmap;
}

QPixmap CPictureIconEngine::Render(const QSize& devicePixels, QIcon::Mode mode) const {
    if (devicePixels.isEmpty())
        return QPixmap();
    const bool disabled = mode == QIcon::Disabled;
    const QString cacheKey = QStringLiteral("psychar-picture:%1:%2x%3:%4")
                                 .arg(path)
                                 .arg(devicePixels.width())
                                 .arg(devicePixels.height())
                                 .arg(disabled ? 1 : 0);
    QPixmap cached;
    if (QPixmapCache::find(cacheKey, &cached))
        return cached;
    QImage image(devicePixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QSvgRenderer renderer(path);
        QPainter painter(&image);
        renderer.render(&painter);
    }
    const QPixmap rendered = QPixmap::fromImage(disabled ? Greyed(image) : image);
    QPixmapCache::insert(cacheKey, rendered);
    return rendered;
}
