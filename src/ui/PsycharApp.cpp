#include "ui/PsycharApp.h"

#include "resources/StringIds.h"
#include "resources/StringTable.h"
#include "ui/Autosave.h"
#include "ui/ChildFrame.h"
#include "ui/MainFrame.h"
#include "ui/PrintCommands.h"
#include "ui/RecoveryOffer.h"
#include "ui/RecoveryStore.h"
#include "ui/SplashWnd.h"
#include "ui/controls/HelpRequest.h"
#include "ui/controls/Icons.h"

#include <QEvent>
#include <QLocale>
#include <QMessageBox>
#include <QStatusBar>
#include <QWhatsThis>

#include <iostream>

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

bool CPsycharApp::event(QEvent* event) {
    if (event->type() == QEvent::ApplicationPaletteChange)
        services.TakePaletteColor();
    return QApplication::event(event);
}

bool CPsycharApp::InitInstance() {
    language.Apply(QLocale::system());
    setWindowIcon(ApplicationIcon());
    // The popups of the controls' context help, in the interface language.
    helpTopics = CContextHelpTopics::Load();
    SetHelpPopupHandler([this](QWidget* window, std::uint32_t helpContextId, QPoint position) {
        QWhatsThis::showText(position, helpTopics.GetText(helpContextId), window);
    });

    std::vector<std::string> arguments;
    for (const QString& argument : QApplication::arguments().mid(1))
        arguments.push_back(argument.toStdString());
    const StartupRequest request = ParseStartupArguments(arguments);
    if (request.action == StartupRequest::Action::Refuse) {
        RefuseArguments(request);
        return false;
    }
    // The offscreen platform has nobody to show the splash to.
    CSplashWnd::EnableSplash(request.showSplash && request.action == StartupRequest::Action::Open &&
                             platformName() != QStringLiteral("offscreen"));

    mainFrame = std::make_unique<CMainFrame>();
    services.SetMainWindow(mainFrame.get(), mainFrame->statusBar());
    if (request.action == StartupRequest::Action::Print) {
        exitCode = PrintFile(request) ? 0 : 1;
        return false;
    }

    // The files named on the command line open in place of a new document; one that cannot
    // be opened ends the program after its message.
    if (request.files.empty()) {
        mainFrame->NewDocument();
    } else {
        for (const std::string& file : request.files)
            if (!mainFrame->OpenDocumentFile(QString::fromStdString(file)))
                return false;
    }
    mainFrame->showMaximized();
    recoveryStore = std::make_unique<CRecoveryStore>();
    autosave = new CAutosave(*mainFrame, *recoveryStore);
    // The question about work left behind takes the splash's place.
    if (OfferRecovery(*mainFrame, *recoveryStore, *autosave) == 0)
        CSplashWnd::ShowSplash(mainFrame.get());
    exitCode = 0;
    return true;
}

void CPsycharApp::RefuseArguments(const StartupRequest& request) {
    const QString argument = QString::fromStdString(request.faultArgument);
    QString message;
    switch (request.fault) {
    case StartupRequest::Fault::UnknownSwitch:
        message = tr("Unknown switch %1. Name the chart files to open, or print one with "
                     "/p FILE or /pt FILE PRINTER; psychar --help lists the options.")
                      .arg(argument);
        break;
    case StartupRequest::Fault::MissingPrintFile:
        message = tr("The switch %1 needs the name of the chart file to print.").arg(argument);
        break;
    case StartupRequest::Fault::MissingPrinter:
        message = tr("The switch %1 needs the name of the chart file and the name of the printer.")
                      .arg(argument);
        break;
    case StartupRequest::Fault::FilesBesidePrint:
        message = tr("One chart file is printed at a time; %1 is one file too many.").arg(argument);
        break;
    case StartupRequest::Fault::None:
        break;
    }
    std::cerr << "psychar: " << message.toStdString() << '\n';
    QMessageBox::critical(nullptr, QString::fromStdString(LoadString(IDS_APP_TITLE)), message);
    exitCode = 2;
}

bool CPsycharApp::PrintFile(const StartupRequest& request) {
    CChildFrame* frame = mainFrame->OpenDocumentFile(QString::fromStdString(request.files.front()));
    if (!frame)
        return false;
    return mainFrame->GetPrintCommands().PrintDirect(*frame->GetChartView(),
                                                     QString::fromStdString(request.printer)) > 0;
}
