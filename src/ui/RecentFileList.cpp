#include "ui/RecentFileList.h"

#include "ui/Profile.h"

#include <QFileInfo>

namespace {

const QString groupName = QStringLiteral("Recent File List");

QString ValueName(int index) {
    return QStringLiteral("File%1").arg(index + 1);
}

QString Canonical(const QString& path) {
    return QFileInfo(path).absoluteFilePath();
}

} // namespace

CRecentFileList::CRecentFileList() {
    QSettings settings = Profile();
    settings.beginGroup(groupName);
    for (int index = 0; index < maxEntries; ++index) {
        const QString path = settings.value(ValueName(index)).toString();
        if (!path.isEmpty() && !entries.contains(path))
            entries.append(path);
    }
}

void CRecentFileList::Add(const QString& path) {
    const QString file = Canonical(path);
    entries.removeAll(file);
    entries.prepend(file);
    while (entries.size() > maxEntries)
        entries.removeLast();
    Write();
}

void CRecentFileList::Remove(const QString& path) {
    if (entries.removeAll(Canonical(path)) > 0)
        Write();
}

void CRecentFileList::Write() const {
    QSettings settings = Profile();
    settings.beginGroup(groupName);
    for (int index = 0; index < maxEntries; ++index) {
        if (index < entries.size())
            settings.setValue(ValueName(index), entries[index]);
        else
            settings.remove(ValueName(index));
    }
}
