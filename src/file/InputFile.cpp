#include "file/InputFile.h"

#include "file/FileDescriptor.h"

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

FileFailure SystemFailure(int error) {
    return {FileFailure::Kind::System, error};
}

} // namespace

std::optional<FileFailure> ReadRegularFile(const std::filesystem::path& path, std::size_t maxSize,
                                           std::vector<std::uint8_t>& bytes) {
    // What is no regular file is refused before it is opened (opening a device may act on
    // it); the descriptor's own status is checked again after, should the path change.
    if (HoldsNullCharacter(path))
        return SystemFailure(EINVAL);
    struct stat named {};
    if (::stat(path.c_str(), &named) != 0)
        return SystemFailure(errno);
    if (!S_ISREG(named.st_mode))
        return FileFailure{FileFailure::Kind::NotRegularFile, S_ISDIR(named.st_mode) ? EISDIR : 0};
    // Without waiting for a writer, should the path have become a pipe.
    FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
    if (!file.IsOpen())
        return SystemFailure(errno);
    struct stat status {};
    if (::fstat(file.Get(), &status) != 0)
        return SystemFailure(errno);
    if (!S_ISREG(status.st_mode))
        return FileFailure{FileFailure::Kind::NotRegularFile, S_ISDIR(status.st_mode) ? EISDIR : 0};
    if (static_cast<std::uintmax_t>(status.st_size) > maxSize)
        return FileFailure{FileFailure::Kind::TooLarge, EFBIG};

    // The file may still change while it is read: read to its end, never past the limit.
    bytes.assign(static_cast<std::size_t>(status.st_size), 0);
    std::size_t filled = 0;
    for (;;) {
        if (filled == bytes.size()) {
            if (bytes.size() > maxSize)
                return FileFailure{FileFailure::Kind::TooLarge, EFBIG};
            bytes.resize(bytes.size() + 4096);
        }
        const ssize_t count = ::read(file.Get(), bytes.data() + filled, bytes.size() - filled);
        if (count < 0) {
            if (errno == EINTR)
                continue;
            return SystemFailure(errno);
        }
        if (count == 0)
            break;
        filled += static_cast<std::size_t>(count);
    }
    bytes.resize(filled);
    return std::nullopt;
}
