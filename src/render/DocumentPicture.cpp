#include "render/DocumentPicture.h"

#include "document/PsycharDoc.h"

PageExport::DrawPage DocumentPicture::PageDrawing(CPsycharDoc& document) {
    return [&document](CDC& dc) { document.DrawLayers(&dc, document.GetPageRect()); };
}

QByteArray DocumentPicture::Svg(CPsycharDoc& document) {
    return PageExport::Svg(document.GetPageRect(), PageDrawing(document),
                           QString::fromStdString(document.GetTitle()));
}

bool DocumentPicture::WriteSvg(CPsycharDoc& document, QIODevice& output) {
    return PageExport::WriteSvg(document.GetPageRect(), PageDrawing(document),
                                QString::fromStdString(document.GetTitle()), output);
}

QByteArray DocumentPicture::Png(CPsycharDoc& document, int dpi, QtDC::Branch branch) {
    return PageExport::Png(document.GetPageRect(), dpi, branch, PageDrawing(document));
}
