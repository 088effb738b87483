#include "EditorTestSupport.h"
#include "ShownMainFrame.h"

#include "document/PsycharDoc.h"
#include "file/DocumentFile.h"
#include "resources/StringIds.h"
#include "ui/ChildFrame.h"
#include "ui/HelpWindow.h"
#include "ui/MainFrame.h"
#include "ui/ToolBarEx.h"

#include <QMenuBar>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

#include <memory>

namespace {

// The title as the window system shows it, the modified mark put in.
QString ShownTitle(QWidget& window) {
    return window.windowHandle() ? window.windowHandle()->title() : QString();
}

// The title a document window shows in its own title bar.
QString SubWindowTitle(QWidget& window) {
    QString title = window.windowTitle();
    return title.replace("[*]", window.isWindowModified() ? "*" : "");
}

} // namespace

// The main window's title, which names the active document window, and the main window's
// state while the help window has the focus.
class WindowTitleTests : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { UseTestProfile(); }
    void init();
    void cleanup();

    void OpenedFileIsNamedAtOnceAndMarkedOnceWhenChanged();
    void SecondWindowAndNewDocumentsAreTitled();
    void HelpWindowKeepsTheDocumentMenusAndClosesWithEscape();

private:
    std::unique_ptr<QTemporaryDir> folder;
    std::unique_ptr<ShownMainFrame> editor;
    CMainFrame* frame = nullptr;
};

void WindowTitleTests::init() {
    folder = std::make_unique<QTemporaryDir>();
    QVERIFY(folder->isValid());
    editor = std::make_unique<ShownMainFrame>(QSize(1200, 900));
    frame = &editor->frame;
    QVERIFY(QTest::qWaitForWindowExposed(frame));
}

void WindowTitleTests::cleanup() {
    frame = nullptr;
    editor.reset();
    folder.reset();
}

void WindowTitleTests::OpenedFileIsNamedAtOnceAndMarkedOnceWhenChanged() {
    const QString path = folder->filePath("every-process.hxc");
    {
        CPsycharDoc document;
        document.NewDocument();
        QVERIFY(!SaveDocumentFile(document, path.toStdString()));
    }
    CChildFrame* child = frame->OpenDocumentFile(path);
    QVERIFY(child);
    // No turn of the event loop: the title is right as soon as the window is there.
    QCOMPARE(ShownTitle(*frame), QString("Psychar - [every-process]"));
    QCOMPARE(SubWindowTitle(*child), QString("every-process"));

    frame->GetCommands().Get(ID_CHART_STYLE)->trigger();
    QVERIFY(child->GetDocument().IsModified());
    QCOMPARE(ShownTitle(*frame), QString("Psychar - [every-process*]"));

    frame->GetCommands().Get(ID_FILE_SAVE)->trigger();
    QVERIFY(!child->GetDocument().IsModified());
    QCOMPARE(ShownTitle(*frame), QString("Psychar - [every-process]"));

    child->close();
    QTRY_VERIFY(frame->GetDocuments().empty());
    QCOMPARE(ShownTitle(*frame), QString("Psychar"));
}

void WindowTitleTests::SecondWindowAndNewDocumentsAreTitled() {
    CChildFrame* first = frame->NewDocument();
    QCOMPARE(ShownTitle(*frame), QString("Psychar - [Psychar]"));
    CChildFrame* second = frame->NewWindow(first->GetDocument());
    QApplication::processEvents();
    QCOMPARE(ShownTitle(*frame), QString("Psychar - [Psychar:2]"));
    QCOMPARE(SubWindowTitle(*first), QString("Psychar:1"));
    first->GetDocument().SetModifiedFlag();
    frame->UpdateCommandStates();
    QCOMPARE(ShownTitle(*frame), QString("Psychar - [Psychar:2*]"));
    QCOMPARE(SubWindowTitle(*first), QString("Psychar:1*"));
    second->close();
    QApplication::processEvents();

    frame->NewDocument();
    QCOMPARE(ShownTitle(*frame), QString("Psychar - [Psychar2]"));
}

void WindowTitleTests::HelpWindowKeepsTheDocumentMenusAndClosesWithEscape() {
    CChildFrame* child = frame->NewDocument();
    QApplication::processEvents();
    const QStringList documentMenus = MenuTitles(*frame);
    QCOMPARE(documentMenus.size(), 6);

    frame->GetCommands().Get(ID_HELP_FINDER)->trigger();
    CHelpWindow* help = frame->GetHelpWindow();
    QVERIFY(help);
    // The offscreen platform activates no window by itself.
    QApplication::setActiveWindow(help);
    QTRY_COMPARE(QApplication::activeWindow(), help);
    QCOMPARE(MenuTitles(*frame), documentMenus);
    QCOMPARE(frame->GetActiveChildFrame(), child);
    QCOMPARE(frame->GetToolBar()->GetLayerBox()->count(), 1);
    QVERIFY(frame->GetToolBar()->GetLayerBox()->isEnabled());
    QVERIFY(frame->GetCommands().Get(ID_FILE_SAVE)->isEnabled());

    QTest::keyClick(help->GetBrowser(), Qt::Key_Escape);
    QTRY_VERIFY(!frame->GetHelpWindow());
    QCOMPARE(MenuTitles(*frame), documentMenus);
}

QTEST_MAIN(WindowTitleTests)
#include "WindowTitleTests.moc"
