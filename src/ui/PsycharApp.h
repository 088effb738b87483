#pragma once

#include "ui/ContextHelpTopics.h"
#include "ui/InterfaceLanguage.h"
#include "ui/QtUiServices.h"
#include "ui/logic/StartupRequest.h"

#include <QApplication>
#include <QElapsedTimer>

#include <memory>

class CAutosave;
class CMainFrame;
class CRecoveryStore;

// The application: the profile's names, the interface language and number format of the
// user's locale, the services the core talks to, the context help popups, the main window
// and the first document (the files named on the command line, or a new one), with the
// splash over it; or, for the print switches of the command line, the print of one file.
// While the editor runs, unsaved work is kept for recovery, and at its start the work a run
// that did not end cleanly left behind is offered back.
class CPsycharApp : public QApplication {
    Q_OBJECT
public:
    CPsycharApp(int& argc, char** argv);
    ~CPsycharApp() override;

    // The start-up sequence; false ends the program at once, with GetExitCode: after a
    // print asked on the command line (0 when it printed), or when the command line or a
    // file named on it could not be used (non-zero).
    bool InitInstance();
    int GetExitCode() const { return exitCode; }

    CMainFrame* GetMainFrame() const { return mainFrame.get(); }
    CRecoveryStore* GetRecoveryStore() const { return recoveryStore.get(); }

protected:
    // A changed palette (a new desktop theme) gives the core its window colour again.
    bool event(QEvent* event) override;

private:
    // Tells the user what is wrong with the command line, on stderr and in a message box.
    void RefuseArguments(const StartupRequest& request);
    // Prints the request's file on its printer with no window shown.
    bool PrintFile(const StartupRequest& request);

    int exitCode = 1;
    CInterfaceLanguage language;
    CQtUiServices services;
    CContextHelpTopics helpTopics;
    // The store outlives the main frame, whose documents remove their files as they go;
    // its end removes what is left of this run's.
    std::unique_ptr<CRecoveryStore> recoveryStore;
    std::unique_ptr<CMainFrame> mainFrame;
    CAutosave* autosave = nullptr; // a child of the main frame
};
