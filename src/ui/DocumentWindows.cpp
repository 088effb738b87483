#include "ui/DocumentWindows.h"

#include "document/PsycharDoc.h"
#include "ui/ChildFrame.h"

#include <QMdiArea>

#include <algorithm>

CDocumentWindows::CDocumentWindows(QMdiArea& area) : area(area) {}

CDocumentWindows::~CDocumentWindows() = default;

CChildFrame* CDocumentWindows::AddDocument(std::unique_ptr<CPsycharDoc> document) {
    CPsycharDoc& added = *document;
    documents.push_back(std::move(document));
    emit DocumentAdded(added);
    return AddWindow(added);
}

CChildFrame* CDocumentWindows::AddWindow(CPsycharDoc& document) {
    auto* frame = new CChildFrame(document);
    emit WindowMade(frame);
    area.addSubWindow(frame);
    // Titled before it is shown maximised: the main window's title then names it at once.
    UpdateTitles(document);
    frame->showMaximized();
    area.setActiveSubWindow(frame);
    RequestCommandStates();
    return frame;
}

bool CDocumentWindows::HasWindowOf(const CPsycharDoc* document) const {
    const QList<CChildFrame*> frames = area.findChildren<CChildFrame*>();
    return std::any_of(frames.begin(), frames.end(), [document](const CChildFrame* frame) {
        return &frame->GetDocument() == document;
    });
}

void CDocumentWindows::Release(const CPsycharDoc* document) {
    std::erase_if(documents, [document](const auto& open) { return open.get() == document; });
}

CChildFrame* CDocumentWindows::GetActiveChildFrame() const {
    // The current window stays the active one while another window of the program, such
    // as the help window, has the focus.
    return qobject_cast<CChildFrame*>(area.currentSubWindow());
}

CPsycharDoc* CDocumentWindows::GetActiveDocument() const {
    CChildFrame* frame = GetActiveChildFrame();
    return frame ? &frame->GetDocument() : nullptr;
}

std::vector<CChildFrame*> CDocumentWindows::GetChildFrames() const {
    std::vector<CChildFrame*> frames;
    for (QMdiSubWindow* window : area.subWindowList())
        if (auto* frame = qobject_cast<CChildFrame*>(window))
            frames.push_back(frame);
    return frames;
}

std::vector<CChildFrame*> CDocumentWindows::GetFramesOf(const CPsycharDoc* document) const {
    std::vector<CChildFrame*> frames = GetChildFrames();
    std::erase_if(frames, [document](CChildFrame* frame) {
        return &frame->GetDocument() != document || frame->property("closed").toBool();
    });
    return frames;
}

void CDocumentWindows::UpdateTitles(const CPsycharDoc& document) {
    const std::vector<CChildFrame*> frames = GetFramesOf(&document);
    const int count = static_cast<int>(frames.size());
    for (int index = 0; index < count; ++index)
        frames[index]->UpdateTitle(index + 1, count);
}
