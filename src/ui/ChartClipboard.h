#pragma once

#include <QMimeData>

#include <memory>
#include <vector>

class CPsycharDoc;
class QWidget;

// Edit > Copy: the whole chart page as a picture and the text report, together on the
// clipboard. The picture goes as "image/svg+xml" (the vector picture, drawn in the
// vector-export branch) and as "image/png" (the same drawing at clipboardImageDpi); the
// report as "text/plain", every line ended by CR LF.
class CChartClipboard {
public:
    // The resolution of the clipboard's PNG picture, dots per inch; a page so large that
    // it would be more than maxImageSide pixels long at it takes a lower resolution.
    static constexpr int clipboardImageDpi = 150;
    static constexpr int maxImageSide = 4096;

    // The string-table ids of the failures that come up.
    using Failures = std::vector<int>;

    // The clipboard's data for the document. The report is built for it and released
    // after. A picture that cannot be made (a page without area, an image too large for
    // memory) is left out and its failure noted; the text goes in all the same.
    static std::unique_ptr<QMimeData> MakeMimeData(CPsycharDoc& document, Failures& failures);

    // Puts the document's page and report on the clipboard, and shows each failure in a
    // message box with an OK button over the window.
    static void Copy(CPsycharDoc& document, QWidget* window);

    // The report's lines, each followed by CR LF.
    static QString ReportText(CPsycharDoc& document);
};
