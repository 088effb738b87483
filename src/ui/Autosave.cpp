#include "ui/Autosave.h"

#include "document/PsycharDoc.h"
#include "file/DocumentSnapshot.h"
#include "ui/DocumentHistory.h"
#include "ui/MainFrame.h"
#include "ui/Profile.h"
#include "ui/RecoveryStore.h"

#include <QDir>
#include <QStatusBar>

#include <cerrno>
#include <climits>
#include <functional>
#include <string_view>

namespace {

constexpr int maxSeconds = INT_MAX / 1000;
constexpr int failureMessageMilliseconds = 10000;

std::optional<int> WholeSeconds(const QString& text) {
    bool valid = false;
    const int seconds = text.trimmed().toInt(&valid);
    if (!valid || seconds < 0)
        return std::nullopt;
    return std::min(seconds, maxSeconds);
}

} // namespace

CAutosave::CAutosave(CMainFrame& owner, CRecoveryStore& recoveryStore)
    : QObject(&owner), frame(owner), store(recoveryStore), intervalSeconds(IntervalSeconds()) {
    connect(&timer, &QTimer::timeout, this, &CAutosave::SaveAll);
    if (intervalSeconds > 0)
        timer.start(intervalSeconds * 1000);
}

int CAutosave::IntervalSeconds() {
    if (qEnvironmentVariableIsSet("PSYCHAR_AUTOSAVE_SECONDS"))
        if (const std::optional<int> seconds =
                WholeSeconds(qEnvironmentVariable("PSYCHAR_AUTOSAVE_SECONDS")))
            return *seconds;
    const QVariant stored = Profile().value(QStringLiteral("Settings/AutosaveSeconds"));
    if (stored.isValid())
        if (const std::optional<int> seconds = WholeSeconds(stored.toString()))
            return *seconds;
    return defaultSeconds;
}

void CAutosave::SaveAll() {
    for (const auto& document : frame.GetDocuments()) {
        if (document->IsModified())
            Save(*document);
        else
            Forget(document.get());
    }
}

bool CAutosave::Save(CPsycharDoc& document) {
    Entry& entry = EntryOf(document);
    const std::vector<std::uint8_t> stream = TakeDocumentSnapshot(document);
    const std::size_t hash = std::hash<std::string_view>()(
        std::string_view(reinterpret_cast<const char*>(stream.data()), stream.size()));
    if (entry.written && hash == entry.streamHash)
        return true;
    const RecoveryInfo info{QString::fromStdString(document.GetTitle()),
                            QString::fromStdString(document.GetPathName())};
    if (const std::optional<FileFailure> failure = store.Write(entry.number, info, stream)) {
        ReportFailure(*failure);
        return false;
    }
    entry.written = true;
    entry.streamHash = hash;
    emit Saved();
    return true;
}

CAutosave::Entry& CAutosave::EntryOf(CPsycharDoc& document) {
    const auto found = entries.find(&document);
    if (found != entries.end())
        return found->second;
    const CPsycharDoc* key = &document;
    DocumentHistory& history = DocumentHistory::Of(document);
    // Saved, or undone back to its file: the recovery file has nothing more to keep.
    connect(&history, &DocumentHistory::Changed, this, [this, key] {
        for (const auto& open : frame.GetDocuments())
            if (open.get() == key && !open->IsModified())
                Forget(key);
    });
    // The history ends with its document.
    connect(&history, &QObject::destroyed, this, [this, key] {
        Forget(key);
        entries.erase(key);
    });
    return entries.emplace(key, Entry{nextNumber++, 0, false}).first->second;
}

void CAutosave::Forget(const CPsycharDoc* document) {
    const auto found = entries.find(document);
    if (found == entries.end() || !found->second.written)
        return;
    store.Remove(found->second.number);
    found->second.written = false;
}

void CAutosave::ReportFailure(const FileFailure& failure) {
    const QString folder = QDir::toNativeSeparators(store.GetFolder());
    QString message;
    switch (failure.error) {
    case ENOSPC:
    case EDQUOT:
        message = tr("The disk is full: unsaved work could not be kept for recovery in the "
                     "folder %1.");
        break;
    case EACCES:
    case EPERM:
    case EROFS:
        message = tr("Access to the folder %1 was denied: unsaved work could not be kept for "
                     "recovery.");
        break;
    default:
        message = tr("Unsaved work could not be kept for recovery in the folder %1.");
        break;
    }
    frame.statusBar()->showMessage(message.arg(folder), failureMessageMilliseconds);
}
