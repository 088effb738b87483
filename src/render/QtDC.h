#pragma once

#include "chart/DC.h"
#include "render/PageMapping.h"

#include <QFont>
#include <QHash>
#include <QPainterPath>
#include <QPen>
#include <QPolygonF>
#include <QRectF>
#include <QString>
#include <QTransform>

#include <vector>

class QFontMetricsF;
class QPainter;

// The device context of the chart over a QPainter: a view's backing image (QImage), a
// printer or PDF page (QPrinter, QPdfWriter) or an SVG picture (QSvgGenerator).
//
// The painter must be active and outlive the device; its state is saved on construction and
// restored on destruction, and a clip it already had is kept and narrowed by SetClipRect.
// The mapping says where the page lands in the painter's coordinates; the resolution is
// what GetDpiX/Y report (the screen's for a view, the printer's for a printer).
//
// Lines keep the GDI look: flat caps, one device pixel for a width of 0, dash patterns of
// GDI's cosmetic pens (18/6, 3/3, 9/6/3/6 pixels at 96 dpi, scaled up with the resolution
// and with wide pens), and, in the opaque background mode, the gaps of a styled line
// painted in the background colour. On a raster device the lines run through pixel
// centres so that level lines stay sharp.
//
// Not-XOR (RasterOp::NotXorPen) inverts the destination through the pen or brush colour on
// a raster device, antialiasing off, so that the same drawing done twice restores every
// pixel. Printers, PDF and SVG have no raster operations: there not-XOR draws like
// CopyPen (the chart only draws not-XOR interactively on screen).
//
// The SVG generator cannot clip, so on an SVG device the device cuts its drawing to the
// clip rectangle itself: lines and outlines to their parts inside, fills to their
// intersection, and a text that crosses the border to the outlines of its glyphs inside
// (a text wholly inside stays text). A clip the painter had before is not seen there.
class QtDC : public CDC {
public:
    // Which drawing branch of the chart objects the device takes.
    enum class Branch {
        Screen,      // a view: neither printing nor a vector export
        Printing,    // a printed page (printer, print preview, PDF as printed)
        VectorExport // a vector picture for export (SVG, the clipboard picture)
    };
    struct Resolution {
        int dpiX = 96;
        int dpiY = 96;
    };

    QtDC(QPainter& painter, Resolution resolution, const PageMapping& mapping, Branch branch);
    ~QtDC() override;
    QtDC(const QtDC&) = delete;
    QtDC& operator=(const QtDC&) = delete;

    void Polyline(std::span<const PagePoint> points) override;
    // Counts below 2 draw nothing; counts past the end of the points are cut short.
    void PolyPolyline(std::span<const PagePoint> points, std::span<const int> counts) override;
    void Rectangle(const PageRect& rect) override;
    void Ellipse(const PageRect& rect) override;
    void FillSolidRect(const PageRect& rect, COLORREF color) override;
    void FillPolygon(std::span<const PagePoint> points, COLORREF color, int opacity) override;
    // The text, rotated to the baseline angle of the font's escapement (BaselineAngle), is
    // aligned in its own rotated frame: left, centre or right of its advance width, and
    // with its baseline or the top of its cell (the ascent above the baseline) at the
    // reference point. In the opaque mode the cell is filled with the background colour
    // first. Text ignores the raster operation, as in GDI.
    void TextOut(int x, int y, std::string_view text) override;
    PageSize GetTextExtent(std::string_view text) const override;

    int GetDpiX() const override { return resolution_.dpiX; }
    int GetDpiY() const override { return resolution_.dpiY; }
    // The painter's device in its pixels: the image, the printable area of a printer page,
    // the SVG size.
    DeviceSize GetPrintableSize() const override;
    PageSize DeviceToPageSize(int cx, int cy) const override;
    bool IsPrinting() const override { return branch_ == Branch::Printing; }
    bool IsVectorExport() const override { return branch_ == Branch::VectorExport; }

    // The direction of a text's baseline for a font escapement (tenths of a degree), in
    // degrees counter-clockwise on the page. The chart objects give a vector export the
    // escapement with its sign flipped, so a vector export reads +escapement / 10 and every
    // other device -escapement / 10: the same label reads the same way on every device.
    double BaselineAngle(int escapement) const;
    // The Qt font the current font description resolves to on this device.
    const QFont& GetQtFont() const;
    const PageMapping& GetMapping() const { return mapping_; }

protected:
    void DrawLine(PagePoint from, PagePoint to) override;

private:
    // Clip, raster operation and pens of the current state, set on the painter.
    void PrepareStroke();
    void ApplyClip();
    void ApplyRasterOp(RasterOp op);
    void UpdatePens();
    bool UsesRasterOp() const;
    double PenPixelWidth() const;
    QPointF StrokePoint(PagePoint point) const;
    // Strokes through the points: the gaps first where the mode is opaque, then the pen.
    // On a raster device both ends move half a pixel back along the line, so that, as in
    // GDI, the first pixel is drawn whole and the last one not at all.
    void StrokePolygon(QPolygonF& polygon);
    void StrokeRun(const QPolygonF& run);
    // Strokes the part of the polygon (a closed ring or not) inside the clip on a device
    // that cannot clip.
    void StrokeCut(const QPolygonF& polygon, bool closed);
    // Whether drawing must be cut to the clip by hand: a clip is set on a device that
    // cannot clip (SVG). Drawing that lies inside the clip needs no cutting.
    bool ClipsByHand() const;
    void DrawCutShape(const QRectF& outline, bool ellipse);
    // The text's advance in the current font on this device, in device pixels. A label is
    // measured to be placed, drawn, and measured for its bounds, at every paint of the page:
    // it is measured once (TextWidths).
    double TextWidth(const QFontMetricsF& metrics, const QString& string) const;
    void DrawCutText(const QTransform& frame, const QRectF& cell, QPointF origin,
                     const QString& string);
    // Fills the shape with the brush and outlines it with the pen, touching every pixel
    // once when the raster operation is not-XOR.
    void DrawShape(const QRectF& outline, bool ellipse);

    QPainter& painter_;
    Resolution resolution_;
    PageMapping mapping_;
    Branch branch_;
    bool raster_ = false;     // painting pixels: strokes are placed on the pixel grid
    double strokeOffset_ = 0; // 0.5 for a pen of odd pixel width on a raster device
    bool rasterOpsSupported_ = false;
    bool clipsItself_ = false; // the SVG generator cannot clip: geometry is cut to clipBox_
    bool hadClip_ = false;     // the painter's own clip at construction
    QPainterPath initialClip_;

    // What has been set on the painter, so that unchanged state is not set again.
    bool clipApplied_ = false;
    bool clipClipped_ = false;
    PageRect clipRect_;
    QRectF clipBox_; // the clip in device coordinates, while clipped
    bool ropApplied_ = false;
    RasterOp rop_ = RasterOp::CopyPen;
    bool pensValid_ = false;
    Pen penFor_;
    COLORREF backgroundFor_ = 0;
    QPen pen_;
    QPen gapPen_; // the background colour in the gaps of a styled pen

    mutable bool fontValid_ = false;
    mutable Font fontFor_;
    mutable QFont font_;
    QPolygonF polygon_; // reused between calls
    std::vector<QPolygonF> runs_;
};
