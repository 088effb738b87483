#pragma once

#include "document/DocumentAttachment.h"
#include "ui/logic/EditHistory.h"

#include <QObject>
#include <QString>
#include <QUndoStack>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class CPsycharDoc;

// The undo history of one document, shared by all its windows: one step per user action on
// a QUndoStack. A step keeps what the action changed in the document's stream (a snapshot
// before and after it, kept as the bytes that differ), so that undo and redo bring the
// document back exactly; see DocumentSnapshot.h.
//
// The document owns its history (as its attachment), so the history ends with it; a
// document opened or made new starts with an empty one. The document's modified flag
// follows the stack's clean state: undoing back to the saved state clears it.
//
// The history keeps at least the newest step; older ones are dropped, the oldest first,
// while the steps and the snapshot of the present take more than memoryLimit bytes.
class DocumentHistory : public QObject, public CDocumentAttachment, public IEditHistory {
    Q_OBJECT
public:
    static constexpr std::size_t memoryLimit = 64u * 1024u * 1024u;

    // The history of the document, made the first time it is asked for.
    static DocumentHistory& Of(CPsycharDoc& document);
    ~DocumentHistory() override;

    // IEditHistory. Begin and end may nest: the outermost pair is the step, under its label.
    // An edit that changed nothing in the stream leaves no step. AbandonEdit brings the
    // document back to where BeginEdit found it.
    void BeginEdit(const std::string& label) override;
    void EndEdit() override;
    void AbandonEdit() override;
    // One step around the edit; an exception from it abandons the step and is passed on.
    void Record(const QString& label, const std::function<void()>& edit);
    bool IsEditing() const { return editDepth > 0; }

    // Undo and redo are refused while an edit is open.
    bool CanUndo() const;
    bool CanRedo() const;
    // The labels of the step that undo and redo would take; empty when there is none.
    QString GetUndoLabel() const;
    QString GetRedoLabel() const;
    void Undo();
    void Redo();

    // The document has been saved: its state now is the clean state.
    void MarkSaved();
    // No state the history can reach is the document's file (a document restored after a
    // crash): undo never clears the modified flag.
    void ForgetSavedState();

    int GetStepCount() const { return stack.count(); }
    // The bytes past which the oldest steps go; memoryLimit unless a test sets another.
    void SetMemoryLimit(std::size_t bytes) { limit = bytes; }
    // The bytes the steps and the snapshot of the present take.
    std::size_t GetMemorySize() const;

signals:
    // What undo and redo offer, or the modified flag, changed.
    void Changed();

private:
    class Step;
    struct StepData;
    friend class Step;

    explicit DocumentHistory(CPsycharDoc& document);
    void Apply(const StepData& data, bool forward);
    // Makes the state the current index stands for equal to the bytes, rewriting the step
    // that led to it: the pointer's state on the diagram point changes between edits.
    void TakeAsPresent(std::vector<std::uint8_t> bytes);
    void DropOldestSteps();
    std::size_t StepsMemory(int from) const;
    void OnIndexChanged();
    void Discard();

    CPsycharDoc& document;
    QUndoStack stack;
    // The stream of the state the stack's index stands for; empty until the first step.
    std::vector<std::uint8_t> present;
    int editDepth = 0;
    std::string editLabel;
    std::vector<std::uint8_t> editBefore;
    std::string editPathBefore;
    bool editModifiedBefore = false;
    std::size_t limit = memoryLimit;
    // Rebuilding the stack: the steps' undo and redo change nothing.
    bool replaying = false;
};
