#include "file/OutputFile.h"

#include "file/DescriptorBuffer.h"

#include <cerrno>
#include <ostream>
#include <string>
#include <string_view>

#include <signal.h>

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
    if (HoldsNullCharacter(path))
        return SystemFailure(EINVAL);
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

// A number of one to ten digits without a leading zero at the start of text, taken off it;
// nothing when there is none.
std::optional<long> TakeNumber(std::string_view& text) {
    std::size_t digits = 0;
    while (digits < text.size() && digits <= 10 && text[digits] >= '0' && text[digits] <= '9')
        ++digits;
    if (digits == 0 || digits > 10 || text[0] == '0')
        return std::nullopt;
    long number = 0;
    for (const char digit : text.substr(0, digits))
        number = number * 10 + (digit - '0');
    text.remove_prefix(digits);
    return number;
}

// The process id in the name of a temporary file, ".psychar-PID-N.tmp"; nothing for any
// other name.
std::optional<long> TemporaryFileProcess(std::string_view name) {
    constexpr std::string_view prefix = ".psychar-";
    constexpr std::string_view suffix = ".tmp";
    if (!name.starts_with(prefix))
        return std::nullopt;
    name.remove_prefix(prefix.size());
    const std::optional<long> process = TakeNumber(name);
    if (!process || !name.starts_with('-'))
        return std::nullopt;
    name.remove_prefix(1);
    if (!TakeNumber(name) || name != suffix)
        return std::nullopt;
    return process;
}

// A new file in the target's folder, made exclusively (never through a link) so that no
// other file is overwritten.
FileDescriptor CreateTemporaryBeside(const std::filesystem::path& target,
                                     std::filesystem::path& temporary, unsigned mode) {
    static unsigned counter = 0;
    for (int attempt = 0; attempt < 100; ++attempt) {
        temporary = target.parent_path() / (".psychar-" + std::to_string(::getpid()) + "-" +
                                            std::to_string(++counter) + ".tmp");
        FileDescriptor file(
            ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode));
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

// Whether a process with the id runs (one of another user's counts as running).
bool ProcessRuns(long id) {
    return ::kill(static_cast<pid_t>(id), 0) == 0 || errno == EPERM;
}

// Gives the new file the replaced file's owner and group. Only root may give a file away;
// anyone may give it a group they belong to; otherwise the file stays the writer's own,
// as a file the user writes anew would be.
void KeepOwner(int descriptor, uid_t owner, gid_t group) {
    if (::fchown(descriptor, owner, group) != 0)
        (void)::fchown(descriptor, static_cast<uid_t>(-1), group);
}

bool IsOwnedBy(const struct stat& status, uid_t owner, gid_t group) {
    return status.st_uid == owner && status.st_gid == group;
}

} // namespace

OutputFile::OutputFile(const std::filesystem::path& target, std::optional<unsigned> mode) {
    Open(target, mode);
}

OutputFile::~OutputFile() {
    file_.Close();
    if (!temporary_.empty())
        ::unlink(temporary_.c_str());
}

void OutputFile::Open(const std::filesystem::path& path, std::optional<unsigned> mode) {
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
    if (mode)
        keptMode_ = *mode;
    else if (exists)
        keptMode_ = existing.st_mode & 07777;
    if (exists && !IsOwnedBy(existing, ::geteuid(), ::getegid()))
        keptOwner_ = std::pair(existing.st_uid, existing.st_gid);
    // What a writer killed midway left beside the target goes before a new one is made.
    RemoveStaleTemporaryFiles(target_.parent_path().empty() ? "." : target_.parent_path());
    std::filesystem::path temporary;
    // A file with a mode of its own is never readable by others, not even while it is made.
    file_ = CreateTemporaryBeside(target_, temporary, mode ? *mode : 0666);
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
    // The owner first: giving a file away clears its set-id bits, which the mode restores.
    if (keptOwner_)
        KeepOwner(file_.Get(), keptOwner_->first, keptOwner_->second);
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
                                               std::span<const std::uint8_t> bytes,
                                               std::optional<unsigned> mode) {
    OutputFile file(target, mode);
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

int RemoveStaleTemporaryFiles(const std::filesystem::path& folder) {
    int removed = 0;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        const std::optional<long> process = TemporaryFileProcess(entry.path().filename().string());
        if (!process || *process == ::getpid() || ProcessRuns(*process) ||
            !entry.is_regular_file(error) || entry.is_symlink(error))
            continue;
        if (::unlink(entry.path().c_str()) == 0)
            ++removed;
    }
    return removed;
}
