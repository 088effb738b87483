#include "archive/ExtensionBlock.h"

#include "archive/ArchiveError.h"
#include "archive/ArchiveReader.h"
#include "archive/ArchiveWriter.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

void AppendExtensionBlock(std::vector<std::uint8_t>& bytes,
                          std::span<const ExtensionRecord> records) {
    if (records.empty())
        return;
    ArchiveWriter block;
    block.WriteBytes(extensionMagic);
    block.WriteUInt16(extensionBlockVersion);
    block.WriteCount(static_cast<std::uint32_t>(records.size()));
    for (const ExtensionRecord& record : records) {
        if (record.body.size() > std::numeric_limits<std::uint32_t>::max())
            throw std::length_error("extension record of 4 GiB or more");
        block.WriteUInt16(record.kind);
        block.WriteInt32(static_cast<std::int32_t>(record.body.size()));
        block.WriteBytes(record.body);
    }
    bytes.insert(bytes.end(), block.GetBytes().begin(), block.GetBytes().end());
}

bool StartsExtensionBlock(std::span<const std::uint8_t> trailing) {
    const std::size_t compared = std::min(trailing.size(), extensionMagic.size());
    return compared > 0 &&
           std::equal(trailing.begin(), trailing.begin() + compared, extensionMagic.begin());
}

std::vector<ExtensionRecord> ReadExtensionBlock(std::span<const std::uint8_t> block,
                                                std::size_t recordLimit) {
    ArchiveReader archive(block, {});
    const std::span<const std::uint8_t> magic = archive.ReadBytes(extensionMagic.size());
    if (!std::equal(magic.begin(), magic.end(), extensionMagic.begin()))
        throw ArchiveError(ArchiveError::Kind::UnexpectedFormat, "no extension block");
    if (archive.ReadUInt16() != extensionBlockVersion)
        throw ArchiveError(ArchiveError::Kind::Failed, "extension block of another version");
    const std::uint32_t count = archive.ReadCount();
    if (count > recordLimit)
        throw ArchiveError(ArchiveError::Kind::Failed, "more extension records than allowed");
    std::vector<ExtensionRecord> records;
    // Every record takes at least its 6 header bytes, so the count is bounded by the block.
    if (count > archive.GetRemaining() / 6)
        throw ArchiveError(ArchiveError::Kind::UnexpectedFormat, "extension block ends early");
    records.reserve(count);
    for (std::uint32_t i = 0; i < count; ++i) {
        ExtensionRecord record;
        record.kind = archive.ReadUInt16();
        const auto length = static_cast<std::uint32_t>(archive.ReadInt32());
        const std::span<const std::uint8_t> body = archive.ReadBytes(length);
        record.body.assign(body.begin(), body.end());
        records.push_back(std::move(record));
    }
    if (archive.GetRemaining() != 0)
        throw ArchiveError(ArchiveError::Kind::Failed, "bytes after the last extension record");
    return records;
}
