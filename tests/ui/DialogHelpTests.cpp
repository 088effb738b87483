#include "CommandDialogs.h"
#include "EditorTestSupport.h"

#include "ui/ContextHelpTopics.h"
#include "ui/InterfaceLanguage.h"
#include "ui/controls/HelpRequest.h"
#include "ui/dialogs/DialogHelp.h"
#include "ui/logic/ContextHelp.h"
#include "ui/logic/DialogControlIds.h"

#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QTabBar>
#include <QTest>
#include <QVBoxLayout>
#include <QWhatsThis>

#include <set>
#include <vector>

// Context help in the dialogs: the shared helper that lets standard controls answer, and
// every control of every dialog the commands open answering F1 with a topic of its own in
// both languages.
class DialogHelpTests : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { UseTestProfile(); }
    void init();
    void cleanup();

    void StandardControlsAnswerAsTheProgramsOwn();
    void EveryControlOfEveryDialogHasATopicInBothLanguages();
    void TheControlsCarryTheHelpIdTablesIds();
    void WhatsThisOnTheChartTellsThePointersMode();
    void ControlsWithoutATableIdShowTheirOwnText();

private:
    struct Popup {
        QWidget* window;
        std::uint32_t helpContextId;
    };
    std::vector<Popup> popups;
    CInterfaceLanguage language;
};

void DialogHelpTests::init() {
    popups.clear();
    SetHelpPopupHandler([this](QWidget* window, std::uint32_t id, QPoint) {
        popups.push_back({window, id});
    });
}

void DialogHelpTests::cleanup() {
    SetHelpPopupHandler({});
    language.Apply(QLocale(QLocale::English, QLocale::UnitedStates));
}

namespace {

void RightClick(QWidget* control) {
    const QPoint middle(control->width() / 2, control->height() / 2);
    QContextMenuEvent event(QContextMenuEvent::Mouse, middle, control->mapToGlobal(middle));
    QApplication::sendEvent(control, &event);
}

// The controls a user works with: buttons, edits, boxes, sliders, spin boxes and lists,
// without the parts Qt builds inside them and the dialog's OK, Cancel and Apply.
bool IsControl(const QWidget* widget) {
    const QWidget* parent = widget->parentWidget();
    if (qobject_cast<const QDialogButtonBox*>(parent) || qobject_cast<const QTabBar*>(parent) ||
        qobject_cast<const QAbstractSpinBox*>(parent) || qobject_cast<const QComboBox*>(parent) ||
        qobject_cast<const QHeaderView*>(widget) || qobject_cast<const QTabBar*>(widget) ||
        qobject_cast<const QScrollBar*>(widget))
        return false;
    for (const QWidget* up = parent; up; up = up->parentWidget())
        if (qobject_cast<const QComboBox*>(up))
            return false;
    return qobject_cast<const QAbstractButton*>(widget) || qobject_cast<const QLineEdit*>(widget) ||
           qobject_cast<const QComboBox*>(widget) || qobject_cast<const QAbstractSlider*>(widget) ||
           qobject_cast<const QAbstractSpinBox*>(widget) ||
           qobject_cast<const QAbstractItemView*>(widget);
}

QString Describe(const QWidget* widget) {
    QString text;
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
        text = button->text();
    return QString::fromLatin1(widget->window()->metaObject()->className()) + " > " +
           widget->metaObject()->className() + " " + widget->objectName() +
           (text.isEmpty() ? QString() : " \"" + text + "\"");
}

} // namespace

void DialogHelpTests::StandardControlsAnswerAsTheProgramsOwn() {
    QDialog dialog;
    auto* check = new QCheckBox(QStringLiteral("Adiabatic"), &dialog);
    auto* radio = new QRadioButton(QStringLiteral("Humidity"), &dialog);
    auto* edit = new QLineEdit(&dialog);
    auto* label = new QLabel(QStringLiteral("&Name:"), &dialog);
    label->setBuddy(edit);
    auto* layout = new QVBoxLayout(&dialog);
    for (QWidget* widget : std::initializer_list<QWidget*>{check, radio, label, edit})
        layout->addWidget(widget);
    SetControlId(check, 1096);
    SetControlId(radio, 1079);
    SetControlId(edit, 1078);
    EnableDialogHelp(&dialog);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));

    // F1, the What's This click and a right click on each.
    struct Case {
        QWidget* control;
        std::uint32_t controlId;
    };
    for (const Case& c : {Case{check, 1096}, Case{radio, 1079}, Case{label, 1078}}) {
        popups.clear();
        QTest::keyClick(c.control, Qt::Key_F1);
        QHelpEvent query(QEvent::QueryWhatsThis, QPoint(1, 1),
                         c.control->mapToGlobal(QPoint(1, 1)));
        QApplication::sendEvent(c.control, &query);
        QVERIFY(query.isAccepted());
        QHelpEvent click(QEvent::WhatsThis, QPoint(1, 1), c.control->mapToGlobal(QPoint(1, 1)));
        QApplication::sendEvent(c.control, &click);
        RightClick(c.control);
        QCOMPARE(popups.size(), std::size_t{3});
        for (const Popup& popup : popups) {
            QCOMPARE(popup.window, c.control);
            QCOMPARE(popup.helpContextId, GetContextHelpId(c.controlId));
        }
    }
    // A space still ticks the box: only F1 is taken.
    check->setFocus();
    QTest::keyClick(check, Qt::Key_Space);
    QVERIFY(check->isChecked());

    // The edit keeps its own menu and adds the help to it.
    popups.clear();
    QStringList entries;
    QTimer poll;
    poll.setInterval(10);
    connect(&poll, &QTimer::timeout, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu || !menu->isVisible())
            return;
        poll.stop();
        for (QAction* action : menu->actions())
            entries.append(action->text());
        menu->setActiveAction(menu->actions().last());
        QTest::keyClick(menu, Qt::Key_Return);
    });
    poll.start();
    RightClick(edit);
    QVERIFY2(entries.size() > 3, qPrintable(entries.join(", ")));
    QVERIFY(entries.contains(QStringLiteral("&Copy\tCtrl+C")));
    QCOMPARE(entries.last(), QStringLiteral("What's This?"));
    QCOMPARE(popups.size(), std::size_t{1});
    QCOMPARE(popups[0].helpContextId, GetContextHelpId(1078));
}

void DialogHelpTests::EveryControlOfEveryDialogHasATopicInBothLanguages() {
    QStringList faults;
    std::set<int> controlIds;
    for (const QLocale& locale : {QLocale(QLocale::English, QLocale::UnitedStates),
                                  QLocale(QLocale::Polish, QLocale::Poland)}) {
        language.Apply(locale);
        const CContextHelpTopics topics = CContextHelpTopics::Load();
        const QString inLanguage = " in " + locale.name();
        EditorWithPoint editor;
        const QStringList unopened =
            ReadCommandDialogs(editor.shown.frame, [&](int, QDialog& dialog) {
                for (QWidget* widget : dialog.findChildren<QWidget*>()) {
                    const int id = GetControlId(widget);
                    if (!IsControl(widget) && id == 0)
                        continue;
                    const std::uint32_t context =
                        id > 0 ? GetContextHelpId(static_cast<std::uint32_t>(id)) : 0;
                    if (id == 0 || (context == 0 && !widget->whatsThis().isEmpty())) {
                        // A control the help-id table does not know carries its own text.
                        if (widget->whatsThis().isEmpty())
                            faults.append(Describe(widget) + ": no control id");
                        continue;
                    }
                    controlIds.insert(id);
                    // OK and Cancel (1 and 2) and the few ids the help-id table leaves out
                    // show the text for an item without a topic.
                    if (context != 0 && !topics.HasTopic(context))
                        faults.append(Describe(widget) + QString(": no topic for %1").arg(id) +
                                      inLanguage);
                    if (!IsControl(widget) || !widget->isEnabled())
                        continue;
                    popups.clear();
                    QKeyEvent f1(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
                    QApplication::sendEvent(widget, &f1);
                    if (popups.size() != 1 || popups[0].helpContextId != context)
                        faults.append(Describe(widget) + ": F1 shows no popup of its id");
                }
            });
        QVERIFY2(unopened.isEmpty(), qPrintable(unopened.join(", ")));
    }
    faults.removeDuplicates();
    for (const QString& fault : faults)
        qWarning("%s", qPrintable(fault));
    QVERIFY2(faults.isEmpty(),
             qPrintable(QString("%1 control(s) at fault, listed above").arg(faults.size())));
    QVERIFY(controlIds.size() > 100);
}

void DialogHelpTests::TheControlsCarryTheHelpIdTablesIds() {
    // A control whose id is in no pair shows "no topic" instead of its popup, and a pair no
    // control carries is a popup no one reaches: both are a mistyped id.
    std::set<int> carried;
    QStringList faults;
    const auto read = [&](QWidget& window) {
        for (QWidget* widget : window.findChildren<QWidget*>()) {
            const int id = GetControlId(widget);
            if (id <= 0)
                continue;
            carried.insert(id);
            const bool withoutPair =
                id == StandardButtonIds::ok || id == StandardButtonIds::cancel ||
                id == PolytropicDlgIds::nameEdit || !widget->whatsThis().isEmpty();
            if (GetContextHelpId(static_cast<std::uint32_t>(id)) == 0 && !withoutPair)
                faults.append(Describe(widget) + QString(": %1 is in no pair").arg(id));
        }
    };
    EditorWithPoint editor;
    read(editor.shown.frame); // the point panel
    const QStringList unopened =
        ReadCommandDialogs(editor.shown.frame, [&](int, QDialog& dialog) { read(dialog); });
    QVERIFY2(unopened.isEmpty(), qPrintable(unopened.join(", ")));

    const std::set<std::uint32_t> cursors = {CursorHelpIds::zoomIn,      CursorHelpIds::zoomOut,
                                             CursorHelpIds::notAllowed,  CursorHelpIds::chart,
                                             CursorHelpIds::placePoint,  CursorHelpIds::select,
                                             CursorHelpIds::buildProcess};
    for (const HelpIdPair& pair : helpIdTable)
        if (pair.id != 0 && !cursors.contains(pair.id) &&
            !carried.contains(static_cast<int>(pair.id)))
            faults.append(QString("no control carries %1").arg(pair.id));
    for (const QString& fault : faults)
        qWarning("%s", qPrintable(fault));
    QVERIFY2(faults.isEmpty(), qPrintable(QString("%1 fault(s), listed above").arg(faults.size())));
}

void DialogHelpTests::WhatsThisOnTheChartTellsThePointersMode() {
    EditorWithPoint editor;
    CPsycharView* view = editor.child->GetChartView();
    const auto whatsThis = [&] {
        popups.clear();
        QHelpEvent query(QEvent::QueryWhatsThis, QPoint(5, 5), QPoint(50, 50));
        QApplication::sendEvent(view->viewport(), &query);
        QHelpEvent click(QEvent::WhatsThis, QPoint(5, 5), QPoint(50, 50));
        QApplication::sendEvent(view->viewport(), &click);
        return query.isAccepted() && popups.size() == 1 ? popups[0].helpContextId : 0u;
    };
    // The point of the editor is selected: select mode.
    QCOMPARE(whatsThis(), GetContextHelpId(137));
    editor.shown.frame.GetCommands().Get(ID_ZOOM_IN)->trigger();
    QCOMPARE(whatsThis(), GetContextHelpId(106));
    editor.shown.frame.GetCommands().Get(ID_ZOOM_OUT)->trigger();
    QCOMPARE(whatsThis(), GetContextHelpId(108));
}

void DialogHelpTests::ControlsWithoutATableIdShowTheirOwnText() {
    // As the export resolution and recovery dialogs do: a spin box with its text and the
    // label that names it; and as the fan and heat recovery dialogs do: an id of its own.
    QDialog dialog;
    auto* spin = new QSpinBox(&dialog);
    spin->setWhatsThis(QStringLiteral("Dots per inch of the image."));
    auto* label = new QLabel(QStringLiteral("&Resolution:"), &dialog);
    label->setBuddy(spin);
    // A control with an id of its own that the table has no pair for, as the fan's power.
    auto* edit = new QLineEdit(&dialog);
    SetControlId(edit, 1181);
    edit->setWhatsThis(QStringLiteral("Electrical power of the fan."));
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(label);
    layout->addWidget(spin);
    layout->addWidget(edit);
    EnableDialogHelp(&dialog);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    const auto textShown = [] {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (widget->isVisible() &&
                QByteArray(widget->metaObject()->className()) == "QWhatsThat")
                return true;
        return false;
    };
    for (QWidget* control : std::initializer_list<QWidget*>{spin, label, edit}) {
        QKeyEvent f1(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
        QApplication::sendEvent(control, &f1);
        QVERIFY2(textShown(), control->metaObject()->className());
        QWhatsThis::hideText();
        QTRY_VERIFY(!textShown());
    }
    // The text takes the place of the popup of an id.
    QVERIFY(popups.empty());
}

QTEST_MAIN(DialogHelpTests)
#include "DialogHelpTests.moc"
