// libFuzzer target for the description builder of psychar-cli build: the JSON parser, then
// the builder with the editor's own rules, then what build writes. Any crash, sanitizer
// report, hang or unbounded allocation is a finding.
//
// Invariant checked: a document that was built saves to a stream that opens again without
// dropping or repairing anything and saves to the same bytes.

#include "cli/DocumentBuilder.h"
#include "cli/JsonParser.h"
#include "cli/JsonValue.h"
#include "document/PsycharDoc.h"
#include "file/DocumentFile.h"
#include "file/DocumentStream.h"
#include "resources/NumberFormat.h"
#include "resources/StringTable.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <vector>

namespace {

void Check(bool condition, const char* what) {
    if (!condition) {
        std::fprintf(stderr, "description_fuzz: %s\n", what);
        std::abort();
    }
}

// Smaller than the command's limits, so that each input runs in milliseconds; the limits
// themselves are checked by the tests.
DescriptionLimits FuzzLimits() {
    DescriptionLimits limits;
    limits.maxLayers = 8;
    limits.maxPointsPerLayer = 40;
    limits.maxProcessesPerLayer = 40;
    limits.maxEdits = 40;
    return limits;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool initialised = [] {
        SetLanguage(Language::English);
        SetDecimalSeparator('.');
        return true;
    }();
    (void)initialised;

    std::unique_ptr<CPsycharDoc> document;
    try {
        const JsonValue description =
            ParseJson(std::string_view(reinterpret_cast<const char*>(data), size));
        document = BuildDocument(description, FuzzLimits());
    } catch (const JsonParseError&) {
        return 0;
    } catch (const DescriptionError&) {
        return 0;
    }
    Check(document != nullptr, "a build without a document or an error");

    const std::vector<std::uint8_t> saved = WriteDocumentStream(*document);
    OpenedDocument reopened = ReadDocumentBytes(saved);
    Check(reopened.document != nullptr, "a built document does not open");
    Check(reopened.dropped.empty(), "a built document drops processes when opened");
    Check(reopened.repaired.empty(), "a built document needs repairs when opened");
    Check(WriteDocumentStream(*reopened.document) == saved,
          "a built document saves other bytes after it is opened");
    return 0;
}
