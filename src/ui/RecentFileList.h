#pragma once

#include <QSettings>
#include <QString>
#include <QStringList>

// The most recently used files, newest first, at most maxEntries, kept in the user's
// profile (organisation "Calorix", application "Psychar") in the group "Recent File List"
// as File1 to File4. Every change is written at once, so the list survives a crash.
class CRecentFileList {
public:
    static constexpr int maxEntries = 4;

    // Reads the list from the profile; empty and missing values are skipped.
    CRecentFileList();

    const QStringList& GetEntries() const { return entries; }
    // Puts the file (made absolute) at the top, removing an older entry of the same file
    // and the entries past maxEntries.
    void Add(const QString& path);
    // Removes the file, for example after it could not be opened.
    void Remove(const QString& path);

private:
    void Write() const;

    QStringList entries;
};
