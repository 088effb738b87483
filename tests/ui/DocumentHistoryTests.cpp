#include "EditorTestSupport.h"
#include "ModalDialogAnswer.h"
#include "ShownMainFrame.h"

#include "chart/AxisCrdSys.h"
#include "document/AirPoint.h"
#include "document/AirProcess.h"
#include "document/HeatRecoveryEdits.h"
#include "document/Hints.h"
#include "thermo/Air.h"
#include "ui/logic/MoisteningDlgModel.h"
#include "ui/logic/RoomProcessDlgModel.h"

#include "document/Layer.h"
#include "document/PsycharDoc.h"
#include "file/DocumentFile.h"
#include "file/DocumentSnapshot.h"
#include "resources/StringIds.h"
#include "resources/StringTable.h"
#include "support/ChainDocument.h"
#include "ui/ChildFrame.h"
#include "ui/DocumentHistory.h"
#include "ui/FileCommands.h"
#include "ui/InterfaceLanguage.h"
#include "ui/MainFrame.h"
#include "ui/PsycharView.h"
#include "ui/ToolBarEx.h"
#include "ui/controls/ButtonEx.h"
#include "ui/controls/CheckListBoxEx.h"
#include "ui/controls/EditEx.h"
#include "ui/controls/SpinButtonCtrlEx.h"
#include "ui/dialogs/AirPointDlg.h"
#include "ui/dialogs/AirPointEditDlg.h"
#include "ui/dialogs/AltitudeDlg.h"
#include "ui/dialogs/CoolingDlg.h"
#include "ui/dialogs/EndPointDlg.h"
#include "ui/dialogs/IsolinesDlg.h"
#include "ui/dialogs/LayerEditDlg.h"
#include "ui/dialogs/LayersDlg.h"
#include "ui/dialogs/MixingDlg.h"
#include "ui/dialogs/MoisteningDlg.h"
#include "ui/dialogs/OptionsTabDlg.h"
#include "ui/dialogs/PointParameterEdits.h"
#include "ui/dialogs/RoomProcessDlg.h"
#include "ui/dialogs/SprayingDlg.h"
#include "ui/dialogs/TargetControls.h"
#include "ui/panes/PointFormView.h"
#include "ui/panes/PointsTreeWidget.h"
#include "ui/panes/ProcessListWidget.h"

#include <QCheckBox>
#include <QMouseEvent>
#include <QPointer>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

// A chart window on the chain document, opened from a file as the user opens it.
struct OpenChain {
    explicit OpenChain(const QString& folder) {
        path = folder + QStringLiteral("/chain.hxc");
        ChainDocument chain;
        if (SaveDocumentFile(*chain.document, path.toStdString()))
            qFatal("the chain document could not be saved");
        window = editor.frame.OpenDocumentFile(path);
        QApplication::processEvents();
    }

    CPsycharDoc& Document() const { return window->GetDocument(); }
    DocumentHistory& History() const { return DocumentHistory::Of(Document()); }
    CAirPoint* Point(const char* name) const {
        for (const auto& layer : Document().GetLayers())
            if (auto* point = dynamic_cast<CAirPoint*>(layer->FindObject(name)))
                return point;
        return nullptr;
    }
    QAction* Command(int id) const { return editor.frame.GetCommands().Get(id); }
    CFileCommands& GetFileCommands() { return editor.frame.GetFileCommands(); }
    // What a save would write now.
    Bytes Saved() const {
        const std::filesystem::path copy = path.toStdString() + ".saved";
        if (SaveDocumentFile(Document(), copy))
            return {};
        std::ifstream file(copy, std::ios::binary);
        return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    }

    ShownMainFrame editor{QSize(1200, 900)};
    QString path;
    CChildFrame* window = nullptr;
};

// The offset of the first byte in which two streams differ, or -1 when they are equal.
long FirstDifference(const Bytes& a, const Bytes& b) {
    const std::size_t common = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < common; ++i)
        if (a[i] != b[i])
            return static_cast<long>(i);
    return a.size() == b.size() ? -1 : static_cast<long>(common);
}

// A drag of the point as the chart view makes it: one step from the press to the release.
void DragPoint(OpenChain& open, const char* name, double x, double h) {
    CAirPoint* point = open.Point(name);
    open.History().BeginEdit(std::string("Move ") + name);
    int X = 0;
    int Y = 0;
    open.Document().GetCoordSystem()->ChartToPage(x, h, X, Y);
    point->MoveTo(X, Y);
    point->UpdateLinked();
    open.History().EndEdit();
}

// One kind of edit through the entry point the user interface gives it: what comes before
// it (the pointer brought to the point to be pressed, say), then the edit itself, which
// returns the label its undo step shows. New kinds of edits add a row here.
struct EditKind {
    const char* what;
    std::function<void(OpenChain&)> prepare;
    std::function<QString(OpenChain&)> perform;
};

// The mouse on the chart view, as the user moves and presses it.
void SendMouse(OpenChain& open, QEvent::Type type, QPoint at, Qt::MouseButton button,
               Qt::MouseButtons held) {
    QWidget* target = open.window->GetChartView()->viewport();
    QMouseEvent event(type, QPointF(at), target->mapToGlobal(QPointF(at)), button, held,
                      Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

QPoint ScreenAt(OpenChain& open, double x, double h) {
    const PagePoint page = open.Document().GetCoordSystem()->ChartToPage(x, h);
    return open.window->GetChartView()->PageToScreen({page.x, page.y});
}

QPoint ScreenOf(OpenChain& open, const char* name) {
    const PagePoint page = open.Point(name)->GetPagePosition();
    return open.window->GetChartView()->PageToScreen({page.x, page.y});
}

// Runs the Layers dialog with every layer listed (the document opens showing only its
// active layer, which the dialog's box switches off without a step), lets the action work in
// it and closes it; returns the action's label.
QString InLayersDialog(OpenChain& open, const std::function<QString(CLayersDlg&)>& action) {
    QString label = QStringLiteral("the dialog was not shown");
    ModalDialogAnswer<CLayersDlg> answer(true, [&](CLayersDlg& dialog) {
        if (dialog.GetShowOnlyActiveBox()->isChecked())
            dialog.GetShowOnlyActiveBox()->click();
        label = action(dialog);
    });
    open.Command(ID_LAYERS)->trigger();
    return label;
}

// Press at from, drag in steps to to and release there.
void MouseDrag(OpenChain& open, QPoint from, QPoint to) {
    SendMouse(open, QEvent::MouseMove, from, Qt::NoButton, Qt::NoButton);
    SendMouse(open, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    for (int step = 1; step <= 8; ++step)
        SendMouse(open, QEvent::MouseMove, from + (to - from) * step / 8, Qt::NoButton,
                  Qt::LeftButton);
    SendMouse(open, QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
}

// A process drawn from P, the free end of the chain: its command, its dialog answered OK,
// and the drag to (x, h). The label is "Insert" and the type name.
template <typename Dialog>
QString DrawFromP(OpenChain& open, int commandId, double x, double h,
                  std::function<void(Dialog&)> answer = {}) {
    ModalDialogAnswer<Dialog> dialog(true, std::move(answer));
    open.Command(commandId)->trigger();
    if (!dialog.shown)
        return QStringLiteral("the dialog was not shown");
    MouseDrag(open, ScreenOf(open, "P"), ScreenAt(open, x, h));
    CAirProcess* drawn = open.Point("P")->outProcess;
    return drawn ? QStringLiteral("Insert %1").arg(QString::fromStdString(drawn->GetName()))
                 : QStringLiteral("no process drawn");
}

const EditKind& EditKindAt(int index);

} // namespace

class DocumentHistoryTests : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        // The files opened and saved here go into a recent-file list of this program's own,
        // not into the one that the other editor tests, run at the same time, look at.
        QVERIFY(folder.isValid());
        qputenv("HOME", QFile::encodeName(folder.path() + QStringLiteral("/home")));
        UseTestProfile();
        SetLanguage(Language::English);
    }
    void init() { QVERIFY(folder.isValid()); }

    void EveryEditUndoesAndRedoesToItsSavedBytes_data();
    void EveryEditUndoesAndRedoesToItsSavedBytes();
    void ModifiedFlagFollowsTheSavedState();
    void CtrlZRestoresTheChartTheTreeAndTheList();
    void OrdinaryDocumentsKeepAHundredSteps();
    void MemoryPastTheLimitDropsTheOldestSteps();
    void EditsThatChangeNothingLeaveNoStep();
    void PointerMovesBetweenEditsAreNoSteps();
    void ChangesOutsideTheHistoryKeepTheFlagTrue();
    void WithoutASavedStateUndoKeepsTheDocumentModified();
    void HistoryBelongsToTheDocument();
    void PolishTextsNameTheStep();

private:
    QTemporaryDir folder;
};

namespace {

const EditKind editKinds[] = {
    {"drag in the middle of the chain",
     {},
     [](OpenChain& open) {
         DragPoint(open, "O", 0.0072, 41.0);
         return QString("Move O");
     }},
    {"drag with the mouse",
     [](OpenChain& open) {
         open.Command(ID_SELECT_OBJECT)->trigger();
         SendMouse(open, QEvent::MouseMove, ScreenOf(open, "N"), Qt::NoButton, Qt::NoButton);
     },
     [](OpenChain& open) {
         const QPoint from = ScreenOf(open, "N");
         const QPoint to = ScreenAt(open, 0.0052, 27.0);
         SendMouse(open, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
         for (int step = 0; step <= 10; ++step)
             SendMouse(open, QEvent::MouseMove, from + (to - from) * step / 10, Qt::NoButton,
                       Qt::LeftButton);
         SendMouse(open, QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
         return QString("Move N");
     }},
    {"place a point with Show and a click",
     {},
     [](OpenChain& open) {
         pointCounter = 99;
         open.Command(ID_SHOW_NEW_POINT)->trigger();
         ChartInteraction& chart = open.window->GetChartView()->GetInteraction();
         const PagePoint at = open.Document().GetCoordSystem()->ChartToPage(0.004, 30.0);
         chart.OnSetCursor(at);
         chart.OnLeftButtonDown(at);
         return QString(open.Point("P100") ? "New point P100" : "no point placed");
     }},
    {"new point by parameters",
     {},
     [](OpenChain& open) {
         pointCounter = 99;
         ModalDialogAnswer<CAirPointDlg> answer(true);
         open.Command(ID_NEW_POINT)->trigger();
         return QString(answer.shown && open.Point("P100") ? "New point P100" : "no point made");
     }},
    {"edit a point of the chain",
     {},
     [](OpenChain& open) {
         open.window->GetChartView()->GetInteraction().OnSelectObject();
         open.Document().ToggleSelection(open.Point("O"));
         open.editor.frame.UpdateCommandStates();
         ModalDialogAnswer<CAirPointEditDlg> answer(true, [](CAirPointEditDlg& dialog) {
             CEditEx* temperature =
                 dialog.GetParameterEdits().GetEdit(PointParameterBoxes::Temperature);
             temperature->setFocus();
             temperature->selectAll();
             QTest::keyClicks(temperature, QStringLiteral("21"));
         });
         open.Command(ID_EDIT_POINT)->trigger();
         return QString(answer.shown ? "Edit point O" : "the dialog was not shown");
     }},
    {"delete a point with its processes",
     {},
     [](OpenChain& open) {
         open.Document().ToggleSelection(open.Point("N"));
         MessageBoxAnswer answer(QMessageBox::Ok);
         open.Command(ID_DELETE)->trigger();
         return QString(answer.shown ? "Delete N" : "the question was not asked");
     }},
    {"delete a process",
     {},
     [](OpenChain& open) {
         open.Document().ToggleSelection(open.Point("P")->inProcess);
         open.Command(ID_DELETE)->trigger();
         return QString("Delete Mixing");
     }},
    {"delete all",
     {},
     [](OpenChain& open) {
         MessageBoxAnswer answer(QMessageBox::Yes);
         open.Command(ID_EDIT_CLEAR_ALL)->trigger();
         return QString(answer.shown ? "Delete All" : "the question was not asked");
     }},
    {"chart style",
     {},
     [](OpenChain& open) {
         open.Command(ID_CHART_STYLE)->trigger();
         return QString("Chart style");
     }},
    {"layer chosen in the layer box",
     {},
     [](OpenChain& open) {
         QComboBox* box = open.editor.frame.GetToolBar()->GetLayerBox();
         box->setCurrentIndex(box->findText("Layer2"));
         return QString("Activate Layer2");
     }},
    {"new layer",
     {},
     [](OpenChain& open) {
         ModalDialogAnswer<CLayerEditDlg> answer(
             true, [](CLayerEditDlg& dialog) { dialog.GetNameEdit()->setText("Supply"); });
         open.Command(ID_NEW_LAYER)->trigger();
         return QString(answer.shown ? "New layer Supply" : "the dialog was not shown");
     }},
    {"layer renamed in the layers dialog",
     {},
     [](OpenChain& open) {
         return InLayersDialog(open, [](CLayersDlg& dialog) {
             dialog.GetList()->setCurrentRow(1);
             ModalDialogAnswer<CLayerEditDlg> answer(
                 true, [](CLayerEditDlg& edit) { edit.GetNameEdit()->setText("Return"); });
             dialog.GetEditButton()->click();
             return QString(answer.shown ? "Edit layer Layer2" : "the dialog was not shown");
         });
     }},
    {"layer hidden in the layers dialog",
     {},
     [](OpenChain& open) {
         return InLayersDialog(open, [](CLayersDlg& dialog) {
             dialog.GetList()->SetCheck(1, false);
             return QString("Hide layer Layer2");
         });
     }},
    {"layer activated in the layers dialog",
     {},
     [](OpenChain& open) {
         return InLayersDialog(open, [](CLayersDlg& dialog) {
             dialog.GetList()->setCurrentRow(1);
             dialog.GetActivateButton()->click();
             return QString("Activate layer Layer2");
         });
     }},
    {"layer deleted in the layers dialog",
     {},
     [](OpenChain& open) {
         return InLayersDialog(open, [](CLayersDlg& dialog) {
             dialog.GetList()->setCurrentRow(1);
             MessageBoxAnswer answer(QMessageBox::Yes);
             dialog.GetDeleteButton()->click();
             return QString(answer.shown ? "Delete layer Layer2" : "the question was not asked");
         });
     }},
    {"options applied",
     {},
     [](OpenChain& open) {
         ModalDialogAnswer<COptionsTabDlg> answer(true, [](COptionsTabDlg& sheet) {
             sheet.GetTabs()->setCurrentIndex(COptionsSheetModel::Isolines);
             auto* isolines =
                 static_cast<CIsolinesDlg*>(sheet.GetPage(COptionsSheetModel::Isolines));
             CEditEx* step = isolines->GetStepEdit(CIsolinesPageModel::Isotherms);
             step->selectAll();
             QTest::keyClicks(step, QStringLiteral("5"));
         });
         open.Command(ID_OPTIONS)->trigger();
         return QString(answer.shown ? "Chart options" : "the sheet was not shown");
     }},
    {"heating",
     {},
     [](OpenChain& open) { return DrawFromP<CHeatingDlg>(open, ID_HEATING, 0.0076, 52.0); }},
    {"cooling",
     {},
     [](OpenChain& open) { return DrawFromP<CCoolingDlg>(open, ID_COOLING, 0.004, 20.0); }},
    {"cooling to a target",
     {},
     [](OpenChain& open) {
         const QString typed = QString::number(open.Point("P")->air.t - 3.25, 'f', 2);
         ModalDialogAnswer<CCoolingDlg> answer(true, [typed](CCoolingDlg& dialog) {
             CTargetControls* controls = dialog.GetTargetControls();
             controls->GetUseBox()->click();
             CEditEx* value = controls->GetValueEdit();
             value->setFocus();
             value->selectAll();
             QTest::keyClicks(value, typed);
         });
         open.Command(ID_COOLING)->trigger();
         // With a target the press alone makes the process; the release changes nothing.
         const QPoint at = ScreenOf(open, "P");
         SendMouse(open, QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton);
         SendMouse(open, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
         SendMouse(open, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
         const CAirProcess* made = open.Point("P")->outProcess;
         if (!answer.shown || made == nullptr)
             return QStringLiteral("no process made");
         // At the value typed, not at a position of the page.
         if (std::abs(made->GetEndPoint()->air.t - typed.toDouble()) > 1e-9)
             return QStringLiteral("the end missed the target");
         return QStringLiteral("Insert %1").arg(QString::fromStdString(made->GetName()));
     }},
    {"spraying",
     {},
     [](OpenChain& open) { return DrawFromP<CSprayingDlg>(open, ID_SPRAYING, 0.004, 30.0); }},
    {"steam injection",
     {},
     [](OpenChain& open) {
         return DrawFromP<CMoisteningDlg>(
             open, ID_STEAM_INJECTION, 0.010, 50.0, [](CMoisteningDlg& dialog) {
                 QLineEdit* enthalpy = dialog.GetEdit(MoisteningDlgModel::Enthalpy);
                 enthalpy->selectAll();
                 QTest::keyClicks(enthalpy, QStringLiteral("2676"));
             });
     }},
    {"polytropic",
     {},
     [](OpenChain& open) { return DrawFromP<CPolytropicDlg>(open, ID_POLYTROPIC, 0.010, 40.0); }},
    {"mixing with fog removal",
     [](OpenChain& open) {
         open.Document().AddPoint(0.025, CAir::Enthalpy(0.025, 30.0), "W", {});
         const double coldX = open.Document().GetDiagramPoint()->air.HumidityRatio(0.0, 1.0);
         open.Document().AddPoint(coldX, CAir::Enthalpy(coldX, 0.0), "K", {});
         open.Document().UpdateAllViews(nullptr, HINT_REBUILD);
     },
     [](OpenChain& open) {
         ModalDialogAnswer<CMixingDlg> dialog(true);
         open.Command(ID_MIXING)->trigger();
         MouseDrag(open, ScreenOf(open, "W"), ScreenOf(open, "K"));
         CAirProcess* mixing = open.Point("W")->outProcess;
         const bool fogRemoved =
             mixing && mixing->GetEndPoint()->outProcess &&
             mixing->GetEndPoint()->outProcess->GetType() == ProcessType::FogRemoving;
         return QString(dialog.shown && fogRemoved ? "Insert Mixing" : "no fog removal");
     }},
    {"room process on a free point",
     // P, the end of a mixing, could only take a mixture of its inlets: a free point takes
     // the supply state.
     [](OpenChain& open) {
         CPsycharDoc& document = open.Document();
         CAirPoint* free = document.AddPoint(0.005, 35.0, "F", {});
         document.UpdateAllViews(nullptr, HINT_OBJECT_ADDED, free);
         document.SetModifiedFlag(false);
     },
     [](OpenChain& open) {
         ModalDialogAnswer<CRoomProcessDlg> dialog(true, [](CRoomProcessDlg& room) {
             using Model = RoomProcessDlgModel;
             const std::pair<Model::Input, const char*> inputs[] = {
                 {Model::RoomTemperature, "24"},
                 {Model::RoomHumidity, "50"},
                 {Model::HeatGains, "5000"},
                 {Model::WetGains, "1000"},
                 {Model::InletTemperature, "16"}};
             for (const auto& [input, text] : inputs) {
                 room.GetInputEdit(input)->selectAll();
                 QTest::keyClicks(room.GetInputEdit(input), QString::fromLatin1(text));
             }
         });
         open.Command(ID_ROOM_PROCESS)->trigger();
         const QPoint at = ScreenOf(open, "F");
         SendMouse(open, QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton);
         SendMouse(open, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
         SendMouse(open, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
         // The step names the room process as the list does.
         CAirProcess* room = open.Point("F")->outProcess;
         return room && room->IsRoomProcess()
                    ? QStringLiteral("Insert %1")
                          .arg(QString::fromStdString(LoadString(IDS_PROCESS_ROOM)))
                    : QStringLiteral("no room process");
     }},
    {"pressure step of the point panel",
     {},
     [](OpenChain& open) {
         auto* panel = static_cast<CPointFormView*>(open.window->GetPointPanelPane());
         QTest::keyClick(panel->GetPressureSpin(), Qt::Key_Up);
         return QString("Pressure 1001 hPa");
     }},
    {"pressure step with a heat recovery",
     // Its condensing exhaust outlet lies on saturation, which the pressure moves: the
     // outlet moving back onto the balance belongs to the same step.
     [](OpenChain& open) {
         CPsycharDoc& document = open.Document();
         CAirPoint* outdoor = document.AddPoint(0.0014, -6.5, "HO", {});
         CAirPoint* extract = document.AddPoint(0.0066, 39.0, "HE", {});
         outdoor->dryAirFlux = 1.0;
         extract->dryAirFlux = 1.0;
         CompleteHeatRecovery(document, *outdoor, *extract, {"HS", "HX"},
                              {HeatRecoveryKind::Sensible, 0.75, 0.0}, {});
         document.SetModifiedFlag(false);
     },
     [](OpenChain& open) {
         const double xX = open.Point("HX")->air.x;
         auto* panel = static_cast<CPointFormView*>(open.window->GetPointPanelPane());
         QTest::keyClick(panel->GetPressureSpin(), Qt::Key_Up);
         return QString(open.Point("HX")->air.x != xX ? "Pressure 1001 hPa" : "HX did not move");
     }},
    {"pressure typed into the point panel",
     {},
     [](OpenChain& open) {
         auto* panel = static_cast<CPointFormView*>(open.window->GetPointPanelPane());
         CEditEx* edit = panel->GetValueEdit(1);
         edit->selectAll();
         QTest::keyClicks(edit, QStringLiteral("900"));
         QTest::keyClick(edit, Qt::Key_Return);
         return QString("Pressure 900 hPa");
     }},
    {"pressure of an altitude",
     {},
     [](OpenChain& open) {
         auto* panel = static_cast<CPointFormView*>(open.window->GetPointPanelPane());
         ModalDialogAnswer<CAltitudeDlg> answer(true, [](CAltitudeDlg& dialog) {
             dialog.GetAltitudeEdit()->selectAll();
             QTest::keyClicks(dialog.GetAltitudeEdit(), QStringLiteral("1609"));
         });
         panel->GetAltitudeButton()->click();
         return answer.shown ? QString("Pressure 834.31 hPa") : QString("no altitude dialog");
     }},
};

const EditKind& EditKindAt(int index) {
    return editKinds[index];
}

} // namespace

void DocumentHistoryTests::EveryEditUndoesAndRedoesToItsSavedBytes_data() {
    QTest::addColumn<int>("kind");
    for (int index = 0; index < static_cast<int>(std::size(editKinds)); ++index)
        QTest::newRow(editKinds[index].what) << index;
}

void DocumentHistoryTests::EveryEditUndoesAndRedoesToItsSavedBytes() {
    QFETCH(int, kind);
    const EditKind& edit = EditKindAt(kind);
    OpenChain open(folder.path());
    QVERIFY(open.window);
    QCOMPARE(open.History().GetStepCount(), 0);
    QVERIFY(!open.Command(ID_EDIT_UNDO)->isEnabled());
    if (edit.prepare)
        edit.prepare(open);
    const Bytes before = open.Saved();

    const QString label = edit.perform(open);
    const Bytes after = open.Saved();
    QVERIFY(FirstDifference(before, after) != -1);
    QVERIFY(open.Document().IsModified());
    QCOMPARE(open.History().GetStepCount(), 1);
    QAction* undo = open.Command(ID_EDIT_UNDO);
    QAction* redo = open.Command(ID_EDIT_REDO);
    QVERIFY(undo->isEnabled());
    QVERIFY(!redo->isEnabled());
    QCOMPARE(undo->text(), QStringLiteral("&Undo %1\tCtrl+Z").arg(label));

    undo->trigger();
    QCOMPARE(FirstDifference(open.Saved(), before), -1L);
    QVERIFY(!open.Document().IsModified());
    QVERIFY(!open.window->isWindowModified());
    QVERIFY(!undo->isEnabled());
    QVERIFY(redo->isEnabled());
    QCOMPARE(redo->text(), QStringLiteral("&Redo %1\tCtrl+Y").arg(label));
    QCOMPARE(open.Document().GetPathName(), open.path.toStdString());
    // The layer box shows the layers and the active one of the state undone to.
    QComboBox* box = open.editor.frame.GetToolBar()->GetLayerBox();
    QCOMPARE(box->currentText(),
             QString::fromStdString(open.Document().GetActiveLayer()->GetName()));

    redo->trigger();
    QCOMPARE(FirstDifference(open.Saved(), after), -1L);
    QVERIFY(open.Document().IsModified());
    QVERIFY(undo->isEnabled());
    QCOMPARE(box->count(), static_cast<int>(open.Document().GetLayers().size()) - 2);
}

void DocumentHistoryTests::ModifiedFlagFollowsTheSavedState() {
    OpenChain open(folder.path());
    CPsycharDoc& document = open.Document();
    DocumentHistory& history = open.History();
    DragPoint(open, "O", 0.0072, 41.0);
    QVERIFY(document.IsModified());
    history.Undo();
    QVERIFY(!document.IsModified());
    history.Redo();
    QVERIFY(document.IsModified());

    // Saving makes the state after the drag the clean one.
    QVERIFY(open.editor.frame.GetFileCommands().SaveDocument(document));
    QVERIFY(!document.IsModified());
    history.Undo();
    QVERIFY(document.IsModified());
    QVERIFY(open.window->isWindowModified());
    history.Redo();
    QVERIFY(!document.IsModified());
    QVERIFY(!open.window->isWindowModified());

    // A new edit after an undo: the saved state cannot come back.
    history.Undo();
    DragPoint(open, "A", 0.0125, 64.0);
    QVERIFY(document.IsModified());
    QVERIFY(!history.CanRedo());
    history.Undo();
    QVERIFY(document.IsModified());
    // The closing question is asked, since the file holds the state after the first drag.
    MessageBoxAnswer answer(QMessageBox::Cancel);
    QVERIFY(!open.window->close());
    QVERIFY(answer.shown);
}

void DocumentHistoryTests::CtrlZRestoresTheChartTheTreeAndTheList() {
    OpenChain open(folder.path());
    CPsycharView* chart = open.window->GetChartView();
    auto* tree = static_cast<CPointsTreeWidget*>(open.window->GetPointsTreePane());
    auto* list = static_cast<CProcessListWidget*>(open.window->GetProcessListPane());
    const QImage chartBefore = chart->viewport()->grab().toImage();
    const int rowsBefore = list->GetItemCount();
    const auto entries = [tree](const char* name) {
        return tree->findItems(QString::fromLatin1(name), Qt::MatchExactly | Qt::MatchRecursive)
            .size();
    };
    QCOMPARE(entries("N"), 1);

    open.Document().ToggleSelection(open.Point("N"));
    {
        MessageBoxAnswer answer(QMessageBox::Ok);
        open.Command(ID_DELETE)->trigger();
    }
    QCOMPARE(entries("N"), 0);
    QCOMPARE(list->GetItemCount(), rowsBefore - 2);
    QVERIFY(chart->viewport()->grab().toImage() != chartBefore);

    open.editor.frame.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&open.editor.frame));
    QTest::keyClick(&open.editor.frame, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(entries("N"), 1);
    QCOMPARE(list->GetItemCount(), rowsBefore);
    QCOMPARE(chart->viewport()->grab().toImage(), chartBefore);

    // Ctrl+Y and Ctrl+Shift+Z redo.
    QTest::keyClick(&open.editor.frame, Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(entries("N"), 0);
    open.History().Undo();
    QTest::keyClick(&open.editor.frame, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(entries("N"), 0);
}

void DocumentHistoryTests::OrdinaryDocumentsKeepAHundredSteps() {
    OpenChain open(folder.path());
    std::vector<Bytes> states{TakeDocumentSnapshot(open.Document())};
    for (int step = 0; step < 120; ++step) {
        DragPoint(open, step % 2 ? "O" : "B", 0.006 + 0.00002 * step, 30.0 + 0.1 * step);
        states.push_back(TakeDocumentSnapshot(open.Document()));
    }
    QCOMPARE(open.History().GetStepCount(), 120);
    QVERIFY(open.History().GetMemorySize() < DocumentHistory::memoryLimit);
    // Each undo lands exactly on the state before its step.
    for (int step = 120; step > 0; --step) {
        open.History().Undo();
        QCOMPARE(FirstDifference(TakeDocumentSnapshot(open.Document()), states[step - 1]), -1L);
    }
    QVERIFY(!open.Document().IsModified());
}

void DocumentHistoryTests::MemoryPastTheLimitDropsTheOldestSteps() {
    OpenChain open(folder.path());
    DocumentHistory& history = open.History();
    DragPoint(open, "O", 0.0070, 40.0);
    QVERIFY(open.editor.frame.GetFileCommands().SaveDocument(open.Document()));
    const std::size_t limit = history.GetMemorySize() + 4000;
    history.SetMemoryLimit(limit);

    std::vector<Bytes> states{TakeDocumentSnapshot(open.Document())};
    for (int step = 0; step < 40; ++step) {
        DragPoint(open, "B", 0.0080 + 0.0001 * step, 31.0 + 0.5 * step);
        states.push_back(TakeDocumentSnapshot(open.Document()));
        QVERIFY(FirstDifference(states.back(), states[states.size() - 2]) != -1);
        QVERIFY(history.GetMemorySize() <= limit);
    }
    const int kept = history.GetStepCount();
    QVERIFY(kept > 1 && kept < 40);
    QCOMPARE(history.GetUndoLabel(), QString("Move B"));
    for (int step = 0; step < kept; ++step)
        history.Undo();
    QVERIFY(!history.CanUndo());
    QCOMPARE(FirstDifference(TakeDocumentSnapshot(open.Document()), states[40 - kept]), -1L);
    // The saved state went with the dropped steps: the document stays modified.
    QVERIFY(open.Document().IsModified());
    for (int step = 0; step < kept; ++step)
        history.Redo();
    QCOMPARE(FirstDifference(TakeDocumentSnapshot(open.Document()), states.back()), -1L);

    // Saved among the steps kept: dropping older ones keeps the saved state where it is.
    QVERIFY(open.GetFileCommands().SaveDocument(open.Document()));
    for (int step = 0; step < 3; ++step)
        DragPoint(open, "B", 0.0070 - 0.0001 * step, 30.0 - 0.5 * step);
    for (int step = 0; step < 3; ++step)
        history.Undo();
    QVERIFY(!open.Document().IsModified());
    QCOMPARE(FirstDifference(TakeDocumentSnapshot(open.Document()), states.back()), -1L);
}

void DocumentHistoryTests::EditsThatChangeNothingLeaveNoStep() {
    OpenChain open(folder.path());
    CPsycharDoc& document = open.Document();
    DocumentHistory& history = open.History();
    const Bytes before = TakeDocumentSnapshot(document);

    // Choosing the layer that is active already.
    QComboBox* box = open.editor.frame.GetToolBar()->GetLayerBox();
    emit open.editor.frame.GetToolBar()->LayerChosen(box->currentText());
    QCOMPARE(history.GetStepCount(), 0);
    QVERIFY(!document.IsModified());

    // A drag abandoned: the point comes back exactly, and no step is left.
    history.BeginEdit("Move O");
    QVERIFY(history.IsEditing());
    CAirPoint* point = open.Point("O");
    point->MoveTo(point->GetPagePosition().x + 40, point->GetPagePosition().y);
    point->UpdateLinked();
    // Undo waits for the end of the edit.
    QVERIFY(!open.Command(ID_EDIT_UNDO)->isEnabled());
    history.AbandonEdit();
    QCOMPARE(FirstDifference(TakeDocumentSnapshot(document), before), -1L);
    QCOMPARE(history.GetStepCount(), 0);
    QVERIFY(!document.IsModified());

    // Nested edits make one step under the outer label.
    history.BeginEdit("Move O");
    DragPoint(open, "O", 0.0070, 40.0);
    history.EndEdit();
    QCOMPARE(history.GetStepCount(), 1);
    QCOMPARE(history.GetUndoLabel(), QString("Move O"));
}

void DocumentHistoryTests::PointerMovesBetweenEditsAreNoSteps() {
    OpenChain open(folder.path());
    CPsycharDoc& document = open.Document();
    DocumentHistory& history = open.History();
    const Bytes start = TakeDocumentSnapshot(document);
    DragPoint(open, "O", 0.0072, 41.0);
    const Bytes afterFirst = TakeDocumentSnapshot(document);
    QVERIFY(open.GetFileCommands().SaveDocument(document));

    // The pointer crosses the chart: the diagram point, which the file holds, follows it.
    for (int step = 0; step < 5; ++step)
        SendMouse(open, QEvent::MouseMove, ScreenAt(open, 0.010 + 0.001 * step, 45.0), Qt::NoButton,
                  Qt::NoButton);
    const Bytes beforeSecond = TakeDocumentSnapshot(document);
    QVERIFY(FirstDifference(beforeSecond, afterFirst) != -1);
    QVERIFY(!document.IsModified());
    DragPoint(open, "A", 0.0125, 64.0);
    const Bytes afterSecond = TakeDocumentSnapshot(document);
    QCOMPARE(history.GetStepCount(), 2);

    history.Undo();
    QCOMPARE(FirstDifference(TakeDocumentSnapshot(document), beforeSecond), -1L);
    QVERIFY(!document.IsModified()); // the saved state, the pointer aside
    history.Undo();
    QCOMPARE(FirstDifference(TakeDocumentSnapshot(document), start), -1L);
    history.Redo();
    QCOMPARE(FirstDifference(TakeDocumentSnapshot(document), beforeSecond), -1L);
    history.Redo();
    QCOMPARE(FirstDifference(TakeDocumentSnapshot(document), afterSecond), -1L);
}

void DocumentHistoryTests::ChangesOutsideTheHistoryKeepTheFlagTrue() {
    OpenChain open(folder.path());
    CPsycharDoc& document = open.Document();
    DocumentHistory& history = open.History();
    const auto fileBytes = [&open] {
        std::ifstream file(open.path.toStdString(), std::ios::binary);
        return Bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    };

    // Saved with the pointer's state of the moment: redo comes back to exactly that file.
    DragPoint(open, "O", 0.0072, 41.0);
    SendMouse(open, QEvent::MouseMove, ScreenAt(open, 0.011, 45.0), Qt::NoButton, Qt::NoButton);
    QVERIFY(open.GetFileCommands().SaveDocument(document));
    history.Undo();
    history.Redo();
    QVERIFY(!document.IsModified());
    QCOMPARE(FirstDifference(open.Saved(), fileBytes()), -1L);

    // A change that bypasses the history, then a recorded edit: undoing that edit does not
    // bring back the saved file, so the document stays modified.
    document.SetPressure(99000.0);
    QVERIFY(document.IsModified());
    DragPoint(open, "A", 0.0125, 64.0);
    history.Undo();
    QVERIFY(FirstDifference(open.Saved(), fileBytes()) != -1);
    QVERIFY(document.IsModified());
}

void DocumentHistoryTests::WithoutASavedStateUndoKeepsTheDocumentModified() {
    // A document restored after a crash opens modified with an empty history: undoing its
    // first step does not make it match its file.
    OpenChain open(folder.path());
    CPsycharDoc& document = open.Document();
    QCOMPARE(open.History().GetStepCount(), 0);
    open.History().ForgetSavedState();
    QVERIFY(document.IsModified());
    DragPoint(open, "A", 0.0125, 64.0);
    QCOMPARE(open.History().GetStepCount(), 1);
    open.History().Undo();
    QVERIFY(document.IsModified());
    open.History().Redo();
    QVERIFY(document.IsModified());
}

void DocumentHistoryTests::HistoryBelongsToTheDocument() {
    OpenChain open(folder.path());
    CChildFrame* second = open.editor.frame.NewWindow(open.Document());
    QApplication::processEvents();
    DragPoint(open, "O", 0.0070, 40.0);
    // The second window's commands undo the same step.
    QCOMPARE(open.editor.frame.GetActiveChildFrame(), second);
    QVERIFY(open.Command(ID_EDIT_UNDO)->isEnabled());
    open.Command(ID_EDIT_UNDO)->trigger();
    QVERIFY(!open.Document().IsModified());

    QPointer<DocumentHistory> history = &open.History();
    second->close();
    open.window->close();
    QTRY_VERIFY(open.editor.frame.GetDocuments().empty());
    QVERIFY(history.isNull());

    // A new document starts with nothing to undo.
    CChildFrame* fresh = open.editor.frame.NewDocument();
    QCOMPARE(DocumentHistory::Of(fresh->GetDocument()).GetStepCount(), 0);
    QVERIFY(!open.Command(ID_EDIT_UNDO)->isEnabled());
    QVERIFY(!open.Command(ID_EDIT_REDO)->isEnabled());
}

void DocumentHistoryTests::PolishTextsNameTheStep() {
    CInterfaceLanguage language;
    language.Apply(QLocale(QLocale::Polish, QLocale::Poland));
    {
        OpenChain open(folder.path());
        QCOMPARE(open.Command(ID_EDIT_UNDO)->text(), QString("&Cofnij\tCtrl+Z"));
        open.Command(ID_CHART_STYLE)->trigger();
        QCOMPARE(open.Command(ID_EDIT_UNDO)->text(),
                 QString("&Cofnij: zmiana stylu wykresu\tCtrl+Z"));
        QCOMPARE(open.Command(ID_EDIT_UNDO)->statusTip(), QString("Cofa ostatnią zmianę"));
        open.Command(ID_EDIT_UNDO)->trigger();
        QCOMPARE(open.Command(ID_EDIT_REDO)->text(),
                 QString("&Ponów: zmiana stylu wykresu\tCtrl+Y"));
        // A label from the chart view's modes comes in the interface language.
        DragPoint(open, "O", 0.0070, 40.0);
        open.editor.frame.UpdateCommandStates();
        QCOMPARE(open.Command(ID_EDIT_UNDO)->text(), QString("&Cofnij: Move O\tCtrl+Z"));
    }
    language.Apply(QLocale(QLocale::English, QLocale::UnitedStates));
}

QTEST_MAIN(DocumentHistoryTests)
#include "DocumentHistoryTests.moc"
