#pragma once

#include <QObject>

#include <memory>
#include <vector>

class CChildFrame;
class CPsycharDoc;
class QMdiArea;

// The open documents and the windows that show them in the main frame's window area. It
// keeps a document while at least one of its windows exists (a closed one until it is
// deleted). The file and layer commands work on it; the main frame owns it and wires every
// new window to its menus, bars and command states when told of it.
class CDocumentWindows : public QObject {
    Q_OBJECT
public:
    explicit CDocumentWindows(QMdiArea& area);
    ~CDocumentWindows() override;

    // Takes the document into keeping and shows it in a new window.
    CChildFrame* AddDocument(std::unique_ptr<CPsycharDoc> document);
    // Another window on a document kept here, shown maximised and made active.
    CChildFrame* AddWindow(CPsycharDoc& document);
    // Whether a window of the document exists, a closed one awaiting deletion included.
    bool HasWindowOf(const CPsycharDoc* document) const;
    // Lets the document go; its windows are gone.
    void Release(const CPsycharDoc* document);

    CChildFrame* GetActiveChildFrame() const;
    CPsycharDoc* GetActiveDocument() const;
    const std::vector<std::unique_ptr<CPsycharDoc>>& GetDocuments() const { return documents; }
    std::vector<CChildFrame*> GetChildFrames() const;
    // The open windows of the document, those already closed left out.
    std::vector<CChildFrame*> GetFramesOf(const CPsycharDoc* document) const;
    QMdiArea* GetMdiArea() const { return &area; }
    // Numbers the document's window titles and shows its modified mark.
    void UpdateTitles(const CPsycharDoc& document);
    // Asks the main frame to enable, disable and check its commands again.
    void RequestCommandStates() { emit CommandStatesRequested(); }

signals:
    // A document was taken into keeping; its first window is made next.
    void DocumentAdded(CPsycharDoc& document);
    // A window was made for the document, before it is shown.
    void WindowMade(CChildFrame* window);
    void CommandStatesRequested();

private:
    QMdiArea& area;
    std::vector<std::unique_ptr<CPsycharDoc>> documents;
};
