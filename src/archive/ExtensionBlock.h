#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

// The extension block that may follow the classic document stream. Readers of the classic
// layout stop after the last layer and never see it; it holds what that layout cannot.
//
// Layout (integers little-endian, as in the classic stream):
//   magic     8 bytes  89 48 58 43 58 0D 0A 1A  (0x89, "HXCX", CR, LF, 0x1A)
//   version   2 bytes  1
//   count     the number of records, in the classic count form (2 bytes; 0xFFFF escapes
//             to 4 more)
//   records   each: kind (2 bytes), body length (4 bytes), body (that many bytes)
// Nothing follows the last record. A record's body is written with the archive's
// primitives (ArchiveWriter) and read back through a bounded ArchiveReader.

// One record: its kind and its body as the block holds it.
struct ExtensionRecord {
    std::uint16_t kind = 0;
    std::vector<std::uint8_t> body;

    bool operator==(const ExtensionRecord&) const = default;
};

constexpr std::array<std::uint8_t, 8> extensionMagic = {0x89, 0x48, 0x58, 0x43,
                                                        0x58, 0x0D, 0x0A, 0x1A};
constexpr std::uint16_t extensionBlockVersion = 1;

// Appends the block of the records to the bytes; appends nothing when there is no record.
// Throws std::length_error for a body of 4 GiB or more.
void AppendExtensionBlock(std::vector<std::uint8_t>& bytes,
                          std::span<const ExtensionRecord> records);

// Whether bytes after the classic stream are (or begin) an extension block: they start
// with the magic, or are cut off inside it. Other bytes there are not ours and are ignored.
bool StartsExtensionBlock(std::span<const std::uint8_t> trailing);

// Reads a whole block, the magic first. Throws ArchiveError for a block that is cut off
// or damaged (UnexpectedFormat), of another version or with bytes after its last record
// (Failed), or of more than recordLimit records (Failed). Every length is checked against
// the bytes that remain before anything is allocated.
std::vector<ExtensionRecord> ReadExtensionBlock(std::span<const std::uint8_t> block,
                                                std::size_t recordLimit);
