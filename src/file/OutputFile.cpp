#include "file/OutputFile.h"

#include "file/DescriptorBuffer.h"

#include <cerrno>
#include <ostream>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

FileFailure SystemFailure(int error) {
    return {FileFailure::Kind::System, error};
}

// The file a write of the path replaces: the path itself, or for a symbolic link (a chain
// of them) the file it names. Refuses a dangling link and what is not a regular file.
std::optional<FileFailure> ResolveTarget(const std::filesystem::path& path,
                                         std::filesystem::path& target, struct stat& existing,
                                         bool& exists) {
    struct stat link {};
    if (::lstat(path.c_str(), &link) != 0) {
        if (errno != ENOENT)
            return SystemFailure(errno);
        target = path;
        exists = false;
        return std::nullopt;
    }
    target = path;
    if (S_ISLNK(link.st_mode)) {
        std::error_code error;
        target = std::filesystem::canonical(path, error);
        if (error)
            return error.value() == ENOENT ? FileFailure{FileFailure::Kind::DanglingLink, ENOENT}
                                           : SystemFailure(error.value());
    }
    if (::stat(target.c_str(), &existing) != 0)
        return SystemFailure(errno);
    if (!S_ISREG(existing.st_mode))
        return FileFailure{FileFailure::Kind::NotRegularFile,
                           S_ISDIR(existing.st_mode) ? EISDIR : 0};
    exists = true;
    return std::nullopt;
}

// A new file in the target's folder, made exclusively (never through a link) so that no
// other file is overwritten.
FileDescriptor CreateTemporaryBeside(const std::filesystem::path& target,
                                     std::filesystem::path& temporary) {
    static unsigned counter = 0;
    for (int attempt = 0; attempt < 100; ++attempt) {
        temporary = target.parent_path() / (".psychar-" + std::to_string(::getpid()) + "-" +
                                            std::to_string(++counter) + ".tmp");
        FileDescriptor file(
            ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
        if (file.IsOpen() || errno != EEXIST)
            return file;
    }
    return FileDescriptor(-1);
}

// Flushes the folder, so that the rename itself survives a crash. A folder that cannot be
// flushed (some file systems refuse it) leaves the write as it is: the data are on disk.
void SyncFolder(const std::filesystem::path& folder) {
    FileDescriptor directory(
        ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (directory.IsOpen())
        ::fsync(directory.Get());
}

} // namespace

OutputFile::OutputFile(const std::filesystem::path& target) {
    Open(target);
}

OutputFile::~OutputFile() {
    file_.Close();
    if (!temporary_.empty())
        ::unlink(temporary_.c_str());
}

void OutputFile::Open(const std::filesystem::path& path) {
    struct stat existing {};
    bool exists = false;
    if (std::optional<FileFailure> refused = ResolveTarget(path, target_, existing, exists)) {
        Keep(*refused);
        return;
    }
    // A file the user may not write stays as it is, although its folder would let the
    // rename replace it.
    if (exists && ::access(target_.c_str(), W_OK) != 0) {
        Keep(SystemFailure(errno));
        return;
    }
    if (exists)
        keptMode_ = existing.st_mode & 07777;
    std::filesystem::path temporary;
    file_ = CreateTemporaryBeside(target_, temporary);
    if (!file_.IsOpen()) {
        Keep(SystemFailure(errno));
        return;
    }
    temporary_ = temporary;
}

bool OutputFile::Keep(const FileFailure& failure) {
    if (!failure_)
        failure_ = failure;
    return false;
}

void OutputFile::Fail(int error) {
    Keep(SystemFailure(error));
}

bool OutputFile::Write(std::span<const std::uint8_t> bytes) {
    if (failure_)
        return false;
    while (!bytes.empty()) {
        const ssize_t count = ::write(file_.Get(), bytes.data(), bytes.size());
        if (count < 0) {
            if (errno == EINTR)
                continue;
            return Keep(SystemFailure(errno));
        }
        bytes = bytes.subspan(static_cast<std::size_t>(count));
    }
    return true;
}

bool OutputFile::Commit() {
    if (failure_)
        return false;
    if (keptMode_ && ::fchmod(file_.Get(), *keptMode_) != 0)
        return Keep(SystemFailure(errno));
    if (::fsync(file_.Get()) != 0)
        return Keep(SystemFailure(errno));
    if (!file_.Close())
        return Keep(SystemFailure(errno));
    if (::rename(temporary_.c_str(), target_.c_str()) != 0)
        return Keep(SystemFailure(errno));
    temporary_.clear();
    SyncFolder(target_.parent_path());
    return true;
}

std::optional<FileFailure> WriteFileAtomically(const std::filesystem::path& target,
                                               std::span<const std::uint8_t> bytes) {
    OutputFile file(target);
    if (file.Write(bytes) && file.Commit())
        return std::nullopt;
    return file.Failure();
}

std::optional<FileFailure> WriteFileStreamed(const std::filesystem::path& target,
                                             const std::function<void(std::ostream&)>& write) {
    OutputFile file(target);
    if (!file.Failure()) {
        DescriptorBuffer buffer(file.Descriptor());
        std::ostream stream(&buffer);
        write(stream);
        if (!stream.flush())
            file.Fail(buffer.Error() != 0 ? buffer.Error() : EIO);
    }
    if (!file.Commit())
        return file.Failure();
    return std::nullopt;
}
