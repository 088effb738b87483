#pragma once

#include <memory>
#include <vector>

class CChildFrame;
class CPsycharDoc;
class QMdiArea;

// What the file and layer commands need of the window that keeps the open documents and
// their windows (the main frame): they reach it through this interface, so that the frame
// can own the commands without the commands depending on the frame.
class IDocumentWindows {
public:
    virtual ~IDocumentWindows() = default;

    // Takes the document into keeping and shows it in a new window.
    virtual CChildFrame* AddDocument(std::unique_ptr<CPsycharDoc> document) = 0;
    virtual CPsycharDoc* GetActiveDocument() const = 0;
    virtual const std::vector<std::unique_ptr<CPsycharDoc>>& GetDocuments() const = 0;
    virtual std::vector<CChildFrame*> GetChildFrames() const = 0;
    // The open windows of the document, those already closed left out.
    virtual std::vector<CChildFrame*> GetFramesOf(const CPsycharDoc* document) const = 0;
    virtual QMdiArea* GetMdiArea() const = 0;
    // Numbers the document's window titles and shows its modified mark.
    virtual void UpdateTitles(const CPsycharDoc& document) = 0;
    // Enables, disables and checks every command for the active window and document.
    virtual void UpdateCommandStates() = 0;
};
