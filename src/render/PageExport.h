#pragma once

#include "chart/DC.h"
#include "render/QtDC.h"

#include <QByteArray>
#include <QIODevice>
#include <QImage>
#include <QString>

#include <functional>

// Pictures of a whole page for export: SVG (the vector picture of the clipboard and the
// command line), a raster image (PNG) and a one-page PDF. The caller draws the page through
// the device it is handed, in page units.
class PageExport {
public:
    using DrawPage = std::function<void(CDC& dc)>;

    // Page units (0.1 mm) per inch: a page's size in pixels at dpi is its size in page
    // units times dpi / pageUnitsPerInch.
    static constexpr double pageUnitsPerInch = 254.0;

    // An SVG picture of the page in the vector-export branch, one user unit per page unit
    // (0.1 mm, a resolution of 254 dpi), sized in millimetres. Throws std::invalid_argument
    // for a page without area.
    static QByteArray Svg(const PageRect& page, const DrawPage& draw, const QString& title);
    // The same picture written to the output while it is drawn (SvgWriter), so that a large
    // page is never held whole. Throws std::invalid_argument for a page without area;
    // false when a write to the output failed.
    static bool WriteSvg(const PageRect& page, const DrawPage& draw, const QString& title,
                         QIODevice& output);

    // The page at dpi pixels per inch on a white Format_RGB32 image that records its
    // resolution, drawn in the given branch. Throws std::invalid_argument for a page
    // without area, or a dpi that is not positive or would make the image larger than
    // maxImageSide pixels on a side.
    static QImage Image(const PageRect& page, int dpi, QtDC::Branch branch, const DrawPage& draw);
    static constexpr int maxImageSide = 32767;

    // The image of Image encoded as PNG. Throws as Image does; no bytes when the image
    // cannot be allocated or encoded.
    static QByteArray Png(const PageRect& page, int dpi, QtDC::Branch branch, const DrawPage& draw);

    // A one-page PDF the size of the paper, without margins, at 1200 dpi, drawn in the
    // given branch. Throws std::invalid_argument for a page without area.
    static QByteArray Pdf(const PageRect& page, QtDC::Branch branch, const DrawPage& draw,
                          const QString& title);
};
