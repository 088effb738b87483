#pragma once

#include <QtGlobal>

#include <memory>

class QGuiApplication;

// The Qt application that fonts and painting need, for the commands that draw. When the
// program has none yet, one is made for the session's life, on the offscreen platform
// unless QT_QPA_PLATFORM names another, so that drawing needs no display. When one exists
// (a test program's), it is used as it is.
//
// While the session's own application lives, Qt's debug, info and warning messages (such
// as the note about a missing runtime folder) are not printed: a command's stderr carries
// its own one-line errors only.
class GuiSession {
public:
    GuiSession();
    ~GuiSession();
    GuiSession(const GuiSession&) = delete;
    GuiSession& operator=(const GuiSession&) = delete;

private:
    std::unique_ptr<QGuiApplication> application_;
    QtMessageHandler previousHandler_ = nullptr;
};
