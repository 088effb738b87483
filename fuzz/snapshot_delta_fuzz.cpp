// libFuzzer target for the undo history's snapshot delta. The input is a document stream
// (the seeds are chart files) with edits at its end: each overwrites, inserts or erases a
// run of bytes, as an edit of the document changes its stream. A stream that opens is first
// written again as the editor's snapshot would be. Any crash or sanitizer report is a
// finding.
//
// Invariant checked: the delta between the stream and the edited one makes each from the
// other exactly, and refuses a snapshot of another size than the one it was made from.

#include "document/PsycharDoc.h"
#include "file/DocumentFile.h"
#include "file/DocumentStream.h"
#include "resources/NumberFormat.h"
#include "resources/StringTable.h"
#include "ui/logic/SnapshotDelta.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

void Check(bool condition, const char* what) {
    if (!condition) {
        std::fprintf(stderr, "snapshot_delta_fuzz: %s\n", what);
        std::abort();
    }
}

// Edits the stream as the provider says; the provider's integers come from the input's end.
Bytes Edited(const Bytes& stream, FuzzedDataProvider& edits) {
    Bytes edited = stream;
    const int count = edits.ConsumeIntegralInRange(0, 6);
    for (int edit = 0; edit < count; ++edit) {
        const std::size_t offset = edits.ConsumeIntegralInRange<std::size_t>(0, edited.size());
        const std::size_t length = edits.ConsumeIntegralInRange<std::size_t>(0, 64);
        const std::uint8_t value = edits.ConsumeIntegral<std::uint8_t>();
        switch (edits.ConsumeIntegralInRange(0, 2)) {
        case 0: // overwrite, the size kept
            for (std::size_t index = offset; index < std::min(offset + length, edited.size());
                 ++index)
                edited[index] = static_cast<std::uint8_t>(edited[index] + value + index);
            break;
        case 1: // insert
            edited.insert(edited.begin() + static_cast<std::ptrdiff_t>(offset), length, value);
            break;
        default: // erase
            edited.erase(edited.begin() + static_cast<std::ptrdiff_t>(offset),
                         edited.begin() +
                             static_cast<std::ptrdiff_t>(std::min(offset + length, edited.size())));
            break;
        }
    }
    return edited;
}

void CheckRefusesOtherSizes(const SnapshotDelta& delta, const Bytes& before, const Bytes& after) {
    if (before.size() == after.size())
        return;
    try {
        (void)delta.After(after);
        Check(false, "a delta applied to a snapshot of another size");
    } catch (const std::invalid_argument&) {
    }
    try {
        (void)delta.Before(before);
        Check(false, "a delta undone on a snapshot of another size");
    } catch (const std::invalid_argument&) {
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool initialised = [] {
        SetLanguage(Language::English);
        SetDecimalSeparator('.');
        return true;
    }();
    (void)initialised;

    const std::size_t editBytes = std::min<std::size_t>(size, 48);
    FuzzedDataProvider edits(data + size - editBytes, editBytes);
    Bytes before(data, data + size - editBytes);
    if (const OpenedDocument opened = ReadDocumentBytes(before); opened.document)
        before = WriteDocumentStream(*opened.document);
    const Bytes after = Edited(before, edits);

    const SnapshotDelta delta = SnapshotDelta::Between(before, after);
    Check(delta.After(before) == after, "the delta does not make the edited stream");
    Check(delta.Before(after) == before, "the delta does not make the stream back");
    Check(delta.IsEmpty() == (before == after), "an empty delta between different streams");
    CheckRefusesOtherSizes(delta, before, after);
    return 0;
}
