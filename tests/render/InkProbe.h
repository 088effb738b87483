#pragma once

#include <QColor>
#include <QImage>
#include <QPointF>
#include <QRect>

#include <cmath>
#include <numbers>

// Measures what was drawn on an image: the pixels that differ from the background colour.

// The bounding box of the inked pixels; an empty rectangle when nothing was drawn.
inline QRect InkBox(const QImage& image, QRgb background) {
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != background)
                box |= QRect(x, y, 1, 1);
    return box;
}

inline int InkCount(const QImage& image, QRgb background) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += image.pixel(x, y) != background ? 1 : 0;
    return count;
}

// The mean position of the inked pixels (pixel centres).
inline QPointF InkCentre(const QImage& image, QRgb background) {
    double n = 0, sx = 0, sy = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != background) {
                n += 1;
                sx += x + 0.5;
                sy += y + 0.5;
            }
    return n > 0 ? QPointF(sx / n, sy / n) : QPointF();
}

// The direction of the longest extent of the inked pixels (their principal axis), in
// degrees counter-clockwise as a viewer sees it (image y grows downwards), in (-90, 90].
inline double InkDirection(const QImage& image, QRgb background) {
    double n = 0, sx = 0, sy = 0, sxx = 0, syy = 0, sxy = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != background) {
                const double up = -y; // a viewer's y
                n += 1;
                sx += x;
                sy += up;
                sxx += double(x) * x;
                syy += up * up;
                sxy += x * up;
            }
    if (n == 0)
        return 0;
    const double varX = sxx / n - (sx / n) * (sx / n);
    const double varY = syy / n - (sy / n) * (sy / n);
    const double cov = sxy / n - (sx / n) * (sy / n);
    return 0.5 * std::atan2(2 * cov, varX - varY) * 180 / std::numbers::pi;
}
