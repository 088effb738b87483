#include "render/SvgWriter.h"

#include <QBuffer>
#include <QIODevice>
#include <QImage>
#include <QPaintEngine>
#include <QPainterPath>
#include <QPen>
#include <QPixmap>
#include <QTextItem>
#include <QTransform>

#include <algorithm>

namespace {

// What is written goes out in pieces of about this size.
constexpr qsizetype flushSize = 64 * 1024;

QString Number(qreal value) {
    return QString::number(value, 'g', 6);
}

QString Point(const QPointF& point) {
    return Number(point.x()) + QLatin1Char(',') + Number(point.y());
}

QString Color(const QColor& color) {
    return color.name(QColor::HexRgb);
}

QString Opacity(const QColor& color) {
    return Number(color.alphaF());
}

const char* Cap(Qt::PenCapStyle cap) {
    switch (cap) {
    case Qt::FlatCap:
        return "butt";
    case Qt::RoundCap:
        return "round";
    default:
        return "square";
    }
}

const char* Join(Qt::PenJoinStyle join) {
    switch (join) {
    case Qt::BevelJoin:
        return "bevel";
    case Qt::RoundJoin:
        return "round";
    default:
        return "miter";
    }
}

} // namespace

class SvgPaintEngine : public QPaintEngine {
public:
    SvgPaintEngine(QIODevice& output, QSize size, int resolution, const QString& title)
        : QPaintEngine(AllFeatures &
                       ~(PatternBrush | PerspectiveTransform | LinearGradientFill |
                         RadialGradientFill | ConicalGradientFill | PorterDuff | RasterOpModes)),
          output_(output), size_(size), resolution_(resolution), title_(title) {}

    bool Failed() const { return failed_; }

    Type type() const override { return QPaintEngine::SVG; }

    bool begin(QPaintDevice*) override {
        const QString millimetres = QStringLiteral(R"(width="%1mm" height="%2mm")")
                                        .arg(Number(size_.width() * 25.4 / resolution_),
                                             Number(size_.height() * 25.4 / resolution_));
        Write(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\"?>\n"
                             "<svg %1\n viewBox=\"0 0 %2 %3\"\n"
                             " xmlns=\"http://www.w3.org/2000/svg\""
                             " xmlns:xlink=\"http://www.w3.org/1999/xlink\""
                             " version=\"1.2\" baseProfile=\"tiny\">\n"
                             "<title>%4</title>\n"
                             "<desc>Drawn by Psychar</desc>\n"
                             "<g fill=\"none\" stroke=\"black\" stroke-width=\"1\""
                             " fill-rule=\"evenodd\" stroke-linecap=\"square\""
                             " stroke-linejoin=\"bevel\" >\n")
                  .arg(millimetres, QString::number(size_.width()), QString::number(size_.height()),
                       title_.toHtmlEscaped()));
        return true;
    }

    bool end() override {
        if (groupOpen_)
            Write(QStringLiteral("</g>\n"));
        groupOpen_ = false;
        Write(QStringLiteral("</g>\n</svg>\n"));
        Flush();
        return !failed_;
    }

    void updateState(const QPaintEngineState& state) override {
        const DirtyFlags flags = state.state();
        if (flags & DirtyPen)
            pen_ = state.pen();
        if (flags & DirtyBrush)
            brush_ = state.brush();
        if (flags & DirtyFont)
            font_ = state.font();
        if (flags & DirtyTransform)
            transform_ = state.transform();
        if (flags & (DirtyPen | DirtyBrush | DirtyFont | DirtyTransform))
            stateChanged_ = true;
    }

    void drawPath(const QPainterPath& path) override {
        QString data;
        for (int i = 0; i < path.elementCount(); ++i) {
            const QPainterPath::Element element = path.elementAt(i);
            switch (element.type) {
            case QPainterPath::MoveToElement:
                data += QLatin1Char('M') + Point(element) + QLatin1Char(' ');
                break;
            case QPainterPath::LineToElement:
                data += QLatin1Char('L') + Point(element) + QLatin1Char(' ');
                break;
            case QPainterPath::CurveToElement:
                data += QLatin1Char('C') + Point(element);
                break;
            case QPainterPath::CurveToDataElement:
                data += QLatin1Char(' ') + Point(element);
                if (i + 1 == path.elementCount() ||
                    path.elementAt(i + 1).type != QPainterPath::CurveToDataElement)
                    data += QLatin1Char(' ');
                break;
            }
        }
        Element(QStringLiteral("<path vector-effect=\"%1\" fill-rule=\"%2\" d=\"%3\"/>\n")
                    .arg(StrokeEffect(), FillRule(path.fillRule()), data.trimmed()));
    }

    void drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) override {
        QString list;
        for (int i = 0; i < count; ++i)
            list += Point(points[i]) + QLatin1Char(' ');
        if (mode == PolylineMode) {
            Element(
                QStringLiteral("<polyline fill=\"none\" vector-effect=\"%1\" points=\"%2\" />\n")
                    .arg(StrokeEffect(), list));
        } else {
            const Qt::FillRule rule = mode == WindingMode ? Qt::WindingFill : Qt::OddEvenFill;
            Element(
                QStringLiteral("<polygon fill-rule=\"%1\" vector-effect=\"%2\" points=\"%3\" />\n")
                    .arg(FillRule(rule), StrokeEffect(), list));
        }
    }

    void drawRects(const QRectF* rects, int count) override {
        for (int i = 0; i < count; ++i) {
            const QRectF& rect = rects[i];
            Element(QStringLiteral("<rect vector-effect=\"%1\" x=\"%2\" y=\"%3\" width=\"%4\" "
                                   "height=\"%5\"/>\n")
                        .arg(StrokeEffect(), Number(rect.x()), Number(rect.y()),
                             Number(rect.width()), Number(rect.height())));
        }
    }

    void drawEllipse(const QRectF& rect) override {
        const QPointF centre = rect.center();
        Element(QStringLiteral(
                    "<ellipse vector-effect=\"%1\" cx=\"%2\" cy=\"%3\" rx=\"%4\" ry=\"%5\"/>\n")
                    .arg(StrokeEffect(), Number(centre.x()), Number(centre.y()),
                         Number(rect.width() / 2), Number(rect.height() / 2)));
    }

    void drawTextItem(const QPointF& position, const QTextItem& item) override {
        const QFont font = item.font();
        Element(QStringLiteral("<text fill=\"%1\" fill-opacity=\"%2\" stroke=\"none\" "
                               "xml:space=\"preserve\" x=\"%3\" y=\"%4\" %5>%6</text>\n")
                    .arg(Color(pen_.color()), Opacity(pen_.color()), Number(position.x()),
                         Number(position.y()), FontAttributes(font), item.text().toHtmlEscaped()));
    }

    void drawPixmap(const QRectF& target, const QPixmap& pixmap, const QRectF& source) override {
        drawImage(target, pixmap.toImage(), source, Qt::AutoColor);
    }

    void drawImage(const QRectF& target, const QImage& image, const QRectF& source,
                   Qt::ImageConversionFlags) override {
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        image.copy(source.toAlignedRect()).save(&buffer, "PNG");
        Element(QStringLiteral(
                    "<image x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\" "
                    "preserveAspectRatio=\"none\" xlink:href=\"data:image/png;base64,%5\" />\n")
                    .arg(Number(target.x()), Number(target.y()), Number(target.width()),
                         Number(target.height()), QString::fromLatin1(png.toBase64())));
    }

private:
    static QString FillRule(Qt::FillRule rule) {
        return rule == Qt::WindingFill ? QStringLiteral("nonzero") : QStringLiteral("evenodd");
    }

    QString StrokeEffect() const {
        return pen_.style() != Qt::NoPen && pen_.isCosmetic() ? QStringLiteral("non-scaling-stroke")
                                                              : QStringLiteral("none");
    }

    QString FontAttributes(const QFont& font) const {
        const qreal size =
            font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF() * resolution_ / 72.0;
        return QStringLiteral(
                   "font-family=\"%1\" font-size=\"%2\" font-weight=\"%3\" font-style=\"%4\" ")
            .arg(font.family().toHtmlEscaped(), Number(size), QString::number(font.weight()),
                 font.style() == QFont::StyleNormal ? QStringLiteral("normal")
                                                    : QStringLiteral("italic"));
    }

    QString StrokeAttributes() const {
        if (pen_.style() == Qt::NoPen)
            return QStringLiteral("stroke=\"none\"");
        const qreal width = pen_.widthF() > 0 ? pen_.widthF() : 1.0;
        QString attributes =
            QStringLiteral("stroke=\"%1\" stroke-opacity=\"%2\" stroke-width=\"%3\" "
                           "stroke-linecap=\"%4\" stroke-linejoin=\"%5\"")
                .arg(Color(pen_.color()), Opacity(pen_.color()), Number(width),
                     QLatin1String(Cap(pen_.capStyle())), QLatin1String(Join(pen_.joinStyle())));
        if (pen_.style() != Qt::SolidLine) {
            // The pen's pattern is in units of its width.
            QStringList dashes;
            for (const qreal dash : pen_.dashPattern())
                dashes.append(Number(dash * width));
            attributes +=
                QStringLiteral(" stroke-dasharray=\"%1\"").arg(dashes.join(QLatin1Char(',')));
            if (pen_.dashOffset() != 0)
                attributes += QStringLiteral(" stroke-dashoffset=\"%1\"")
                                  .arg(Number(pen_.dashOffset() * width));
        }
        return attributes;
    }

    QString FillAttributes() const {
        if (brush_.style() == Qt::NoBrush)
            return QStringLiteral("fill=\"none\"");
        return QStringLiteral("fill=\"%1\" fill-opacity=\"%2\"")
            .arg(Color(brush_.color()), Opacity(brush_.color()));
    }

    // Writes the element in a group of the state in force, opening one when it changed.
    void Element(const QString& element) {
        if (stateChanged_ || !groupOpen_) {
            if (groupOpen_)
                Write(QStringLiteral("</g>\n"));
            const QTransform& t = transform_;
            Write(QStringLiteral("<g %1 %2 transform=\"matrix(%3,%4,%5,%6,%7,%8)\"\n%9\n>\n")
                      .arg(FillAttributes(), StrokeAttributes(), Number(t.m11()), Number(t.m12()),
                           Number(t.m21()), Number(t.m22()), Number(t.dx()), Number(t.dy()),
                           FontAttributes(font_)));
            groupOpen_ = true;
            stateChanged_ = false;
        }
        Write(element);
    }

    void Write(const QString& text) {
        buffer_ += text.toUtf8();
        if (buffer_.size() >= flushSize)
            Flush();
    }

    void Flush() {
        if (!failed_ && !buffer_.isEmpty())
            failed_ = output_.write(buffer_) != buffer_.size();
        buffer_.clear();
    }

    QIODevice& output_;
    const QSize size_;
    const int resolution_;
    const QString title_;
    QByteArray buffer_;
    bool failed_ = false;
    bool groupOpen_ = false;
    bool stateChanged_ = true;
    QPen pen_;
    QBrush brush_;
    QFont font_;
    QTransform transform_;
};

SvgWriter::SvgWriter(QIODevice& output, QSize size, int resolution, const QString& title)
    : engine_(std::make_unique<SvgPaintEngine>(output, size, resolution, title)), size_(size),
      resolution_(resolution) {}

SvgWriter::~SvgWriter() = default;

QPaintEngine* SvgWriter::paintEngine() const {
    return engine_.get();
}

bool SvgWriter::Failed() const {
    return engine_->Failed();
}

int SvgWriter::metric(PaintDeviceMetric metric) const {
    switch (metric) {
    case PdmWidth:
        return size_.width();
    case PdmHeight:
        return size_.height();
    case PdmWidthMM:
        return qRound(size_.width() * 25.4 / resolution_);
    case PdmHeightMM:
        return qRound(size_.height() * 25.4 / resolution_);
    case PdmNumColors:
        return 0x7fffffff;
    case PdmDepth:
        return 32;
    case PdmDpiX:
    case PdmDpiY:
    case PdmPhysicalDpiX:
    case PdmPhysicalDpiY:
        return resolution_;
    case PdmDevicePixelRatio:
        return 1;
    case PdmDevicePixelRatioScaled:
        return static_cast<int>(devicePixelRatioFScale());
    }
    return 0;
}
