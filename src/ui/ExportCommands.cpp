#include "ui/ExportCommands.h"

#include "document/PsycharDoc.h"
#include "file/DocumentFile.h"
#include "resources/StringIds.h"
#include "resources/StringTable.h"
#include "ui/Profile.h"
#include "ui/dialogs/ExportResolutionDlg.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

#include <filesystem>

namespace {

const QString folderKey = QStringLiteral("Export/Folder");
const QString formatKey = QStringLiteral("Export/Format");
const QString dpiKey = QStringLiteral("Export/Dpi");

constexpr ExportFormat formats[] = {ExportFormat::Svg, ExportFormat::Png, ExportFormat::Pdf,
                                    ExportFormat::Csv};

QString Extension(ExportFormat format) {
    return QString::fromStdString(ExportExtension(format));
}

// The path with its extension replaced by the format's.
QString WithExtension(const QString& path, ExportFormat format) {
    const QFileInfo info(path);
    const QString base = info.suffix().isEmpty() ? info.fileName() : info.completeBaseName();
    return info.dir().filePath(base + Extension(format));
}

} // namespace

CExportCommands::CExportCommands(QWidget* owner) : QObject(owner), window(owner) {}

QString CExportCommands::FilterOf(ExportFormat format) {
    switch (format) {
    case ExportFormat::Svg:
        return tr("SVG picture of the chart (*.svg)");
    case ExportFormat::Png:
        return tr("PNG image of the chart (*.png)");
    case ExportFormat::Pdf:
        return tr("PDF of the chart and the report, as printed (*.pdf)");
    case ExportFormat::Csv:
        return tr("CSV table of the points and processes (*.csv)");
    }
    return QString();
}

QString CExportCommands::LastFolder(const CPsycharDoc& document) {
    const QString stored = Profile().value(folderKey).toString();
    if (!stored.isEmpty() && QFileInfo(stored).isDir())
        return stored;
    const QString path = QString::fromStdString(document.GetPathName());
    if (!path.isEmpty())
        return QFileInfo(path).absolutePath();
    return QDir::homePath();
}

ExportFormat CExportCommands::LastFormat() {
    const std::optional<ExportFormat> stored =
        ExportFormatNamed(Profile().value(formatKey).toString().toStdString());
    return stored.value_or(ExportFormat::Svg);
}

int CExportCommands::LastDpi() {
    bool valid = false;
    const int stored = Profile().value(dpiKey).toInt(&valid);
    return valid && stored >= 1 && stored <= maxExportDpi ? stored : defaultExportDpi;
}

void CExportCommands::Export(CPsycharDoc& document) {
    const ExportFormat lastFormat = LastFormat();
    const QString suggested =
        QDir(LastFolder(document))
            .filePath(QString::fromStdString(document.GetTitle()) + Extension(lastFormat));
    const std::optional<Choice> choice = askExportFile ? askExportFile(suggested, lastFormat)
                                                       : DefaultExportFile(suggested, lastFormat);
    if (!choice || choice->path.isEmpty())
        return;
    // The name's own extension, where it names an export format, decides; a name without
    // one takes the type's.
    ExportFormat format = choice->format;
    QString path = QFileInfo(choice->path).absoluteFilePath();
    if (const std::optional<ExportFormat> named = ExportFormatOf(path.toStdString()))
        format = *named;
    else
        path += Extension(format);

    int dpi = LastDpi();
    if (format == ExportFormat::Png) {
        const std::optional<int> chosen =
            askResolution ? askResolution(document, dpi) : DefaultResolution(document, dpi);
        if (!chosen)
            return;
        dpi = *chosen;
    }
    if (!ExportTo(document, path, format, dpi))
        return;
    QSettings profile = Profile();
    profile.setValue(folderKey, QFileInfo(path).absolutePath());
    profile.setValue(formatKey, QString::fromStdString(ExportFormatName(format)));
    if (format == ExportFormat::Png)
        profile.setValue(dpiKey, dpi);
}

bool CExportCommands::ExportTo(CPsycharDoc& document, const QString& path, ExportFormat format,
                               int dpi) {
    const std::filesystem::path target(path.toStdString());
    std::optional<FileFailure> failure;
    try {
        failure = WriteDocumentExport(target, document, format, dpi);
    } catch (const std::exception&) {
        // A picture the limits refuse or that could not be allocated.
        Report(tr("The picture of %1 could not be made; try a lower resolution.").arg(path));
        return false;
    }
    if (failure) {
        Report(QString::fromStdString(WriteFailureError(*failure, target).message));
        return false;
    }
    return true;
}

std::optional<CExportCommands::Choice> CExportCommands::DefaultExportFile(const QString& suggested,
                                                                          ExportFormat format) {
    QFileDialog dialog(window, tr("Export"));
    dialog.setObjectName(QStringLiteral("exportFileDialog"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    QStringList filters;
    for (const ExportFormat each : formats)
        filters.append(FilterOf(each));
    dialog.setNameFilters(filters);
    dialog.selectNameFilter(FilterOf(format));
    dialog.setDirectory(QFileInfo(suggested).absolutePath());
    dialog.selectFile(QFileInfo(suggested).fileName());
    // Another type renames the file to its extension.
    connect(
        &dialog, &QFileDialog::filterSelected, &dialog, [&dialog, &filters](const QString& filter) {
            const QStringList chosen = dialog.selectedFiles();
            const qsizetype index = filters.indexOf(filter);
            if (chosen.isEmpty() || index < 0)
                return;
            dialog.selectFile(QFileInfo(WithExtension(chosen.front(), formats[index])).fileName());
        });
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    const qsizetype index = filters.indexOf(dialog.selectedNameFilter());
    return Choice{dialog.selectedFiles().front(), index >= 0 ? formats[index] : format};
}

std::optional<int> CExportCommands::DefaultResolution(const CPsycharDoc& document, int dpi) {
    CExportResolutionDlg dialog(document.GetPageRect(), dpi, window);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.GetDpi();
}

void CExportCommands::Report(const QString& message) {
    QMessageBox::warning(window, QString::fromStdString(LoadString(IDS_APP_TITLE)), message);
}
