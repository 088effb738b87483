#include "render/SvgWriter.h"
#include "render/PageExport.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <gtest/gtest.h>

namespace {

// Keeps what is written and notes how much had arrived at a moment asked for; fails every
// write once it holds failAfter bytes.
class RecordingOutput : public QIODevice {
public:
    explicit RecordingOutput(qint64 failAfter = -1) : failAfter_(failAfter) {
        open(QIODevice::WriteOnly);
    }
    QByteArray bytes;

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 size) override {
        if (failAfter_ >= 0 && bytes.size() + size > failAfter_)
            return -1;
        bytes.append(data, size);
        return size;
    }

private:
    qint64 failAfter_;
};

// The picture goes out while it is painted, not at the end: its memory does not grow with
// the picture.
TEST(SvgWriterTest, WritesThePictureWhileItIsPainted) {
    RecordingOutput output;
    SvgWriter writer(output, {1000, 500}, 254, "Lines");
    qsizetype writtenWhilePainting = 0;
    {
        QPainter painter(&writer);
        painter.setPen(QPen(Qt::red, 0));
        for (int i = 0; i < 20000; ++i)
            painter.drawLine(QLineF(i % 1000, 0, 0, 1 + i % 499));
        writtenWhilePainting = output.bytes.size();
    }
    EXPECT_GT(writtenWhilePainting, output.bytes.size() / 2);
    EXPECT_FALSE(writer.Failed());
    const QString text = QString::fromUtf8(output.bytes);
    EXPECT_TRUE(text.contains(R"(viewBox="0 0 1000 500")"));
    EXPECT_TRUE(text.contains(R"(width="100mm" height="50mm")"));
    EXPECT_EQ(text.count("<polyline"), 20000);
    EXPECT_TRUE(text.endsWith("</svg>\n"));
    EXPECT_TRUE(QSvgRenderer(output.bytes).isValid());
}

// Every kind of element the drawing uses comes out, each under the pen, brush, font and
// transform in force, and reads back as the same picture.
TEST(SvgWriterTest, WritesEachElementUnderItsState) {
    RecordingOutput output;
    SvgWriter writer(output, {400, 300}, 254, "Shapes & <text>");
    {
        QPainter painter(&writer);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0, 0, 255));
        painter.drawRect(QRectF(10, 10, 100, 50));
        painter.drawEllipse(QRectF(200, 100, 80, 40));
        QPen dashed(QColor(0, 128, 0), 4, Qt::DashLine, Qt::FlatCap, Qt::RoundJoin);
        painter.setPen(dashed);
        painter.setBrush(Qt::NoBrush);
        QPainterPath path;
        path.moveTo(10, 200);
        path.cubicTo(50, 150, 100, 250, 150, 200);
        painter.drawPath(path);
        painter.setPen(Qt::black);
        QFont font("Liberation Sans");
        font.setPixelSize(30);
        painter.setFont(font);
        painter.translate(300, 250);
        painter.rotate(-90);
        painter.drawText(QPointF(0, 0), "a<b & c");
    }
    const QString text = QString::fromUtf8(output.bytes);
    EXPECT_TRUE(text.contains("<title>Shapes &amp; &lt;text&gt;</title>"));
    EXPECT_TRUE(
        text.contains(R"(<rect vector-effect="none" x="10" y="10" width="100" height="50"/>)"));
    EXPECT_TRUE(
        text.contains(R"(<ellipse vector-effect="none" cx="240" cy="120" rx="40" ry="20"/>)"));
    EXPECT_TRUE(text.contains(R"(fill="#0000ff" fill-opacity="1" stroke="none")"));
    EXPECT_TRUE(text.contains(R"(d="M10,200 C50,150 100,250 150,200")"));
    EXPECT_TRUE(text.contains(R"(stroke="#008000" stroke-opacity="1" stroke-width="4" )"
                              R"(stroke-linecap="butt" stroke-linejoin="round" )"
                              R"(stroke-dasharray="16,8")"));
    EXPECT_TRUE(text.contains(R"x(transform="matrix(0,-1,1,0,300,250)")x"));
    EXPECT_TRUE(text.contains(R"(font-family="Liberation Sans" font-size="30")"));
    EXPECT_TRUE(text.contains(">a&lt;b &amp; c</text>"));

    QImage image(400, 300, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    QSvgRenderer(output.bytes).render(&painter);
    painter.end();
    EXPECT_EQ(image.pixel(50, 30), qRgb(0, 0, 255)) << "inside the rectangle";
    EXPECT_EQ(image.pixel(240, 120), qRgb(0, 0, 255)) << "inside the ellipse";
    EXPECT_EQ(image.pixel(150, 30), qRgb(255, 255, 255)) << "between them";
}

// A write that fails is noticed, and nothing more is written after it.
TEST(SvgWriterTest, AFailedWriteIsReported) {
    RecordingOutput output(1000);
    const bool written = PageExport::WriteSvg(
        {0, 2100, 2970, 0},
        [](CDC& dc) {
            for (int i = 0; i < 2000; ++i) {
                dc.MoveTo(i, 0);
                dc.LineTo(0, i);
            }
        },
        "Full", output);
    EXPECT_FALSE(written);
    EXPECT_LE(output.bytes.size(), 1000);
}

} // namespace
