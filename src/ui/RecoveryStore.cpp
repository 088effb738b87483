#include "ui/RecoveryStore.h"

#include "document/PsycharDoc.h"
#include "file/DocumentFile.h"
#include "file/InputFile.h"
#include "file/OutputFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QUuid>

#include <algorithm>
#include <cerrno>
#include <set>

namespace {

// "<session>-<n>.hxc", "<session>-<n>.json" and "<session>.lock"; a session is 32 hex digits.
const QRegularExpression
    recoveryName(QStringLiteral("^([0-9a-f]{32})(-([0-9]+)\\.(hxc|json)|\\.lock)$"));

constexpr qint64 maxInfoSize = 64 * 1024;

std::filesystem::path FilePath(const QString& path) {
    return std::filesystem::path(path.toStdString());
}

// A user's unsaved work: readable by the user alone.
std::optional<FileFailure> WriteBytes(const QString& path, std::span<const std::uint8_t> bytes) {
    return WriteFileAtomically(FilePath(path), bytes, 0600);
}

std::optional<RecoveryInfo> ReadInfo(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > maxInfoSize)
        return std::nullopt;
    const QJsonDocument json = QJsonDocument::fromJson(file.readAll());
    const QJsonObject object = json.object();
    if (!json.isObject() || !object.value("title").isString() || !object.value("path").isString())
        return std::nullopt;
    return RecoveryInfo{object.value("title").toString(), object.value("path").toString()};
}

QString InfoPathOf(const QString& streamPath) {
    return streamPath.left(streamPath.size() - 4) + QStringLiteral(".json");
}

// A free name in the folder for the file's name.
QString FreeName(const QDir& folder, const QString& name) {
    QString candidate = name;
    for (int number = 2; folder.exists(candidate); ++number)
        candidate = QStringLiteral("%1.%2").arg(name).arg(number);
    return folder.filePath(candidate);
}

} // namespace

CRecoveryStore::CRecoveryStore(const QString& recoveryFolder)
    : folder(recoveryFolder), session(QUuid::createUuid().toString(QUuid::Id128)) {
    lock = std::make_unique<QLockFile>(QDir(folder).filePath(session + QStringLiteral(".lock")));
    // Only a dead process frees the lock, however long the run lasts.
    lock->setStaleLockTime(0);
    TakeLock();
    // What a run killed in the middle of a write left behind.
    RemoveStaleTemporaryFiles(FilePath(folder));
}

CRecoveryStore::~CRecoveryStore() {
    for (const QString& file : GetFiles()) {
        QFile::remove(file);
        QFile::remove(InfoPathOf(file));
    }
    for (const auto& [number, info] : written)
        QFile::remove(PathOf(session, number, "json"));
    ReleaseClaims();
    lock->unlock();
}

QString CRecoveryStore::DefaultFolder() {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
        .filePath(QStringLiteral("recovery"));
}

bool CRecoveryStore::TakeLock() {
    QDir().mkpath(folder);
    return lock->tryLock(0);
}

QString CRecoveryStore::PathOf(const QString& sessionId, int number, const char* extension) const {
    return QDir(folder).filePath(
        QStringLiteral("%1-%2.%3").arg(sessionId).arg(number).arg(QLatin1String(extension)));
}

std::optional<FileFailure> CRecoveryStore::Write(int number, const RecoveryInfo& info,
                                                 std::span<const std::uint8_t> stream) {
    // A folder that could not be written at the start (a full disk, a home not mounted yet)
    // may take the lock now.
    if (!IsLocked() && !TakeLock())
        return FileFailure{FileFailure::Kind::System,
                           lock->error() == QLockFile::PermissionError ? EACCES : ENOLCK};
    // The info goes first: a stream is never left without the file it belongs to.
    const auto known = written.find(number);
    if (known == written.end() || known->second != info) {
        const QByteArray json =
            QJsonDocument(QJsonObject{{"title", info.title}, {"path", info.path}}).toJson();
        const auto* data = reinterpret_cast<const std::uint8_t*>(json.constData());
        if (auto failure =
                WriteBytes(PathOf(session, number, "json"), {data, std::size_t(json.size())}))
            return failure;
        written[number] = info;
    }
    return WriteBytes(PathOf(session, number, "hxc"), stream);
}

void CRecoveryStore::Remove(int number) {
    QFile::remove(PathOf(session, number, "hxc"));
    QFile::remove(PathOf(session, number, "json"));
    written.erase(number);
}

QStringList CRecoveryStore::GetFiles() const {
    QStringList files;
    const QDir dir(folder);
    for (const QString& name : dir.entryList({session + QStringLiteral("-*.hxc")}, QDir::Files))
        files.append(dir.filePath(name));
    return files;
}

CRecoveryStore::LeftOvers CRecoveryStore::ClaimLeftOvers() {
    const QDir dir(folder);
    std::map<QString, std::vector<QString>> streams; // of each session, and info files alone
    std::map<QString, std::vector<QString>> infos;
    std::set<QString> sessions;
    for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden)) {
        const QRegularExpressionMatch match = recoveryName.match(name);
        if (!match.hasMatch() || match.captured(1) == session)
            continue;
        sessions.insert(match.captured(1));
        if (match.captured(4) == QLatin1String("hxc"))
            streams[match.captured(1)].push_back(dir.filePath(name));
        else if (match.captured(4) == QLatin1String("json"))
            infos[match.captured(1)].push_back(dir.filePath(name));
    }

    LeftOvers found;
    for (const QString& id : sessions) {
        if (!claims.count(id)) {
            auto claim = std::make_unique<QLockFile>(dir.filePath(id + QStringLiteral(".lock")));
            claim->setStaleLockTime(0);
            // A run that is still alive holds it.
            if (!claim->tryLock(0))
                continue;
            claims.emplace(id, std::move(claim));
        }
        for (const QString& file : streams[id]) {
            if (std::optional<LeftOver> leftOver = ReadLeftOver(file))
                found.documents.push_back(std::move(*leftOver));
            else
                found.unreadable.push_back(KeepAside(file));
        }
        // An info file whose stream was never written holds no work.
        for (const QString& info : infos[id])
            if (!QFile::exists(info.left(info.size() - 5) + QStringLiteral(".hxc")))
                QFile::remove(info);
        UnlockIfEmpty(id);
    }
    std::stable_sort(found.documents.begin(), found.documents.end(),
                     [](const LeftOver& a, const LeftOver& b) { return a.saved < b.saved; });
    return found;
}

std::optional<CRecoveryStore::LeftOver> CRecoveryStore::ReadLeftOver(const QString& file) const {
    const std::optional<RecoveryInfo> info = ReadInfo(InfoPathOf(file));
    if (!info)
        return std::nullopt;
    std::vector<std::uint8_t> bytes;
    if (ReadRegularFile(FilePath(file), maxDocumentFileSize, bytes))
        return std::nullopt;
    OpenedDocument opened = ReadDocumentBytes(bytes);
    if (opened.error || !opened.document)
        return std::nullopt;
    return LeftOver{file, *info, QFileInfo(file).lastModified(), std::move(opened.document)};
}

CRecoveryStore::Unreadable CRecoveryStore::KeepAside(const QString& file) const {
    const QDir aside(QDir(folder).filePath(QStringLiteral("unreadable")));
    QDir().mkpath(aside.path());
    const QString keptAs = FreeName(aside, QFileInfo(file).fileName());
    if (!QFile::rename(file, keptAs))
        return {file, file}; // stays where it is
    const QString info = InfoPathOf(file);
    if (QFile::exists(info))
        QFile::rename(info, FreeName(aside, QFileInfo(info).fileName()));
    return {file, keptAs};
}

void CRecoveryStore::Discard(const LeftOver& leftOver) {
    QFile::remove(leftOver.file);
    QFile::remove(InfoPathOf(leftOver.file));
    const QRegularExpressionMatch match = recoveryName.match(QFileInfo(leftOver.file).fileName());
    if (match.hasMatch())
        UnlockIfEmpty(match.captured(1));
}

void CRecoveryStore::UnlockIfEmpty(const QString& sessionId) {
    const auto claim = claims.find(sessionId);
    if (claim == claims.end())
        return;
    const QStringList rest =
        QDir(folder).entryList({sessionId + QStringLiteral("-*")}, QDir::Files);
    if (!rest.isEmpty())
        return;
    claim->second->unlock();
    claims.erase(claim);
}

void CRecoveryStore::ReleaseClaims() {
    for (auto& [id, claim] : claims)
        claim->unlock();
    claims.clear();
}
