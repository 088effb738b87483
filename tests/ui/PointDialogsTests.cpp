#include "document/AirPoint.h"
#include "document/Hints.h"
#include "document/Layer.h"
#include "document/PsycharDoc.h"
#include "resources/NumberFormat.h"
#include "resources/StringIds.h"
#include "resources/StringTable.h"
#include "ui/ChildFrame.h"
#include "ui/InterfaceLanguage.h"
#include "ui/PsycharView.h"
#include "ui/controls/ColorComboBox.h"
#include "ui/controls/EditEx.h"
#include "ui/dialogs/AirPointDlg.h"
#include "ui/dialogs/AirPointEditDlg.h"
#include "ui/dialogs/PointParameterEdits.h"

#include "EditorTestSupport.h"
#include "ModalDialogAnswer.h"
#include "ShownMainFrame.h"

#include <QCheckBox>
#include <QRadioButton>
#include <QTest>

#include <memory>

// The air point dialogs in the real window, run by their commands.
class PointDialogsTests : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void NewAirPointInPolishWithADecimalComma();
    void OutOfRangeTemperatureKeepsTheDialogOpen();
    void EditAirPointRefusesAnotherObjectsName();
    void TabFollowsTheRowsOfTheParameters();

private:
    void Start();
    // Replaces the text of the edit as the user does: select everything, type.
    static void Type(CEditEx* edit, const QString& text) {
        edit->setFocus(Qt::OtherFocusReason);
        edit->selectAll();
        QTest::keyClicks(edit, text);
    }

    CInterfaceLanguage language;
    std::unique_ptr<ShownMainFrame> shown;
    CChildFrame* child = nullptr;
};

void PointDialogsTests::init() {
    UseTestProfile();
    language.Apply(QLocale(QLocale::English, QLocale::UnitedStates));
}

void PointDialogsTests::Start() {
    pointCounter = 0;
    shown = std::make_unique<ShownMainFrame>(QSize(1280, 860));
    child = shown->frame.NewDocument();
    QVERIFY(QTest::qWaitForWindowExposed(child->GetChartView()));
}

void PointDialogsTests::cleanup() {
    shown.reset();
    language.Apply(QLocale(QLocale::English, QLocale::UnitedStates));
}

void PointDialogsTests::NewAirPointInPolishWithADecimalComma() {
    language.Apply(QLocale(QLocale::Polish, QLocale::Poland));
    Start();
    QString title;
    QString layerShown;
    QString xShown;
    ModalDialogAnswer<CAirPointDlg> answer(true, [&](CAirPointDlg& dialog) {
        title = dialog.windowTitle();
        layerShown = dialog.findChild<QLabel*>(QStringLiteral("activeLayerName"))->text();
        CPointParameterEdits& edits = dialog.GetParameterEdits();
        xShown = edits.GetEdit(PointParameterBoxes::HumidityRatio)->text();
        Type(edits.GetEdit(PointParameterBoxes::Temperature), QStringLiteral("25,5"));
        // A point typed by habit becomes the comma.
        Type(edits.GetEdit(PointParameterBoxes::RelativeHumidity), QStringLiteral("45.5"));
    });
    shown->frame.GetCommands().Get(ID_NEW_POINT)->trigger();
    QVERIFY(answer.shown);
    QCOMPARE(title, QStringLiteral("Nowy punkt powietrza"));
    QCOMPARE(layerShown, QString::fromStdString(LoadString(IDS_DEFAULT_LAYER_NAME)));
    QVERIFY(xShown.startsWith(QStringLiteral("0,00")));

    CPsycharDoc& document = child->GetDocument();
    auto* point = dynamic_cast<CAirPoint*>(document.GetActiveLayer()->FindObject("P1"));
    QVERIFY(point);
    QVERIFY(std::abs(point->air.t - 25.5) < 1e-6);
    QVERIFY(std::abs(point->air.phi - 0.455) < 1e-6);
    QVERIFY(document.IsModified());
}

void PointDialogsTests::OutOfRangeTemperatureKeepsTheDialogOpen() {
    Start();
    bool stayedOpen = false;
    QString message;
    ModalDialogAnswer<CAirPointDlg> answer(true, [&](CAirPointDlg& dialog) {
        CEditEx* temperature = dialog.GetParameterEdits().GetEdit(PointParameterBoxes::Temperature);
        Type(temperature, QStringLiteral("900"));
        MessageBoxAnswer refusal(QMessageBox::Ok);
        dialog.accept();
        message = refusal.text;
        stayedOpen = dialog.isVisible() && dialog.result() != QDialog::Accepted;
        Type(temperature, QStringLiteral("30"));
    });
    shown->frame.GetCommands().Get(ID_NEW_POINT)->trigger();
    QVERIFY(answer.shown);
    QCOMPARE(message, QStringLiteral("Enter a number between -50 and 800."));
    QVERIFY(stayedOpen);
    QVERIFY(child->GetDocument().GetActiveLayer()->FindObject("P1"));
}

void PointDialogsTests::EditAirPointRefusesAnotherObjectsName() {
    Start();
    CPsycharDoc& document = child->GetDocument();
    CAirPoint* point = document.AddPoint(0.008, 40.0, "A", {});
    document.AddPoint(0.012, 50.0, "B", {});
    document.UpdateAllViews(nullptr, HINT_REBUILD);
    CPsycharView* view = child->GetChartView();
    view->GetInteraction().OnSelectObject();
    document.ToggleSelection(point);
    shown->frame.UpdateCommandStates();
    QVERIFY(shown->frame.GetCommands().Get(ID_EDIT_POINT)->isEnabled());

    QString message;
    QString lastColour;
    bool refusedSelected = false;
    ModalDialogAnswer<CAirPointEditDlg> answer(true, [&](CAirPointEditDlg& dialog) {
        CColorComboBox* colours = dialog.GetColorBox();
        lastColour = colours->itemText(colours->count() - 1);
        QCOMPARE(colours->currentIndex(), colours->count() - 1);
        Type(dialog.GetNameEdit(), QStringLiteral("B"));
        MessageBoxAnswer refusal(QMessageBox::Ok);
        dialog.accept();
        message = refusal.text;
        // The refused name is selected in its box, so that typing replaces it.
        refusedSelected = dialog.focusWidget() == dialog.GetNameEdit() &&
                          dialog.GetNameEdit()->selectedText() == QStringLiteral("B");
        Type(dialog.GetNameEdit(), QStringLiteral("Room"));
    });
    shown->frame.GetCommands().Get(ID_EDIT_POINT)->trigger();
    QVERIFY(answer.shown);
    QCOMPARE(lastColour, QStringLiteral("By layer"));
    QCOMPARE(message, QString::fromStdString(FormatMessage(IDS_OBJECT_NAME_EXISTS, {"B"})));
    QVERIFY(refusedSelected);
    QCOMPARE(point->GetName(), std::string("Room"));
    // The name alone changed: the state is the one the point had.
    QCOMPARE(point->air.x, 0.008);
    QCOMPARE(point->air.h, 40.0);
}

void PointDialogsTests::TabFollowsTheRowsOfTheParameters() {
    Start();
    // The rows reached, as indices into the rows expected (-1 for another widget).
    QList<int> reached;
    ModalDialogAnswer<CAirPointDlg> answer(false, [&](CAirPointDlg& dialog) {
        CPointParameterEdits& edits = dialog.GetParameterEdits();
        // By relative humidity and by volume: the disabled boxes and the unchecked mode
        // buttons are passed over.
        const QList<QWidget*> rows{
            edits.GetEdit(PointParameterBoxes::Temperature), edits.GetHumidityButton(0),
            edits.GetEdit(PointParameterBoxes::RelativeHumidity), edits.GetFluxButton(0),
            edits.GetEdit(PointParameterBoxes::VolumeFlux)};
        rows.front()->setFocus(Qt::TabFocusReason);
        for (int step = 0; step < rows.size() && dialog.focusWidget(); ++step) {
            reached.append(static_cast<int>(rows.indexOf(dialog.focusWidget())));
            QTest::keyClick(dialog.focusWidget(), Qt::Key_Tab);
        }
    });
    shown->frame.GetCommands().Get(ID_NEW_POINT)->trigger();
    QVERIFY(answer.shown);
    QCOMPARE(reached, (QList<int>{0, 1, 2, 3, 4}));
}

QTEST_MAIN(PointDialogsTests)
#include "PointDialogsTests.moc"
