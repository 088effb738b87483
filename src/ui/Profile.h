#pragma once

#include <QSettings>

// The user's profile of the program: organisation "Calorix", application "Psychar".
inline QSettings Profile() {
    return QSettings(QStringLiteral("Calorix"), QStringLiteral("Psychar"));
}
