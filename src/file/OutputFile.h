#pragma once

#include "file/FileDescriptor.h"
#include "file/FileFailure.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <optional>
#include <span>
#include <utility>

#include <sys/types.h>

// A file written whole or not at all, for every file the program writes. The bytes go to a
// new temporary file beside the target, created exclusively and never through a link, with
// a short name (".psychar-PID-N.tmp") that fits wherever the target's name does. Commit
// flushes it to the disk, gives it the owner and group (as far as the user may) and the mode
// of the file it replaces, renames it over the target and flushes the folder, so that the
// rename survives a crash. Until Commit succeeds the target is untouched; a writer left
// without a successful Commit removes its temporary file; the temporary files a writer
// killed midway left in the target's folder are removed before a new one is made there.
//
// The target is checked before anything is created: a symbolic link is written through to
// the file it names and stays a link; a dangling link and a path that names anything but a
// regular file (a folder, a device, a pipe, a socket) are refused and left as they are; so
// is an existing file the user may not write, although its folder would allow the rename.
class OutputFile {
public:
    // mode, when given, is the file's mode whatever it replaces (0600 for a file only its
    // owner may read); without it a replaced file's mode is kept and a new file gets 0666
    // less the umask.
    explicit OutputFile(const std::filesystem::path& target,
                        std::optional<unsigned> mode = std::nullopt);
    ~OutputFile();
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    // The first failure, or nothing while the file is open and every step succeeded.
    const std::optional<FileFailure>& Failure() const { return failure_; }

    // The temporary file's descriptor, for a writer that streams into it (-1 when it could
    // not be made). Such a writer reports its own failed writes with Fail.
    int Descriptor() const { return file_.Get(); }

    // Appends the bytes; false (and the failure kept) when they could not be written.
    bool Write(std::span<const std::uint8_t> bytes);

    // Notes a failure of a writer that streamed into Descriptor(), so that Commit refuses.
    void Fail(int error);

    // Puts the file in the target's place; false (and the failure kept) when it could not.
    bool Commit();

private:
    // Keeps the first failure; returns false.
    bool Keep(const FileFailure& failure);
    void Open(const std::filesystem::path& target, std::optional<unsigned> mode);

    std::filesystem::path target_;    // the file replaced: a link's target resolved
    std::filesystem::path temporary_; // empty when there is none to remove
    FileDescriptor file_;
    std::optional<unsigned> keptMode_;                 // the permissions the file gets
    std::optional<std::pair<uid_t, gid_t>> keptOwner_; // the owner of the file replaced
    std::optional<FileFailure> failure_;
};

// Writes the bytes to the target through an OutputFile. Returns the failure, or nothing.
std::optional<FileFailure> WriteFileAtomically(const std::filesystem::path& target,
                                               std::span<const std::uint8_t> bytes,
                                               std::optional<unsigned> mode = std::nullopt);

// Writes the file through an OutputFile, the text streamed into it by write as it is made,
// so that a large output is never held whole. write is not called when the target is
// refused; a write that fails (a full disk) or throws leaves the target as it was. Returns
// the failure, or nothing; what write throws passes on.
std::optional<FileFailure> WriteFileStreamed(const std::filesystem::path& target,
                                             const std::function<void(std::ostream&)>& write);

// Removes the temporary files an OutputFile left in the folder when its process was killed
// before it could: only names of the exact form ".psychar-PID-N.tmp" whose process PID is
// gone, never one of a running process. Returns how many it removed.
int RemoveStaleTemporaryFiles(const std::filesystem::path& folder);
