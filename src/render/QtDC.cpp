#include "render/QtDC.h"

#include "render/PolylineClip.h"
#include "render/QtFont.h"
#include "render/TextWidths.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPathStroker>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Far above the text of any page at the largest resolution.
constexpr int outlinePixelSize = 4096;

QColor QtColor(COLORREF color) {
    return QColor(GetRValue(color), GetGValue(color), GetBValue(color));
}

// GDI's cosmetic dash patterns: dash and gap lengths in pixels of a 96 dpi screen.
std::vector<qreal> BasePattern(PenStyle style) {
    switch (style) {
    case PenStyle::Dash:
        return {18, 6};
    case PenStyle::Dot:
        return {3, 3};
    case PenStyle::DashDot:
        return {9, 6, 3, 6};
    case PenStyle::Solid:
        break;
    }
    return {};
}

// The pattern that is on where the given one is off: rotated by the first dash, whose
// length the offset skips again.
QList<qreal> GapPattern(const QList<qreal>& pattern, qreal& offset) {
    QList<qreal> gaps(pattern.begin() + 1, pattern.end());
    gaps.append(pattern.front());
    qreal total = 0;
    for (const qreal length : pattern)
        total += length;
    offset = total - pattern.front();
    return gaps;
}

// The point moved half a pixel from `point` towards `towards`.
QPointF HalfPixelTowards(QPointF point, QPointF towards) {
    const QPointF delta = towards - point;
    const double length = std::hypot(delta.x(), delta.y());
    return length > 0 ? point + delta * (0.5 / length) : point;
}

// Whether the rectangle lies inside the box, borders included; also for rectangles
// without width or height, such as the bounds of a level line.
bool Inside(const QRectF& box, const QRectF& rect) {
    return rect.left() >= box.left() && rect.right() <= box.right() && rect.top() >= box.top() &&
           rect.bottom() <= box.bottom();
}

} // namespace

QtDC::QtDC(QPainter& painter, Resolution resolution, const PageMapping& mapping, Branch branch)
    : painter_(painter), resolution_(resolution), mapping_(mapping), branch_(branch) {
    painter_.save();
    const QPaintEngine* engine = painter_.paintEngine();
    raster_ = engine != nullptr && engine->type() == QPaintEngine::Raster;
    clipsItself_ = engine != nullptr && engine->type() == QPaintEngine::SVG;
    rasterOpsSupported_ = engine != nullptr && engine->hasFeature(QPaintEngine::RasterOpModes);
    hadClip_ = painter_.hasClipping();
    if (hadClip_)
        initialClip_ = painter_.clipPath();
    painter_.setRenderHint(QPainter::TextAntialiasing, true);
}

QtDC::~QtDC() {
    painter_.restore();
}

DeviceSize QtDC::GetPrintableSize() const {
    const QPaintDevice* device = painter_.device();
    return device != nullptr ? DeviceSize{device->width(), device->height()} : DeviceSize{};
}

PageSize QtDC::DeviceToPageSize(int cx, int cy) const {
    return mapping_.DeviceToPageSize(cx, cy);
}

double QtDC::BaselineAngle(int escapement) const {
    const double degrees = escapement / 10.0;
    return branch_ == Branch::VectorExport ? degrees : -degrees;
}

const QFont& QtDC::GetQtFont() const {
    const Font& font = GetState().font;
    if (!fontValid_ || !(font == fontFor_)) {
        font_ = MakeQtFont(font, mapping_.GetScaleY(), resolution_.dpiY);
        fontFor_ = font;
        fontValid_ = true;
    }
    return font_;
}

bool QtDC::UsesRasterOp() const {
    return rasterOpsSupported_ && GetState().rasterOp == RasterOp::NotXorPen;
}

void QtDC::ApplyClip() {
    const DCState& state = GetState();
    if (clipApplied_ && clipClipped_ == state.clipped &&
        (!state.clipped || clipRect_ == state.clipRect))
        return;
    if (state.clipped)
        clipBox_ = mapping_.ToDevice(state.clipRect);
    if (clipsItself_) {
        // Nothing to set: the drawing calls cut their geometry to clipBox_.
    } else if (state.clipped) {
        const QRectF rect = clipBox_;
        if (hadClip_) {
            painter_.setClipPath(initialClip_);
            painter_.setClipRect(rect, Qt::IntersectClip);
        } else {
            painter_.setClipRect(rect);
        }
    } else if (hadClip_) {
        painter_.setClipPath(initialClip_);
    } else {
        painter_.setClipping(false);
    }
    clipApplied_ = true;
    clipClipped_ = state.clipped;
    clipRect_ = state.clipRect;
}

void QtDC::ApplyRasterOp(RasterOp op) {
    if (!rasterOpsSupported_)
        op = RasterOp::CopyPen;
    if (ropApplied_ && rop_ == op)
        return;
    const bool notXor = op == RasterOp::NotXorPen;
    painter_.setCompositionMode(notXor ? QPainter::RasterOp_NotSourceXorDestination
                                       : QPainter::CompositionMode_SourceOver);
    // Blended edge pixels would not come back when drawn twice.
    painter_.setRenderHint(QPainter::Antialiasing, !notXor);
    ropApplied_ = true;
    rop_ = op;
}

double QtDC::PenPixelWidth() const {
    const int width = GetState().pen.width;
    if (width <= 0)
        return 1.0;
    const double scale = (mapping_.GetScaleX() + mapping_.GetScaleY()) / 2;
    return std::max(1.0, std::floor(width * scale + 0.5));
}

void QtDC::UpdatePens() {
    const DCState& state = GetState();
    if (pensValid_ && penFor_ == state.pen && backgroundFor_ == state.backgroundColor)
        return;
    const double width = PenPixelWidth();
    pen_ = QPen(QtColor(state.pen.color), width, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin);
    pen_.setCosmetic(state.pen.width <= 0);
    strokeOffset_ = raster_ && static_cast<long>(width) % 2 == 1 ? 0.5 : 0.0;
    const std::vector<qreal> base = BasePattern(state.pen.style);
    if (!base.empty()) {
        const double dpiScale = std::max(1.0, (resolution_.dpiX + resolution_.dpiY) / 192.0);
        const double unit = std::max(dpiScale, width / 3);
        QList<qreal> pattern;
        for (const qreal length : base)
            pattern.append(length * unit / width);
        pen_.setDashPattern(pattern);
        qreal offset = 0;
        gapPen_ = pen_;
        gapPen_.setColor(QtColor(state.backgroundColor));
        gapPen_.setDashPattern(GapPattern(pattern, offset));
        gapPen_.setDashOffset(offset);
    }
    penFor_ = state.pen;
    backgroundFor_ = state.backgroundColor;
    pensValid_ = true;
}

void QtDC::PrepareStroke() {
    ApplyClip();
    ApplyRasterOp(GetState().rasterOp);
    UpdatePens();
}

QPointF QtDC::StrokePoint(PagePoint point) const {
    return mapping_.ToDevice(point) + QPointF(strokeOffset_, strokeOffset_);
}

bool QtDC::ClipsByHand() const {
    return clipsItself_ && GetState().clipped;
}

void QtDC::StrokePolygon(QPolygonF& polygon) {
    if (raster_) {
        const qsizetype last = polygon.size() - 1;
        polygon[0] = HalfPixelTowards(polygon[0], 2 * polygon[0] - polygon[1]);
        polygon[last] = HalfPixelTowards(polygon[last], polygon[last - 1]);
    }
    if (ClipsByHand() && !Inside(clipBox_, polygon.boundingRect()))
        StrokeCut(polygon, false);
    else
        StrokeRun(polygon);
}

void QtDC::StrokeCut(const QPolygonF& polygon, bool closed) {
    if (pen_.isCosmetic()) {
        // A hairline cut at the border reaches at most half its width past it.
        runs_.clear();
        ClipPolyline(polygon, clipBox_, runs_);
        for (const QPolygonF& run : runs_)
            StrokeRun(run);
        return;
    }
    // A wide line would reach past the border at its cut ends: its outline is cut instead.
    QPainterPath line;
    line.addPolygon(polygon);
    if (closed)
        line.closeSubpath();
    QPainterPath box;
    box.addRect(clipBox_);
    const DCState& state = GetState();
    painter_.setPen(Qt::NoPen);
    if (state.pen.style != PenStyle::Solid && state.backgroundMode == BackgroundMode::Opaque)
        painter_.fillPath(QPainterPathStroker(gapPen_).createStroke(line).intersected(box),
                          gapPen_.color());
    painter_.fillPath(QPainterPathStroker(pen_).createStroke(line).intersected(box), pen_.color());
}

void QtDC::StrokeRun(const QPolygonF& run) {
    const DCState& state = GetState();
    painter_.setBrush(Qt::NoBrush);
    if (state.pen.style != PenStyle::Solid && state.backgroundMode == BackgroundMode::Opaque) {
        painter_.setPen(gapPen_);
        painter_.drawPolyline(run);
    }
    painter_.setPen(pen_);
    painter_.drawPolyline(run);
}

void QtDC::DrawLine(PagePoint from, PagePoint to) {
    PrepareStroke();
    polygon_.clear();
    polygon_ << StrokePoint(from) << StrokePoint(to);
    StrokePolygon(polygon_);
}

void QtDC::Polyline(std::span<const PagePoint> points) {
    if (points.size() < 2)
        return;
    PrepareStroke();
    polygon_.clear();
    for (const PagePoint point : points)
        polygon_ << StrokePoint(point);
    StrokePolygon(polygon_);
}

void QtDC::PolyPolyline(std::span<const PagePoint> points, std::span<const int> counts) {
    PrepareStroke();
    std::size_t start = 0;
    for (const int count : counts) {
        if (start >= points.size())
            break;
        const std::size_t length =
            std::min(static_cast<std::size_t>(std::max(count, 0)), points.size() - start);
        if (length >= 2) {
            polygon_.clear();
            for (std::size_t i = start; i < start + length; ++i)
                polygon_ << StrokePoint(points[i]);
            StrokePolygon(polygon_);
        }
        start += length;
    }
}

void QtDC::DrawShape(const QRectF& outline, bool ellipse) {
    const DCState& state = GetState();
    const auto fill = [&](const QRectF& rect, COLORREF color) {
        painter_.setPen(Qt::NoPen);
        painter_.setBrush(QtColor(color));
        if (ellipse)
            painter_.drawEllipse(rect);
        else
            painter_.drawRect(rect);
    };
    const auto stroke = [&] {
        QPainterPath path;
        if (ellipse)
            path.addEllipse(outline);
        else
            path.addRect(outline);
        painter_.setBrush(Qt::NoBrush);
        if (state.pen.style != PenStyle::Solid && state.backgroundMode == BackgroundMode::Opaque) {
            painter_.setPen(gapPen_);
            painter_.drawPath(path);
        }
        painter_.setPen(pen_);
        painter_.drawPath(path);
    };
    const double half = PenPixelWidth() / 2;
    const QRectF extent = outline.adjusted(-half, -half, half, half);
    if (ClipsByHand() && !Inside(clipBox_, extent)) {
        if (extent.intersects(clipBox_))
            DrawCutShape(outline, ellipse);
        return;
    }
    if (!UsesRasterOp()) {
        fill(outline, state.brush.color);
        stroke();
    } else if (state.pen.style == PenStyle::Solid && state.pen.color == state.brush.color) {
        // One fill covering the outline as well: no pixel is inverted twice.
        fill(outline.adjusted(-half, -half, half, half), state.brush.color);
    } else {
        fill(outline.adjusted(half, half, -half, -half), state.brush.color);
        stroke();
    }
}

void QtDC::DrawCutShape(const QRectF& outline, bool ellipse) {
    QPainterPath shape;
    if (ellipse)
        shape.addEllipse(outline);
    else
        shape.addRect(outline);
    QPainterPath box;
    box.addRect(clipBox_);
    painter_.setPen(Qt::NoPen);
    painter_.setBrush(QtColor(GetState().brush.color));
    painter_.drawPath(shape.intersected(box));
    for (const QPolygonF& ring : shape.toSubpathPolygons())
        StrokeCut(ring, true);
}

void QtDC::Rectangle(const PageRect& rect) {
    PrepareStroke();
    const QRectF edges = mapping_.ToDevice(rect.Normalized());
    DrawShape(edges.adjusted(strokeOffset_, strokeOffset_, -strokeOffset_, -strokeOffset_), false);
}

void QtDC::Ellipse(const PageRect& rect) {
    PrepareStroke();
    const QRectF edges = mapping_.ToDevice(rect.Normalized());
    DrawShape(edges.adjusted(strokeOffset_, strokeOffset_, -strokeOffset_, -strokeOffset_), true);
}

void QtDC::FillSolidRect(const PageRect& rect, COLORREF color) {
    ApplyClip();
    ApplyRasterOp(RasterOp::CopyPen);
    QRectF area = mapping_.ToDevice(rect.Normalized());
    if (ClipsByHand())
        area = area.intersected(clipBox_);
    if (!area.isEmpty())
        painter_.fillRect(area, QtColor(color));
}

void QtDC::FillPolygon(std::span<const PagePoint> points, COLORREF color, int opacity) {
    if (points.size() < 3)
        return;
    ApplyClip();
    ApplyRasterOp(RasterOp::CopyPen);
    QPolygonF polygon;
    for (const PagePoint& point : points)
        polygon.append(mapping_.ToDevice(point));
    QPainterPath area;
    area.addPolygon(polygon);
    area.closeSubpath();
    if (ClipsByHand()) {
        QPainterPath box;
        box.addRect(clipBox_);
        area = area.intersected(box);
    }
    QColor fill = QtColor(color);
    fill.setAlpha(std::clamp(opacity, 0, 255));
    painter_.setPen(Qt::NoPen);
    painter_.setBrush(fill);
    painter_.drawPath(area);
}

void QtDC::TextOut(int x, int y, std::string_view text) {
    ApplyClip();
    ApplyRasterOp(RasterOp::CopyPen);
    const DCState& state = GetState();
    const QString string = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    const QFont& font = GetQtFont();
    const QFontMetricsF metrics(font, painter_.device());
    const double width = TextWidth(metrics, string);
    double left = 0;
    if (state.textAlign.horz == HorzAlign::Center)
        left = -width / 2;
    else if (state.textAlign.horz == HorzAlign::Right)
        left = -width;
    const double baseline = state.textAlign.vert == VertAlign::Top ? metrics.ascent() : 0.0;

    // Device y grows downwards: a counter-clockwise turn on the page is a negative angle.
    const QPointF reference = mapping_.ToDevice(PagePoint{x, y});
    QTransform frame;
    frame.translate(reference.x(), reference.y());
    frame.rotate(-BaselineAngle(state.font.escapement));
    const QRectF cell(left, baseline - metrics.ascent(), width,
                      metrics.ascent() + metrics.descent());
    const QRectF extent = frame.mapRect(cell);
    if (ClipsByHand()) {
        // Without a background only the glyphs' ink can cross the clip: a label that starts
        // on the border stays text as long as no glyph is cut.
        const QRectF ink =
            state.backgroundMode == BackgroundMode::Opaque
                ? extent
                : frame.mapRect(metrics.tightBoundingRect(string).translated(left, baseline));
        if (!Inside(clipBox_, ink)) {
            if (extent.intersects(clipBox_))
                DrawCutText(frame, cell, QPointF(left, baseline), string);
            return;
        }
    }
    painter_.save();
    painter_.setTransform(frame, true);
    if (state.backgroundMode == BackgroundMode::Opaque)
        painter_.fillRect(cell, QtColor(state.backgroundColor));
    painter_.setFont(font);
    painter_.setPen(QtColor(state.textColor));
    painter_.drawText(QPointF(left, baseline), string);
    painter_.restore();
}

void QtDC::DrawCutText(const QTransform& frame, const QRectF& cell, QPointF origin,
                       const QString& string) {
    // A device that cannot clip gets the part inside the clip as outlines of the glyphs.
    const DCState& state = GetState();
    QPainterPath box;
    box.addRect(clipBox_);
    // The outlines come at a size no device draws text at, scaled down: those of a size a
    // raster device drew are hinted in the glyph cache, and the picture would depend on what
    // was drawn before it.
    QFont outlineFont = GetQtFont();
    const double scale = outlineFont.pixelSize() / static_cast<double>(outlinePixelSize);
    outlineFont.setPixelSize(outlinePixelSize);
    QPainterPath glyphs;
    glyphs.addText(origin / scale, outlineFont, string);
    glyphs = QTransform::fromScale(scale, scale).map(glyphs);
    painter_.save();
    painter_.setPen(Qt::NoPen);
    if (state.backgroundMode == BackgroundMode::Opaque) {
        QPainterPath background;
        background.addRect(cell);
        painter_.fillPath(frame.map(background).intersected(box), QtColor(state.backgroundColor));
    }
    painter_.fillPath(frame.map(glyphs).intersected(box), QtColor(state.textColor));
    painter_.restore();
}

double QtDC::TextWidth(const QFontMetricsF& metrics, const QString& string) const {
    // The metrics are those of the Qt font on this device, which give the same advance for
    // the same font and device resolution at every paint.
    return TextWidths::Get(GetQtFont(), painter_.device()->logicalDpiY(), string,
                           [&] { return metrics.horizontalAdvance(string); });
}

PageSize QtDC::GetTextExtent(std::string_view text) const {
    const QString string = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    const QFontMetricsF metrics(GetQtFont(), painter_.device());
    const double width = TextWidth(metrics, string) / mapping_.GetScaleX();
    const double height = (metrics.ascent() + metrics.descent()) / mapping_.GetScaleY();
    return {static_cast<int>(std::lround(width)), static_cast<int>(std::lround(height))};
}
