#include "EditorTestSupport.h"
#include "support/ScopedLanguage.h"

#include "document/PsycharDoc.h"
#include "resources/StringIds.h"
#include "resources/StringTable.h"
#include "ui/ChildFrame.h"
#include "ui/HelpWindow.h"
#include "ui/MainFrame.h"
#include "ui/PsycharApp.h"
#include "ui/SplashWnd.h"
#include "ui/controls/HelpRequest.h"
#include "ui/dialogs/AboutDlg.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTextBrowser>
#include <QWhatsThis>

// The program as it starts without arguments: one new document, then the splash, the
// About box and the help window.
class StartupTests : public QObject {
    Q_OBJECT
public:
    explicit StartupTests(CPsycharApp& application) : app(application) {}

private slots:
    void StartsWithOneNewDocument();
    void SplashHidesAtTheFirstClickAndSwallowsIt();
    void SplashHidesAtAKeyAndAfterThreeSeconds();
    void AboutBoxHasOnlyOk();
    void HelpContentsOpensTheGuide();
    void ControlsShowTheirHelpPopups();

private:
    CPsycharApp& app;
};

void StartupTests::StartsWithOneNewDocument() {
    QCOMPARE(QCoreApplication::organizationName(), QString("Calorix"));
    QCOMPARE(QCoreApplication::applicationName(), QString("Psychar"));
    CMainFrame* frame = app.GetMainFrame();
    QVERIFY(frame && frame->isVisible());
    QVERIFY(frame->isMaximized());
    QCOMPARE(frame->GetDocuments().size(), std::size_t{1});
    const CPsycharDoc& document = *frame->GetDocuments().front();
    QCOMPARE(QString::fromStdString(document.GetTitle()), QString("Psychar"));
    QVERIFY(document.GetPathName().empty());
    QVERIFY(!document.IsModified());
    // The offscreen platform shows no splash.
    QVERIFY(!CSplashWnd::GetSplashWindow());
}

void StartupTests::SplashHidesAtTheFirstClickAndSwallowsIt() {
    QPushButton button("Press");
    button.show();
    QVERIFY(QTest::qWaitForWindowExposed(&button));
    QSignalSpy clicks(&button, &QPushButton::clicked);

    CSplashWnd::EnableSplash(true);
    CSplashWnd::ShowSplash(app.GetMainFrame());
    QVERIFY(CSplashWnd::GetSplashWindow());
    QCOMPARE(CSplashWnd::GetSplashWindow()->size(),
             QSize(CSplashWnd::pictureWidth, CSplashWnd::pictureHeight));
    // Centred over the main window, also after the window manager resized and moved it.
    CSplashWnd* splash = CSplashWnd::GetSplashWindow();
    QWidget* frame = app.GetMainFrame();
    const auto centred = [&] {
        return splash->frameGeometry().center() == frame->frameGeometry().center();
    };
    QVERIFY(centred());
    frame->setGeometry(frame->geometry().adjusted(40, 30, 300, 200));
    QTRY_VERIFY(centred());
    // Only one at a time.
    CSplashWnd::ShowSplash(app.GetMainFrame());
    QCOMPARE(CSplashWnd::GetSplashWindow(), splash);

    QTest::mouseClick(&button, Qt::LeftButton);
    QTRY_VERIFY(!CSplashWnd::GetSplashWindow());
    QCOMPARE(clicks.count(), 0);
    // The next click goes through.
    QTest::mouseClick(&button, Qt::LeftButton);
    QCOMPARE(clicks.count(), 1);

    // Switched off, nothing is shown.
    CSplashWnd::EnableSplash(false);
    CSplashWnd::ShowSplash(app.GetMainFrame());
    QVERIFY(!CSplashWnd::GetSplashWindow());
}

void StartupTests::SplashHidesAtAKeyAndAfterThreeSeconds() {
    CSplashWnd::EnableSplash(true);
    CSplashWnd::ShowSplash(app.GetMainFrame());
    QVERIFY(CSplashWnd::GetSplashWindow());
    QTest::keyClick(app.GetMainFrame(), Qt::Key_A);
    QTRY_VERIFY(!CSplashWnd::GetSplashWindow());

    CSplashWnd::ShowSplash(app.GetMainFrame());
    QVERIFY(CSplashWnd::GetSplashWindow());
    QTest::qWait(CSplashWnd::displayMilliseconds - 500);
    QVERIFY(CSplashWnd::GetSplashWindow());
    QTRY_VERIFY_WITH_TIMEOUT(!CSplashWnd::GetSplashWindow(), 2000);
    CSplashWnd::EnableSplash(false);
}

void StartupTests::AboutBoxHasOnlyOk() {
    CAboutDlg about(app.GetMainFrame());
    auto* buttons = about.findChild<QDialogButtonBox*>();
    QVERIFY(buttons);
    QCOMPARE(buttons->standardButtons(), QDialogButtonBox::Ok);
    auto* text = about.findChild<QLabel*>("aboutText");
    QVERIFY(text);
    QVERIFY(text->text().contains("Psychar " PSYCHAR_VERSION));
    QTimer::singleShot(0, &about, [&] { buttons->button(QDialogButtonBox::Ok)->click(); });
    QCOMPARE(about.exec(), int(QDialog::Accepted));
}

void StartupTests::HelpContentsOpensTheGuide() {
    CMainFrame* frame = app.GetMainFrame();
    QAction* contents = frame->GetCommands().Get(ID_HELP_FINDER);
    QVERIFY(contents->isEnabled());
    contents->trigger();
    CHelpWindow* help = frame->GetHelpWindow();
    QVERIFY(help && help->isVisible());
    QTextBrowser* browser = help->GetBrowser();
    QCOMPARE(browser->source(), QUrl("qrc:/help/guide.html"));
    QCOMPARE(browser->documentTitle(), QString("Psychar user guide"));
    QVERIFY(browser->toPlainText().contains("Zooming and scrolling"));
    // Its links lead within the guide.
    help->ShowTopic("zoom");
    QCOMPARE(browser->source().fragment(), QString("zoom"));
    help->close();

    const ScopedLanguage polishTexts(Language::Polish);
    QCOMPARE(CHelpWindow::GuideUrl(), QUrl("qrc:/help/guide_pl.html"));
    CHelpWindow polish;
    polish.ShowContents();
    QVERIFY(polish.GetBrowser()->toPlainText().contains("Powiększanie i przewijanie"));
}

void StartupTests::ControlsShowTheirHelpPopups() {
    const auto popupShown = [] {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (widget->isVisible() &&
                QByteArray(widget->metaObject()->className()) == "QWhatsThat")
                return true;
        return false;
    };
    QVERIFY(!popupShown());
    // The dry-bulb temperature of the point panel.
    ShowHelpPopup(app.GetMainFrame(), 1001, QPoint(100, 100));
    QTRY_VERIFY(popupShown());
    QWhatsThis::hideText();
}

int main(int argc, char** argv) {
    UseTestProfile();
    // The program itself, started without a file name, before the tests take over.
    int programArgc = 1;
    CPsycharApp app(programArgc, argv);
    if (!app.InitInstance())
        return 1;
    StartupTests tests(app);
    return QTest::qExec(&tests, argc, argv);
}

#include "StartupTests.moc"
