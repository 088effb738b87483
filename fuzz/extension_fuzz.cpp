// libFuzzer target for the extension block after the classic stream. The input is what
// follows the block's magic; it is appended, magic first, to the classic stream of a small
// document whose room process and points the records can refer to, and the whole file is
// opened. Any crash, sanitizer report, hang or unbounded allocation is a finding.
//
// Invariants checked: the file always opens, whatever the block holds; the classic part
// comes back as it was; what opened saves to a stream that opens again without a drop or a
// repair and saves to the same bytes.

#include "archive/ExtensionBlock.h"
#include "document/AirPoint.h"
#include "document/FanEdits.h"
#include "document/HeatRecoveryEdits.h"
#include "document/PsycharDoc.h"
#include "document/RoomProcess.h"
#include "file/DocumentFile.h"
#include "file/DocumentStream.h"
#include "resources/NumberFormat.h"
#include "resources/StringTable.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <span>
#include <vector>

namespace {

void Check(bool condition, const char* what) {
    if (!condition) {
        std::fprintf(stderr, "extension_fuzz: %s\n", what);
        std::abort();
    }
}

// "Layer1" with the points S and I and a room process from I to the room point R, a heat
// recovery from the outdoor point O and the extract point E to HS and HX and a fan from HS to
// HF, as the classic stream an opened document saves (opening places the diagram point at the
// chart's corner, so the document as built would save other bytes).
std::vector<std::uint8_t> ClassicStream() {
    CPsycharDoc document;
    document.NewDocument();
    document.AddPoint(0.008, 40.0, "S", {});
    CAirPoint* supply = document.AddPoint(0.009, 39.0, "I", {});
    CRoomProcess room(100000.0);
    room.SetName("R");
    room.SetInputs({50.0, 24.0, 5000.0, 1000.0, 16.0});
    CompleteRoomProcess(document, *supply, room.GetRequest(), {});
    CAirPoint* outdoor = document.AddPoint(0.0014, -6.5, "O", {});
    CAirPoint* extract = document.AddPoint(0.0066, 39.0, "E", {});
    const CompletedProcess recovery = CompleteHeatRecovery(
        document, *outdoor, *extract, {"HS", "HX"}, {HeatRecoveryKind::Sensible, 0.75, 0.0}, {});
    Check(recovery.endPoint != nullptr, "the seed heat recovery is not made");
    CompleteFan(document, *recovery.endPoint, "HF", {1000.0, 1.0}, {});
    const OpenedDocument opened = ReadDocumentBytes(WriteDocumentStream(document));
    Check(opened.document != nullptr, "the seed document does not open");
    const std::vector<std::uint8_t> saved = WriteDocumentStream(*opened.document);
    const std::size_t classicLength = ReadDocumentStream(saved).classicLength;
    return {saved.begin(), saved.begin() + static_cast<std::ptrdiff_t>(classicLength)};
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::vector<std::uint8_t> classic = [] {
        SetLanguage(Language::English);
        SetDecimalSeparator('.');
        return ClassicStream();
    }();

    std::vector<std::uint8_t> file = classic;
    file.insert(file.end(), extensionMagic.begin(), extensionMagic.end());
    file.insert(file.end(), data, data + size);
    OpenedDocument opened = ReadDocumentBytes(file);
    Check(opened.document != nullptr, "a damaged extension block refused the file");

    const std::vector<std::uint8_t> saved = WriteDocumentStream(*opened.document);
    Check(saved.size() >= classic.size() &&
              std::equal(classic.begin(), classic.end(), saved.begin()),
          "the classic part changed");
    OpenedDocument again = ReadDocumentBytes(saved);
    Check(again.document != nullptr, "a saved document does not open");
    Check(again.dropped.empty() && again.repaired.empty(),
          "a saved document drops or repairs something when opened");
    Check(WriteDocumentStream(*again.document) == saved, "saving is not stable");
    return 0;
}
