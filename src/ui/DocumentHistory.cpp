#include "ui/DocumentHistory.h"

#include "document/PsycharDoc.h"
#include "file/DocumentSnapshot.h"
#include "ui/logic/SnapshotDelta.h"

#include <QUndoCommand>

#include <memory>
#include <stdexcept>
#include <utility>

namespace {

// What a step costs beyond its bytes: the command object with its text.
constexpr std::size_t stepOverhead = 256;

} // namespace

struct DocumentHistory::StepData {
    SnapshotDelta delta;
    // The path before and after the step (Erase All forgets it).
    std::string pathBefore;
    std::string pathAfter;

    std::size_t GetMemorySize() const {
        return stepOverhead + delta.GetMemorySize() + pathBefore.capacity() + pathAfter.capacity();
    }
};

// One step on the stack. Pushing it runs redo(), but the document is in the step's state
// already then: the first redo does nothing.
class DocumentHistory::Step : public QUndoCommand {
public:
    Step(DocumentHistory& owner, const QString& label, std::shared_ptr<StepData> stepData)
        : QUndoCommand(label), data(std::move(stepData)), history(owner) {}

    void undo() override { history.Apply(*data, false); }
    void redo() override {
        if (pushed)
            history.Apply(*data, true);
        pushed = true;
    }

    const std::shared_ptr<StepData> data;

private:
    DocumentHistory& history;
    bool pushed = false;
};

DocumentHistory& DocumentHistory::Of(CPsycharDoc& document) {
    if (auto* history = dynamic_cast<DocumentHistory*>(document.GetAttachment()))
        return *history;
    auto* history = new DocumentHistory(document);
    document.SetAttachment(std::unique_ptr<CDocumentAttachment>(history));
    return *history;
}

DocumentHistory::DocumentHistory(CPsycharDoc& doc) : document(doc) {
    connect(&stack, &QUndoStack::indexChanged, this, &DocumentHistory::OnIndexChanged);
    connect(&stack, &QUndoStack::cleanChanged, this, &DocumentHistory::OnIndexChanged);
}

DocumentHistory::~DocumentHistory() {
    // The document is going: the stack's last signals, as it deletes its steps, reach no one.
    stack.disconnect();
}

void DocumentHistory::BeginEdit(const std::string& label) {
    if (editDepth++ > 0)
        return;
    editLabel = label;
    editBefore = TakeDocumentSnapshot(document);
    editPathBefore = document.GetPathName();
    editModifiedBefore = document.IsModified();
    emit Changed();
}

void DocumentHistory::EndEdit() {
    if (editDepth == 0 || --editDepth > 0)
        return;
    std::vector<std::uint8_t> before = std::move(editBefore);
    std::vector<std::uint8_t> after = TakeDocumentSnapshot(document);
    if (after == before && document.GetPathName() == editPathBefore) {
        document.SetModifiedFlag(editModifiedBefore);
        emit Changed();
        return;
    }
    if (present.empty() && stack.count() == 0) {
        present = std::move(before);
    } else if (before != present) {
        // Changed outside the history since the last step. Unless only the pointer's state
        // moved, which is no edit, the saved state cannot be reached again.
        if (editModifiedBefore && stack.isClean())
            stack.resetClean();
        TakeAsPresent(std::move(before));
    }
    auto data = std::make_shared<StepData>(
        StepData{SnapshotDelta::Between(present, after), editPathBefore, document.GetPathName()});
    present = std::move(after);
    stack.push(new Step(*this, QString::fromStdString(editLabel), std::move(data)));
    DropOldestSteps();
}

void DocumentHistory::AbandonEdit() {
    if (editDepth == 0 || --editDepth > 0)
        return;
    const std::vector<std::uint8_t> before = std::move(editBefore);
    if (TakeDocumentSnapshot(document) != before)
        RestoreDocumentSnapshot(document, before);
    document.SetPathName(editPathBefore);
    document.SetModifiedFlag(editModifiedBefore);
    emit Changed();
}

void DocumentHistory::Record(const QString& label, const std::function<void()>& edit) {
    BeginEdit(label.toStdString());
    try {
        edit();
    } catch (...) {
        AbandonEdit();
        throw;
    }
    EndEdit();
}

bool DocumentHistory::CanUndo() const {
    return !IsEditing() && stack.canUndo();
}

bool DocumentHistory::CanRedo() const {
    return !IsEditing() && stack.canRedo();
}

QString DocumentHistory::GetUndoLabel() const {
    return stack.canUndo() ? stack.undoText() : QString();
}

QString DocumentHistory::GetRedoLabel() const {
    return stack.canRedo() ? stack.redoText() : QString();
}

void DocumentHistory::Undo() {
    if (CanUndo())
        stack.undo();
}

void DocumentHistory::Redo() {
    if (CanRedo())
        stack.redo();
}

void DocumentHistory::MarkSaved() {
    // The file holds the document as it is, the pointer's state included.
    if (!present.empty())
        TakeAsPresent(TakeDocumentSnapshot(document));
    stack.setClean();
    OnIndexChanged();
}

void DocumentHistory::ForgetSavedState() {
    stack.resetClean();
    OnIndexChanged();
}

std::size_t DocumentHistory::GetMemorySize() const {
    return present.capacity() + StepsMemory(0);
}

std::size_t DocumentHistory::StepsMemory(int from) const {
    std::size_t size = 0;
    for (int index = from; index < stack.count(); ++index)
        size += static_cast<const Step*>(stack.command(index))->data->GetMemorySize();
    return size;
}

void DocumentHistory::Apply(const StepData& data, bool forward) {
    if (replaying)
        return;
    std::vector<std::uint8_t> target;
    try {
        target = forward ? data.delta.After(present) : data.delta.Before(present);
    } catch (const std::invalid_argument&) {
        Discard();
        return;
    }
    if (!RestoreDocumentSnapshot(document, target)) {
        Discard();
        return;
    }
    // The path comes back only where the step changed it and it has not changed since.
    const std::string& from = forward ? data.pathBefore : data.pathAfter;
    const std::string& to = forward ? data.pathAfter : data.pathBefore;
    if (from != to && document.GetPathName() == from)
        document.SetPathName(to);
    present = std::move(target);
}

void DocumentHistory::TakeAsPresent(std::vector<std::uint8_t> bytes) {
    if (bytes == present)
        return;
    const int index = stack.index();
    if (index > 0) {
        StepData& below = *static_cast<const Step*>(stack.command(index - 1))->data;
        below.delta = SnapshotDelta::Between(below.delta.Before(present), bytes);
    }
    if (index < stack.count()) {
        StepData& above = *static_cast<const Step*>(stack.command(index))->data;
        above.delta = SnapshotDelta::Between(bytes, above.delta.After(present));
    }
    present = std::move(bytes);
}

void DocumentHistory::DropOldestSteps() {
    const int count = stack.count();
    const int index = stack.index();
    int dropped = 0;
    std::size_t total = GetMemorySize();
    while (total > limit && dropped < index && count - dropped > 1) {
        total -= static_cast<const Step*>(stack.command(dropped))->data->GetMemorySize();
        ++dropped;
    }
    if (dropped == 0)
        return;

    // QUndoStack drops no single step: it is filled again with the steps kept.
    std::vector<std::pair<QString, std::shared_ptr<StepData>>> kept;
    for (int i = dropped; i < count; ++i) {
        const auto* step = static_cast<const Step*>(stack.command(i));
        kept.emplace_back(step->text(), step->data);
    }
    const int clean = stack.cleanIndex() - dropped;
    replaying = true;
    stack.clear();
    for (auto& [label, data] : kept)
        stack.push(new Step(*this, label, std::move(data)));
    if (clean >= 0) {
        stack.setIndex(clean);
        stack.setClean();
    } else {
        stack.resetClean();
    }
    stack.setIndex(index - dropped);
    replaying = false;
    OnIndexChanged();
}

void DocumentHistory::OnIndexChanged() {
    if (replaying)
        return;
    document.SetModifiedFlag(!stack.isClean());
    emit Changed();
}

void DocumentHistory::Discard() {
    // Called from inside an undo or redo of the stack, which must not be cleared there.
    // What the document holds now may differ from its file: it counts as modified.
    QMetaObject::invokeMethod(
        this,
        [this] {
            present.clear();
            stack.clear();
            stack.resetClean();
        },
        Qt::QueuedConnection);
}
