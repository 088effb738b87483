#pragma once

#include "file/DocumentFile.h"
#include "render/DocumentExport.h"

#include <cstddef>
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

// A file a command could not read or write; the message is shown as one line and the
// command ends with exit code 2.
struct FileError {
    std::string message;
};

// Opens a chart document for a command as the editor opens it (OpenDocumentFile): the
// processes the open step had to drop are left out and listed. Throws FileError with the
// reader's message.
OpenedDocument OpenChartFile(const std::string& path);

// The message of a file error, led by the path unless the message names the file itself.
std::string FileMessage(const std::string& path, const std::string& message);

// The whole file as bytes. Only a regular file is read (a pipe never blocks); larger files
// than maxSize are refused. Throws FileError.
std::string ReadInputFile(const std::string& path, std::size_t maxSize);

// Writes the file through an OutputFile (whole or not at all; a link written through, a
// target that is no regular file refused), the text streamed into it by write as it is
// made, so that a large output is never held whole. A write that fails or throws leaves
// the target as it was. Throws FileError (or what write throws).
void WriteOutputFile(const std::string& path, const std::function<void(std::ostream&)>& write);

// Writes the document's export to the file as the editor's File > Export does
// (WriteDocumentExport), streamed. Throws UsageError for a picture the limits refuse,
// FileError for one that could not be made or written.
void WriteExport(CPsycharDoc& document, ExportFormat format, int dpi, const std::string& path);

// Turns the short option "-o" into its long form "--output", so that every command reads
// both.
std::vector<std::string> WithLongOptions(const std::vector<std::string>& args);
