#pragma once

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
