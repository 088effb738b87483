#pragma once

#include "chart/DC.h"
#include "ui/MessageBoxWidth.h"
#include "ui/logic/UiServices.h"

#include <QPointer>
#include <QStatusBar>
#include <QWidget>

// The user-interface services of the running editor: message boxes over the main window
// and the status bar's message pane. While it lives it is the program's services, the
// core's window colour is its palette's, and every message box is wide enough for its title.
class CQtUiServices : public CUiServices {
public:
    CQtUiServices();
    ~CQtUiServices();
    CQtUiServices(const CQtUiServices&) = delete;
    CQtUiServices& operator=(const CQtUiServices&) = delete;

    // The window message boxes belong to and the status bar whose message pane shows the
    // texts; either may be none (no owner, no status text).
    void SetMainWindow(QWidget* window, QStatusBar* statusBar);

    MessageAnswer ShowMessage(std::string_view text, MessageButtons buttons,
                              MessageIcon icon) override;
    void SetStatusMessage(std::string_view text) override;
    // Hands the window colour of the application's palette to the core; the application
    // calls it again when its palette changes.
    void TakePaletteColor();

private:
    CUiServices* previous;
    COLORREF previousWindowColor;
    QPointer<QWidget> mainWindow;
    QPointer<QStatusBar> statusBar;
    CMessageBoxWidth messageBoxWidth;
};
