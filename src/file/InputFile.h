#pragma once

#include "file/FileFailure.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

// Reads the whole file into bytes. Only a regular file is read: a folder, a pipe, a device
// or a socket is refused before reading, and a pipe never blocks the open. A file larger
// than maxSize, checked before and while reading (it may grow), is refused. Returns the
// failure, or nothing when bytes hold the file.
std::optional<FileFailure> ReadRegularFile(const std::filesystem::path& path, std::size_t maxSize,
                                           std::vector<std::uint8_t>& bytes);
