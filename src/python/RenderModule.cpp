// The pictures of the psychar module's documents. They need Qt, which the module itself does
// without: psychar.Document.render loads this module on its first call, and hands it the
// document's stream, the bytes a save would write.
#include "cli/Arguments.h"
#include "cli/CliLanguage.h"
#include "cli/GuiSession.h"
#include "document/PsycharDoc.h"
#include "file/DocumentFile.h"
#include "render/DocumentExport.h"

#include <pybind11/pybind11.h>
#include <pybind11/stl.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>

namespace py = pybind11;

namespace {

// The application fonts and painting need, made at the first picture. It lives to the end
// of the process: Qt's application is not made twice in one process, and tearing it down
// when the interpreter exits could run after Qt's own globals are gone.
void StartGui() {
    static const GuiSession* session = new GuiSession;
    (void)session;
}

// The language of the picture's texts, as psychar-cli render --lang takes it.
void ChooseLanguage(const std::optional<std::string>& lang) {
    try {
        ChooseCliLanguage(lang ? lang : std::optional<std::string>("en"));
    } catch (const UsageError& error) {
        throw py::value_error(error.message);
    }
}

// The document of the stream under its title, which an SVG and a PDF carry.
std::unique_ptr<CPsycharDoc> DocumentOf(const py::bytes& stream, const std::string& title) {
    const std::string bytes = stream;
    OpenedDocument opened = ReadDocumentBytes(std::span<const std::uint8_t>(
        reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
    if (opened.error || !opened.document)
        throw py::value_error(opened.error ? opened.error->message
                                           : std::string("the document cannot be read"));
    opened.document->SetTitle(title);
    return std::move(opened.document);
}

ExportFormat PictureFormat(const std::optional<ExportFormat> format, const std::string& given) {
    if (!format || *format == ExportFormat::Csv)
        throw py::value_error("the picture is svg, png or pdf, not " + given);
    return *format;
}

// The picture as bytes: format "svg", "png" or "pdf", dpi for a PNG.
py::bytes RenderBytes(const py::bytes& stream, const std::string& title, const std::string& format,
                      int dpi, const std::optional<std::string>& lang) {
    const ExportFormat picture = PictureFormat(ExportFormatNamed(format), "'" + format + "'");
    ChooseLanguage(lang);
    const std::unique_ptr<CPsycharDoc> document = DocumentOf(stream, title);
    StartGui();
    std::ostringstream out;
    try {
        WriteDocumentExport(out, *document, picture, dpi);
    } catch (const std::exception& error) {
        throw py::value_error(error.what());
    }
    if (!out)
        throw py::value_error("the picture could not be made");
    return py::bytes(out.str());
}

// The picture written to the file, whole or not at all, its format by its extension.
void RenderFile(const py::bytes& stream, const std::string& title, const std::string& path, int dpi,
                const std::optional<std::string>& lang) {
    const ExportFormat picture = PictureFormat(ExportFormatOf(path), "the file " + path);
    ChooseLanguage(lang);
    const std::unique_ptr<CPsycharDoc> document = DocumentOf(stream, title);
    StartGui();
    std::optional<FileFailure> failure;
    try {
        failure = WriteDocumentExport(path, *document, picture, dpi);
    } catch (const std::exception& error) {
        throw py::value_error(error.what());
    }
    if (failure)
        throw py::value_error(WriteFailureError(*failure, path).message);
}

} // namespace

PYBIND11_MODULE(_psychar_render, module) {
    module.doc() = "The pictures of psychar.Document.render, drawn by the editor's renderer.";
    module.def("render_bytes", &RenderBytes, py::arg("stream"), py::arg("title"), py::arg("format"),
               py::arg("dpi"), py::arg("lang"));
    module.def("render_file", &RenderFile, py::arg("stream"), py::arg("title"), py::arg("path"),
               py::arg("dpi"), py::arg("lang"));
}
