#pragma once

#include <QObject>
#include <QString>

// Widens every message box of the application, as it is shown, so that the window manager
// has room for its whole title. Qt sizes a box to its text and buttons only, so a short
// message under a longer title comes out with the title cut.
class CMessageBoxWidth : public QObject {
public:
    // Watches the application's widgets while it lives.
    CMessageBoxWidth();

    bool eventFilter(QObject* watched, QEvent* event) override;
};

// The width a window needs for the title bar to show the title: the text in the title font
// and room for the window icon, the frame's buttons and its padding.
int MessageBoxTitleWidth(const QString& title);
