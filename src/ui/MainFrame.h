#pragma once

#include "ui/CommandSet.h"
#include "ui/HelpWindow.h"
#include "ui/RecentFileList.h"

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
class CPrintCommands;
class CPsycharDoc;
class CToolBarEx;

// The main window: the document windows in a multiple-document area, the menus (a short
// set while no document window is open, the full set while one is), the toolbar with the
// layer box, the status bar with its message pane and key indicators, and the commands
// that act on the program and on the active document.
//
// The main frame owns the open documents; a document lives while at least one of its
// windows is open.
class CMainFrame : public QMainWindow {
    Q_OBJECT
public:
    // The idle-time refresh of command states runs at least this often.
    static constexpr int commandUpdateMilliseconds = 10000;

    explicit CMainFrame(QWidget* parent = nullptr);
    ~CMainFrame() override;

    // File > New: a new document ("Psychar" for the first, then numbered) in a new window.
    CChildFrame* NewDocument();
    // Window > New Window: another window on the document.
    CChildFrame* NewWindow(CPsycharDoc& document);
    // Opens the file in a new window, or activates the window that shows it already. A file
    // that cannot be opened is reported (and leaves the recent-file list); none is returned.
    CChildFrame* OpenDocumentFile(const QString& path);
    // Saves under the document's path, or asks for one first (Save As) when it has none.
    // A failure is reported; false when the document was not saved.
    bool SaveDocument(CPsycharDoc& document);
    // Asks for a file name, then saves there; false when cancelled or failed.
    bool SaveDocumentAs(CPsycharDoc& document);

    // The file chooser of Open and Save As; tests put their own in its place. Each returns
    // the chosen path, empty when the user cancelled.
    std::function<QString()> askOpenFileName;
    std::function<QString(const QString& suggested)> askSaveFileName;

    // Asks whether a modified document is to be saved before it is closed: Yes saves (and
    // a failed or cancelled save keeps the document open), No discards, Cancel keeps it.
    // True when the document may be closed.
    bool SaveModified(CPsycharDoc& document);

    CChildFrame* GetActiveChildFrame() const;
    CPsycharDoc* GetActiveDocument() const;
    const std::vector<std::unique_ptr<CPsycharDoc>>& GetDocuments() const { return documents; }
    std::vector<CChildFrame*> GetChildFrames() const;

    const CCommandSet& GetCommands() const { return *commands; }
    CToolBarEx* GetToolBar() const { return toolBar; }
    QMdiArea* GetMdiArea() const { return mdiArea; }
    // The message pane's idle text sits under the status bar's temporary messages.
    QLabel* GetIdleMessagePane() const { return idleMessage; }
    CRecentFileList& GetRecentFiles() { return recentFiles; }
    CHelpWindow* GetHelpWindow() const { return helpWindow; }
    CPrintCommands& GetPrintCommands() const { return *printing; }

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
    void AddRecentFileSection(QMenu* menu);
    void FillRecentFileMenu(QMenu* menu);
    // The menus of the main frame without a document, or the document window's menus.
    void ShowMenus(bool documentActive);
    void CreateStatusBar();
    void ConnectCommands();
    void Connect(int commandId, void (CMainFrame::*handler)());

    void OnSubWindowActivated(QMdiSubWindow* window);
    void OnLayerChosen(const QString& name);
    CChildFrame* AddChildFrame(CPsycharDoc& document);
    bool CanCloseFrame(CChildFrame& frame);
    void OnChildFrameDestroyed(CPsycharDoc* document);
    std::vector<CChildFrame*> FramesOf(const CPsycharDoc* document) const;
    void UpdateTitles(const CPsycharDoc& document);
    // Refreshes titles, the layer box and the command states after a document changed.
    void OnDocumentChanged(CPsycharDoc* document);
    void UpdateLockIndicators(quint32 nativeModifiers);

    // Commands
    void OnFileNew();
    void OnFileOpen();
    void OnFileSave();
    void OnFileSaveAs();
    void OnFileClose();
    QString DefaultOpenFileName();
    QString DefaultSaveFileName(const QString& suggested);
    CChildFrame* FindFrameOfFile(const QString& path) const;
    void ReportFileError(const std::string& message);
    void OnFilePrint();
    void OnFilePrintPreview();
    void OnFilePrintSetup();
    void OnEditCopy();
    void OnEraseAll();
    void OnDelete();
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
    CToolBarEx* toolBar;
    CPrintCommands* printing;
    QLabel* idleMessage = nullptr;
    QLabel* capsIndicator = nullptr;
    QLabel* numIndicator = nullptr;
    QLabel* scrollIndicator = nullptr;
    // The menus while no document window is open, and while one is.
    std::vector<QMenu*> frameMenus;
    std::vector<QMenu*> documentMenus;
    // The short menu's "State bar" item; the same command as the document menu's.
    QAction* frameStatusBarItem = nullptr;
    std::vector<std::unique_ptr<CPsycharDoc>> documents;
    int newDocumentCount = 0;
    CRecentFileList recentFiles;
    QPointer<CHelpWindow> helpWindow;
    QTimer commandUpdateTimer;
    bool closing = false;
};
