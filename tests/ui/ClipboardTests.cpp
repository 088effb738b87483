#include "EditorTestSupport.h"
#include "ShownMainFrame.h"

#include "document/PsycharDoc.h"
#include "document/Report.h"
#include "resources/StringIds.h"
#include "resources/StringTable.h"
#include "ui/ChartClipboard.h"
#include "ui/ChildFrame.h"
#include "ui/MainFrame.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QSvgRenderer>
#include <QTest>

#include <memory>

namespace {

const QString svgFormat = "image/svg+xml";
const QString pngFormat = "image/png";

// The report lines joined as the clipboard should hold them.
QString ExpectedText(CPsycharDoc& document) {
    QString text;
    for (const std::string& line : TakeReport(document))
        text += QString::fromStdString(line) + "\r\n";
    return text;
}

} // namespace

// Edit > Copy: the page as SVG and PNG, the report as text with CR LF line ends.
class ClipboardTests : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { UseTestProfile(); }
    void init();
    void cleanup();

    void CopyPutsThePageAndTheReport();
    void PageWithoutAreaStillCopiesTheText();

private:
    std::unique_ptr<ShownMainFrame> editor;
    CMainFrame* frame = nullptr;
};

void ClipboardTests::init() {
    QGuiApplication::clipboard()->clear();
    editor = std::make_unique<ShownMainFrame>(QSize(1000, 700));
    frame = &editor->frame;
    QVERIFY(QTest::qWaitForWindowExposed(frame));
}

void ClipboardTests::cleanup() {
    frame = nullptr;
    editor.reset();
}

void ClipboardTests::CopyPutsThePageAndTheReport() {
    CChildFrame* child = frame->NewDocument();
    CPsycharDoc& document = child->GetDocument();
    document.AddPoint(0.008, 40.0, "Outdoor", {});
    document.AddPoint(0.010, 50.0, "Room", {});
    document.SetModifiedFlag(false);
    const QString expectedText = ExpectedText(document);
    QVERIFY(expectedText.contains("Point name: Outdoor\r\n"));

    frame->GetCommands().Get(ID_EDIT_COPY)->trigger();

    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    QVERIFY(data);
    QCOMPARE(data->text(), expectedText);
    // The text has no line end but CR LF.
    QCOMPARE(data->text().count("\n"), data->text().count("\r\n"));

    QVERIFY(data->hasFormat(svgFormat));
    QSvgRenderer svg(data->data(svgFormat));
    QVERIFY(svg.isValid());
    QVERIFY(data->hasFormat(pngFormat));
    const QImage png = QImage::fromData(data->data(pngFormat), "PNG");
    QVERIFY(!png.isNull());
    // Both pictures show the whole page, with its aspect ratio.
    const PageRect page = document.GetPageRect().Normalized();
    const double pageRatio = double(page.Width()) / page.Height();
    QVERIFY(qAbs(double(png.width()) / png.height() - pageRatio) < 0.01);
    const QSizeF svgSize = svg.viewBoxF().size();
    QVERIFY(qAbs(svgSize.width() / svgSize.height() - pageRatio) < 0.01);
    // At 150 dpi, the page's long side in pixels.
    QCOMPARE(png.width(), qRound(page.Width() / 254.0 * CChartClipboard::clipboardImageDpi));

    QVERIFY(document.reportLines.empty());
    QVERIFY(!document.IsModified());
}

void ClipboardTests::PageWithoutAreaStillCopiesTheText() {
    // A document that has not been set up has no page to draw.
    CPsycharDoc document;
    CChartClipboard::Failures failures;
    const std::unique_ptr<QMimeData> data = CChartClipboard::MakeMimeData(document, failures);
    QCOMPARE(failures, CChartClipboard::Failures{IDS_CLIPBOARD_PICTURE_FAILED});
    QVERIFY(!data->hasFormat(svgFormat));
    QVERIFY(!data->hasFormat(pngFormat));
    QCOMPARE(data->text(), ExpectedText(document));

    MessageBoxAnswer answer(QMessageBox::Ok);
    CChartClipboard::Copy(document, frame);
    QVERIFY(answer.shown);
    QCOMPARE(answer.text, QString::fromStdString(LoadString(IDS_CLIPBOARD_PICTURE_FAILED)));
    QCOMPARE(answer.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QCOMPARE(QGuiApplication::clipboard()->text(), ExpectedText(document));
}

QTEST_MAIN(ClipboardTests)
#include "ClipboardTests.moc"
