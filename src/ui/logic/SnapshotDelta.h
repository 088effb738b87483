#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

// What changed between two snapshots of a document (DocumentSnapshot.h), kept in place of
// the second so that an undo step costs the bytes it changed rather than a whole stream.
// Either snapshot is made again from the other one.
//
// The bytes the two share at the start and at the end are left out. When the rest has the
// same length in both (an edit that changed values only, such as a point moved along with
// its chain), only the runs of bytes that differ are kept; otherwise the rest is kept
// whole.
class SnapshotDelta {
public:
    SnapshotDelta() = default;
    static SnapshotDelta Between(std::span<const std::uint8_t> before,
                                 std::span<const std::uint8_t> after);

    // The second snapshot from the first, and the first from the second. A snapshot of
    // another size than the one the delta was made from throws std::invalid_argument.
    std::vector<std::uint8_t> After(std::span<const std::uint8_t> before) const;
    std::vector<std::uint8_t> Before(std::span<const std::uint8_t> after) const;

    // Whether the two snapshots were equal.
    bool IsEmpty() const { return runs.empty() && beforeSize == afterSize; }
    // The bytes the delta holds, its own bookkeeping included.
    std::size_t GetMemorySize() const;

private:
    // The bytes at offset of the first snapshot that the second replaces with its own.
    // Every run but a lone last one has the same length in both.
    struct Run {
        std::size_t offset;
        std::vector<std::uint8_t> before;
        std::vector<std::uint8_t> after;
    };
    static std::vector<std::uint8_t> Apply(std::span<const std::uint8_t> source,
                                           std::size_t expectedSize, const std::vector<Run>& runs,
                                           bool forward);

    std::vector<Run> runs;
    std::size_t beforeSize = 0;
    std::size_t afterSize = 0;
};
