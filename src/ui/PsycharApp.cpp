#include "ui/PsycharApp.h"

#include "ui/ChildFrame.h"
#include "ui/MainFrame.h"
#include "ui/SplashWnd.h"
#include "ui/controls/HelpRequest.h"
#include "ui/controls/Icons.h"

#include <QLocale>
#include <QStatusBar>
#include <QWhatsThis>

CPsycharApp::CPsycharApp(int& argc, char** argv) : QApplication(argc, argv) {
    setOrganizationName(QStringLiteral("Calorix"));
    setApplicationName(QStringLiteral("Psychar"));
    setApplicationVersion(QStringLiteral(PSYCHAR_VERSION));
    // Lets the desktop match the windows to the installed desktop entry and its icon.
    setDesktopFileName(QStringLiteral(PSYCHAR_APP_ID));
}

CPsycharApp::~CPsycharApp() {
    SetHelpPopupHandler({});
    // The windows go while the services and the language are still there.
    mainFrame.reset();
}

bool CPsycharApp::InitInstance() {
    language.Apply(QLocale::system());
    setWindowIcon(ApplicationIcon());
    // The popups of the controls' context help, in the interface language.
    helpTopics = CContextHelpTopics::Load();
    SetHelpPopupHandler([this](QWidget* window, std::uint32_t helpContextId, QPoint position) {
        QWhatsThis::showText(position, helpTopics.GetText(helpContextId), window);
    });

    const QStringList arguments = QApplication::arguments().mid(1);
    // A splash over a file the user asked for would only be in the way; the offscreen
    // platform has nobody to show it to.
    CSplashWnd::EnableSplash(arguments.isEmpty() && platformName() != QStringLiteral("offscreen"));

    mainFrame = std::make_unique<CMainFrame>();
    services.SetMainWindow(mainFrame.get(), mainFrame->statusBar());

    // The files named on the command line open in place of a new document; one that cannot
    // be opened ends the program after its message.
    QStringList files;
    for (const QString& argument : arguments)
        if (!argument.startsWith(QLatin1Char('-')))
            files.append(argument);
    if (files.isEmpty()) {
        mainFrame->NewDocument();
    } else {
        for (const QString& file : files)
            if (!mainFrame->OpenDocumentFile(file))
                return false;
    }
    mainFrame->showMaximized();
    CSplashWnd::ShowSplash(mainFrame.get());
    return true;
}
