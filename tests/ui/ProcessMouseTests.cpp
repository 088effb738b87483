#include "chart/AxisCrdSys.h"
#include "document/AirPoint.h"
#include "document/AirProcess.h"
#include "document/Hints.h"
#include "document/Layer.h"
#include "document/PsycharDoc.h"
#include "file/DocumentFile.h"
#include "file/DocumentStream.h"
#include "resources/StringIds.h"
#include "resources/StringTable.h"
#include "thermo/Air.h"
#include "ui/ChildFrame.h"
#include "ui/DocumentHistory.h"
#include "ui/PsycharView.h"
#include "ui/controls/EditEx.h"
#include "ui/controls/SliderCtrlEx.h"
#include "ui/dialogs/AirPointEditDlg.h"
#include "ui/dialogs/EndPointDlg.h"
#include "ui/dialogs/FanDlg.h"
#include "ui/dialogs/HeatRecoveryDlg.h"
#include "ui/dialogs/MixingDlg.h"
#include "ui/dialogs/PointParameterEdits.h"
#include "ui/dialogs/RoomProcessDlg.h"
#include "ui/logic/RoomProcessDlgModel.h"
#include "ui/panes/ProcessListWidget.h"

#include "EditorTestSupport.h"
#include "ModalDialogAnswer.h"
#include "ShownMainFrame.h"
#include "support/ScopedLanguage.h"

#include <QMessageBox>
#include <QMouseEvent>
#include <QRadioButton>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

// Processes drawn in the chart window with the commands and the mouse, as a user draws
// them, and saved.
class ProcessMouseTests : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void HeatingAndMixingWithFogRemovalSaveAndReopen();
    void RoomGetsItsTypedLoadsAndAnEditKeepsThem();
    void HeatRecoveryHeatingAndFanUndoAndRedoExactly();

private:
    QPoint ScreenOf(const CAirPoint& point) const {
        const PagePoint page = point.GetPagePosition();
        return view->PageToScreen({page.x, page.y});
    }
    QPoint ScreenAt(double x, double t) const {
        const PagePoint page =
            child->GetDocument().GetCoordSystem()->ChartToPage(x, CAir::Enthalpy(x, t));
        return view->PageToScreen({page.x, page.y});
    }
    void Send(QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held);
    // Over the start point, press, drag in steps to the target, release there.
    void Drag(QPoint from, QPoint to);
    void Trigger(int commandId) { shown->frame.GetCommands().Get(commandId)->trigger(); }
    CAirPoint* AddPoint(double x, double t, const char* name) const;

    const ScopedLanguage language;
    QTemporaryDir folder;
    std::unique_ptr<ShownMainFrame> shown;
    CChildFrame* child = nullptr;
    CPsycharView* view = nullptr;
};

void ProcessMouseTests::init() {
    UseTestProfile();
    QVERIFY(folder.isValid());
    pointCounter = 0;
    shown = std::make_unique<ShownMainFrame>(QSize(1280, 860));
    child = shown->frame.NewDocument();
    view = child->GetChartView();
    QVERIFY(QTest::qWaitForWindowExposed(view));
}

void ProcessMouseTests::cleanup() {
    shown.reset();
}

void ProcessMouseTests::Send(QEvent::Type type, QPoint at, Qt::MouseButton button,
                             Qt::MouseButtons held) {
    QWidget* target = view->viewport();
    QMouseEvent event(type, QPointF(at), target->mapToGlobal(QPointF(at)), button, held,
                      Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

void ProcessMouseTests::Drag(QPoint from, QPoint to) {
    Send(QEvent::MouseMove, from, Qt::NoButton, Qt::NoButton);
    Send(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    for (int step = 1; step <= 8; ++step)
        Send(QEvent::MouseMove, from + (to - from) * step / 8, Qt::NoButton, Qt::LeftButton);
    Send(QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
}

CAirPoint* ProcessMouseTests::AddPoint(double x, double t, const char* name) const {
    CPsycharDoc& document = child->GetDocument();
    CAirPoint* point = document.AddPoint(x, CAir::Enthalpy(x, t), name, {});
    document.UpdateAllViews(nullptr, HINT_OBJECT_ADDED, point);
    return point;
}

namespace {

// What a layer holds, as the file keeps it: each point's name and state, each process's
// type, points and parameters.
std::vector<std::string> Contents(const CLayer& layer) {
    std::vector<std::string> contents;
    for (const auto& object : layer.GetObjects()) {
        if (const auto* point = dynamic_cast<const CAirPoint*>(object.get()))
            contents.push_back(point->GetName() + " " + std::to_string(point->air.x) + " " +
                               std::to_string(point->air.h) + " " +
                               std::to_string(point->dryAirFlux));
        else if (const auto* process = dynamic_cast<const CAirProcess*>(object.get()))
            contents.push_back(process->GetName() + " " + process->GetStartPoint()->GetName() +
                               " " + process->GetSecondPoint()->GetName() + " " +
                               process->GetEndPoint()->GetName() + " " +
                               std::to_string(process->GetParameter1()) + " " +
                               std::to_string(process->GetParameter2()) + " " +
                               std::to_string(process->GetOption()));
    }
    return contents;
}

} // namespace

void ProcessMouseTests::HeatingAndMixingWithFogRemovalSaveAndReopen() {
    CPsycharDoc& document = child->GetDocument();
    CAirPoint* outdoor = AddPoint(0.004, 5.0, "O");
    CAirPoint* warm = AddPoint(0.025, 30.0, "W");
    const double coldX = document.GetDiagramPoint()->air.HumidityRatio(0.0, 1.0);
    CAirPoint* cold = AddPoint(coldX, 0.0, "C");
    pointCounter = 0;
    document.SetModifiedFlag(false);

    // Insert > Heating (Alt+O), OK with the proposed name, then the drag from O to 25 °C.
    bool heatingShown = false;
    ModalDialogAnswer<CHeatingDlg> heating(true, [&heatingShown](CHeatingDlg& dialog) {
        heatingShown = dialog.GetNameEdit()->text() == QStringLiteral("P1");
    });
    QTest::keyClick(&shown->frame, Qt::Key_O, Qt::AltModifier);
    QVERIFY(heating.shown);
    QVERIFY(heatingShown);
    QVERIFY(shown->frame.GetCommands().Get(ID_HEATING)->isChecked());
    const QPoint from = ScreenOf(*outdoor);
    const QPoint to = ScreenAt(0.004, 25.0);
    Send(QEvent::MouseMove, from, Qt::NoButton, Qt::NoButton);
    Send(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    for (int step = 1; step <= 8; ++step)
        Send(QEvent::MouseMove, from + (to - from) * step / 8, Qt::NoButton, Qt::LeftButton);
    // While dragging the status bar shows the temperature difference.
    QVERIFY(shown->frame.statusBar()->currentMessage().startsWith("Temperature difference: "));
    Send(QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
    QVERIFY(!shown->frame.GetCommands().Get(ID_HEATING)->isChecked());
    auto* heated = dynamic_cast<CAirPoint*>(document.GetActiveLayer()->FindObject("P1"));
    QVERIFY(heated);
    QVERIFY(std::abs(heated->air.t - 25.0) < 0.3);
    QVERIFY(document.IsModified());

    // Insert > Mixing: remove the fog (the default) into P3, then the drag from W to C.
    ModalDialogAnswer<CMixingDlg> mixing(true);
    Trigger(ID_MIXING);
    QVERIFY(mixing.shown);
    Drag(ScreenOf(*warm), ScreenOf(*cold));
    auto* mixture = dynamic_cast<CAirPoint*>(document.GetActiveLayer()->FindObject("P2"));
    auto* fogFree = dynamic_cast<CAirPoint*>(document.GetActiveLayer()->FindObject("P3"));
    QVERIFY(mixture && fogFree);
    QVERIFY(mixture->inProcess && fogFree->inProcess);
    QCOMPARE(fogFree->inProcess->GetType(), ProcessType::FogRemoving);
    QCOMPARE(DocumentHistory::Of(document).GetStepCount(), 2);

    // The process list shows the three processes.
    auto* list = static_cast<CProcessListWidget*>(child->GetProcessListPane());
    QCOMPARE(list->GetItemCount(), 3);

    const QString path = folder.filePath(QStringLiteral("unit.hxc"));
    QVERIFY(!SaveDocumentFile(document, path.toStdString()));
    const std::vector<std::string> saved = Contents(*document.GetActiveLayer());
    CChildFrame* reopened = shown->frame.OpenDocumentFile(path);
    QVERIFY(reopened && reopened != child);
    const std::vector<std::string> read = Contents(*reopened->GetDocument().GetActiveLayer());
    QCOMPARE(read, saved);
    QCOMPARE(saved.size(), std::size_t{9}); // six points, three processes
}

// A room process through the real dialogs: refused on the end of a cooling (which holds its
// end on its by-pass line), taken on a free point with the typed loads; then the supply
// point's temperature edited by humidity ratio keeps its x and the room's supply flux.
void ProcessMouseTests::RoomGetsItsTypedLoadsAndAnEditKeepsThem() {
    CPsycharDoc& document = child->GetDocument();
    const CAir& air = document.GetDiagramPoint()->air;
    const double outdoorX = air.HumidityRatio(30.0, 0.5);
    CAirPoint* outdoor = AddPoint(outdoorX, 30.0, "O");
    CAirPoint* cooled = AddPoint(outdoorX, 20.0, "C");
    auto cooling = std::make_unique<CAirProcess>(ProcessType::Cooling, 0);
    cooling->SetParameter1(0.1);
    cooling->SetParameter2(12.0);
    cooling->SetStartPoint(outdoor);
    cooling->AttachEndPoint(cooled);
    document.GetActiveLayer()->AddObject(std::move(cooling));
    CAirPoint* supply = AddPoint(0.005, 20.0, "S");
    document.UpdateAllViews(nullptr, HINT_REBUILD);
    const std::vector<std::string> before = Contents(*document.GetActiveLayer());

    const auto roomOn = [this](const CAirPoint& inlet) {
        ModalDialogAnswer<CRoomProcessDlg> dialog(true, [](CRoomProcessDlg& room) {
            using Model = RoomProcessDlgModel;
            const std::pair<Model::Input, const char*> inputs[] = {{Model::RoomTemperature, "24"},
                                                                   {Model::RoomHumidity, "50"},
                                                                   {Model::HeatGains, "5000"},
                                                                   {Model::WetGains, "1000"},
                                                                   {Model::InletTemperature, "16"}};
            for (const auto& [input, text] : inputs) {
                room.GetInputEdit(input)->selectAll();
                QTest::keyClicks(room.GetInputEdit(input), QString::fromLatin1(text));
            }
        });
        Trigger(ID_ROOM_PROCESS);
        QVERIFY(dialog.shown);
        const QPoint at = ScreenOf(inlet);
        Send(QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton);
        Send(QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
        Send(QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
    };

    // The end of the cooling cannot deliver 16 degC at the room's x: refused, nothing changed.
    {
        MessageBoxAnswer refusal(QMessageBox::Ok);
        roomOn(*cooled);
        QTRY_VERIFY(refusal.shown);
        QCOMPARE(refusal.text, QString::fromStdString(LoadString(IDS_ROOM_SUPPLY_NOT_DELIVERED)));
    }
    QCOMPARE(Contents(*document.GetActiveLayer()), before);
    QCOMPARE(DocumentHistory::Of(document).GetStepCount(), 0);

    // A free point takes the computed supply state: the row reads the typed 1000 g/h and
    // the dialog's dI/dx.
    roomOn(*supply);
    CAirProcess* room = supply->outProcess;
    QVERIFY(room);
    QCOMPARE(room->GetMoistureFluxText(), std::string("1.0 kg/h"));
    QVERIFY(std::abs(room->GetParameter1() - 20500.0) < 1e-6);
    const double x = supply->air.x;
    const double flux = supply->dryAirFlux;
    QVERIFY(std::abs(x - 0.008966) < 5e-7);

    // Edit Air Point on the supply point, by humidity ratio, the temperature alone retyped.
    CPsycharView* chart = child->GetChartView();
    chart->GetInteraction().OnSelectObject();
    document.ToggleSelection(supply);
    shown->frame.UpdateCommandStates();
    QString shownX;
    ModalDialogAnswer<CAirPointEditDlg> edit(true, [&shownX](CAirPointEditDlg& dialog) {
        CPointParameterEdits& boxes = dialog.GetParameterEdits();
        shownX = boxes.GetEdit(PointParameterBoxes::HumidityRatio)->text();
        boxes.GetHumidityButton(PointParameterBoxes::ByHumidityRatio)->click();
        CEditEx* temperature = boxes.GetEdit(PointParameterBoxes::Temperature);
        temperature->setFocus();
        temperature->selectAll();
        QTest::keyClicks(temperature, QStringLiteral("17"));
    });
    Trigger(ID_EDIT_POINT);
    QVERIFY(edit.shown);
    QCOMPARE(shownX, QStringLiteral("0.0089"));
    QCOMPARE(supply->air.x, x);
    QVERIFY(std::abs(supply->air.t - 17.0) < 1e-9);
    QCOMPARE(supply->dryAirFlux, flux);
    QCOMPARE(room->GetEndPoint()->dryAirFlux, flux);
}

// A winter unit drawn with the commands and the mouse: a plate exchanger between outdoor air
// at -20 degC and extract air at 22 degC, a heating after it and a fan; each is one step
// whose undo and redo restore the document byte for byte. Double-clicking the fan's row
// reopens its dialog, and the edit is a step named after the fan.
void ProcessMouseTests::HeatRecoveryHeatingAndFanUndoAndRedoExactly() {
    CPsycharDoc& document = child->GetDocument();
    const CAir& air = document.GetDiagramPoint()->air;
    CAirPoint* outdoor = AddPoint(air.HumidityRatio(-20.0, 0.8), -20.0, "O");
    CAirPoint* extract = AddPoint(air.HumidityRatio(22.0, 0.35), 22.0, "E");
    pointCounter = 0;
    DocumentHistory& history = DocumentHistory::Of(document);
    std::vector<std::vector<std::uint8_t>> states{WriteDocumentStream(document)};

    ModalDialogAnswer<CHeatRecoveryDlg> recovery(
        true, [](CHeatRecoveryDlg& dialog) { dialog.GetTemperatureSlider()->setValue(70); });
    Trigger(ID_HEAT_RECOVERY);
    QVERIFY(recovery.shown);
    QVERIFY(shown->frame.GetCommands().Get(ID_HEAT_RECOVERY)->isChecked());
    Drag(ScreenOf(*outdoor), ScreenOf(*extract));
    QVERIFY(!shown->frame.GetCommands().Get(ID_HEAT_RECOVERY)->isChecked());
    auto* supply = dynamic_cast<CAirPoint*>(document.GetActiveLayer()->FindObject("P1"));
    auto* exhaust = dynamic_cast<CAirPoint*>(document.GetActiveLayer()->FindObject("P2"));
    QVERIFY(supply && exhaust);
    QVERIFY(std::abs(supply->air.t - (-20.0 + 0.7 * 42.0)) < 1e-9);
    QVERIFY(exhaust->inProcess->GetNotesText().find("frost risk") != std::string::npos);
    QCOMPARE(history.GetUndoLabel(), QStringLiteral("Insert Heat recovery"));
    states.push_back(WriteDocumentStream(document));

    ModalDialogAnswer<CHeatingDlg> heating(true);
    Trigger(ID_HEATING);
    QVERIFY(heating.shown);
    Drag(ScreenOf(*supply), ScreenAt(supply->air.x, 20.0));
    QVERIFY(supply->outProcess);
    CAirPoint* heated = supply->outProcess->GetEndPoint();
    states.push_back(WriteDocumentStream(document));

    ModalDialogAnswer<CFanDlg> fan(true, [](CFanDlg& dialog) {
        dialog.GetPowerEdit()->selectAll();
        QTest::keyClicks(dialog.GetPowerEdit(), QStringLiteral("2000"));
    });
    Trigger(ID_FAN);
    QVERIFY(fan.shown);
    const QPoint at = ScreenOf(*heated);
    Send(QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton);
    Send(QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
    Send(QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
    CAirProcess* fanProcess = heated->outProcess;
    QVERIFY(fanProcess && fanProcess->GetFanInputs());
    QCOMPARE(fanProcess->GetFanInputs()->power, 2000.0);
    QCOMPARE(history.GetUndoLabel(), QStringLiteral("Insert Fan"));
    states.push_back(WriteDocumentStream(document));

    for (std::size_t step = states.size() - 1; step > 0; --step) {
        history.Undo();
        QVERIFY2(WriteDocumentStream(document) == states[step - 1],
                 qPrintable(QString::number(step)));
    }
    for (std::size_t step = 1; step < states.size(); ++step) {
        history.Redo();
        QVERIFY2(WriteDocumentStream(document) == states[step], qPrintable(QString::number(step)));
    }

    // The redo rebuilt the layer: find the fan's row again.
    auto* list = static_cast<CProcessListWidget*>(child->GetProcessListPane());
    const CAirProcess* redone = nullptr;
    for (const auto& object : document.GetActiveLayer()->GetObjects())
        if (const auto* process = dynamic_cast<const CAirProcess*>(object.get());
            process && process->GetFanInputs())
            redone = process;
    QVERIFY(redone);
    QTreeWidgetItem* row = list->FindRow(redone);
    QVERIFY(row);
    QString shownPower;
    ModalDialogAnswer<CFanDlg> edit(true, [&shownPower](CFanDlg& dialog) {
        shownPower = dialog.GetPowerEdit()->text();
        dialog.GetPowerEdit()->selectAll();
        QTest::keyClicks(dialog.GetPowerEdit(), QStringLiteral("1500"));
    });
    emit list->itemDoubleClicked(row, 0);
    QVERIFY(edit.shown);
    QCOMPARE(shownPower, QStringLiteral("2000"));
    QCOMPARE(history.GetUndoLabel(), QStringLiteral("Edit Fan"));
    QCOMPARE(redone->GetFanInputs()->power, 1500.0);
    history.Undo();
    QVERIFY(WriteDocumentStream(document) == states.back());
}

QTEST_MAIN(ProcessMouseTests)
#include "ProcessMouseTests.moc"
