#include "ui/ChartClipboard.h"

#include "document/PsycharDoc.h"
#include "document/Report.h"
#include "render/DocumentPicture.h"
#include "resources/StringIds.h"
#include "resources/StringTable.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMessageBox>

#include <algorithm>
#include <stdexcept>

// How the failures of the copy come up with Qt's clipboard. QClipboard has no step that
// opens or empties the clipboard and reports neither, so "Can not open the Clipboard."
// (20018) and "Can not be delete the Clipboard contents ." (20019) cannot arise and are
// never shown. "Can not copy the EMF drawing to the Clipboard." (20020) is shown when the
// picture cannot be made (a page without area, an image that cannot be allocated or
// encoded), or when the clipboard, read back after the copy, holds none of the picture
// formats put on it (the window system refused the data); "Can not copy the text report
// to the Clipboard." (20021) when it holds no text then. A missing picture does not keep
// the text off the clipboard.

namespace {

const QString svgFormat = QStringLiteral("image/svg+xml");
const QString pngFormat = QStringLiteral("image/png");

int ImageDpi(const PageRect& page) {
    const PageRect paper = page.Normalized();
    const double longSide = std::max(paper.Width(), paper.Height());
    const double side =
        longSide * CChartClipboard::clipboardImageDpi / PageExport::pageUnitsPerInch;
    if (side <= CChartClipboard::maxImageSide)
        return CChartClipboard::clipboardImageDpi;
    return std::max(1, static_cast<int>(CChartClipboard::maxImageSide *
                                        PageExport::pageUnitsPerInch / longSide));
}

} // namespace

QString CChartClipboard::ReportText(CPsycharDoc& document) {
    QString text;
    for (const std::string& line : TakeReport(document)) {
        text += QString::fromUtf8(line.data(), static_cast<qsizetype>(line.size()));
        text += QStringLiteral("\r\n");
    }
    return text;
}

std::unique_ptr<QMimeData> CChartClipboard::MakeMimeData(CPsycharDoc& document,
                                                         Failures& failures) {
    auto data = std::make_unique<QMimeData>();
    QByteArray svg;
    QByteArray png;
    try {
        svg = DocumentPicture::Svg(document);
        png = DocumentPicture::Png(document, ImageDpi(document.GetPageRect()),
                                   QtDC::Branch::VectorExport);
    } catch (const std::invalid_argument&) {
        // A page without area, or one too large for an image even at 1 dpi.
    }
    if (!svg.isEmpty())
        data->setData(svgFormat, svg);
    if (!png.isEmpty())
        data->setData(pngFormat, png);
    if (svg.isEmpty() || png.isEmpty())
        failures.push_back(IDS_CLIPBOARD_PICTURE_FAILED);
    data->setText(ReportText(document));
    return data;
}

void CChartClipboard::Copy(CPsycharDoc& document, QWidget* window) {
    Failures failures;
    std::unique_ptr<QMimeData> data = MakeMimeData(document, failures);
    const bool hasPicture = data->hasFormat(svgFormat) || data->hasFormat(pngFormat);
    QClipboard* clipboard = QGuiApplication::clipboard();
    // The clipboard owns the data from here on.
    clipboard->setMimeData(data.release());

    const QMimeData* placed = clipboard->mimeData();
    const bool picturePlaced =
        placed && (placed->hasFormat(svgFormat) || placed->hasFormat(pngFormat));
    if (hasPicture && !picturePlaced)
        failures.push_back(IDS_CLIPBOARD_PICTURE_FAILED);
    if (!placed || !placed->hasText())
        failures.push_back(IDS_CLIPBOARD_REPORT_FAILED);

    const QString title = QString::fromStdString(LoadString(IDS_APP_TITLE));
    for (const int failure : failures)
        QMessageBox::warning(window, title, QString::fromStdString(LoadString(failure)));
}
