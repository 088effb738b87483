#include "EditorTestSupport.h"
#include "ModalDialogAnswer.h"
#include "ShownMainFrame.h"

#include "resources/StringIds.h"
#include "ui/ChildFrame.h"
#include "ui/MainFrame.h"
#include "ui/PrintCommands.h"
#include "ui/PsycharView.h"

#include <QMenu>
#include <QPageSetupDialog>
#include <QTest>

#include <memory>

// The editor's keys as a user presses them: the zoom keys and their usual alternatives,
// and the File menu's items by their mnemonics.
class KeyboardTests : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { UseTestProfile(); }
    void init();
    void cleanup();

    void ZoomKeysSwitchTheTools_data();
    void ZoomKeysSwitchTheTools();
    void PageSetupOpensFromTheFileMenusMnemonic();

private:
    std::unique_ptr<ShownMainFrame> editor;
    CMainFrame* frame = nullptr;
};

void KeyboardTests::init() {
    editor = std::make_unique<ShownMainFrame>(QSize(1200, 900));
    frame = &editor->frame;
    QVERIFY(QTest::qWaitForWindowExposed(frame));
}

void KeyboardTests::cleanup() {
    frame = nullptr;
    editor.reset();
}

void KeyboardTests::ZoomKeysSwitchTheTools_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<int>("command");
    QTest::addColumn<int>("tool");
    const Qt::KeyboardModifiers ctrl = Qt::ControlModifier;
    const Qt::KeyboardModifiers ctrlKeypad = Qt::ControlModifier | Qt::KeypadModifier;
    QTest::newRow("Ctrl+Num+") << int(Qt::Key_Plus) << ctrlKeypad << ID_ZOOM_IN
                               << int(ZoomTool::ZoomInTool);
    QTest::newRow("Ctrl++") << int(Qt::Key_Plus) << ctrl << ID_ZOOM_IN << int(ZoomTool::ZoomInTool);
    QTest::newRow("Ctrl+=") << int(Qt::Key_Equal) << ctrl << ID_ZOOM_IN
                            << int(ZoomTool::ZoomInTool);
    QTest::newRow("Ctrl+Num-") << int(Qt::Key_Minus) << ctrlKeypad << ID_ZOOM_OUT
                               << int(ZoomTool::ZoomOutTool);
    QTest::newRow("Ctrl+-") << int(Qt::Key_Minus) << ctrl << ID_ZOOM_OUT
                            << int(ZoomTool::ZoomOutTool);
}

void KeyboardTests::ZoomKeysSwitchTheTools() {
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(int, command);
    QFETCH(int, tool);
    CChildFrame* child = frame->NewDocument();
    QApplication::processEvents();
    CPsycharView* view = child->GetChartView();
    view->setFocus();
    QCOMPARE(view->GetZoomTool(), ZoomTool::NoZoom);

    // The key selects the tool and checks its command; pressed again it drops the tool.
    QTest::keyClick(view, static_cast<Qt::Key>(key), modifiers);
    QCOMPARE(view->GetZoomTool(), static_cast<ZoomTool>(tool));
    QVERIFY(frame->GetCommands().Get(command)->isChecked());
    QTest::keyClick(view, static_cast<Qt::Key>(key), modifiers);
    QCOMPARE(view->GetZoomTool(), ZoomTool::NoZoom);
    QVERIFY(!frame->GetCommands().Get(command)->isChecked());
}

void KeyboardTests::PageSetupOpensFromTheFileMenusMnemonic() {
    frame->NewDocument();
    QApplication::processEvents();
    QTest::keyClick(frame, Qt::Key_F, Qt::AltModifier);
    QMenu* file = nullptr;
    QTRY_VERIFY((file = qobject_cast<QMenu*>(QApplication::activePopupWidget())));
    QCOMPARE(file->title(), QString("&File"));
    QPrinter* edited = nullptr;
    ModalDialogAnswer<QPageSetupDialog> answer(
        false, [&](QPageSetupDialog& dialog) { edited = dialog.printer(); });
    QTest::keyClick(file, Qt::Key_U);
    QTRY_VERIFY(answer.shown);
    QCOMPARE(edited, &frame->GetPrintCommands().GetPrinter());
}

QTEST_MAIN(KeyboardTests)
#include "KeyboardTests.moc"
