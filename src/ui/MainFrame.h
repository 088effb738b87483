#pragma once

#include "ui/CommandSet.h"
#include "ui/DocumentWindows.h"
#include "ui/HelpWindow.h"

#include <QLabel>
#include <QMainWindow>
#include <QMdiArea>
#include <QMenu>
#include <QPointer>
#include <QTimer>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class CChildFrame;
class CExportCommands;
class CUnitsCommands;
class CWeatherCommands;
class CZoneCommands;
class CFileCommands;
class CLayerCommands;
class CPrintCommands;
class CPsycharDoc;
class CToolBarEx;

// The main window: the document windows in a multiple-document area, the menus (a short
// set while no document window is open, the full set while one is), the toolbar with the
// layer box, the status bar with its message pane and key indicators, and the commands
// that act on the program and on the active document.
//
// The main frame owns the open documents and their windows (CDocumentWindows) and wires
// each new window to its menus, bars and command states.
class CMainFrame : public QMainWindow {
    Q_OBJECT
public:
    // The idle-time refresh of command states runs at least this often.
    static constexpr int commandUpdateMilliseconds = 10000;

    explicit CMainFrame(QWidget* parent = nullptr);
    ~CMainFrame() override;

    // File > New and opening a file, as the file commands do them (the program's start
    // opens its files here).
    CChildFrame* NewDocument();
    CChildFrame* OpenDocumentFile(const QString& path);
    // Window > New Window: another window on the document.
    CChildFrame* NewWindow(CPsycharDoc& document);
    // The open documents and their windows.
    CDocumentWindows& GetDocumentWindows() { return windows; }
    const CDocumentWindows& GetDocumentWindows() const { return windows; }
    // What the document windows answer, asked of the frame that owns them.
    CChildFrame* AddDocument(std::unique_ptr<CPsycharDoc> document);
    CChildFrame* GetActiveChildFrame() const { return windows.GetActiveChildFrame(); }
    CPsycharDoc* GetActiveDocument() const { return windows.GetActiveDocument(); }
    const std::vector<std::unique_ptr<CPsycharDoc>>& GetDocuments() const {
        return windows.GetDocuments();
    }
    std::vector<CChildFrame*> GetChildFrames() const { return windows.GetChildFrames(); }
    std::vector<CChildFrame*> GetFramesOf(const CPsycharDoc* document) const {
        return windows.GetFramesOf(document);
    }
    // View > Units, the unit system every document window shows.
    CUnitsCommands& GetUnitsCommands() const { return *unitsCommands; }

    const CCommandSet& GetCommands() const { return *commands; }
    CToolBarEx* GetToolBar() const { return toolBar; }
    QMdiArea* GetMdiArea() const { return mdiArea; }
    // The message pane's idle text sits under the status bar's temporary messages.
    QLabel* GetIdleMessagePane() const { return idleMessage; }
    CHelpWindow* GetHelpWindow() const { return helpWindow; }
    CFileCommands& GetFileCommands() const { return *files; }
    CPrintCommands& GetPrintCommands() const { return *printing; }
    CExportCommands& GetExportCommands() const { return *exporting; }

    // Enables, disables and checks every command for the active window and document.
    void UpdateCommandStates();

protected:
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CreateMenus();
    QMenu* AddMenu(const char* title);
    void AddItems(QMenu* menu, std::initializer_list<int> commandIds);
    // The menus of the main frame without a document, or the document window's menus.
    void ShowMenus(bool documentActive);
    void CreateStatusBar();
    void ConnectCommands();
    void Connect(int commandId, void (CMainFrame::*handler)());
    void Connect(int commandId, const std::function<void()>& handler);

    void OnSubWindowActivated(QMdiSubWindow* window);
    void OnLayerChosen(const QString& name);
    // Wires a new document window to the menus, the bars and the command states.
    void OnWindowMade(CChildFrame* frame);
    bool CanCloseFrame(CChildFrame& frame);
    void OnChildFrameDestroyed(CPsycharDoc* document);
    // Refreshes titles, the layer box and the command states after a document changed.
    void OnDocumentChanged(CPsycharDoc* document);
    void UpdateLockIndicators(quint32 nativeModifiers);

    // Commands
    void OnFileSave();
    void OnFileSaveAs();
    void OnFileClose();
    void OnFilePrint();
    void OnFilePrintPreview();
    void OnFilePrintSetup();
    void OnEditUndo();
    void OnEditRedo();
    // Undo and redo name the step they would take, or are disabled without one.
    void UpdateUndoCommands(CPsycharDoc* document);
    // The layer box shows the document's layers and its active one again.
    void ShowLayers(CPsycharDoc& document);
    void OnEditCopy();
    void OnEraseAll();
    void OnDelete();
    void OnSelectObject();
    void OnShowNewPoint();
    void OnNewPoint();
    void OnEditPoint();
    // The chart's context menu, whose commands reach the active view and document.
    void ShowChartContextMenu(QPoint globalPosition);
    void OnToggleUnits();
    void OnChartStyle();
    void OnZoomIn();
    void OnZoomOut();
    void OnFitPage();
    void OnWindowNew();
    void OnWindowCascade();
    void OnWindowTileHorizontal();
    void OnWindowTileVertical();
    void OnWindowArrange();
    void OnHelpContents();
    void OnHelp();
    void OnContextHelp();
    void OnAbout();
    void OnNextPane();
    void OnPreviousPane();
    void TileWindows(Qt::Orientation orientation);
    void ShowHelpTopic(const QString& anchor);

    CCommandSet* commands;
    QMdiArea* mdiArea;
    CDocumentWindows windows;
    CToolBarEx* toolBar;
    CFileCommands* files;
    CPrintCommands* printing;
    CExportCommands* exporting;
    CWeatherCommands* weatherCommands = nullptr;
    CUnitsCommands* unitsCommands = nullptr;
    CZoneCommands* zoneCommands = nullptr;
    std::unique_ptr<CLayerCommands> layerCommands;
    QLabel* idleMessage = nullptr;
    QLabel* capsIndicator = nullptr;
    QLabel* numIndicator = nullptr;
    QLabel* scrollIndicator = nullptr;
    // The menus while no document window is open, and while one is.
    std::vector<QMenu*> frameMenus;
    std::vector<QMenu*> documentMenus;
    // The short menu's "State bar" item; the same command as the document menu's.
    QAction* frameStatusBarItem = nullptr;
    QPointer<CHelpWindow> helpWindow;
    QTimer commandUpdateTimer;
    bool closing = false;
};
