#pragma once

#include "render/PageExport.h"

#include <QByteArray>

class CPsycharDoc;

// The chart page of a document as a picture: what the clipboard holds and psychar-cli
// render writes. The page is the document's page rectangle with every shown layer drawn on
// it.
class DocumentPicture {
public:
    static PageExport::DrawPage PageDrawing(CPsycharDoc& document);

    // The page as an SVG picture (PageExport::Svg) titled with the document's title.
    // Throws std::invalid_argument for a page without area.
    static QByteArray Svg(CPsycharDoc& document);
    // The same picture written to the output while it is drawn (PageExport::WriteSvg);
    // false when a write to the output failed.
    static bool WriteSvg(CPsycharDoc& document, QIODevice& output);

    // The page at dpi pixels per inch encoded as PNG (PageExport::Png). Throws
    // std::invalid_argument as PageExport::Image does; no bytes when the picture cannot
    // be allocated or encoded.
    static QByteArray Png(CPsycharDoc& document, int dpi, QtDC::Branch branch);
};
