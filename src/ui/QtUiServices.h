#pragma once

#include "document/WindowColorSource.h"
#include "ui/logic/UiServices.h"

#include <QPointer>
#include <QStatusBar>
#include <QWidget>

// The user-interface services of the running editor: message boxes over the main window,
// the status bar's message pane and the palette's window colour. While it lives it is the
// program's services and the core's window colour source.
class CQtUiServices : public CUiServices, public WindowColorSource {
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
    COLORREF GetWindowColor() const override;

private:
    CUiServices* previous;
    WindowColorSource* previousColorSource;
    QPointer<QWidget> mainWindow;
    QPointer<QStatusBar> statusBar;
};
