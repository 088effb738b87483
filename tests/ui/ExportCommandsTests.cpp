#include "EditorTestSupport.h"
#include "ModalDialogAnswer.h"
#include "ShownMainFrame.h"

#include "cli/Cli.h"
#include "document/AirPoint.h"
#include "document/PsycharDoc.h"
#include "file/DocumentFile.h"
#include "render/DocumentExport.h"
#include "resources/StringIds.h"
#include "ui/ChildFrame.h"
#include "ui/DocumentHistory.h"
#include "ui/ExportCommands.h"
#include "ui/Profile.h"
#include "ui/dialogs/ExportResolutionDlg.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <sstream>

namespace {

QByteArray FileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Runs psychar-cli in the test's process; its exit code.
int RunCli(const QStringList& arguments) {
    std::vector<std::string> args;
    for (const QString& argument : arguments)
        args.push_back(argument.toStdString());
    std::ostringstream out, err;
    const int code = ::RunCli(args, out, err);
    if (code != 0)
        qWarning("psychar-cli: %s", err.str().c_str());
    return code;
}

} // namespace

// File > Export... on a chart document saved and opened again, compared with what
// psychar-cli writes for the same file.
class ExportCommandsTests : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { UseTestProfile(); }
    void init();
    void cleanup();

    void SvgAndCsvAreTheBytesOfTheCommandLine();
    void ThroughTheDialogsAPngOfTheChosenResolution();
    void ResolutionDialogRefusesAPictureTooLarge();
    void PdfHoldsTheChartAndTheReportPages();
    void TheNamesExtensionOrTheTypeChoosesTheFormat();
    void FailuresAreReportedAndLeaveNoFile();

private:
    QString PathOf(const QString& name) const { return folder->filePath(name); }
    // Exports the active document as if the file dialog had chosen the path and type.
    void ExportAs(const QString& path, ExportFormat format, int dpi = defaultExportDpi);

    std::unique_ptr<QTemporaryDir> folder;
    std::unique_ptr<ShownMainFrame> editor;
    CMainFrame* frame = nullptr;
    CPsycharDoc* document = nullptr;
    QString chartFile;
};

void ExportCommandsTests::init() {
    Profile().remove(QStringLiteral("Export"));
    folder = std::make_unique<QTemporaryDir>();
    QVERIFY(folder->isValid());
    editor = std::make_unique<ShownMainFrame>(QSize(1000, 700));
    frame = &editor->frame;

    // A chart with a point whose name a spreadsheet would run, and a process, saved and
    // opened as psychar-cli opens it.
    CPsycharDoc made;
    made.NewDocument();
    made.AddPoint(0.008, 40.0, "=1+1", {});
    made.AddPoint(0.012, 55.0, "B", {});
    chartFile = PathOf("chart.hxc");
    QVERIFY(!SaveDocumentFile(made, chartFile.toStdString()));
    CChildFrame* child = frame->OpenDocumentFile(chartFile);
    QVERIFY(child);
    document = &child->GetDocument();
}

void ExportCommandsTests::cleanup() {
    document = nullptr;
    frame = nullptr;
    editor.reset();
    folder.reset();
}

void ExportCommandsTests::ExportAs(const QString& path, ExportFormat format, int dpi) {
    CExportCommands& exporting = frame->GetExportCommands();
    exporting.askExportFile = [path, format](const QString&, ExportFormat) {
        return std::optional<CExportCommands::Choice>({path, format});
    };
    exporting.askResolution = [dpi](const CPsycharDoc&, int) { return std::optional<int>(dpi); };
    frame->GetCommands().Get(ID_FILE_EXPORT)->trigger();
}

void ExportCommandsTests::SvgAndCsvAreTheBytesOfTheCommandLine() {
    QVERIFY(frame->GetCommands().Get(ID_FILE_EXPORT)->isEnabled());
    // The user sees the chart, its point labels drawn in the screen's font, before exporting.
    frame->GetFramesOf(document).front()->grab();
    ExportAs(PathOf("editor.svg"), ExportFormat::Svg);
    ExportAs(PathOf("editor.csv"), ExportFormat::Csv);
    QCOMPARE(RunCli({"render", chartFile, "-o", PathOf("cli.svg")}), 0);
    QCOMPARE(RunCli({"export", chartFile, "--csv", PathOf("cli.csv")}), 0);

    const QByteArray svg = FileBytes(PathOf("editor.svg"));
    QVERIFY(svg.startsWith("<?xml"));
    QCOMPARE(svg, FileBytes(PathOf("cli.svg")));
    // Nor does a picture at another resolution made before change it.
    ExportAs(PathOf("editor.png"), ExportFormat::Png, 300);
    ExportAs(PathOf("again.svg"), ExportFormat::Svg);
    QCOMPARE(FileBytes(PathOf("again.svg")), svg);
    const QByteArray csv = FileBytes(PathOf("editor.csv"));
    QCOMPARE(csv, FileBytes(PathOf("cli.csv")));
    // The guard against formulas.
    QVERIFY2(csv.contains("\r\nLayer1,'=1+1,"), csv.left(400).constData());
    // Exporting is no edit.
    QVERIFY(!document->IsModified());
    QCOMPARE(DocumentHistory::Of(*document).GetStepCount(), 0);
}

void ExportCommandsTests::ThroughTheDialogsAPngOfTheChosenResolution() {
    CExportCommands& exporting = frame->GetExportCommands();
    exporting.askExportFile = nullptr;
    exporting.askResolution = nullptr;
    bool defaultsShown = false;
    // QFileDialog keeps its accept() protected; the answer accepts it as a QDialog.
    ModalDialogAnswer<QDialog> fileDialog(true, [&](QDialog& shown) {
        auto& dialog = static_cast<QFileDialog&>(shown);
        // Until an export succeeded: SVG, in the document's folder, named after it.
        defaultsShown =
            dialog.selectedNameFilter() == CExportCommands::FilterOf(ExportFormat::Svg) &&
            QDir(dialog.directory()) == QDir(folder->path()) &&
            QFileInfo(dialog.selectedFiles().value(0)).fileName() == "chart.svg";
        dialog.selectNameFilter(CExportCommands::FilterOf(ExportFormat::Png));
        // The chosen type renamed the file; the user types another name.
        const bool renamed = QFileInfo(dialog.selectedFiles().value(0)).fileName() == "chart.png";
        auto* name = dialog.findChild<QLineEdit*>("fileNameEdit");
        defaultsShown = defaultsShown && renamed && name;
        if (name)
            name->setText("picture");
    });
    int offeredDpi = 0;
    ModalDialogAnswer<CExportResolutionDlg> resolution(true, [&](CExportResolutionDlg& dialog) {
        offeredDpi = dialog.GetDpi();
        dialog.GetResolutionBox()->setValue(72);
    });
    frame->GetCommands().Get(ID_FILE_EXPORT)->trigger();
    QVERIFY(fileDialog.shown);
    QVERIFY(defaultsShown);
    QVERIFY(resolution.shown);
    QCOMPARE(offeredDpi, defaultExportDpi);

    const QImage image(PathOf("picture.png"));
    QVERIFY(!image.isNull());
    QCOMPARE(image.size(), ExportImageSize(document->GetPageRect(), 72));
    QCOMPARE(image.dotsPerMeterX(), qRound(72 / 0.0254));
    // The same file as the command line's at that resolution.
    QCOMPARE(RunCli({"render", chartFile, "-o", PathOf("cli.png"), "--dpi", "72"}), 0);
    QCOMPARE(FileBytes(PathOf("picture.png")), FileBytes(PathOf("cli.png")));

    // The profile keeps the folder, the format and the resolution for the next export.
    QCOMPARE(CExportCommands::LastFormat(), ExportFormat::Png);
    QCOMPARE(CExportCommands::LastDpi(), 72);
    QCOMPARE(QDir(CExportCommands::LastFolder(*document)), QDir(folder->path()));
    QString suggested;
    std::optional<ExportFormat> offered;
    exporting.askExportFile = [&](const QString& name, ExportFormat format) {
        suggested = name;
        offered = format;
        return std::optional<CExportCommands::Choice>();
    };
    frame->GetCommands().Get(ID_FILE_EXPORT)->trigger();
    QCOMPARE(suggested, QDir(folder->path()).filePath("chart.png"));
    QCOMPARE(offered, std::optional<ExportFormat>(ExportFormat::Png));
}

void ExportCommandsTests::ResolutionDialogRefusesAPictureTooLarge() {
    CExportResolutionDlg dialog(document->GetPageRect(), defaultExportDpi);
    auto* ok = dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
    auto* size = dialog.findChild<QLabel*>("pictureSize");
    const QSize pixels = ExportImageSize(document->GetPageRect(), defaultExportDpi);
    QVERIFY(ok->isEnabled());
    QVERIFY2(size->text().contains(QString::number(pixels.width())), qPrintable(size->text()));
    // A4 landscape at 2400 dpi would have some 550 million pixels.
    dialog.GetResolutionBox()->setValue(maxExportDpi);
    QVERIFY(!ok->isEnabled());
    QCOMPARE(dialog.GetResolutionBox()->maximum(), maxExportDpi);
    dialog.GetResolutionBox()->setValue(600);
    QVERIFY(ok->isEnabled());
}

void ExportCommandsTests::PdfHoldsTheChartAndTheReportPages() {
    const QString reader = QStandardPaths::findExecutable("pdftotext");
    if (reader.isEmpty())
        QSKIP("pdftotext is not installed: the page texts cannot be read back");
    ExportAs(PathOf("printed.pdf"), ExportFormat::Pdf);
    QVERIFY(FileBytes(PathOf("printed.pdf")).startsWith("%PDF"));
    QProcess process;
    process.start(reader, {"-layout", PathOf("printed.pdf"), "-"});
    QVERIFY(process.waitForFinished(30000));
    const QStringList pages = QString::fromUtf8(process.readAllStandardOutput())
                                  .split(QLatin1Char('\f'), Qt::SkipEmptyParts);
    QCOMPARE(pages.size(), 2);
    QVERIFY(pages[0].contains("p = 1000 hPa"));
    QVERIFY2(pages[1].contains("Page 2"), qPrintable(pages[1].left(300)));
    QVERIFY(pages[1].contains("Point name: =1+1"));
}

void ExportCommandsTests::TheNamesExtensionOrTheTypeChoosesTheFormat() {
    // A name without an extension takes the type's; one with another format's extension
    // takes that format.
    ExportAs(PathOf("table"), ExportFormat::Csv);
    QVERIFY(FileBytes(PathOf("table.csv")).startsWith("layer,name,"));
    ExportAs(PathOf("named.svg"), ExportFormat::Png);
    QVERIFY(FileBytes(PathOf("named.svg")).startsWith("<?xml"));
    QVERIFY(!QFile::exists(PathOf("named.svg.png")));
    QCOMPARE(CExportCommands::LastFormat(), ExportFormat::Svg);
}

void ExportCommandsTests::FailuresAreReportedAndLeaveNoFile() {
    QVERIFY(QDir(folder->path()).mkdir("taken.csv"));
    struct Case {
        QString path;
        const char* message;
    };
    const Case cases[] = {
        {PathOf("missing/chart.svg"), "could not be written"},
        {PathOf("taken.csv"), "is not a regular file"},
    };
    const QStringList before = QDir(folder->path()).entryList(QDir::AllEntries | QDir::Hidden);
    for (const Case& c : cases) {
        MessageBoxAnswer answer(QMessageBox::Ok);
        ExportAs(c.path, *ExportFormatOf(c.path.toStdString()));
        QVERIFY(answer.shown);
        QVERIFY2(answer.text.contains(c.message), qPrintable(answer.text));
        QCOMPARE(QDir(folder->path()).entryList(QDir::AllEntries | QDir::Hidden), before);
    }
    // A failed export is not remembered.
    QVERIFY(!Profile().contains("Export/Format"));
    QVERIFY(!document->IsModified());
}

QTEST_MAIN(ExportCommandsTests)
#include "ExportCommandsTests.moc"
