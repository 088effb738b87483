#include "EditorTestSupport.h"
#include "ShownMainFrame.h"

#include "document/ActiveDocument.h"
#include "document/AirPoint.h"
#include "document/AirProcess.h"
#include "document/Hints.h"
#include "document/Layer.h"
#include "document/PsycharDoc.h"
#include "resources/StringIds.h"
#include "thermo/Air.h"
#include "ui/ChildFrame.h"
#include "ui/MainFrame.h"
#include "ui/PsycharView.h"
#include "ui/ToolBarEx.h"
#include "ui/panes/PointsTreeWidget.h"
#include "ui/panes/ProcessListWidget.h"

#include <QEnterEvent>
#include <QMenuBar>
#include <QStatusBar>
#include <QTest>
#include <QToolButton>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

QStringList LayerNames(const CPsycharDoc& document) {
    QStringList names;
    document.ForEachLayer(
        [&](const CLayer& layer) { names.append(QString::fromStdString(layer.GetName())); });
    return names;
}

QStringList TopTexts(const QTreeWidget& tree) {
    QStringList texts;
    for (int i = 0; i < tree.topLevelItemCount(); ++i)
        texts << tree.topLevelItem(i)->text(0);
    return texts;
}

// A heating on the document's active layer from a new point at 20 °C to a new one at 30 °C,
// both named after the process.
void AddHeating(CPsycharDoc& document, const std::string& name) {
    CAirPoint* start = document.AddPoint(0.008, CAir::Enthalpy(0.008, 20.0), name + "s", {});
    CAirPoint* end = document.AddPoint(0.008, CAir::Enthalpy(0.008, 30.0), name + "e", {});
    auto process = std::make_unique<CAirProcess>(ProcessType::Heating);
    process->SetStartPoint(start);
    process->AttachEndPoint(end);
    document.GetActiveLayer()->AddObject(std::move(process));
}

// A new document window, laid out as the event loop would have it.
CChildFrame* NewDocument(CMainFrame& frame) {
    CChildFrame* child = frame.NewDocument();
    QApplication::processEvents();
    return child;
}

} // namespace

class MainFrameTests : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { UseTestProfile(); }
    void init();
    void cleanup();

    void NewWindowHasItsLayersTitleAndPanes();
    void ResizingRestoresTheSplitAndRefitsTheChart();
    void MenusFollowTheActiveWindow();
    void EveryCommandRunsWithADocument();
    void KeysPromptsAndTooltipsComeFromTheTables();
    void HoveringAButtonShowsItsPrompt();
    void LayerBoxFollowsTheActiveDocument();
    void ChoosingALayerActivatesItAndMarksTheDocument();
    void ChoosingALayerShowsItsObjectsInTheTreeAndList();
    void ClosingAModifiedDocumentAsksFirst();
    void ClosingTheLastWindowEmptiesTheLayerBox();
    void ExitAsksForEveryModifiedDocument();
    void SecondWindowSharesTheDocument();
    void DocumentOutlivesEveryWindowClosedWithIt();
    void ToggleCommandsCarryTheirCheckMarks();
    void WindowCommandsArrangeTheWindows();
    void NextPaneCyclesThroughThePanes();

private:
    std::unique_ptr<ShownMainFrame> editor;
    CMainFrame* frame = nullptr;
};

void MainFrameTests::init() {
    editor = std::make_unique<ShownMainFrame>(QSize(1200, 900));
    frame = &editor->frame;
    QVERIFY(QTest::qWaitForWindowExposed(frame));
}

void MainFrameTests::cleanup() {
    frame = nullptr;
    editor.reset();
}

void MainFrameTests::NewWindowHasItsLayersTitleAndPanes() {
    CChildFrame* child = NewDocument(*frame);
    QVERIFY(child);
    CPsycharDoc& document = child->GetDocument();
    QCOMPARE(LayerNames(document), QStringList({"__Paper", "__Chart", "Layer1"}));
    QCOMPARE(QString::fromStdString(document.GetTitle()), QString("Psychar"));
    QVERIFY(!document.IsModified());
    QCOMPARE(child->windowTitle(), QString("Psychar[*]"));
    QVERIFY(child->isMaximized());
    QCOMPARE(GetActiveChartDocument(), &document);
    QCOMPARE(frame->GetActiveChildFrame(), child);

    // Point panel over the points tree on the left, the chart on the right, the process
    // list under both.
    QSplitter* outer = child->GetOuterSplitter();
    QSplitter* upper = child->GetUpperSplitter();
    QSplitter* left = child->GetLeftSplitter();
    QCOMPARE(outer->orientation(), Qt::Vertical);
    QCOMPARE(outer->widget(0), upper);
    QCOMPARE(outer->widget(1), child->GetProcessListPane());
    QCOMPARE(upper->orientation(), Qt::Horizontal);
    QCOMPARE(upper->widget(0), left);
    QCOMPARE(upper->widget(1), child->GetChartView());
    QCOMPARE(left->orientation(), Qt::Vertical);
    QCOMPARE(left->widget(0), child->GetPointPanelPane());
    QCOMPARE(left->widget(1), child->GetPointsTreePane());
    // The left column is 150 pixels wide, or as wide as the point panel needs.
    QVERIFY(child->GetLeftPanesWidth() >= CChildFrame::leftPanesWidth);
    QCOMPARE(upper->sizes().at(0), child->GetLeftPanesWidth());
    QCOMPARE(left->sizes().at(0), CChildFrame::pointPanelHeight);
    QVERIFY(child->GetChartView()->hasFocus() || !QApplication::focusWidget());

    // A second new document is told apart by its number.
    CChildFrame* second = NewDocument(*frame);
    QCOMPARE(QString::fromStdString(second->GetDocument().GetTitle()), QString("Psychar2"));
    QCOMPARE(frame->GetDocuments().size(), std::size_t{2});
}

void MainFrameTests::ResizingRestoresTheSplitAndRefitsTheChart() {
    CChildFrame* child = NewDocument(*frame);
    QSplitter* outer = child->GetOuterSplitter();
    CPsycharView* view = child->GetChartView();
    const auto checkSplit = [&] {
        const int height = outer->height();
        const QList<int> sizes = outer->sizes();
        QCOMPARE(sizes.at(0), height * 4 / 5);
        // The bar takes its pixels from the process list.
        QCOMPARE(sizes.at(1), height - height * 4 / 5 - outer->handleWidth());
    };
    checkSplit();

    // The user drags the bar; the next resize restores the split and refits the chart.
    outer->setSizes({100, outer->height() - 100 - outer->handleWidth()});
    QCOMPARE(outer->sizes().at(0), 100);
    view->ZoomInAt(std::nullopt, 1.25);
    const CZoomModel::Size zoomed = view->GetZoomModel().GetDrawSize();
    frame->resize(1000, 760);
    QTRY_VERIFY(frame->size() == QSize(1000, 760));
    checkSplit();
    const CZoomModel& zoom = view->GetZoomModel();
    QVERIFY(zoom.GetDrawSize() != zoomed);
    const QSize client = view->contentsRect().size();
    const CZoomModel::Size draw = zoom.GetDrawSize();
    // Fitted: 98 % of the limiting dimension, the other one by the page's aspect ratio.
    QVERIFY(draw.cx == static_cast<int>(client.width() * 0.98) ||
            draw.cy == static_cast<int>(client.height() * 0.98));
    QVERIFY(draw.cx <= client.width() && draw.cy <= client.height());
}

void MainFrameTests::MenusFollowTheActiveWindow() {
    QCOMPARE(MenuTitles(*frame), QStringList({"&File", "&View", "&Help"}));
    CChildFrame* child = NewDocument(*frame);
    QCOMPARE(MenuTitles(*frame),
             QStringList({"&File", "&Edit", "&View", "&Insert", "&Window", "&Help"}));
    child->close();
    QTRY_COMPARE(frame->GetDocuments().size(), std::size_t{0});
    QCOMPARE(MenuTitles(*frame), QStringList({"&File", "&View", "&Help"}));
}

void MainFrameTests::EveryCommandRunsWithADocument() {
    NewDocument(*frame);
    frame->UpdateCommandStates();
    const CCommandSet& commands = frame->GetCommands();
    // What runs now.
    for (const int id : {ID_FILE_NEW,
                         ID_FILE_OPEN,
                         ID_FILE_SAVE,
                         ID_FILE_SAVE_AS,
                         ID_FILE_CLOSE,
                         ID_FILE_PRINT,
                         ID_FILE_PRINT_PREVIEW,
                         ID_FILE_PRINT_SETUP,
                         ID_EDIT_COPY,
                         ID_ZOOM_IN,
                         ID_ZOOM_OUT,
                         ID_FIT_PAGE,
                         ID_SHOW_NEW_POINT,
                         ID_SELECT_OBJECT,
                         ID_NEW_POINT,
                         ID_EDIT_CLEAR_ALL,
                         ID_TOGGLE_UNITS,
                         ID_CHART_STYLE,
                         ID_WINDOW_NEW,
                         ID_WINDOW_CASCADE,
                         ID_APP_ABOUT,
                         ID_HELP_FINDER,
                         ID_APP_EXIT,
                         ID_LAYERS,
                         ID_NEW_LAYER,
                         ID_INFORMATION,
                         ID_OPTIONS,
                         ID_HEATING,
                         ID_COOLING,
                         ID_SPRAYING,
                         ID_STEAM_INJECTION,
                         ID_MIXING,
                         ID_POLYTROPIC,
                         ID_ROOM_PROCESS})
        QVERIFY2(commands.Get(id)->isEnabled(), qPrintable(commands.Get(id)->text()));
    // Nothing is selected, so there is nothing to delete.
    QVERIFY(!commands.Get(ID_DELETE)->isEnabled());
}

void MainFrameTests::KeysPromptsAndTooltipsComeFromTheTables() {
    const CCommandSet& commands = frame->GetCommands();
    QAction* zoomIn = commands.Get(ID_ZOOM_IN);
    QCOMPARE(zoomIn->text(), QString("&Zoom in\tCtrl+NUM+"));
    QCOMPARE(zoomIn->statusTip(), QString("Zoom in chart"));
    QCOMPARE(zoomIn->toolTip(), QString("Zoom in"));
    QCOMPARE(zoomIn->shortcut(),
             QKeySequence(QKeyCombination(Qt::ControlModifier | Qt::KeypadModifier, Qt::Key_Plus)));
    QCOMPARE(commands.Get(ID_EDIT_COPY)->shortcuts(),
             QList<QKeySequence>(
                 {QKeySequence(Qt::CTRL | Qt::Key_C), QKeySequence(Qt::CTRL | Qt::Key_Insert)}));
    // The Polytropic item shows Alt+P, which belongs to New point by parameters.
    QCOMPARE(commands.Get(ID_POLYTROPIC)->text(), QString("&Polytropic\tAlt+P"));
    QVERIFY(commands.Get(ID_POLYTROPIC)->shortcuts().isEmpty());
    QCOMPARE(commands.Get(ID_NEW_POINT)->shortcut(), QKeySequence(Qt::ALT | Qt::Key_P));
    QCOMPARE(commands.Get(ID_FILE_NEW)->toolTip(), QString("New"));

    // The toolbar: its buttons in order, the layer box in place of New layer.
    const QList<QAction*> items = frame->GetToolBar()->actions();
    QStringList order;
    for (QAction* item : items) {
        if (item->isSeparator())
            order.append("|");
        else if (frame->GetToolBar()->widgetForAction(item) == frame->GetToolBar()->GetLayerBox())
            order.append("layers");
        else
            order.append(QString::number(item->data().toInt()));
    }
    QCOMPARE(
        order.join(' '),
        QString(
            "57600 57601 57603 57607 | 57634 57643 57644 | 32795 | 32772 32774 32776 | layers "
            "32792 | 32790 32791 32811 | 32802 32803 32809 32810 32808 32827 32846 32847 32848 | "
            "32797 | 32825 32821 32823 57664 57669"));
    QCOMPARE(frame->GetToolBar()->GetLayerBox()->toolTip(), QString("Active layer"));
}

void MainFrameTests::HoveringAButtonShowsItsPrompt() {
    NewDocument(*frame);
    QWidget* button = frame->GetToolBar()->widgetForAction(frame->GetCommands().Get(ID_FIT_PAGE));
    QVERIFY(button);
    QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
    QApplication::sendEvent(button, &enter);
    QCOMPARE(frame->statusBar()->currentMessage(), QString("Fit the chart in the window"));
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(button, &leave);
    QCOMPARE(frame->statusBar()->currentMessage(), QString());
    QCOMPARE(frame->GetIdleMessagePane()->text(), QString("For Help, press F1"));
}

void MainFrameTests::LayerBoxFollowsTheActiveDocument() {
    QComboBox* box = frame->GetToolBar()->GetLayerBox();
    QVERIFY(!box->isEnabled());
    QCOMPARE(box->count(), 0);

    CChildFrame* first = NewDocument(*frame);
    first->GetDocument().AddLayer("Winter", RGB(0, 0, 255), true);
    first->GetDocument().SetActiveLayer("Winter");
    CChildFrame* second = NewDocument(*frame);
    QVERIFY(box->isEnabled());
    QCOMPARE(box->count(), 1);
    QCOMPARE(box->currentText(), QString("Layer1"));
    second->GetDocument().AddLayer("Summer", RGB(0, 0, 255), true);

    frame->GetMdiArea()->setActiveSubWindow(first);
    QCOMPARE(box->itemText(0), QString("Layer1"));
    QCOMPARE(box->itemText(1), QString("Winter"));
    QCOMPARE(box->currentText(), QString("Winter"));
    frame->GetMdiArea()->setActiveSubWindow(second);
    QCOMPARE(box->itemText(1), QString("Summer"));
    QCOMPARE(box->currentText(), QString("Layer1"));
}

void MainFrameTests::ChoosingALayerActivatesItAndMarksTheDocument() {
    CChildFrame* child = NewDocument(*frame);
    CPsycharDoc& document = child->GetDocument();
    document.AddLayer("Winter", RGB(0, 0, 255), false);
    frame->GetToolBar()->FillLayerBox(&document);
    frame->GetToolBar()->SelectActiveLayer(&document);
    const std::uint64_t renders = child->GetChartView()->GetRenderCount();

    QComboBox* box = frame->GetToolBar()->GetLayerBox();
    box->setCurrentIndex(box->findText("Winter"));
    QCOMPARE(QString::fromStdString(document.GetActiveLayer()->GetName()), QString("Winter"));
    QVERIFY(document.IsModified());
    QVERIFY(child->isWindowModified());
    // Hint 6 redraws the chart.
    child->GetChartView()->viewport()->grab();
    QVERIFY(child->GetChartView()->GetRenderCount() > renders);
}

// The tree and the list show the layers the chart shows: only the active one by default,
// so a layer chosen in the layer box replaces the former one there too; with every visible
// layer shown, a hidden layer chosen (and so made visible) joins them.
void MainFrameTests::ChoosingALayerShowsItsObjectsInTheTreeAndList() {
    CChildFrame* child = NewDocument(*frame);
    CPsycharDoc& document = child->GetDocument();
    AddHeating(document, "A");
    document.AddLayer("Winter", RGB(0, 0, 255), true);
    document.SetActiveLayer("Winter");
    AddHeating(document, "W");
    AddHeating(document, "V");
    document.AddLayer("Summer", RGB(0, 0, 255), false);
    document.SetActiveLayer("Layer1");
    document.UpdateAllViews(nullptr, HINT_REBUILD);
    frame->GetToolBar()->FillLayerBox(&document);
    frame->GetToolBar()->SelectActiveLayer(&document);
    auto* tree = dynamic_cast<CPointsTreeWidget*>(child->GetPointsTreePane());
    auto* list = dynamic_cast<CProcessListWidget*>(child->GetProcessListPane());
    QVERIFY(tree && list);
    QCOMPARE(TopTexts(*tree), QStringList{"Layer1"});
    QCOMPARE(list->GetItemCount(), 1);

    QComboBox* box = frame->GetToolBar()->GetLayerBox();
    box->setCurrentIndex(box->findText("Winter"));
    QCOMPARE(TopTexts(*tree), QStringList{"Winter"});
    QCOMPARE(tree->topLevelItem(0)->childCount(), 4);
    QCOMPARE(list->GetItemCount(), 2);
    QCOMPARE(list->topLevelItem(0)->text(1), QString("Winter"));

    frame->GetCommands().Get(ID_EDIT_UNDO)->trigger();
    QCOMPARE(TopTexts(*tree), QStringList{"Layer1"});
    QCOMPARE(list->GetItemCount(), 1);

    document.SetShowOnlyActiveLayer(false);
    QCOMPARE(TopTexts(*tree), QStringList({"Layer1", "Winter"}));
    box->setCurrentIndex(box->findText("Summer"));
    QCOMPARE(TopTexts(*tree), QStringList({"Layer1", "Winter", "Summer"}));
    QCOMPARE(list->GetItemCount(), 3);
}

void MainFrameTests::ClosingAModifiedDocumentAsksFirst() {
    CChildFrame* child = NewDocument(*frame);
    child->GetDocument().SetModifiedFlag();
    {
        MessageBoxAnswer answer(QMessageBox::Cancel);
        frame->GetCommands().Get(ID_FILE_CLOSE)->trigger();
        QVERIFY(answer.shown);
        QCOMPARE(answer.text, QString("Save changes to Psychar?"));
        QCOMPARE(answer.buttons, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    }
    QCOMPARE(frame->GetDocuments().size(), std::size_t{1});
    QVERIFY(!child->property("closed").toBool());

    // The close box of the window asks as well.
    {
        MessageBoxAnswer answer(QMessageBox::Cancel);
        QVERIFY(!child->close());
        QVERIFY(answer.shown);
    }
    QCOMPARE(frame->GetDocuments().size(), std::size_t{1});

    // No discards the changes.
    {
        MessageBoxAnswer answer(QMessageBox::No);
        QVERIFY(child->close());
        QVERIFY(answer.shown);
    }
    QTRY_COMPARE(frame->GetDocuments().size(), std::size_t{0});

    // An unchanged document closes without a question.
    CChildFrame* unchanged = NewDocument(*frame);
    MessageBoxAnswer none(QMessageBox::Yes);
    QVERIFY(unchanged->close());
    QTRY_COMPARE(frame->GetDocuments().size(), std::size_t{0});
    QVERIFY(!none.shown);
}

void MainFrameTests::ClosingTheLastWindowEmptiesTheLayerBox() {
    CChildFrame* child = NewDocument(*frame);
    QComboBox* box = frame->GetToolBar()->GetLayerBox();
    QVERIFY(box->isEnabled());
    child->close();
    QTRY_COMPARE(frame->GetDocuments().size(), std::size_t{0});
    QCOMPARE(box->count(), 0);
    QVERIFY(!box->isEnabled());
    QCOMPARE(GetActiveChartDocument(), nullptr);
}

void MainFrameTests::ExitAsksForEveryModifiedDocument() {
    NewDocument(*frame);
    CChildFrame* modified = NewDocument(*frame);
    modified->GetDocument().SetModifiedFlag();
    {
        MessageBoxAnswer answer(QMessageBox::Cancel);
        QVERIFY(!frame->close());
        QVERIFY(answer.shown);
        QCOMPARE(answer.text, QString("Save changes to Psychar2?"));
    }
    QVERIFY(frame->isVisible());
    QCOMPARE(frame->GetDocuments().size(), std::size_t{2});
    {
        MessageBoxAnswer answer(QMessageBox::No);
        QVERIFY(frame->close());
        QVERIFY(answer.shown);
    }
    QTRY_COMPARE(frame->GetDocuments().size(), std::size_t{0});
}

void MainFrameTests::SecondWindowSharesTheDocument() {
    CChildFrame* first = NewDocument(*frame);
    CPsycharDoc& document = first->GetDocument();
    frame->GetCommands().Get(ID_WINDOW_NEW)->trigger();
    CChildFrame* second = frame->GetActiveChildFrame();
    QVERIFY(second != first);
    QCOMPARE(&second->GetDocument(), &document);
    QCOMPARE(first->windowTitle(), QString("Psychar:1[*]"));
    QCOMPARE(second->windowTitle(), QString("Psychar:2[*]"));

    // Closing one of two windows of a modified document does not ask.
    document.SetModifiedFlag();
    MessageBoxAnswer answer(QMessageBox::Cancel);
    QVERIFY(second->close());
    QTRY_COMPARE(frame->GetChildFrames().size(), std::size_t{1});
    QVERIFY(!answer.shown);
    QCOMPARE(frame->GetDocuments().size(), std::size_t{1});
    QCOMPARE(first->windowTitle(), QString("Psychar[*]"));
    document.SetModifiedFlag(false);
}

// File > Close closes both windows of a document in one turn of the event loop; their views
// refer to the document until they are deleted, so it may only go after the last of them.
void MainFrameTests::DocumentOutlivesEveryWindowClosedWithIt() {
    CChildFrame* first = NewDocument(*frame);
    CPsycharDoc* document = &first->GetDocument();
    frame->NewWindow(*document);
    QApplication::processEvents();
    std::vector<bool> openWhileDeleted;
    for (CChildFrame* window : frame->GetFramesOf(document))
        connect(window->GetChartView(), &QObject::destroyed, [&] {
            const auto& open = frame->GetDocuments();
            openWhileDeleted.push_back(std::any_of(open.begin(), open.end(), [&](const auto& kept) {
                return kept.get() == document;
            }));
        });
    frame->GetCommands().Get(ID_FILE_CLOSE)->trigger();
    QTRY_COMPARE(frame->GetDocuments().size(), std::size_t{0});
    QCOMPARE(openWhileDeleted, std::vector<bool>({true, true}));
    QVERIFY(frame->GetChildFrames().empty());
}

void MainFrameTests::ToggleCommandsCarryTheirCheckMarks() {
    CChildFrame* child = NewDocument(*frame);
    CPsycharDoc& document = child->GetDocument();
    const CCommandSet& commands = frame->GetCommands();

    commands.Get(ID_TOGGLE_UNITS)->trigger();
    QVERIFY(document.perSecondUnits);
    QVERIFY(commands.Get(ID_TOGGLE_UNITS)->isChecked());
    QVERIFY(!document.IsModified());

    const int style = document.settings.area.chartStyle;
    commands.Get(ID_CHART_STYLE)->trigger();
    QCOMPARE(document.settings.area.chartStyle, 1 - style);
    QCOMPARE(commands.Get(ID_CHART_STYLE)->isChecked(), document.settings.area.chartStyle == 1);
    QVERIFY(document.IsModified());
    document.SetModifiedFlag(false);

    commands.Get(ID_ZOOM_IN)->trigger();
    QVERIFY(commands.Get(ID_ZOOM_IN)->isChecked());
    QCOMPARE(child->GetChartView()->GetZoomTool(), ZoomTool::ZoomInTool);
    commands.Get(ID_ZOOM_OUT)->trigger();
    QVERIFY(!commands.Get(ID_ZOOM_IN)->isChecked());
    QVERIFY(commands.Get(ID_ZOOM_OUT)->isChecked());
    commands.Get(ID_ZOOM_OUT)->trigger();
    QCOMPARE(child->GetChartView()->GetZoomTool(), ZoomTool::NoZoom);
    QVERIFY(!commands.Get(ID_ZOOM_OUT)->isChecked());
}

void MainFrameTests::WindowCommandsArrangeTheWindows() {
    CChildFrame* first = NewDocument(*frame);
    CChildFrame* second = NewDocument(*frame);
    const QRect area = frame->GetMdiArea()->viewport()->rect();
    const CCommandSet& commands = frame->GetCommands();

    // Horizontal tiles lie one above the other, across the whole width.
    commands.Get(ID_WINDOW_TILE_HORZ)->trigger();
    QVERIFY(!first->isMaximized() && !second->isMaximized());
    QCOMPARE(first->geometry(), QRect(0, 0, area.width(), area.height() / 2));
    QCOMPARE(second->geometry(),
             QRect(0, area.height() / 2, area.width(), area.height() - area.height() / 2));
    // Vertical tiles stand side by side.
    commands.Get(ID_WINDOW_TILE_VERT)->trigger();
    QCOMPARE(first->geometry(), QRect(0, 0, area.width() / 2, area.height()));
    QCOMPARE(second->geometry().left(), area.width() / 2);
    // Each window keeps its split and refits its chart.
    const QSplitter* outer = second->GetOuterSplitter();
    QCOMPARE(outer->sizes().at(0), outer->height() * 4 / 5);

    // Minimised windows line up along the bottom.
    first->showMinimized();
    second->showMinimized();
    commands.Get(ID_WINDOW_ARRANGE)->trigger();
    QCOMPARE(first->geometry().bottom(), area.bottom());
    QCOMPARE(second->geometry().bottom(), area.bottom());
    QCOMPARE(first->geometry().left(), 0);
    QCOMPARE(second->geometry().left(), first->geometry().right() + 1);
}

void MainFrameTests::NextPaneCyclesThroughThePanes() {
    CChildFrame* child = NewDocument(*frame);
    frame->activateWindow();
    child->GetChartView()->setFocus();
    QTRY_VERIFY(child->GetChartView()->hasFocus());
    const auto focusedIn = [](QWidget* pane) {
        QWidget* focused = QApplication::focusWidget();
        return pane == focused || pane->isAncestorOf(focused);
    };
    frame->GetCommands().Get(ID_NEXT_PANE)->trigger();
    QVERIFY(focusedIn(child->GetProcessListPane()));
    frame->GetCommands().Get(ID_NEXT_PANE)->trigger();
    QVERIFY(focusedIn(child->GetPointPanelPane()));
    frame->GetCommands().Get(ID_PREV_PANE)->trigger();
    QVERIFY(focusedIn(child->GetProcessListPane()));
    frame->GetCommands().Get(ID_PREV_PANE)->trigger();
    QVERIFY(focusedIn(child->GetChartView()));
}

QTEST_MAIN(MainFrameTests)
#include "MainFrameTests.moc"
