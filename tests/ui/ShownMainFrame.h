#pragma once

#include "ui/MainFrame.h"
#include "ui/QtUiServices.h"

#include <QSize>
#include <QStatusBar>

// The main window with the program's user-interface services, shown as the program shows
// it. A test makes one in init() and drops it in cleanup(); the window goes before the
// services it reports through.
struct ShownMainFrame {
    explicit ShownMainFrame(QSize size) {
        services.SetMainWindow(&frame, frame.statusBar());
        frame.resize(size);
        frame.show();
    }

    CQtUiServices services;
    CMainFrame frame;
};
