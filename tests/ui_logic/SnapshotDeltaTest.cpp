#include "ui/logic/SnapshotDelta.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes Counting(std::size_t size) {
    Bytes bytes(size);
    for (std::size_t i = 0; i < size; ++i)
        bytes[i] = static_cast<std::uint8_t>(i * 7 + 3);
    return bytes;
}

Bytes Edited(Bytes bytes, const std::function<void(Bytes&)>& edit) {
    edit(bytes);
    return bytes;
}

} // namespace

TEST(SnapshotDeltaTest, MakesEitherSnapshotAgainFromTheOther) {
    const Bytes stream = Counting(10000);
    struct Case {
        const char* what;
        Bytes before;
        Bytes after;
    };
    const Case cases[] = {
        {"equal", stream, stream},
        {"one value in the middle", stream, Edited(stream, [](Bytes& b) { b[5000] ^= 0xFF; })},
        {"the first and the last byte", stream,
         Edited(stream, [](Bytes& b) { b.front() ^= 1, b.back() ^= 1; })},
        {"values far apart and close together", stream,
         Edited(stream,
                [](Bytes& b) {
                    for (std::size_t i : {100u, 110u, 140u, 141u, 4000u, 9990u})
                        b[i] ^= 0x55;
                })},
        {"bytes inserted", stream,
         Edited(stream,
                [](Bytes& b) {
                    b.insert(b.begin() + 300, {1, 2, 3, 4});
                })},
        {"bytes removed", stream,
         Edited(stream, [](Bytes& b) { b.erase(b.begin() + 300, b.begin() + 340); })},
        {"removed at the end", stream, Bytes(stream.begin(), stream.end() - 10)},
        {"the same byte repeated, one more", Bytes(50, 9), Bytes(51, 9)},
        {"from nothing", Bytes{}, stream},
        {"to nothing", stream, Bytes{}},
        {"everything different", stream,
         Edited(stream,
                [](Bytes& b) {
                    for (auto& byte : b)
                        byte = static_cast<std::uint8_t>(~byte);
                })},
    };
    for (const Case& c : cases) {
        const SnapshotDelta delta = SnapshotDelta::Between(c.before, c.after);
        EXPECT_EQ(delta.After(c.before), c.after) << c.what;
        EXPECT_EQ(delta.Before(c.after), c.before) << c.what;
        EXPECT_EQ(delta.IsEmpty(), c.before == c.after) << c.what;
    }
}

TEST(SnapshotDeltaTest, KeepsOnlyTheBytesThatChangedWhenTheLengthStays) {
    const Bytes stream = Counting(1000000);
    // A moved point and a process far behind it: two runs, not the megabyte between them.
    const Bytes after = Edited(stream, [](Bytes& b) {
        for (std::size_t i = 0; i < 16; ++i) {
            b[1000 + i] ^= 0x0F;
            b[900000 + i] ^= 0x0F;
        }
    });
    const SnapshotDelta delta = SnapshotDelta::Between(stream, after);
    EXPECT_LT(delta.GetMemorySize(), 1000u);
    EXPECT_EQ(delta.After(stream), after);

    // Inserting keeps the bytes from the first change to the last.
    const Bytes inserted = Edited(stream, [](Bytes& b) { b.insert(b.begin() + 500000, 1); });
    const SnapshotDelta insertion = SnapshotDelta::Between(stream, inserted);
    EXPECT_LT(insertion.GetMemorySize(), 1000u);
    EXPECT_EQ(insertion.Before(inserted), stream);
}

TEST(SnapshotDeltaTest, RefusesASnapshotOfAnotherSize) {
    const Bytes stream = Counting(100);
    const SnapshotDelta delta =
        SnapshotDelta::Between(stream, Bytes(stream.begin(), stream.end() - 1));
    EXPECT_THROW(delta.After(Counting(99)), std::invalid_argument);
    EXPECT_THROW(delta.Before(stream), std::invalid_argument);
}
