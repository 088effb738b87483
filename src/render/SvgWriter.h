#pragma once

#include <QPaintDevice>
#include <QSize>
#include <QString>

#include <memory>

class QIODevice;
class SvgPaintEngine;

// A paint device that writes an SVG picture to its output while it is painted, element by
// element, so that the memory it takes does not grow with the picture (Qt's SVG generator
// holds the whole picture until the painting ends). It writes what the chart's drawing
// uses: pens (solid or dashed, hairlines as non-scaling strokes), solid brushes, polylines,
// polygons, paths, rectangles, ellipses, pictures and texts, each group of elements under
// the pen, brush, font and transform in force. It clips nothing: a device drawing on it
// cuts its drawing itself, as it does for Qt's SVG generator, whose engine type it shares.
//
// The picture is size user units large (one unit a pixel at resolution dots per inch) and
// as many millimetres as that is at the resolution.
class SvgWriter : public QPaintDevice {
public:
    SvgWriter(QIODevice& output, QSize size, int resolution, const QString& title);
    ~SvgWriter() override;
    SvgWriter(const SvgWriter&) = delete;
    SvgWriter& operator=(const SvgWriter&) = delete;

    QPaintEngine* paintEngine() const override;

    // Whether a write to the output failed; what follows it is not written.
    bool Failed() const;

protected:
    int metric(PaintDeviceMetric metric) const override;

private:
    std::unique_ptr<SvgPaintEngine> engine_;
    QSize size_;
    int resolution_;
};
