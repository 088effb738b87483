#include "archive/ExtensionBlock.h"
#include "archive/ArchiveError.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

const std::vector<ExtensionRecord> twoRecords = {{7, {0xAA, 0xBB, 0xCC}}, {0x1234, {}}};

Bytes Block(const std::vector<ExtensionRecord>& records) {
    Bytes bytes;
    AppendExtensionBlock(bytes, records);
    return bytes;
}

TEST(ExtensionBlockTest, NoRecordsWriteNoBlock) {
    Bytes bytes = {1, 2, 3};
    AppendExtensionBlock(bytes, {});
    EXPECT_EQ(bytes, (Bytes{1, 2, 3}));
}

TEST(ExtensionBlockTest, LayoutOfMagicVersionCountAndRecords) {
    const Bytes expected = {0x89, 'H',  'X',  'C',  'X',  0x0D, 0x0A, 0x1A, // magic
                            0x01, 0x00,                                     // version 1
                            0x02, 0x00,                                     // two records
                            0x07, 0x00, 0x03, 0x00, 0x00, 0x00, 0xAA, 0xBB,
                            0xCC, 0x34, 0x12, 0x00, 0x00, 0x00, 0x00};
    EXPECT_EQ(Block(twoRecords), expected);
    EXPECT_EQ(ReadExtensionBlock(expected, 10), twoRecords);
}

TEST(ExtensionBlockTest, CountOf65535RecordsTakesTheEscapedForm) {
    const std::vector<ExtensionRecord> many(0xFFFF, ExtensionRecord{3, {}});
    const Bytes bytes = Block(many);
    EXPECT_EQ(Bytes(bytes.begin() + 10, bytes.begin() + 16),
              (Bytes{0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00}));
    EXPECT_EQ(ReadExtensionBlock(bytes, 0xFFFF).size(), 0xFFFFu);
}

TEST(ExtensionBlockTest, TrailingBytesStartABlockOnlyWithTheMagic) {
    const Bytes block = Block(twoRecords);
    EXPECT_TRUE(StartsExtensionBlock(block));
    // Cut off inside the magic is still a block, one that is damaged.
    EXPECT_TRUE(StartsExtensionBlock(Bytes(block.begin(), block.begin() + 3)));
    EXPECT_FALSE(StartsExtensionBlock(Bytes{}));
    EXPECT_FALSE(StartsExtensionBlock(Bytes{0x12, 0x34}));
    EXPECT_FALSE(StartsExtensionBlock(Bytes{0x89, 'H', 'X', 'C', 'Y', 0x0D, 0x0A, 0x1A, 1, 0}));
}

struct DamagedCase {
    const char* what;
    Bytes bytes;
    ArchiveError::Kind kind;
};

Bytes WithByte(Bytes bytes, std::size_t at, std::uint8_t value) {
    bytes[at] = value;
    return bytes;
}

Bytes Cut(const Bytes& bytes, std::size_t length) {
    return Bytes(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(length));
}

TEST(ExtensionBlockTest, DamagedOrTruncatedBlocksAreRefused) {
    using Kind = ArchiveError::Kind;
    const Bytes good = Block(twoRecords);
    Bytes extra = good;
    extra.push_back(0);
    const DamagedCase cases[] = {
        {"cut inside the magic", Cut(good, 5), Kind::UnexpectedFormat},
        {"cut before the version", Cut(good, 8), Kind::UnexpectedFormat},
        {"cut inside the count", Cut(good, 11), Kind::UnexpectedFormat},
        {"cut inside a record header", Cut(good, 15), Kind::UnexpectedFormat},
        {"cut inside a body", Cut(good, 20), Kind::UnexpectedFormat},
        {"cut before the last record", Cut(good, 21), Kind::UnexpectedFormat},
        {"a body longer than the block", WithByte(good, 14, 0x04), Kind::UnexpectedFormat},
        {"a body length near 4 GiB", WithByte(good, 17, 0xFF), Kind::UnexpectedFormat},
        {"a count above the records", WithByte(good, 10, 0x03), Kind::UnexpectedFormat},
        {"a count far above the bytes", WithByte(WithByte(good, 10, 0xFF), 11, 0xFF),
         Kind::UnexpectedFormat},
        {"a count below the records", WithByte(good, 10, 0x01), Kind::Failed},
        {"another version", WithByte(good, 8, 0x02), Kind::Failed},
        {"a byte after the last record", extra, Kind::Failed},
    };
    for (const DamagedCase& damaged : cases) {
        try {
            ReadExtensionBlock(damaged.bytes, 100);
            ADD_FAILURE() << damaged.what << " was read";
        } catch (const ArchiveError& error) {
            EXPECT_EQ(error.GetKind(), damaged.kind) << damaged.what;
        }
    }
}

TEST(ExtensionBlockTest, MoreRecordsThanTheLimitAreRefused) {
    const Bytes bytes = Block(twoRecords);
    EXPECT_EQ(ReadExtensionBlock(bytes, 2).size(), 2u);
    EXPECT_THROW(ReadExtensionBlock(bytes, 1), ArchiveError);
}

} // namespace
