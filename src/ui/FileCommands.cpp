#include "ui/FileCommands.h"

#include "document/Hints.h"
#include "ui/NewChartPreset.h"

#include "document/PsycharDoc.h"
#include "file/DocumentFile.h"
#include "resources/NumberFormat.h"
#include "resources/StringIds.h"
#include "resources/StringTable.h"
#include "ui/ChildFrame.h"
#include "ui/CommandSet.h"
#include "ui/DocumentHistory.h"
#include "ui/DocumentWindows.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QMdiArea>
#include <QMenu>
#include <QMessageBox>

#include <cmath>
#include <filesystem>

namespace {

QString Text(int id) {
    return QString::fromStdString(LoadString(id));
}

// Part n (0-based) of the document template string.
QString DocumentTemplatePart(int part) {
    const QStringList parts = Text(IDS_DOCUMENT_TEMPLATE).split(QLatin1Char('\n'));
    return part < parts.size() ? parts[part] : QString();
}

QString DocumentExtension() {
    return DocumentTemplatePart(4);
}

QString DocumentFilter() {
    return DocumentTemplatePart(3);
}

std::filesystem::path FilePath(const QString& path) {
    return std::filesystem::path(path.toStdString());
}

QString RepairedNumber(double value) {
    if (!std::isfinite(value))
        return QString::fromLatin1(notAvailableText);
    return QString::fromStdString(FormatNumber("%g", value));
}

// The name of a repaired value as the user knows it.
QString FieldName(const RepairedValue& value) {
    if (value.field == "dryAirFlux")
        return CFileCommands::tr("dry air mass flux");
    if (value.field == "x")
        return CFileCommands::tr("humidity ratio");
    if (value.field == "h")
        return CFileCommands::tr("enthalpy");
    const bool first = value.field == "parameter1";
    switch (value.type) {
    case ProcessType::Cooling:
        return first ? CFileCommands::tr("by-pass factor")
                     : CFileCommands::tr("cooler surface temperature");
    case ProcessType::Spraying:
        return first ? CFileCommands::tr("spray chamber efficiency")
                     : CFileCommands::tr("water temperature");
    case ProcessType::SteamInjection:
        return first ? CFileCommands::tr("steam enthalpy") : CFileCommands::tr("moisture increase");
    case ProcessType::Mixing:
    case ProcessType::FogRemoving:
        if (first)
            return CFileCommands::tr("mix factor");
        break;
    case ProcessType::Polytropic:
        if (first)
            return CFileCommands::tr("process direction");
        return CFileCommands::tr("temperature difference");
    case ProcessType::Heating:
        return CFileCommands::tr("temperature difference");
    }
    return CFileCommands::tr("unused parameter");
}

// A part of the extension block that opening dropped, as the user knows it.
QString ExtensionLine(const RepairedValue& value) {
    if (value.name == "extension block")
        return CFileCommands::tr("the extension block (%1 bytes)")
            .arg(static_cast<qulonglong>(value.read));
    QString what = QString::fromStdString(value.name);
    if (value.name == "roomProcess")
        what = CFileCommands::tr("the loads of a room process");
    else if (value.name == "fan")
        what = CFileCommands::tr("the power of a fan");
    else if (value.name == "heatRecovery")
        what = CFileCommands::tr("the efficiencies of a heat recovery");
    else if (value.name == "zone")
        what = CFileCommands::tr("a zone");
    else if (value.name == "weather")
        what = CFileCommands::tr("the weather data");
    if (value.layer.empty())
        return what;
    return QStringLiteral("%1: %2 (%3)")
        .arg(QString::fromStdString(value.layer), what, QString::fromStdString(value.points));
}

// What opening left out or replaced, for the message after opening; empty when nothing.
QString OpenRepairs(const OpenedDocument& opened) {
    QStringList paragraphs;
    if (!opened.dropped.empty()) {
        // The document opened without them; saving it makes that final.
        QStringList lines;
        for (const DroppedObject& dropped : opened.dropped)
            lines.append(QStringLiteral("%1: %2 (%3)")
                             .arg(QString::fromStdString(dropped.layer),
                                  QString::fromStdString(dropped.name),
                                  QString::fromStdString(dropped.points)));
        paragraphs.append(
            CFileCommands::tr(
                "These processes could not be linked to their points and were left out:\n\n%1")
                .arg(lines.join(QLatin1Char('\n'))));
    }
    QStringList values;
    QStringList extensions;
    for (const RepairedValue& value : opened.repaired) {
        if (value.field == "extension") {
            extensions.append(ExtensionLine(value));
            continue;
        }
        const QString object =
            value.points.empty()
                ? QString::fromStdString(value.name)
                : QStringLiteral("%1 (%2)").arg(QString::fromStdString(value.name),
                                                QString::fromStdString(value.points));
        values.append(QStringLiteral("%1: %2, %3: %4 -> %5")
                          .arg(QString::fromStdString(value.layer), object, FieldName(value),
                               RepairedNumber(value.read), RepairedNumber(value.repaired)));
    }
    if (!values.empty())
        paragraphs.append(
            CFileCommands::tr("These values cannot be computed with and were replaced:\n\n%1")
                .arg(values.join(QLatin1Char('\n'))));
    if (!extensions.empty())
        paragraphs.append(CFileCommands::tr("What the file holds beyond the classic chart could "
                                            "not be read and was left out; the chart itself "
                                            "opened:\n\n%1")
                              .arg(extensions.join(QLatin1Char('\n'))));
    return paragraphs.join(QStringLiteral("\n\n"));
}

} // namespace

CFileCommands::CFileCommands(CDocumentWindows& windows, QWidget* parentWindow)
    : QObject(parentWindow), windows(windows), parentWindow(parentWindow) {}

CChildFrame* CFileCommands::NewDocument() {
    auto document = std::make_unique<CPsycharDoc>();
    document->NewDocument();
    if (const ChartPreset preset = LoadNewChartPreset(); preset != ChartPreset::Full) {
        ChartSettings ranged = document->settings;
        ApplyChartPreset(ranged, preset);
        document->ApplySettings(ranged, HINT_CHART_REFIT);
        document->SetModifiedFlag(false);
    }
    document->SetTitle(NextNewDocumentTitle().toStdString());
    return windows.AddDocument(std::move(document));
}

QString CFileCommands::NextNewDocumentTitle() {
    const auto inUse = [this](const QString& title) {
        for (const auto& open : windows.GetDocuments())
            if (QString::fromStdString(open->GetTitle()) == title)
                return true;
        return false;
    };
    QString title;
    do {
        ++newDocumentCount;
        title = DocumentTemplatePart(2);
        if (newDocumentCount > 1)
            title += QString::number(newDocumentCount);
    } while (inUse(title));
    return title;
}

void CFileCommands::Open() {
    const QString path = askOpenFileName ? askOpenFileName() : DefaultOpenFileName();
    if (!path.isEmpty())
        OpenDocumentFile(path);
}

CChildFrame* CFileCommands::FindFrameOfFile(const QString& path) const {
    const QString wanted = QFileInfo(path).absoluteFilePath();
    for (CChildFrame* open : windows.GetChildFrames()) {
        const QString openPath = QString::fromStdString(open->GetDocument().GetPathName());
        if (!openPath.isEmpty() && QFileInfo(openPath).absoluteFilePath() == wanted &&
            !open->property("closed").toBool())
            return open;
    }
    return nullptr;
}

CChildFrame* CFileCommands::OpenDocumentFile(const QString& path) {
    if (CChildFrame* open = FindFrameOfFile(path)) {
        windows.GetMdiArea()->setActiveSubWindow(open);
        return open;
    }
    const QString absolute = QFileInfo(path).absoluteFilePath();
    OpenedDocument opened = ::OpenDocumentFile(FilePath(absolute));
    if (opened.error || !opened.document) {
        recentFiles.Remove(absolute);
        ReportFileError(opened.error ? opened.error->message : LoadString(IDS_FAILED_TO_OPEN_DOC));
        return nullptr;
    }
    recentFiles.Add(absolute);
    CChildFrame* window = windows.AddDocument(std::move(opened.document));
    if (const QString repairs = OpenRepairs(opened); !repairs.isEmpty())
        QMessageBox::information(parentWindow, Text(IDS_APP_TITLE), repairs);
    return window;
}

bool CFileCommands::SaveDocument(CPsycharDoc& document) {
    const QString path = QString::fromStdString(document.GetPathName());
    if (path.isEmpty())
        return SaveDocumentAs(document);
    if (!WriteDocument(document, path))
        return false;
    MarkSaved(document, path);
    return true;
}

bool CFileCommands::SaveDocumentAs(CPsycharDoc& document) {
    const QString current = QString::fromStdString(document.GetPathName());
    const QString suggested =
        current.isEmpty() ? QString::fromStdString(document.GetTitle()) + DocumentExtension()
                          : current;
    QString path = askSaveFileName ? askSaveFileName(suggested) : DefaultSaveFileName(suggested);
    if (path.isEmpty())
        return false;
    // A name without an extension takes the document's.
    if (QFileInfo(path).suffix().isEmpty())
        path += DocumentExtension();
    const QString absolute = QFileInfo(path).absoluteFilePath();
    if (!WriteDocument(document, absolute))
        return false;
    document.SetPathName(absolute.toStdString());
    document.SetTitle(QFileInfo(absolute).completeBaseName().toStdString());
    MarkSaved(document, absolute);
    return true;
}

bool CFileCommands::WriteDocument(const CPsycharDoc& document, const QString& absolutePath) {
    if (const auto error = SaveDocumentFile(document, FilePath(absolutePath))) {
        ReportFileError(error->message);
        return false;
    }
    return true;
}

void CFileCommands::MarkSaved(CPsycharDoc& document, const QString& absolutePath) {
    document.SetModifiedFlag(false);
    DocumentHistory::Of(document).MarkSaved();
    recentFiles.Add(absolutePath);
    windows.UpdateTitles(document);
}

bool CFileCommands::SaveModified(CPsycharDoc& document) {
    if (!document.IsModified())
        return true;
    const QString name = QString::fromStdString(document.GetTitle());
    const auto answer = QMessageBox::warning(
        parentWindow, Text(IDS_APP_TITLE), tr("Save changes to %1?").arg(name),
        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes);
    switch (answer) {
    case QMessageBox::No:
        return true;
    case QMessageBox::Yes:
        return SaveDocument(document);
    default:
        return false;
    }
}

void CFileCommands::CloseDocument(CPsycharDoc& document) {
    if (!SaveModified(document))
        return;
    // Every window of the document closes; none asks again.
    for (CChildFrame* window : windows.GetFramesOf(&document)) {
        window->canClose = nullptr;
        window->close();
    }
}

QString CFileCommands::DefaultOpenFileName() {
    return QFileDialog::getOpenFileName(parentWindow, tr("Open"), QString(), DocumentFilter());
}

QString CFileCommands::DefaultSaveFileName(const QString& suggested) {
    return QFileDialog::getSaveFileName(parentWindow, tr("Save As"), suggested, DocumentFilter());
}

void CFileCommands::ReportFileError(const std::string& message) {
    QMessageBox::warning(parentWindow, Text(IDS_APP_TITLE), QString::fromStdString(message));
}

void CFileCommands::AddRecentFileSection(QMenu* menu) {
    // "Recent file" stands in the menu while the list is empty; the entries take its place.
    auto* placeholder = new QAction(tr("Recent file"), menu);
    placeholder->setEnabled(false);
    placeholder->setStatusTip(CCommandSet::Prompt(ID_FILE_MRU_FILE1));
    placeholder->setProperty("recentFilePlaceholder", true);
    menu->addAction(placeholder);
    connect(menu, &QMenu::aboutToShow, this, [this, menu] { FillRecentFileMenu(menu); });
}

void CFileCommands::FillRecentFileMenu(QMenu* menu) {
    QAction* placeholder = nullptr;
    for (QAction* action : menu->actions()) {
        if (action->property("recentFileEntry").toBool()) {
            menu->removeAction(action);
            action->deleteLater();
        } else if (action->property("recentFilePlaceholder").toBool()) {
            placeholder = action;
        }
    }
    if (!placeholder)
        return;
    const QStringList& entries = recentFiles.GetEntries();
    placeholder->setVisible(entries.isEmpty());
    const QList<QAction*> items = menu->actions();
    const qsizetype at = items.indexOf(placeholder) + 1;
    QAction* before = at < items.size() ? items[at] : nullptr;
    for (qsizetype index = 0; index < entries.size(); ++index) {
        auto* entry =
            new QAction(QStringLiteral("&%1 %2").arg(index + 1).arg(entries[index]), menu);
        entry->setProperty("recentFileEntry", true);
        entry->setStatusTip(CCommandSet::Prompt(ID_FILE_MRU_FILE1));
        const QString path = entries[index];
        connect(entry, &QAction::triggered, this, [this, path] {
            OpenDocumentFile(path);
            windows.RequestCommandStates();
        });
        menu->insertAction(before, entry);
    }
}
