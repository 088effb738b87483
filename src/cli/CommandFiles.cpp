#include "cli/CommandFiles.h"

#include "cli/Arguments.h"
#include "document/PsycharDoc.h"
#include "file/InputFile.h"
#include "file/OutputFile.h"

#include <cstdint>
#include <stdexcept>

OpenedDocument OpenChartFile(const std::string& path) {
    OpenedDocument opened = OpenDocumentFile(path);
    if (opened.error || !opened.document)
        throw FileError{FileMessage(path, opened.error ? opened.error->message : "")};
    return opened;
}

std::string FileMessage(const std::string& path, const std::string& message) {
    return message.find(path) != std::string::npos ? message : path + ": " + message;
}

std::string ReadInputFile(const std::string& path, std::size_t maxSize) {
    std::vector<std::uint8_t> bytes;
    if (const std::optional<FileFailure> failure = ReadRegularFile(path, maxSize, bytes)) {
        if (failure->kind == FileFailure::Kind::TooLarge)
            throw FileError{path + ": is larger than " + std::to_string(maxSize) + " bytes"};
        if (failure->kind == FileFailure::Kind::NotRegularFile)
            throw FileError{path + ": is not a regular file"};
        throw FileError{FileMessage(path, ReadFailureError(*failure, path).message)};
    }
    return std::string(bytes.begin(), bytes.end());
}

namespace {

[[noreturn]] void ThrowWriteFailure(const std::string& path, const FileFailure& failure) {
    throw FileError{FileMessage(path, WriteFailureError(failure, path).message)};
}

} // namespace

void WriteOutputFile(const std::string& path, const std::function<void(std::ostream&)>& write) {
    if (const std::optional<FileFailure> failure = WriteFileStreamed(path, write))
        ThrowWriteFailure(path, *failure);
}

void WriteExport(CPsycharDoc& document, ExportFormat format, int dpi, const std::string& path) {
    try {
        WriteOutputFile(
            path, [&](std::ostream& out) { WriteDocumentExport(out, document, format, dpi); });
    } catch (const std::invalid_argument& error) {
        throw UsageError{error.what()};
    } catch (const ExportError& error) {
        throw FileError{error.what()};
    }
}

std::vector<std::string> WithLongOptions(const std::vector<std::string>& args) {
    std::vector<std::string> result = args;
    for (std::string& arg : result) {
        if (arg == "-o")
            arg = "--output";
    }
    return result;
}
