#include "ui/controls/HelpRequest.h"
#include "ui/controls/ButtonEx.h"
#include "ui/controls/CheckListBoxEx.h"
#include "ui/controls/ColorComboBox.h"
#include "ui/controls/EditEx.h"
#include "ui/controls/SliderCtrlEx.h"
#include "ui/controls/SpinButtonCtrlEx.h"
#include "ui/controls/StaticEx.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QHelpEvent>
#include <QTest>
#include <QVBoxLayout>

#include <functional>
#include <memory>
#include <vector>

namespace {

struct HelpPopup {
    QWidget* window;
    std::uint32_t helpContextId;
    QPoint position;
};

// A dialog that records the right clicks its controls let through.
class RecordingDialog : public QWidget {
public:
    int contextMenus = 0;

protected:
    void contextMenuEvent(QContextMenuEvent* event) override {
        ++contextMenus;
        event->accept();
    }
};

using ControlFactory = std::function<QWidget*(QWidget* parent)>;

struct ControlCase {
    const char* name;
    ControlFactory make;
    bool rightClickShowsHelp;
};

const std::vector<ControlCase>& ControlCases() {
    static const std::vector<ControlCase> cases = {
        {"colour box", [](QWidget* p) { return new CColorComboBox(p); }, true},
        {"button", [](QWidget* p) { return new CButtonEx(QStringLiteral("Default"), p); }, true},
        {"slider", [](QWidget* p) { return new CSliderCtrlEx(p); }, true},
        {"spin button", [](QWidget* p) { return new CSpinButtonCtrlEx(p); }, true},
        {"static", [](QWidget* p) { return new CStaticEx(QStringLiteral("cm"), p); }, true},
        {"check list box", [](QWidget* p) { return new CCheckListBoxEx(p); }, false},
    };
    return cases;
}

} // namespace

class HelpRequestTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void IdsWithoutAnEntryGiveContextIdZero();
    void F1OnEveryControlAsksForItsOwnPopup();
    void F1InADialogReachesTheControlWhileTheFrameKeepsItsCommand();
    void WhatsThisClickShowsThePopupAtTheClick();
    void RightClickShowsHelpExceptOnTheCheckListBox();
    void NoHandlerMeansNoPopup();

private:
    // A shown and active dialog with the control laid out in it.
    QWidget* ShowInDialog(const ControlCase& control, int controlId);
    void RightClick(QWidget* control, QPoint point);

    std::vector<HelpPopup> popups;
    std::unique_ptr<RecordingDialog> dialog;
};

void HelpRequestTest::init() {
    popups.clear();
    SetHelpPopupHandler([this](QWidget* window, std::uint32_t id, QPoint position) {
        popups.push_back({window, id, position});
    });
    dialog = std::make_unique<RecordingDialog>();
}

void HelpRequestTest::cleanup() {
    SetHelpPopupHandler({});
    dialog.reset();
}

QWidget* HelpRequestTest::ShowInDialog(const ControlCase& control, int controlId) {
    auto* layout = new QVBoxLayout(dialog.get());
    QWidget* widget = control.make(dialog.get());
    SetControlId(widget, controlId);
    widget->setMinimumSize(120, 60);
    layout->addWidget(widget);
    dialog->show();
    dialog->activateWindow();
    if (!QTest::qWaitForWindowActive(dialog.get()))
        return nullptr;
    widget->setFocus();
    return widget;
}

// A right press in the middle of the control, through the window as the platform delivers
// it, so that the context-menu request goes to the widget under the mouse.
void HelpRequestTest::RightClick(QWidget* control, QPoint point) {
    QTest::mouseClick(control->window()->windowHandle(), Qt::RightButton, Qt::NoModifier,
                      control->mapTo(control->window(), point));
}

void HelpRequestTest::IdsWithoutAnEntryGiveContextIdZero() {
    CStaticEx label;
    ShowHelpPopup(&label, 1059, QPoint(1, 2));
    ShowHelpPopup(&label, 32826, QPoint(3, 4));
    ShowHelpPopup(&label, GetControlId(&label), QPoint(5, 6)); // no id given: 0
    QCOMPARE(popups.size(), std::size_t{3});
    QCOMPARE(popups[0].helpContextId, 0u);
    QCOMPARE(popups[1].helpContextId, 98362u);
    QCOMPARE(popups[2].helpContextId, 0u);
    QCOMPARE(popups[1].position, QPoint(3, 4));
}

void HelpRequestTest::F1OnEveryControlAsksForItsOwnPopup() {
    std::vector<ControlCase> cases = ControlCases();
    cases.push_back({"numeric edit", [](QWidget* p) { return new CEditEx(p); }, false});
    for (const ControlCase& control : cases) {
        popups.clear();
        QWidget widget;
        QWidget* made = control.make(&widget);
        SetControlId(made, 1000);
        QTest::keyClick(made, Qt::Key_F1);
        QVERIFY2(popups.size() == 1, control.name);
        QVERIFY2(popups[0].window == made, control.name);
        QVERIFY2(popups[0].helpContextId == 525288u, control.name); // 0x80000 + 1000
    }
}

// The frame's F1 command (a window shortcut) serves the controls of its own panels; a
// dialog is a window of its own, so there F1 reaches the control.
void HelpRequestTest::F1InADialogReachesTheControlWhileTheFrameKeepsItsCommand() {
    QWidget frame;
    int helpCommands = 0;
    auto* help = new QAction(&frame);
    help->setShortcut(QKeySequence(Qt::Key_F1));
    frame.addAction(help);
    connect(help, &QAction::triggered, this, [&] { ++helpCommands; });
    auto* panelSlider = new CSliderCtrlEx(&frame);
    SetControlId(panelSlider, 1088);
    frame.show();

    QWidget* slider = ShowInDialog(ControlCases()[2], 1090);
    QVERIFY(slider);
    QTest::keyClick(slider, Qt::Key_F1);
    QCOMPARE(popups.size(), std::size_t{1});
    QCOMPARE(popups[0].helpContextId, 0x80000u + 1090u);
    QCOMPARE(helpCommands, 0);

    frame.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&frame));
    panelSlider->setFocus();
    QTest::keyClick(panelSlider, Qt::Key_F1);
    QCOMPARE(helpCommands, 1);
    QCOMPARE(popups.size(), std::size_t{1});
}

void HelpRequestTest::WhatsThisClickShowsThePopupAtTheClick() {
    CButtonEx button(QStringLiteral("Default"));
    SetControlId(&button, 1020);
    QHelpEvent query(QEvent::QueryWhatsThis, QPoint(2, 2), QPoint(50, 60));
    QApplication::sendEvent(&button, &query);
    QVERIFY(query.isAccepted());
    QHelpEvent click(QEvent::WhatsThis, QPoint(2, 2), QPoint(50, 60));
    QApplication::sendEvent(&button, &click);
    QCOMPARE(popups.size(), std::size_t{1});
    QCOMPARE(popups[0].helpContextId, 0x80000u + 1020u);
    QCOMPARE(popups[0].position, QPoint(50, 60));
}

void HelpRequestTest::RightClickShowsHelpExceptOnTheCheckListBox() {
    for (const ControlCase& control : ControlCases()) {
        popups.clear();
        dialog = std::make_unique<RecordingDialog>();
        QWidget* widget = ShowInDialog(control, 1072);
        QVERIFY2(widget, control.name);
        if (auto* list = qobject_cast<CCheckListBoxEx*>(widget))
            list->AddCheckItem(QStringLiteral("  Layer1"), true);
        const QPoint point(widget->width() / 2, widget->height() / 4);
        RightClick(widget, point);
        if (control.rightClickShowsHelp) {
            QVERIFY2(popups.size() == 1, control.name);
            QVERIFY2(popups[0].window == widget, control.name);
            QVERIFY2(popups[0].helpContextId == 0x80000u + 1072u, control.name);
            QVERIFY2(popups[0].position == widget->mapToGlobal(point), control.name);
        } else {
            QVERIFY2(popups.empty(), control.name);
        }
        // Handled either way: the dialog never sees the click.
        QVERIFY2(dialog->contextMenus == 0, control.name);
    }
}

void HelpRequestTest::NoHandlerMeansNoPopup() {
    SetHelpPopupHandler({});
    CSliderCtrlEx slider;
    SetControlId(&slider, 1088);
    QTest::keyClick(&slider, Qt::Key_F1);
    ShowHelpPopup(&slider, 1088, QPoint());
    QVERIFY(popups.empty());
}

QTEST_MAIN(HelpRequestTest)
#include "HelpRequestTest.moc"
