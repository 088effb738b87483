#pragma once

#include <filesystem>

// Why a file could not be read or written.
struct FileFailure {
    enum class Kind {
        System,         // a call of the system failed; error holds its errno
        NotRegularFile, // the path names a folder, a device, a pipe or a socket
        DanglingLink,   // the path is a symbolic link to nothing
        TooLarge,       // a file to read is larger than its reader takes
    };
    Kind kind = Kind::System;
    int error = 0;
};

// Whether the path holds a null character. The system reads a path only up to it, so such a
// path (possible from a script or a description, never from a command line) would name
// another file; it is refused as an invalid argument (EINVAL).
inline bool HoldsNullCharacter(const std::filesystem::path& path) {
    return path.native().find('\0') != std::filesystem::path::string_type::npos;
}
