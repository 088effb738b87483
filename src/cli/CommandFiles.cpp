#include "cli/CommandFiles.h"

#include "document/PsycharDoc.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <system_error>

#include <unistd.h>

namespace fs = std::filesystem;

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
    std::error_code error;
    if (fs::is_directory(path, error))
        throw FileError{path + ": is a folder, not a file"};
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw FileError{path + ": cannot be read (" + std::strerror(errno) + ")"};
    std::string bytes;
    char buffer[65536];
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
        bytes.append(buffer, static_cast<std::size_t>(in.gcount()));
        if (bytes.size() > maxSize)
            throw FileError{path + ": is larger than " + std::to_string(maxSize) + " bytes"};
    }
    if (in.bad())
        throw FileError{path + ": cannot be read"};
    return bytes;
}

void WriteOutputFile(const std::string& path, std::string_view bytes) {
    const fs::path target(path);
    std::error_code error;
    if (fs::is_directory(target, error))
        throw FileError{path + ": is a folder, not a file"};
    // Beside the target, so that the rename stays on one file system; named after the
    // process, so that two commands writing the same file do not share it.
    fs::path temporary = target;
    temporary += ".psychar-" + std::to_string(::getpid()) + ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out)
            throw FileError{path + ": cannot be written (" + std::strerror(errno) + ")"};
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        out.flush();
        if (!out) {
            out.close();
            fs::remove(temporary, error);
            throw FileError{path + ": cannot be written"};
        }
    }
    fs::rename(temporary, target, error);
    if (error) {
        std::error_code ignored;
        fs::remove(temporary, ignored);
        throw FileError{path + ": cannot be written (" + error.message() + ")"};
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
