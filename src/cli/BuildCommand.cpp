#include "cli/BuildCommand.h"

#include "cli/Arguments.h"
#include "cli/CliLanguage.h"
#include "cli/Command.h"
#include "cli/CommandFiles.h"
#include "cli/DocumentBuilder.h"
#include "cli/JsonParser.h"
#include "document/PsycharDoc.h"
#include "file/DocumentFile.h"

#include <filesystem>
#include <ostream>

namespace {

const char* const helpText =
    "Usage: psychar-cli build DESC.json -o FILE [--lang en|pl]\n"
    "\n"
    "Makes the chart document FILE from the JSON description DESC.json: the chart style,\n"
    "pressure, saturation model and settings, the layers with their points and processes, and "
    "edits (points\n"
    "moved, fluxes set), all computed as the editor computes them. The README gives the\n"
    "schema. A description with a fault is reported with the entry it concerns and nothing\n"
    "is written.\n"
    "\n"
    "  -o, --output FILE  the chart document to write (.hxc)\n"
    "  --lang en|pl       language of the process type names stored in the document\n"
    "                     (default: the user's language)\n";

// Descriptions are small; a larger text is refused before it is read.
constexpr std::size_t maxDescriptionSize = 1024u * 1024u;

void Run(const Arguments& arguments, std::ostream&) {
    const std::optional<std::string> output = arguments.Get("--output");
    if (!output)
        throw UsageError{"give the chart file to write with -o"};
    ChooseCliLanguage(arguments.Get("--lang"));
    const std::string& path = arguments.GetPositional().front();
    const std::string text = ReadInputFile(path, maxDescriptionSize);
    JsonLimits limits;
    limits.maxSize = maxDescriptionSize;
    std::unique_ptr<CPsycharDoc> document;
    try {
        document =
            BuildDocument(ParseJson(text, limits), {}, std::filesystem::path(path).parent_path());
    } catch (const JsonParseError& error) {
        throw FileError{path + ": " + error.message};
    } catch (const DescriptionError& error) {
        throw FileError{path + ": " + error.message};
    }
    if (const std::optional<DocumentFileError> error = SaveDocumentFile(*document, *output))
        throw FileError{FileMessage(*output, error->message)};
}

} // namespace

Command BuildCommand() {
    return {"build",  "a chart document from a JSON description",
            helpText, {"--output", "--lang"},
            {},       "the description file",
            Run};
}
