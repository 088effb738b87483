#pragma once

#include "ui/ContextHelpTopics.h"
#include "ui/InterfaceLanguage.h"
#include "ui/QtUiServices.h"

#include <QApplication>
#include <QElapsedTimer>

#include <memory>

class CMainFrame;

// The application: the profile's names, the interface language and number format of the
// user's locale, the services the core talks to, the context help popups, the main window
// and the first document (the file named on the command line, or a new one), with the
// splash over it.
class CPsycharApp : public QApplication {
    Q_OBJECT
public:
    CPsycharApp(int& argc, char** argv);
    ~CPsycharApp() override;

    // The start-up sequence; false ends the program at once.
    bool InitInstance();

    CMainFrame* GetMainFrame() const { return mainFrame.get(); }

private:
    CInterfaceLanguage language;
    CQtUiServices services;
    CContextHelpTopics helpTopics;
    std::unique_ptr<CMainFrame> mainFrame;
};
