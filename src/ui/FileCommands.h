#pragma once

#include "ui/RecentFileList.h"

#include <QObject>
#include <QString>

#include <functional>
#include <string>

class CChildFrame;
class CPsycharDoc;
class CDocumentWindows;
class QMenu;
class QWidget;

// File > New, Open, Save, Save As and Close, the question whether to save a modified
// document, and the recent-file list with its menu entries. The documents and their
// windows are the main frame's: a new or opened document is handed to it.
class CFileCommands : public QObject {
    Q_OBJECT
public:
    // Dialogs and messages belong to the parent window, which also owns the commands.
    CFileCommands(CDocumentWindows& windows, QWidget* parentWindow);

    // A new document ("Psychar" for the first, then numbered) in a new window.
    CChildFrame* NewDocument();
    // The title of the next new document: the new-file name for the first, then numbered
    // from 2, passing over the titles of open documents (work restored after a crash keeps
    // the title it had), so that two unsaved documents can be told apart.
    QString NextNewDocumentTitle();
    // Asks for a file, then opens it.
    void Open();
    // Opens the file in a new window, or activates the window that shows it already. A file
    // that cannot be opened is reported (and leaves the recent-file list); none is returned.
    CChildFrame* OpenDocumentFile(const QString& path);
    // Saves under the document's path, or asks for one first (Save As) when it has none.
    // A failure is reported; false when the document was not saved.
    bool SaveDocument(CPsycharDoc& document);
    // Asks for a file name, then saves there; false when cancelled or failed.
    bool SaveDocumentAs(CPsycharDoc& document);
    // Asks whether a modified document is to be saved before it is closed: Yes saves (and
    // a failed or cancelled save keeps the document open), No discards, Cancel keeps it.
    // True when the document may be closed.
    bool SaveModified(CPsycharDoc& document);
    // Closes every window of the document once SaveModified allows it.
    void CloseDocument(CPsycharDoc& document);

    // The file chooser of Open and Save As; tests put their own in its place. Each returns
    // the chosen path, empty when the user cancelled.
    std::function<QString()> askOpenFileName;
    std::function<QString(const QString& suggested)> askSaveFileName;

    CRecentFileList& GetRecentFiles() { return recentFiles; }
    // Adds the recent files to the menu: "Recent file" while the list is empty, else the
    // entries, filled in each time the menu opens.
    void AddRecentFileSection(QMenu* menu);

private:
    void FillRecentFileMenu(QMenu* menu);
    CChildFrame* FindFrameOfFile(const QString& path) const;
    void ReportFileError(const std::string& message);
    // Writes the document to the file; a failure is reported and returns false.
    bool WriteDocument(const CPsycharDoc& document, const QString& absolutePath);
    // After a save: the document is unmodified and its file the newest recent one.
    void MarkSaved(CPsycharDoc& document, const QString& absolutePath);
    QString DefaultOpenFileName();
    QString DefaultSaveFileName(const QString& suggested);

    CDocumentWindows& windows;
    QWidget* parentWindow;
    CRecentFileList recentFiles;
    int newDocumentCount = 0;
};
