// libFuzzer target for the chart document reader and the open step that makes a document
// whole, followed by what an editor does with an opened document: recompute, draw, report,
// move every point through its processes, and save. Any crash, sanitizer report, hang or
// unbounded allocation is a finding.
//
// Invariant checked: a document that opened saves to a stream that opens again without
// dropping anything and saves to the same bytes.

#include "document/AirPoint.h"
#include "document/PsycharDoc.h"
#include "document/Report.h"
#include "file/DocumentFile.h"
#include "file/DocumentStream.h"
#include "resources/NumberFormat.h"
#include "resources/StringTable.h"
#include "support/RecordingDC.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <span>
#include <vector>

namespace {

void Check(bool condition, const char* what) {
    if (!condition) {
        std::fprintf(stderr, "hxc_fuzz: %s\n", what);
        std::abort();
    }
}

void UseDocument(CPsycharDoc& document) {
    document.RecomputeObjects();
    RecordingDC dc;
    document.DrawLayers(&dc, document.GetPageRect());
    TakeReport(document);
    // Moving a point walks the processes before and after it; no chain may be endless.
    for (const auto& layer : document.GetLayers()) {
        if (layer->IsSystem())
            continue;
        layer->ForEachObject([](CLayer&, CGrphObj& object) {
            if (auto* point = dynamic_cast<CAirPoint*>(&object)) {
                point->SetValuePosition(point->air.x, point->air.h);
                point->UpdateLinked();
            }
        });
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

    OpenedDocument opened = ReadDocumentBytes(std::span<const std::uint8_t>(data, size));
    if (!opened.document) {
        Check(opened.error.has_value(), "a failed open without an error");
        return 0;
    }
    const std::vector<std::uint8_t> saved = WriteDocumentStream(*opened.document);
    UseDocument(*opened.document);

    OpenedDocument again = ReadDocumentBytes(saved);
    Check(again.document != nullptr, "a saved document does not open");
    Check(again.dropped.empty(), "a saved document drops processes when opened");
    Check(WriteDocumentStream(*again.document) == saved, "saving is not stable");
    return 0;
}
