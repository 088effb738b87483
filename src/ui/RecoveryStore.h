#pragma once

#include "file/FileFailure.h"

#include <QDateTime>
#include <QLockFile>
#include <QString>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <vector>

class CPsycharDoc;

// What a recovery file says of its document: the title it had and the path of its file
// (empty for a document never saved).
struct RecoveryInfo {
    QString title;
    QString path;
    friend bool operator==(const RecoveryInfo&, const RecoveryInfo&) = default;
};

// The recovery files of unsaved work, in one folder shared by every running editor.
//
// Each run of the editor is a session with its own id. It holds a lock file
// "<session>.lock" (a QLockFile: the process id, which another run checks for being alive)
// for its whole life, and writes for its document number n the file "<session>-<n>.hxc",
// the document's stream as a save writes it (so that it also opens as a chart document),
// with "<session>-<n>.json" beside it, the title and the path of the document's own file.
// Both are written atomically, never over the user's own file. A run that ends cleanly
// removes its files and its lock; a run that crashed leaves them behind, with a lock whose
// process is gone.
//
// Another run claims such left-overs by taking their session's lock: the files of a run that
// is still alive are never offered or removed by another. A claimed file that cannot be
// read is moved into the folder "unreadable" and kept there.
class CRecoveryStore {
public:
    // The folder is made when missing; the run's lock is taken in it (again at the next
    // Write while it could not be).
    explicit CRecoveryStore(const QString& folder = DefaultFolder());
    // A clean end of the run: its recovery files and its lock go; claimed left-overs still
    // there are kept for the next start.
    ~CRecoveryStore();
    CRecoveryStore(const CRecoveryStore&) = delete;
    CRecoveryStore& operator=(const CRecoveryStore&) = delete;

    // The folder "recovery" in the application's data folder (QStandardPaths::AppDataLocation).
    static QString DefaultFolder();
    const QString& GetFolder() const { return folder; }
    const QString& GetSession() const { return session; }
    // Whether the run holds its lock; nothing is written without it.
    bool IsLocked() const { return lock && lock->isLocked(); }

    // Writes the recovery file of the run's document number `number`: the info when it
    // changed, then the stream. Returns the failure, or nothing.
    std::optional<FileFailure> Write(int number, const RecoveryInfo& info,
                                     std::span<const std::uint8_t> stream);
    // Removes the recovery file of the document, if it has one.
    void Remove(int number);
    // The recovery files (.hxc) the run has written and not removed.
    QStringList GetFiles() const;

    // A recovery file left by a run that ended without cleaning up, read.
    struct LeftOver {
        QString file; // the .hxc
        RecoveryInfo info;
        QDateTime saved; // when it was written
        std::unique_ptr<CPsycharDoc> document;
    };
    // A left-over that could not be read, and where it is kept now.
    struct Unreadable {
        QString file;
        QString keptAs;
    };
    struct LeftOvers {
        std::vector<LeftOver> documents; // oldest first
        std::vector<Unreadable> unreadable;
    };
    // Claims the sessions whose lock is free, reads their recovery files and moves aside
    // those that cannot be read. The claimed sessions stay locked by this run until their
    // files are discarded or ReleaseClaims is called.
    LeftOvers ClaimLeftOvers();
    // Removes a claimed left-over (restored, or declined by the user); a session left
    // without files is unlocked.
    void Discard(const LeftOver& leftOver);
    // Unlocks the claimed sessions, their files kept for the next start.
    void ReleaseClaims();

private:
    bool TakeLock();
    QString PathOf(const QString& sessionId, int number, const char* extension) const;
    std::optional<LeftOver> ReadLeftOver(const QString& file) const;
    Unreadable KeepAside(const QString& file) const;
    void UnlockIfEmpty(const QString& sessionId);

    QString folder;
    QString session;
    std::unique_ptr<QLockFile> lock;
    std::map<int, RecoveryInfo> written; // the info files the run has written
    std::map<QString, std::unique_ptr<QLockFile>> claims;
};
