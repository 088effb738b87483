#include "ui/MainFrame.h"

#include "chart/ChartSettings.h"
#include "document/ActiveDocument.h"
#include "document/Hints.h"
#include "document/PsycharDoc.h"
#include "resources/StringIds.h"
#include "resources/StringTable.h"
#include "ui/ChartClipboard.h"
#include "ui/ChildFrame.h"
#include "ui/DocumentHistory.h"
#include "ui/ExportCommands.h"
#include "ui/FileCommands.h"
#include "ui/HelpWindow.h"
#include "ui/LayerCommands.h"
#include "ui/OptionsCommand.h"
#include "ui/PrintCommands.h"
#include "ui/PsycharView.h"
#include "ui/SplashWnd.h"
#include "ui/ToolBarEx.h"
#include "ui/UnitsCommands.h"
#include "ui/WeatherCommands.h"
#include "ui/ZoneCommands.h"
#include "ui/controls/Icons.h"
#include "ui/dialogs/AboutDlg.h"
#include "ui/logic/Confirmations.h"
#include "ui/logic/GuideSection.h"
#include "ui/panes/PointsTreeWidget.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QStatusBar>
#include <QWhatsThis>

#include <algorithm>

namespace {

// The commands that create a process, with the kind each prepares.
struct ProcessCommand {
    int commandId;
    ProcessType type;
};
constexpr ProcessCommand processCommands[] = {
    {ID_HEATING, ProcessType::Heating},   {ID_COOLING, ProcessType::Cooling},
    {ID_SPRAYING, ProcessType::Spraying}, {ID_STEAM_INJECTION, ProcessType::SteamInjection},
    {ID_MIXING, ProcessType::Mixing},     {ID_POLYTROPIC, ProcessType::Polytropic},
};

// X11 key-state bits of the lock keys as the key events carry them.
constexpr quint32 x11CapsLockMask = 1u << 1;
constexpr quint32 x11NumLockMask = 1u << 4;

QString Text(int id) {
    return QString::fromStdString(LoadString(id));
}

} // namespace

CMainFrame::CMainFrame(QWidget* parent)
    : QMainWindow(parent), commands(new CCommandSet(this)), mdiArea(new QMdiArea(this)),
      windows(*mdiArea), toolBar(new CToolBarEx(*commands, this)),
      files(new CFileCommands(windows, this)), printing(new CPrintCommands(this)),
      exporting(new CExportCommands(this)),
      layerCommands(std::make_unique<CLayerCommands>(windows, *toolBar, this)) {
    setObjectName(QStringLiteral("mainFrame"));
    // A maximised document window adds " - [title]" to it, its modified mark included.
    setWindowTitle(Text(IDS_MAIN_FRAME_TITLE));
    setWindowIcon(ApplicationIcon());
    setAcceptDrops(true);

    mdiArea->setObjectName(QStringLiteral("mdiArea"));
    mdiArea->setViewMode(QMdiArea::SubWindowView);
    setCentralWidget(mdiArea);
    connect(mdiArea, &QMdiArea::subWindowActivated, this, &CMainFrame::OnSubWindowActivated);
    connect(&windows, &CDocumentWindows::WindowMade, this, &CMainFrame::OnWindowMade);
    connect(&windows, &CDocumentWindows::CommandStatesRequested, this,
            &CMainFrame::UpdateCommandStates);

    addToolBar(Qt::TopToolBarArea, toolBar);
    setDockOptions(dockOptions() | QMainWindow::AnimatedDocks);
    connect(toolBar, &CToolBarEx::LayerChosen, this, &CMainFrame::OnLayerChosen);
    CreateStatusBar();
    CreateMenus();
    // A document taken in shows the unit system chosen for every window.
    connect(&windows, &CDocumentWindows::DocumentAdded, this,
            [this](CPsycharDoc& document) { unitsCommands->ApplyTo(document); });
    ConnectCommands();
    ShowMenus(false);
    qApp->installEventFilter(this);

    connect(&commandUpdateTimer, &QTimer::timeout, this, &CMainFrame::UpdateCommandStates);
    commandUpdateTimer.start(commandUpdateMilliseconds);
    UpdateCommandStates();
}

CMainFrame::~CMainFrame() {
    qApp->removeEventFilter(this);
    SetActiveChartDocument(nullptr);
    // The windows go before the documents they show, closed ones awaiting deletion too.
    for (CChildFrame* frame : mdiArea->findChildren<CChildFrame*>()) {
        frame->disconnect(this);
        delete frame;
    }
}

void CMainFrame::CreateStatusBar() {
    QStatusBar* bar = statusBar();
    bar->setObjectName(QStringLiteral("statusBar"));
    idleMessage = new QLabel(Text(IDS_IDLE_MESSAGE), bar);
    idleMessage->setObjectName(QStringLiteral("messagePane"));
    bar->addWidget(idleMessage, 1);
    const auto indicator = [bar](int id, const char* name) {
        auto* label = new QLabel(bar);
        label->setObjectName(QString::fromLatin1(name));
        label->setAlignment(Qt::AlignCenter);
        label->setFrameShape(QFrame::Panel);
        label->setFrameShadow(QFrame::Sunken);
        // Sized for its text, shown while the lock is on.
        label->setMinimumWidth(label->fontMetrics().horizontalAdvance(Text(id)) + 10);
        label->setProperty("indicatorText", Text(id));
        bar->addPermanentWidget(label);
        return label;
    };
    capsIndicator = indicator(ID_INDICATOR_CAPS, "capsIndicator");
    numIndicator = indicator(ID_INDICATOR_NUM, "numIndicator");
    scrollIndicator = indicator(ID_INDICATOR_SCRL, "scrollIndicator");
}

QMenu* CMainFrame::AddMenu(const char* title) {
    auto* menu = new QMenu(QCoreApplication::translate("CMainFrame", title), this);
    connect(menu, &QMenu::aboutToShow, this, &CMainFrame::UpdateCommandStates);
    return menu;
}

void CMainFrame::AddItems(QMenu* menu, std::initializer_list<int> commandIds) {
    for (const int id : commandIds) {
        if (id == 0)
            menu->addSeparator();
        else
            menu->addAction(commands->Get(id));
    }
}

void CMainFrame::CreateMenus() {
    // Without a document window: File, View, Help. Two items read differently here.
    auto* printerSetup = new QAction(tr("&Printer setup..."), this);
    printerSetup->setStatusTip(CCommandSet::Prompt(ID_FILE_PRINT_SETUP));
    connect(printerSetup, &QAction::triggered, this, &CMainFrame::OnFilePrintSetup);
    frameStatusBarItem = new QAction(tr("&State bar"), this);
    frameStatusBarItem->setStatusTip(CCommandSet::Prompt(ID_VIEW_STATUS_BAR));
    frameStatusBarItem->setCheckable(true);
    connect(frameStatusBarItem, &QAction::triggered, commands->Get(ID_VIEW_STATUS_BAR),
            &QAction::trigger);

    QMenu* frameFile = AddMenu(QT_TR_NOOP("&File"));
    AddItems(frameFile, {ID_FILE_NEW, ID_FILE_OPEN, 0});
    frameFile->addAction(printerSetup);
    frameFile->addSeparator();
    files->AddRecentFileSection(frameFile);
    AddItems(frameFile, {0, ID_APP_EXIT});
    QMenu* frameView = AddMenu(QT_TR_NOOP("&View"));
    AddItems(frameView, {ID_VIEW_TOOLBAR});
    frameView->addAction(frameStatusBarItem);
    QMenu* frameHelp = AddMenu(QT_TR_NOOP("&Help"));
    AddItems(frameHelp, {ID_HELP_FINDER, 0, ID_APP_ABOUT});
    frameMenus = {frameFile, frameView, frameHelp};

    // With a document window.
    weatherCommands = new CWeatherCommands(this, [this] { return GetActiveDocument(); });
    unitsCommands = new CUnitsCommands(this, [this] {
        std::vector<CPsycharDoc*> open;
        for (const auto& document : windows.GetDocuments())
            open.push_back(document.get());
        return open;
    });
    zoneCommands = new CZoneCommands(this, [this] { return GetActiveDocument(); });
    QMenu* file = AddMenu(QT_TR_NOOP("&File"));
    AddItems(file, {ID_FILE_NEW, ID_FILE_OPEN, ID_FILE_CLOSE, ID_FILE_SAVE, ID_FILE_SAVE_AS, 0,
                    ID_FILE_EXPORT});
    QMenu* import = file->addMenu(QCoreApplication::translate("CMainFrame", "&Import"));
    import->addAction(weatherCommands->ImportItem());
    AddItems(file, {0, ID_FILE_PRINT, ID_FILE_PRINT_PREVIEW, ID_FILE_PRINT_SETUP, 0});
    files->AddRecentFileSection(file);
    AddItems(file, {0, ID_APP_EXIT});
    QMenu* edit = AddMenu(QT_TR_NOOP("&Edit"));
    AddItems(edit, {ID_EDIT_UNDO, ID_EDIT_REDO, 0, ID_EDIT_COPY, 0, ID_DELETE, ID_EDIT_CLEAR_ALL, 0,
                    ID_LAYERS, ID_EDIT_POINT, ID_SELECT_OBJECT, 0});
    edit->insertAction(commands->Get(ID_SELECT_OBJECT), zoneCommands->EditItem());
    edit->addAction(weatherCommands->RemoveItem());
    QMenu* view = AddMenu(QT_TR_NOOP("&View"));
    AddItems(view, {ID_VIEW_TOOLBAR, ID_VIEW_STATUS_BAR, 0, ID_ZOOM_IN, ID_ZOOM_OUT, ID_FIT_PAGE, 0,
                    ID_INFORMATION});
    view->addAction(weatherCommands->ShowItem());
    view->addAction(weatherCommands->ConditionsItem());
    view->addAction(weatherCommands->EnergyItem());
    AddItems(view, {0, ID_TOGGLE_UNITS});
    unitsCommands->AddMenu(view);
    AddItems(view, {ID_CHART_STYLE, ID_OPTIONS});
    QMenu* insert = AddMenu(QT_TR_NOOP("&Insert"));
    AddItems(insert, {ID_NEW_LAYER});
    QMenu* airPoint = insert->addMenu(QCoreApplication::translate("CMainFrame", "&Air Point"));
    AddItems(airPoint, {ID_SHOW_NEW_POINT, ID_NEW_POINT});
    AddItems(insert, {0, ID_HEATING, ID_COOLING, ID_SPRAYING, ID_STEAM_INJECTION, ID_MIXING,
                      ID_POLYTROPIC, ID_ROOM_PROCESS, ID_FAN, ID_HEAT_RECOVERY});
    insert->addSeparator();
    insert->addAction(zoneCommands->InsertItem());
    QMenu* window = AddMenu(QT_TR_NOOP("&Window"));
    AddItems(window, {ID_WINDOW_NEW, ID_WINDOW_CASCADE, ID_WINDOW_TILE_HORZ, ID_WINDOW_TILE_VERT,
                      ID_WINDOW_ARRANGE});
    // The open windows follow, the active one checked.
    QAction* windowListStart = window->addSeparator();
    connect(window, &QMenu::aboutToShow, this, [this, window, windowListStart] {
        const QList<QAction*> items = window->actions();
        const qsizetype start = items.indexOf(windowListStart);
        for (qsizetype index = start + 1; index < items.size(); ++index) {
            window->removeAction(items[index]);
            items[index]->deleteLater();
        }
        const QList<QMdiSubWindow*> windows = mdiArea->subWindowList();
        windowListStart->setVisible(!windows.isEmpty());
        int number = 1;
        for (QMdiSubWindow* subWindow : windows) {
            QString title = subWindow->windowTitle();
            title.remove(QStringLiteral("[*]"));
            QAction* item = window->addAction(QStringLiteral("&%1 %2").arg(number++).arg(title));
            item->setCheckable(true);
            item->setChecked(subWindow == mdiArea->currentSubWindow());
            connect(item, &QAction::triggered, this,
                    [this, subWindow] { mdiArea->setActiveSubWindow(subWindow); });
        }
    });
    QMenu* help = AddMenu(QT_TR_NOOP("&Help"));
    AddItems(help, {ID_HELP_FINDER, ID_CONTEXT_HELP, 0, ID_APP_ABOUT});
    documentMenus = {file, edit, view, insert, window, help};
}

void CMainFrame::ShowMenus(bool documentActive) {
    menuBar()->clear();
    for (QMenu* menu : documentActive ? documentMenus : frameMenus)
        menuBar()->addMenu(menu);
}

void CMainFrame::Connect(int commandId, void (CMainFrame::*handler)()) {
    Connect(commandId, [this, handler] { (this->*handler)(); });
}

void CMainFrame::Connect(int commandId, const std::function<void()>& handler) {
    connect(commands->Get(commandId), &QAction::triggered, this, [this, handler] {
        for (CChildFrame* frame : windows.GetChildFrames())
            frame->GetChartView()->GetInteraction().EndDrag();
        handler();
        UpdateCommandStates();
    });
}

void CMainFrame::ConnectCommands() {
    Connect(ID_FILE_NEW, [this] { files->NewDocument(); });
    Connect(ID_FILE_OPEN, [this] { files->Open(); });
    Connect(ID_FILE_SAVE, &CMainFrame::OnFileSave);
    Connect(ID_FILE_SAVE_AS, &CMainFrame::OnFileSaveAs);
    Connect(ID_FILE_EXPORT, [this] {
        if (CPsycharDoc* document = GetActiveDocument())
            exporting->Export(*document);
    });
    Connect(ID_FILE_CLOSE, &CMainFrame::OnFileClose);
    Connect(ID_FILE_PRINT, &CMainFrame::OnFilePrint);
    Connect(ID_FILE_PRINT_PREVIEW, &CMainFrame::OnFilePrintPreview);
    Connect(ID_FILE_PRINT_SETUP, &CMainFrame::OnFilePrintSetup);
    Connect(ID_EDIT_UNDO, &CMainFrame::OnEditUndo);
    Connect(ID_EDIT_REDO, &CMainFrame::OnEditRedo);
    Connect(ID_EDIT_COPY, &CMainFrame::OnEditCopy);
    connect(commands->Get(ID_APP_EXIT), &QAction::triggered, this, &QWidget::close);
    Connect(ID_DELETE, &CMainFrame::OnDelete);
    Connect(ID_SELECT_OBJECT, &CMainFrame::OnSelectObject);
    Connect(ID_SHOW_NEW_POINT, &CMainFrame::OnShowNewPoint);
    Connect(ID_NEW_POINT, &CMainFrame::OnNewPoint);
    Connect(ID_EDIT_POINT, &CMainFrame::OnEditPoint);
    for (const ProcessCommand& command : processCommands)
        Connect(command.commandId, [this, type = command.type] {
            if (CChildFrame* frame = GetActiveChildFrame())
                frame->GetChartView()->GetInteraction().OnCreateProcess(type);
        });
    Connect(ID_ROOM_PROCESS, [this] {
        if (CChildFrame* frame = GetActiveChildFrame())
            frame->GetChartView()->GetInteraction().OnRoomProcess();
    });
    Connect(ID_FAN, [this] {
        if (CChildFrame* frame = GetActiveChildFrame())
            frame->GetChartView()->GetInteraction().OnFan();
    });
    Connect(ID_HEAT_RECOVERY, [this] {
        if (CChildFrame* frame = GetActiveChildFrame())
            frame->GetChartView()->GetInteraction().OnHeatRecovery();
    });
    Connect(ID_EDIT_CLEAR_ALL, &CMainFrame::OnEraseAll);
    Connect(ID_LAYERS, [this] {
        if (CPsycharDoc* document = GetActiveDocument())
            layerCommands->ShowLayers(*document);
    });
    Connect(ID_NEW_LAYER, [this] {
        if (CPsycharDoc* document = GetActiveDocument())
            layerCommands->NewLayer(*document);
    });
    Connect(ID_OPTIONS, [this] {
        if (CPsycharDoc* document = GetActiveDocument())
            RunOptionsSheet(*document, this);
    });
    Connect(ID_INFORMATION, [this] {
        if (CPsycharDoc* document = GetActiveDocument())
            layerCommands->ShowInformation(*document);
    });
    Connect(ID_TOGGLE_UNITS, &CMainFrame::OnToggleUnits);
    Connect(ID_CHART_STYLE, &CMainFrame::OnChartStyle);
    Connect(ID_ZOOM_IN, &CMainFrame::OnZoomIn);
    Connect(ID_ZOOM_OUT, &CMainFrame::OnZoomOut);
    Connect(ID_FIT_PAGE, &CMainFrame::OnFitPage);
    Connect(ID_WINDOW_NEW, &CMainFrame::OnWindowNew);
    Connect(ID_WINDOW_CASCADE, &CMainFrame::OnWindowCascade);
    Connect(ID_WINDOW_TILE_HORZ, &CMainFrame::OnWindowTileHorizontal);
    Connect(ID_WINDOW_TILE_VERT, &CMainFrame::OnWindowTileVertical);
    Connect(ID_WINDOW_ARRANGE, &CMainFrame::OnWindowArrange);
    Connect(ID_HELP_FINDER, &CMainFrame::OnHelpContents);
    Connect(ID_HELP, &CMainFrame::OnHelp);
    Connect(ID_CONTEXT_HELP, &CMainFrame::OnContextHelp);
    Connect(ID_APP_ABOUT, &CMainFrame::OnAbout);
    Connect(ID_NEXT_PANE, &CMainFrame::OnNextPane);
    Connect(ID_PREV_PANE, &CMainFrame::OnPreviousPane);
    connect(commands->Get(ID_VIEW_TOOLBAR), &QAction::triggered, this, [this] {
        toolBar->setVisible(!toolBar->isVisible());
        UpdateCommandStates();
    });
    connect(commands->Get(ID_VIEW_STATUS_BAR), &QAction::triggered, this, [this] {
        statusBar()->setVisible(!statusBar()->isVisible());
        UpdateCommandStates();
    });
}

void CMainFrame::UpdateUndoCommands(CPsycharDoc* document) {
    DocumentHistory* history = document ? &DocumentHistory::Of(*document) : nullptr;
    QAction* undo = commands->Get(ID_EDIT_UNDO);
    QAction* redo = commands->Get(ID_EDIT_REDO);
    const bool canUndo = history && history->CanUndo();
    const bool canRedo = history && history->CanRedo();
    undo->setEnabled(canUndo);
    redo->setEnabled(canRedo);
    undo->setText(canUndo ? QCoreApplication::translate("DocumentHistory", "&Undo %1\tCtrl+Z")
                                .arg(history->GetUndoLabel())
                          : QCoreApplication::translate("CCommandSet", "&Undo\tCtrl+Z"));
    redo->setText(canRedo ? QCoreApplication::translate("DocumentHistory", "&Redo %1\tCtrl+Y")
                                .arg(history->GetRedoLabel())
                          : QCoreApplication::translate("CCommandSet", "&Redo\tCtrl+Y"));
}

void CMainFrame::UpdateCommandStates() {
    CChildFrame* frame = GetActiveChildFrame();
    CPsycharDoc* document = frame ? &frame->GetDocument() : nullptr;
    const bool hasDocument = document != nullptr;
    if (weatherCommands)
        weatherCommands->UpdateStates(document);
    if (zoneCommands)
        zoneCommands->UpdateStates(document);

    for (const int id : {ID_FILE_NEW, ID_FILE_OPEN, ID_APP_EXIT, ID_APP_ABOUT, ID_HELP_FINDER,
                         ID_HELP, ID_CONTEXT_HELP, ID_VIEW_TOOLBAR, ID_VIEW_STATUS_BAR})
        commands->Get(id)->setEnabled(true);
    for (const int id : {ID_FILE_CLOSE,
                         ID_FILE_SAVE,
                         ID_FILE_SAVE_AS,
                         ID_FILE_PRINT,
                         ID_FILE_PRINT_PREVIEW,
                         ID_FILE_PRINT_SETUP,
                         ID_EDIT_COPY,
                         ID_EDIT_CLEAR_ALL,
                         ID_TOGGLE_UNITS,
                         ID_CHART_STYLE,
                         ID_ZOOM_IN,
                         ID_ZOOM_OUT,
                         ID_LAYERS,
                         ID_NEW_LAYER,
                         ID_INFORMATION,
                         ID_OPTIONS,
                         ID_FIT_PAGE,
                         ID_WINDOW_NEW,
                         ID_WINDOW_CASCADE,
                         ID_WINDOW_TILE_HORZ,
                         ID_WINDOW_TILE_VERT,
                         ID_WINDOW_ARRANGE,
                         ID_NEXT_PANE,
                         ID_PREV_PANE})
        commands->Get(id)->setEnabled(hasDocument);
    commands->Get(ID_FILE_EXPORT)->setEnabled(hasDocument);
    commands->Get(ID_DELETE)->setEnabled(
        hasDocument && (document->CanDeleteSelected() || document->GetSelectedZone()));
    UpdateUndoCommands(document);
    const ChartInteraction* interaction =
        frame ? &frame->GetChartView()->GetInteraction() : nullptr;
    for (const int id : {ID_SELECT_OBJECT, ID_SHOW_NEW_POINT, ID_NEW_POINT})
        commands->Get(id)->setEnabled(hasDocument);
    commands->Get(ID_EDIT_POINT)->setEnabled(interaction && interaction->CanEditPoint());
    commands->Get(ID_SELECT_OBJECT)->setChecked(interaction && interaction->IsSelectChecked());
    commands->Get(ID_SHOW_NEW_POINT)
        ->setChecked(interaction && interaction->IsShowNewPointChecked());
    for (const ProcessCommand& command : processCommands) {
        QAction* action = commands->Get(command.commandId);
        action->setEnabled(hasDocument);
        action->setChecked(interaction && interaction->IsProcessChecked(command.type));
    }
    for (const int id : {ID_ROOM_PROCESS, ID_FAN, ID_HEAT_RECOVERY})
        commands->Get(id)->setEnabled(hasDocument);
    commands->Get(ID_ROOM_PROCESS)->setChecked(interaction && interaction->IsRoomProcessChecked());
    commands->Get(ID_FAN)->setChecked(interaction && interaction->IsFanChecked());
    commands->Get(ID_HEAT_RECOVERY)
        ->setChecked(interaction && interaction->IsHeatRecoveryChecked());

    const ZoomTool tool = frame ? frame->GetChartView()->GetZoomTool() : ZoomTool::NoZoom;
    commands->Get(ID_ZOOM_IN)->setChecked(tool == ZoomTool::ZoomInTool);
    commands->Get(ID_ZOOM_OUT)->setChecked(tool == ZoomTool::ZoomOutTool);
    commands->Get(ID_TOGGLE_UNITS)->setChecked(hasDocument && document->perSecondUnits);
    commands->Get(ID_CHART_STYLE)
        ->setChecked(hasDocument && document->settings.area.chartStyle == 1);
    // A hidden main window hides its bars too; what counts is whether they are switched on.
    commands->Get(ID_VIEW_TOOLBAR)->setChecked(!toolBar->isHidden());
    commands->Get(ID_VIEW_STATUS_BAR)->setChecked(!statusBar()->isHidden());
    frameStatusBarItem->setChecked(!statusBar()->isHidden());

    for (const auto& open : windows.GetDocuments())
        windows.UpdateTitles(*open);
}

CChildFrame* CMainFrame::NewDocument() {
    return files->NewDocument();
}

CChildFrame* CMainFrame::OpenDocumentFile(const QString& path) {
    return files->OpenDocumentFile(path);
}

CChildFrame* CMainFrame::AddDocument(std::unique_ptr<CPsycharDoc> document) {
    return windows.AddDocument(std::move(document));
}

CChildFrame* CMainFrame::NewWindow(CPsycharDoc& document) {
    return windows.AddWindow(document);
}

void CMainFrame::OnWindowMade(CChildFrame* frame) {
    CPsycharDoc& document = frame->GetDocument();
    frame->canClose = [this](CChildFrame& closing) { return CanCloseFrame(closing); };
    CPsycharDoc* shown = &document;
    connect(frame, &QObject::destroyed, this, [this, shown] { OnChildFrameDestroyed(shown); });
    connect(frame->GetChartView(), &CPsycharView::DocumentChanged, this,
            [this, shown] { OnDocumentChanged(shown); });
    connect(&DocumentHistory::Of(document), &DocumentHistory::Changed, this,
            &CMainFrame::UpdateCommandStates, Qt::UniqueConnection);
    connect(frame->GetChartView(), &CPsycharView::CommandStatesChanged, this,
            [this, shown] { OnDocumentChanged(shown); });
    connect(frame->GetChartView(), &CPsycharView::ContextMenuRequested, this,
            &CMainFrame::ShowChartContextMenu);
    const auto editZone = [this, shown](const ZonePlace& place) {
        zoneCommands->EditZone(*shown, place);
        UpdateCommandStates();
    };
    connect(frame->GetChartView(), &CPsycharView::ZoneEditRequested, this, editZone);
    if (auto* tree = frame->findChild<CPointsTreeWidget*>())
        connect(tree, &CPointsTreeWidget::ZoneEditRequested, this, editZone);
}

bool CMainFrame::CanCloseFrame(CChildFrame& frame) {
    // Only the document's last window asks; closing the program has asked already.
    if (closing || windows.GetFramesOf(&frame.GetDocument()).size() > 1)
        return true;
    return files->SaveModified(frame.GetDocument());
}

void CMainFrame::OnChildFrameDestroyed(CPsycharDoc* document) {
    // A window closed but not deleted yet (several close in one turn of the event loop) still
    // has views that refer to the document: it goes with the last of them.
    if (windows.HasWindowOf(document))
        return;
    if (GetActiveChartDocument() == document)
        SetActiveChartDocument(nullptr);
    windows.Release(document);
    if (mdiArea->subWindowList().isEmpty()) {
        toolBar->ClearLayerBox();
        ShowMenus(false);
    }
    UpdateCommandStates();
}

void CMainFrame::OnDocumentChanged(CPsycharDoc* document) {
    if (document == GetActiveDocument())
        UpdateCommandStates();
    else
        windows.UpdateTitles(*document);
}

void CMainFrame::OnSubWindowActivated(QMdiSubWindow* window) {
    // The area reports no active window while the main window itself is inactive; its
    // current window keeps the document menus and the layer box.
    if (!window)
        window = mdiArea->currentSubWindow();
    auto* frame = qobject_cast<CChildFrame*>(window);
    CPsycharDoc* document = frame ? &frame->GetDocument() : nullptr;
    SetActiveChartDocument(document);
    if (document) {
        toolBar->FillLayerBox(document);
        toolBar->SelectActiveLayer(document);
    } else {
        toolBar->ClearLayerBox();
    }
    ShowMenus(document != nullptr);
    UpdateCommandStates();
}

void CMainFrame::OnLayerChosen(const QString& name) {
    CPsycharDoc* document = GetActiveDocument();
    if (!document)
        return;
    DocumentHistory::Of(*document).Record(
        QString::fromStdString(FormatMessage(IDS_EDIT_ACTIVATE, {name.toStdString()})),
        [document, &name] { document->ActivateLayer(name.toStdString()); });
    UpdateCommandStates();
}

void CMainFrame::OnFileSave() {
    if (CPsycharDoc* document = GetActiveDocument())
        files->SaveDocument(*document);
}

void CMainFrame::OnFileSaveAs() {
    if (CPsycharDoc* document = GetActiveDocument())
        files->SaveDocumentAs(*document);
}

void CMainFrame::OnFileClose() {
    if (CPsycharDoc* document = GetActiveDocument())
        files->CloseDocument(*document);
}

void CMainFrame::OnFilePrint() {
    if (CChildFrame* frame = GetActiveChildFrame())
        printing->Print(*frame->GetChartView());
}

void CMainFrame::OnFilePrintPreview() {
    if (CChildFrame* frame = GetActiveChildFrame())
        printing->PrintPreview(*frame->GetChartView());
}

void CMainFrame::OnFilePrintSetup() {
    printing->PageSetup();
}

void CMainFrame::OnEditCopy() {
    if (CPsycharDoc* document = GetActiveDocument())
        CChartClipboard::Copy(*document, this);
}

void CMainFrame::OnDelete() {
    if (CChildFrame* frame = GetActiveChildFrame())
        frame->GetChartView()->GetInteraction().OnDelete();
}

void CMainFrame::OnSelectObject() {
    if (CChildFrame* frame = GetActiveChildFrame())
        frame->GetChartView()->GetInteraction().OnSelectObject();
}

void CMainFrame::OnShowNewPoint() {
    if (CChildFrame* frame = GetActiveChildFrame())
        frame->GetChartView()->GetInteraction().OnShowNewPoint();
}

void CMainFrame::OnNewPoint() {
    if (CChildFrame* frame = GetActiveChildFrame())
        frame->GetChartView()->GetInteraction().OnNewPoint();
}

void CMainFrame::OnEditPoint() {
    if (CChildFrame* frame = GetActiveChildFrame())
        frame->GetChartView()->GetInteraction().OnEditPoint();
}

void CMainFrame::ShowChartContextMenu(QPoint globalPosition) {
    UpdateCommandStates();
    // The chart's own names of the commands, each running the command of the menus.
    struct Item {
        int commandId;
        const char* text;
    };
    // Undo and redo show the texts of their commands, which name the step.
    static const Item items[] = {
        {ID_EDIT_UNDO, nullptr},
        {ID_EDIT_REDO, nullptr},
        {0, nullptr},
        {ID_EDIT_COPY, QT_TR_NOOP("&Copy")},
        {ID_DELETE, QT_TR_NOOP("&Delete")},
        {0, nullptr},
        {ID_ZOOM_IN, QT_TR_NOOP("Zoom &in")},
        {ID_ZOOM_OUT, QT_TR_NOOP("Zoom &out")},
        {ID_FIT_PAGE, QT_TR_NOOP("&Fit page")},
        {0, nullptr},
        {ID_LAYERS, QT_TR_NOOP("Edit &layers...")},
        {ID_EDIT_POINT, QT_TR_NOOP("Edit &point...")},
        {0, nullptr},
        {ID_CHART_STYLE, QT_TR_NOOP("Diagram &style")},
        {ID_OPTIONS, QT_TR_NOOP("O&ptions...")},
    };
    QMenu menu(this);
    menu.setObjectName(QStringLiteral("chartContextMenu"));
    for (const Item& item : items) {
        if (item.commandId == 0) {
            menu.addSeparator();
            continue;
        }
        QAction* command = commands->Get(item.commandId);
        QAction* entry = menu.addAction(item.text ? tr(item.text) : command->text());
        entry->setEnabled(command->isEnabled());
        entry->setCheckable(command->isCheckable());
        entry->setChecked(command->isChecked());
        entry->setStatusTip(command->statusTip());
        connect(entry, &QAction::triggered, command, &QAction::trigger);
        if (item.commandId == ID_EDIT_POINT && zoneCommands->EditItem()->isEnabled()) {
            QAction* zone = menu.addAction(tr("Edit &zone..."));
            connect(zone, &QAction::triggered, zoneCommands->EditItem(), &QAction::trigger);
        }
    }
    menu.exec(globalPosition);
}

void CMainFrame::OnEditUndo() {
    if (CPsycharDoc* document = GetActiveDocument()) {
        DocumentHistory::Of(*document).Undo();
        ShowLayers(*document);
    }
}

void CMainFrame::OnEditRedo() {
    if (CPsycharDoc* document = GetActiveDocument()) {
        DocumentHistory::Of(*document).Redo();
        ShowLayers(*document);
    }
}

void CMainFrame::ShowLayers(CPsycharDoc& document) {
    toolBar->FillLayerBox(&document);
    toolBar->SelectActiveLayer(&document);
}

void CMainFrame::OnEraseAll() {
    CPsycharDoc* document = GetActiveDocument();
    if (!document || !ConfirmEraseAll())
        return;
    DocumentHistory::Of(*document).Record(QString::fromStdString(LoadString(IDS_EDIT_DELETE_ALL)),
                                          [document] { document->EraseAll(); });
    ShowLayers(*document);
}

void CMainFrame::OnToggleUnits() {
    if (CPsycharDoc* document = GetActiveDocument())
        document->ToggleUnits();
}

void CMainFrame::OnChartStyle() {
    if (CChildFrame* frame = GetActiveChildFrame())
        frame->GetChartView()->GetInteraction().OnChartStyle();
}

void CMainFrame::OnZoomIn() {
    if (CChildFrame* frame = GetActiveChildFrame())
        frame->GetChartView()->ToggleZoomTool(ZoomTool::ZoomInTool);
}

void CMainFrame::OnZoomOut() {
    if (CChildFrame* frame = GetActiveChildFrame())
        frame->GetChartView()->ToggleZoomTool(ZoomTool::ZoomOutTool);
}

void CMainFrame::OnFitPage() {
    if (CChildFrame* frame = GetActiveChildFrame())
        frame->GetChartView()->FitToWindow();
}

void CMainFrame::OnWindowNew() {
    if (CPsycharDoc* document = GetActiveDocument())
        NewWindow(*document);
}

void CMainFrame::OnWindowCascade() {
    mdiArea->cascadeSubWindows();
}

void CMainFrame::OnWindowTileHorizontal() {
    TileWindows(Qt::Vertical);
}

void CMainFrame::OnWindowTileVertical() {
    TileWindows(Qt::Horizontal);
}

void CMainFrame::TileWindows(Qt::Orientation orientation) {
    // Horizontal tiles lie one above the other, vertical ones side by side.
    QList<QMdiSubWindow*> windows;
    for (QMdiSubWindow* window : mdiArea->subWindowList())
        if (!window->isMinimized())
            windows.append(window);
    if (windows.isEmpty())
        return;
    const QRect area = mdiArea->viewport()->rect();
    const int count = static_cast<int>(windows.size());
    for (int index = 0; index < count; ++index) {
        QMdiSubWindow* window = windows[index];
        window->showNormal();
        if (orientation == Qt::Vertical) {
            const int top = area.height() * index / count;
            const int bottom = area.height() * (index + 1) / count;
            window->setGeometry(0, top, area.width(), bottom - top);
        } else {
            const int left = area.width() * index / count;
            const int right = area.width() * (index + 1) / count;
            window->setGeometry(left, 0, right - left, area.height());
        }
    }
}

void CMainFrame::OnWindowArrange() {
    // The minimised windows in a row along the bottom edge.
    const QRect area = mdiArea->viewport()->rect();
    int left = 0;
    for (QMdiSubWindow* window : mdiArea->subWindowList()) {
        if (!window->isMinimized())
            continue;
        const QSize size = window->size();
        window->move(left, area.height() - size.height());
        left += size.width();
    }
}

void CMainFrame::ShowHelpTopic(const QString& anchor) {
    if (!helpWindow) {
        helpWindow = new CHelpWindow(this);
        helpWindow->setAttribute(Qt::WA_DeleteOnClose);
    }
    if (anchor.isEmpty())
        helpWindow->ShowContents();
    else
        helpWindow->ShowTopic(anchor);
    helpWindow->show();
    helpWindow->raise();
    helpWindow->activateWindow();
}

void CMainFrame::OnHelpContents() {
    ShowHelpTopic(QString());
}

void CMainFrame::OnHelp() {
    // The section of what the mouse does in the active chart window, or the contents.
    CChildFrame* child = GetActiveChildFrame();
    if (!child) {
        ShowHelpTopic(QString());
        return;
    }
    const CPsycharView& view = *child->GetChartView();
    ShowHelpTopic(QString::fromStdString(
        GuideSectionOf(view.GetZoomTool(), view.GetInteraction().GetTool())));
}

void CMainFrame::OnContextHelp() {
    QWhatsThis::enterWhatsThisMode();
}

void CMainFrame::OnAbout() {
    CAboutDlg about(this);
    about.exec();
}

void CMainFrame::OnNextPane() {
    if (CChildFrame* frame = GetActiveChildFrame())
        frame->FocusNextPane(true);
}

void CMainFrame::OnPreviousPane() {
    if (CChildFrame* frame = GetActiveChildFrame())
        frame->FocusNextPane(false);
}

void CMainFrame::closeEvent(QCloseEvent* event) {
    for (const auto& document : windows.GetDocuments()) {
        if (!files->SaveModified(*document)) {
            event->ignore();
            return;
        }
    }
    closing = true;
    mdiArea->closeAllSubWindows();
    QMainWindow::closeEvent(event);
}

namespace {

QStringList DroppedFiles(const QMimeData* data) {
    QStringList files;
    if (!data || !data->hasUrls())
        return files;
    for (const QUrl& url : data->urls())
        if (url.isLocalFile())
            files.append(url.toLocalFile());
    return files;
}

} // namespace

void CMainFrame::dragEnterEvent(QDragEnterEvent* event) {
    if (DroppedFiles(event->mimeData()).isEmpty())
        event->ignore();
    else
        event->acceptProposedAction();
}

void CMainFrame::dropEvent(QDropEvent* event) {
    const QStringList files = DroppedFiles(event->mimeData());
    if (files.isEmpty()) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    activateWindow();
    for (const QString& file : files)
        OpenDocumentFile(file);
    UpdateCommandStates();
}

bool CMainFrame::eventFilter(QObject* watched, QEvent* event) {
    if ((event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) &&
        QGuiApplication::platformName() == QStringLiteral("xcb"))
        UpdateLockIndicators(static_cast<QKeyEvent*>(event)->nativeModifiers());
    return QMainWindow::eventFilter(watched, event);
}

void CMainFrame::UpdateLockIndicators(quint32 nativeModifiers) {
    const auto show = [](QLabel* label, bool on) {
        label->setText(on ? label->property("indicatorText").toString() : QString());
    };
    show(capsIndicator, (nativeModifiers & x11CapsLockMask) != 0);
    show(numIndicator, (nativeModifiers & x11NumLockMask) != 0);
}
