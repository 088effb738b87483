#pragma once

#include <cstdint>

// The reference tags of the archive, which the reader and the writer share: a new class, a
// class index in the low 15 bits, and the escape to a 4-byte reference whose high bit marks
// a class index (for indices that do not fit below it).
namespace ArchiveTags {
constexpr std::uint16_t newClassTag = 0xFFFF;
constexpr std::uint16_t classTag = 0x8000;
constexpr std::uint16_t bigObjectTag = 0x7FFF;
constexpr std::uint32_t bigClassTag = 0x80000000;
// Class names are at most this long.
constexpr std::uint16_t maxClassNameLength = 63;
} // namespace ArchiveTags
