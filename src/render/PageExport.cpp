#include "render/PageExport.h"

#include "render/SvgWriter.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <cmath>
#include <stdexcept>
#include <string>

namespace {

constexpr int pdfResolution = 1200;

PageRect CheckedPage(const PageRect& page) {
    const PageRect normalized = page.Normalized();
    if (normalized.Width() <= 0 || normalized.Height() <= 0)
        throw std::invalid_argument("The page rectangle has no area.");
    return normalized;
}

} // namespace

QByteArray PageExport::Svg(const PageRect& page, const DrawPage& draw, const QString& title) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    WriteSvg(page, draw, title, buffer);
    return bytes;
}

bool PageExport::WriteSvg(const PageRect& page, const DrawPage& draw, const QString& title,
                          QIODevice& output) {
    const PageRect paper = CheckedPage(page);
    const QRect surface(0, 0, paper.Width(), paper.Height());
    const int resolution = static_cast<int>(pageUnitsPerInch);
    SvgWriter writer(output, surface.size(), resolution, title);
    {
        QPainter painter(&writer);
        QtDC dc(painter, {resolution, resolution}, PageMapping(paper, surface),
                QtDC::Branch::VectorExport);
        draw(dc);
    }
    return !writer.Failed();
}

QImage PageExport::Image(const PageRect& page, int dpi, QtDC::Branch branch, const DrawPage& draw) {
    const PageRect paper = CheckedPage(page);
    if (dpi <= 0)
        throw std::invalid_argument("The resolution must be a positive number of dots per inch.");
    const double width = std::round(paper.Width() * dpi / pageUnitsPerInch);
    const double height = std::round(paper.Height() * dpi / pageUnitsPerInch);
    if (width < 1 || height < 1 || width > maxImageSide || height > maxImageSide)
        throw std::invalid_argument("The image would be smaller than a pixel or larger than " +
                                    std::to_string(maxImageSide) + " pixels on a side.");
    QImage image(static_cast<int>(width), static_cast<int>(height), QImage::Format_RGB32);
    image.fill(Qt::white);
    const int dotsPerMeter = static_cast<int>(std::lround(dpi / 0.0254));
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    {
        QPainter painter(&image);
        QtDC dc(painter, {dpi, dpi}, PageMapping(paper, image.rect()), branch);
        draw(dc);
    }
    return image;
}

QByteArray PageExport::Png(const PageRect& page, int dpi, QtDC::Branch branch,
                           const DrawPage& draw) {
    const QImage image = Image(page, dpi, branch, draw);
    QByteArray bytes;
    if (image.isNull())
        return bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG"))
        bytes.clear();
    return bytes;
}

QByteArray PageExport::Pdf(const PageRect& page, QtDC::Branch branch, const DrawPage& draw,
                           const QString& title) {
    const PageRect paper = CheckedPage(page);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setResolution(pdfResolution);
        writer.setTitle(title);
        writer.setCreator("Psychar");
        const QPageSize size(QSizeF(paper.Width() / 10.0, paper.Height() / 10.0),
                             QPageSize::Millimeter, QString(), QPageSize::ExactMatch);
        writer.setPageLayout(
            QPageLayout(size, QPageLayout::Portrait, QMarginsF(), QPageLayout::Millimeter));
        QPainter painter(&writer);
        const QRect surface(0, 0, writer.width(), writer.height());
        QtDC dc(painter, {pdfResolution, pdfResolution}, PageMapping::FitPage(paper, surface),
                branch);
        draw(dc);
    }
    return bytes;
}
