#include "ui/RecoveryOffer.h"

#include "document/PsycharDoc.h"
#include "resources/StringIds.h"
#include "resources/StringTable.h"
#include "ui/Autosave.h"
#include "ui/ChildFrame.h"
#include "ui/DocumentHistory.h"
#include "ui/FileCommands.h"
#include "ui/MainFrame.h"
#include "ui/dialogs/RecoveryDlg.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>

namespace {

QString Translate(const char* text) {
    return QCoreApplication::translate("RecoveryOffer", text);
}

void ReportUnreadable(CMainFrame& frame, const std::vector<CRecoveryStore::Unreadable>& files) {
    QStringList names;
    for (const CRecoveryStore::Unreadable& file : files)
        names.append(QDir::toNativeSeparators(file.keptAs));
    QMessageBox::warning(
        &frame, QString::fromStdString(LoadString(IDS_APP_TITLE)),
        Translate("These recovery files of unsaved work could not be read. They were moved out "
                  "of the way and are kept as:\n\n%1")
            .arg(names.join(QLatin1Char('\n'))));
}

std::optional<std::vector<bool>>
AskWithDialog(CMainFrame& frame, const std::vector<CRecoveryStore::LeftOver>& leftOvers) {
    CRecoveryDlg dialog(leftOvers, &frame);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.GetChecked();
}

// The new document the program started with, while nothing was done with it.
CPsycharDoc* UntouchedNewDocument(CMainFrame& frame) {
    if (frame.GetDocuments().size() != 1)
        return nullptr;
    CPsycharDoc& document = *frame.GetDocuments().front();
    const bool untouched = !document.IsModified() && document.GetPathName().empty() &&
                           DocumentHistory::Of(document).GetStepCount() == 0;
    return untouched ? &document : nullptr;
}

// Whether another open document than the one given has the title.
bool TitleInUse(CMainFrame& frame, const QString& title, const CPsycharDoc* besides) {
    for (const auto& open : frame.GetDocuments())
        if (open.get() != besides && QString::fromStdString(open->GetTitle()) == title)
            return true;
    return false;
}

// The windows of the open documents that show the file; those of documents with changes of
// their own apart.
struct WindowsOfFile {
    std::vector<CChildFrame*> unmodified;
    std::vector<CChildFrame*> modified;
};

WindowsOfFile WindowsShowing(CMainFrame& frame, const QString& path) {
    WindowsOfFile windows;
    if (path.isEmpty())
        return windows;
    for (const auto& open : frame.GetDocuments()) {
        if (open->GetPathName().empty() ||
            QFileInfo(QString::fromStdString(open->GetPathName())) != QFileInfo(path))
            continue;
        for (CChildFrame* window : frame.GetFramesOf(open.get()))
            (open->IsModified() ? windows.modified : windows.unmodified).push_back(window);
    }
    return windows;
}

// Whether the user keeps the restored work in the place of an open document of the same
// file that has changes of its own; otherwise the restored work is discarded.
bool KeepRestoredOverOpen(CMainFrame& frame, const QString& path) {
    QMessageBox box(QMessageBox::Question, QString::fromStdString(LoadString(IDS_APP_TITLE)),
                    Translate("The file %1 is already open, with changes of its own that are not "
                              "saved.\n\nKeep the restored work in its place (the open "
                              "document's changes are lost), or keep the open document (the "
                              "restored work is discarded)?")
                        .arg(QDir::toNativeSeparators(path)),
                    QMessageBox::Yes | QMessageBox::No, &frame);
    box.button(QMessageBox::Yes)->setText(Translate("Keep Restored Work"));
    box.button(QMessageBox::No)->setText(Translate("Keep Open Document"));
    box.setDefaultButton(QMessageBox::Yes);
    return box.exec() == QMessageBox::Yes;
}

// Closes the windows without a question: what they show has been decided on.
void CloseWindows(const std::vector<CChildFrame*>& windows) {
    for (CChildFrame* window : windows) {
        window->canClose = nullptr;
        window->close();
    }
}

enum class Restoring { Restored, Declined, Failed };

Restoring Restore(CMainFrame& frame, CAutosave& autosave, CRecoveryStore::LeftOver& leftOver,
                  const CPsycharDoc* untouched) {
    CPsycharDoc& document = *leftOver.document;
    const RecoveryInfo& info = leftOver.info;
    // A window that shows the file unmodified makes way: beside the restored work it would
    // only hold the state that work replaces. One with changes of its own (work restored
    // before, of another run) goes only if the user keeps this work instead: one file is
    // never open in two documents.
    WindowsOfFile showing = WindowsShowing(frame, info.path);
    if (!showing.modified.empty()) {
        if (!KeepRestoredOverOpen(frame, info.path))
            return Restoring::Declined;
        showing.unmodified.insert(showing.unmodified.end(), showing.modified.begin(),
                                  showing.modified.end());
    }
    if (info.path.isEmpty()) {
        // A document never saved keeps its title unless an open one has it (work of two
        // runs, or a new document of this one): then it takes a new document's title.
        const bool taken = TitleInUse(frame, info.title, untouched);
        document.SetTitle(
            (taken ? frame.GetFileCommands().NextNewDocumentTitle() : info.title).toStdString());
    } else {
        document.SetPathName(info.path.toStdString());
        document.SetTitle(QFileInfo(info.path).completeBaseName().toStdString());
    }
    document.SetModifiedFlag(true);
    frame.AddDocument(std::move(leftOver.document));
    CloseWindows(showing.unmodified);
    DocumentHistory::Of(document).ForgetSavedState();
    frame.GetDocumentWindows().UpdateTitles(document);
    // Kept under this run before the old file goes.
    return autosave.Save(document) ? Restoring::Restored : Restoring::Failed;
}

} // namespace

int OfferRecovery(CMainFrame& frame, CRecoveryStore& store, CAutosave& autosave,
                  const AskRestore& ask) {
    CRecoveryStore::LeftOvers found = store.ClaimLeftOvers();
    if (!found.unreadable.empty())
        ReportUnreadable(frame, found.unreadable);
    std::optional<std::vector<bool>> answer;
    if (!found.documents.empty())
        answer = ask ? ask(found.documents) : AskWithDialog(frame, found.documents);
    if (!answer) {
        store.ReleaseClaims();
        return 0;
    }
    CPsycharDoc* untouched = UntouchedNewDocument(frame);
    int restored = 0;
    for (std::size_t index = 0; index < found.documents.size(); ++index) {
        CRecoveryStore::LeftOver& leftOver = found.documents[index];
        const bool wanted = index < answer->size() && (*answer)[index];
        const Restoring restoring =
            wanted ? Restore(frame, autosave, leftOver, untouched) : Restoring::Declined;
        if (restoring != Restoring::Failed)
            store.Discard(leftOver);
        if (restoring == Restoring::Restored)
            ++restored;
    }
    if (restored > 0 && untouched)
        for (CChildFrame* window : frame.GetFramesOf(untouched))
            window->close();
    store.ReleaseClaims();
    frame.UpdateCommandStates();
    return restored;
}
