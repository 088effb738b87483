#include "cli/NewCommand.h"

#include "chart/StateRanges.h"
#include "cli/Arguments.h"
#include "cli/CliLanguage.h"
#include "cli/Command.h"
#include "cli/CommandFiles.h"
#include "document/Hints.h"
#include "document/PsycharDoc.h"
#include "file/DocumentFile.h"

#include <filesystem>
#include <ostream>

namespace {

const char* const helpText =
    "Usage: psychar-cli new FILE [--style eu|usa] [--pressure PA] [--lang en|pl] [--force]\n"
    "\n"
    "Writes a new chart document to FILE as the editor saves a new document at once: the\n"
    "default settings for a white window colour, the layers \"__Paper\" and \"__Chart\" with\n"
    "the empty chart, and a first layer named in the language (\"Layer1\" in English).\n"
    "\n"
    "  --style eu|usa  chart style (default eu); usa is the editor's style switch applied to\n"
    "                  the new document: enthalpy axis horizontal, page turned to portrait\n"
    "  --pressure PA   atmospheric pressure in Pa, 20000 to 200000 (default 100000)\n"
    "  --lang en|pl    language of the first layer's name (default: the user's language)\n"
    "  --force         replace FILE when it exists (otherwise an existing file is kept)\n";

std::unique_ptr<CPsycharDoc> NewDocument(const Arguments& arguments) {
    const std::string style = arguments.Get("--style").value_or("eu");
    if (style != "eu" && style != "usa")
        throw UsageError{"--style takes eu or usa, not '" + style + "'"};
    const double pressure = arguments.GetNumber("--pressure").value_or(100000.0);
    if (!chartPressureRange.Contains(pressure))
        throw UsageError{"--pressure must lie between 20000 and 200000 Pa"};

    auto document = std::make_unique<CPsycharDoc>();
    document->NewDocument();
    ChartSettings settings = document->settings;
    if (style == "usa")
        SwitchChartStyle(settings);
    settings.pointSettings.pressure = pressure;
    document->ApplySettings(settings, HINT_REBUILD);
    return document;
}

} // namespace

namespace {

void Run(const Arguments& arguments, std::ostream&) {
    ChooseCliLanguage(arguments.Get("--lang"));
    const std::unique_ptr<CPsycharDoc> document = NewDocument(arguments);
    const std::filesystem::path path = arguments.GetPositional().front();
    std::error_code ignored;
    if (!arguments.HasFlag("--force") && std::filesystem::exists(path, ignored))
        throw FileError{path.string() + " exists already (give --force to replace it)"};
    if (const std::optional<DocumentFileError> error = SaveDocumentFile(*document, path))
        throw FileError{FileMessage(path.string(), error->message)};
}

} // namespace

Command NewCommand() {
    return {"new",       "a new chart document, as the editor saves one",
            helpText,    {"--style", "--pressure", "--lang"},
            {"--force"}, "the chart file to write",
            Run};
}
