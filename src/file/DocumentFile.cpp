#include "file/DocumentFile.h"

#include "document/AirPoint.h"
#include "document/PsycharDoc.h"
#include "process/AirProcess.h"
#include "process/ProcessType.h"
#include "resources/StringIds.h"
#include "resources/StringTable.h"

#include <cerrno>
#include <fcntl.h>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {

DocumentFileError Error(DocumentFileError::Kind kind, int messageId) {
    return {kind, LoadString(messageId)};
}

DocumentFileError FileError(DocumentFileError::Kind kind, int messageId,
                            const std::filesystem::path& path) {
    return {kind, FormatMessage(messageId, {path.string()})};
}

OpenedDocument Failed(DocumentFileError error) {
    OpenedDocument result;
    result.error = std::move(error);
    return result;
}

// --- Processes dropped by the open step ---

DroppedObject Describe(const CAirProcess& process, AttachRefusal reason) {
    std::string points = process.GetLoadedStartName() + "->" + process.GetLoadedEndName();
    if (process.GetLoadedType() == static_cast<std::int32_t>(ProcessType::Mixing))
        points += "<-" + process.GetLoadedSecondName();
    const CObjectLayer* layer = process.GetLayer();
    return {layer ? layer->GetName() : std::string(), process.GetName(), std::move(points), reason};
}

// --- Files ---

// Closes a POSIX file descriptor when it goes out of scope.
class FileDescriptor {
public:
    explicit FileDescriptor(int descriptor) : descriptor_(descriptor) {}
    ~FileDescriptor() {
        if (descriptor_ >= 0)
            ::close(descriptor_);
    }
    FileDescriptor(FileDescriptor&& other) noexcept
        : descriptor_(std::exchange(other.descriptor_, -1)) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    FileDescriptor& operator=(FileDescriptor&&) = delete;

    int Get() const { return descriptor_; }
    bool IsOpen() const { return descriptor_ >= 0; }
    // Closes now; false when closing reported an error (a delayed write error).
    bool Close() {
        const int descriptor = std::exchange(descriptor_, -1);
        return descriptor < 0 || ::close(descriptor) == 0;
    }

private:
    int descriptor_;
};

DocumentFileError OpenErrorFor(int error, const std::filesystem::path& path) {
    using Kind = DocumentFileError::Kind;
    switch (error) {
    case ENOENT:
    case ENOTDIR:
        return FileError(Kind::FileNotFound, IDS_FILE_NOT_FOUND, path);
    case EACCES:
    case EPERM:
        return FileError(Kind::AccessDenied, IDS_FILE_ACCESS_DENIED, path);
    default:
        return FileError(Kind::FileOpenError, IDS_FILE_OPEN_ERROR, path);
    }
}

DocumentFileError WriteErrorFor(int error, const std::filesystem::path& path) {
    using Kind = DocumentFileError::Kind;
    switch (error) {
    case EACCES:
    case EPERM:
    case EROFS:
        return FileError(Kind::AccessDenied, IDS_FILE_ACCESS_DENIED, path);
    case ENOSPC:
    case EDQUOT:
        return FileError(Kind::DiskFull, IDS_FILE_DISK_FULL, path);
    default:
        return FileError(Kind::WriteError, IDS_FILE_WRITE_ERROR, path);
    }
}

// The whole file, or the error. Only regular files are read: a folder, a pipe or a device
// is refused before reading (a pipe is opened without waiting for a writer).
std::optional<DocumentFileError> ReadFile(const std::filesystem::path& path,
                                          std::vector<std::uint8_t>& bytes) {
    FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (!file.IsOpen())
        return OpenErrorFor(errno, path);
    struct stat status {};
    if (::fstat(file.Get(), &status) != 0)
        return OpenErrorFor(errno, path);
    if (!S_ISREG(status.st_mode))
        return OpenErrorFor(S_ISDIR(status.st_mode) ? EISDIR : EINVAL, path);
    if (static_cast<std::uintmax_t>(status.st_size) > maxDocumentFileSize)
        return FileError(DocumentFileError::Kind::FileTooLarge, IDS_FILE_TOO_LARGE, path);

    // The file may still change while it is read: read to its end, never past the limit.
    bytes.assign(static_cast<std::size_t>(status.st_size), 0);
    std::size_t filled = 0;
    for (;;) {
        if (filled == bytes.size()) {
            if (bytes.size() > maxDocumentFileSize)
                return FileError(DocumentFileError::Kind::FileTooLarge, IDS_FILE_TOO_LARGE, path);
            bytes.resize(bytes.size() + 4096);
        }
        const ssize_t count = ::read(file.Get(), bytes.data() + filled, bytes.size() - filled);
        if (count < 0) {
            if (errno == EINTR)
                continue;
            return OpenErrorFor(errno, path);
        }
        if (count == 0)
            break;
        filled += static_cast<std::size_t>(count);
    }
    bytes.resize(filled);
    return std::nullopt;
}

bool WriteAll(int descriptor, std::span<const std::uint8_t> bytes) {
    while (!bytes.empty()) {
        const ssize_t count = ::write(descriptor, bytes.data(), bytes.size());
        if (count < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        bytes = bytes.subspan(static_cast<std::size_t>(count));
    }
    return true;
}

// A new hidden file in the target's folder, created exclusively so that no other file is
// overwritten. Its name is short, so that it fits wherever the target's name does.
FileDescriptor CreateTemporaryBeside(const std::filesystem::path& target,
                                     std::filesystem::path& temporary) {
    static unsigned counter = 0;
    for (int attempt = 0; attempt < 100; ++attempt) {
        temporary = target.parent_path() / (".psychar-" + std::to_string(::getpid()) + "-" +
                                            std::to_string(++counter) + ".tmp");
        FileDescriptor file(
            ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
        if (file.IsOpen() || errno != EEXIST)
            return file;
    }
    return FileDescriptor(-1);
}

// Flushes the folder, so that the rename itself survives a crash. A folder that cannot be
// flushed (some file systems refuse it) leaves the save as it is: the data are on disk.
void SyncFolder(const std::filesystem::path& folder) {
    FileDescriptor directory(
        ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (directory.IsOpen())
        ::fsync(directory.Get());
}

std::optional<DocumentFileError> WriteFileAtomically(const std::filesystem::path& shownPath,
                                                     std::span<const std::uint8_t> bytes) {
    // A link is followed, so that the file it points to is replaced and the link stays.
    std::error_code ignored;
    std::filesystem::path target = shownPath;
    if (std::filesystem::is_symlink(shownPath, ignored)) {
        const std::filesystem::path resolved =
            std::filesystem::weakly_canonical(shownPath, ignored);
        if (!ignored)
            target = resolved;
    }

    struct stat existing {};
    const bool exists = ::stat(target.c_str(), &existing) == 0;
    if (exists && S_ISDIR(existing.st_mode))
        return WriteErrorFor(EISDIR, shownPath);
    // A file the user may not write stays as it is, although its folder would let the
    // rename replace it.
    if (exists && ::access(target.c_str(), W_OK) != 0)
        return WriteErrorFor(errno, shownPath);

    std::filesystem::path temporary;
    FileDescriptor file = CreateTemporaryBeside(target, temporary);
    if (!file.IsOpen())
        return WriteErrorFor(errno, shownPath);

    const auto fail = [&temporary, &shownPath](int error) {
        ::unlink(temporary.c_str());
        return WriteErrorFor(error, shownPath);
    };
    if (exists && ::fchmod(file.Get(), existing.st_mode & 07777) != 0)
        return fail(errno);
    if (!WriteAll(file.Get(), bytes))
        return fail(errno);
    if (::fsync(file.Get()) != 0)
        return fail(errno);
    if (!file.Close())
        return fail(errno);
    if (::rename(temporary.c_str(), target.c_str()) != 0)
        return fail(errno);
    SyncFolder(target.parent_path());
    return std::nullopt;
}

} // namespace

const char* DropReasonName(AttachRefusal reason) {
    switch (reason) {
    case AttachRefusal::UnknownType:
        return "unknownType";
    case AttachRefusal::PointNotFound:
        return "pointNotFound";
    case AttachRefusal::PointTaken:
        return "pointTaken";
    case AttachRefusal::ClosesLoop:
        return "closesLoop";
    }
    return "";
}

OpenedDocument MakeOpenedDocument(DocumentStreamContents contents) {
    OpenedDocument result;
    result.document = std::make_unique<CPsycharDoc>();
    result.document->OpenDocument(contents.settings, std::move(contents.activeLayerName),
                                  std::move(contents.layers),
                                  [&result](const CAirProcess& process, AttachRefusal reason) {
                                      result.dropped.push_back(Describe(process, reason));
                                  });
    result.repaired = RepairUnusableValues(*result.document);
    return result;
}

OpenedDocument ReadDocumentBytes(std::span<const std::uint8_t> bytes) {
    // Reading constructs points, which count in pointCounter; a failed read leaves the
    // counter as it was.
    const int counterBefore = pointCounter;
    try {
        return MakeOpenedDocument(ReadDocumentStream(bytes));
    } catch (const ArchiveError& error) {
        pointCounter = counterBefore;
        if (error.GetKind() == ArchiveError::Kind::UnexpectedFormat)
            return Failed(
                Error(DocumentFileError::Kind::UnexpectedFormat, IDS_UNEXPECTED_FILE_FORMAT));
        return Failed(Error(DocumentFileError::Kind::OpenFailed, IDS_FAILED_TO_OPEN_DOC));
    } catch (const std::exception&) {
        // Out of memory, or a check of an object of the stream.
        pointCounter = counterBefore;
        return Failed(Error(DocumentFileError::Kind::OpenFailed, IDS_FAILED_TO_OPEN_DOC));
    }
}

OpenedDocument OpenDocumentFile(const std::filesystem::path& path) {
    std::vector<std::uint8_t> bytes;
    if (std::optional<DocumentFileError> error = ReadFile(path, bytes))
        return Failed(std::move(*error));
    OpenedDocument result = ReadDocumentBytes(bytes);
    if (result.document) {
        std::error_code error;
        const std::filesystem::path absolute = std::filesystem::absolute(path, error);
        result.document->SetPathName(error ? path.string() : absolute.string());
        result.document->SetTitle(path.stem().string());
    }
    return result;
}

std::optional<DocumentFileError> SaveDocumentFile(const CPsycharDoc& document,
                                                  const std::filesystem::path& path) {
    std::vector<std::uint8_t> bytes;
    try {
        bytes = WriteDocumentStream(document);
    } catch (const std::exception&) {
        return Error(DocumentFileError::Kind::SaveFailed, IDS_FAILED_TO_SAVE_DOC);
    }
    return WriteFileAtomically(path, bytes);
}
