#include "ui/logic/SnapshotDelta.h"

#include <algorithm>
#include <stdexcept>

namespace {

// Equal bytes between two differing runs shorter than this are kept inside one run: a run
// of its own would cost more than the bytes.
constexpr std::size_t smallestGap = 32;

} // namespace

SnapshotDelta SnapshotDelta::Between(std::span<const std::uint8_t> before,
                                     std::span<const std::uint8_t> after) {
    SnapshotDelta delta;
    delta.beforeSize = before.size();
    delta.afterSize = after.size();
    const std::size_t common = std::min(before.size(), after.size());
    const std::size_t prefix = static_cast<std::size_t>(
        std::mismatch(before.begin(), before.begin() + common, after.begin()).first -
        before.begin());
    std::size_t suffix = 0;
    while (suffix < common - prefix &&
           before[before.size() - 1 - suffix] == after[after.size() - 1 - suffix])
        ++suffix;
    const auto changed = [](std::span<const std::uint8_t> bytes, std::size_t from, std::size_t to) {
        return std::vector<std::uint8_t>(bytes.begin() + from, bytes.begin() + to);
    };

    if (before.size() != after.size()) {
        delta.runs.push_back({prefix, changed(before, prefix, before.size() - suffix),
                              changed(after, prefix, after.size() - suffix)});
        return delta;
    }
    const std::size_t end = before.size() - suffix;
    std::size_t position = prefix;
    while (position < end) {
        // A run starts at a differing byte and ends where smallestGap equal bytes follow.
        const std::size_t start = position;
        std::size_t last = position;
        for (std::size_t i = position; i < end && i - last <= smallestGap; ++i)
            if (before[i] != after[i])
                last = i;
        delta.runs.push_back(
            {start, changed(before, start, last + 1), changed(after, start, last + 1)});
        position = last + 1;
        while (position < end && before[position] == after[position])
            ++position;
    }
    return delta;
}

std::vector<std::uint8_t> SnapshotDelta::Apply(std::span<const std::uint8_t> source,
                                               std::size_t expectedSize,
                                               const std::vector<Run>& runs, bool forward) {
    if (source.size() != expectedSize)
        throw std::invalid_argument("the snapshot is not the one the delta was made from");
    std::vector<std::uint8_t> result;
    result.reserve(source.size() + 64);
    std::size_t copied = 0;
    for (const Run& run : runs) {
        const std::vector<std::uint8_t>& replaced = forward ? run.before : run.after;
        const std::vector<std::uint8_t>& replacement = forward ? run.after : run.before;
        result.insert(result.end(), source.begin() + copied, source.begin() + run.offset);
        result.insert(result.end(), replacement.begin(), replacement.end());
        copied = run.offset + replaced.size();
    }
    result.insert(result.end(), source.begin() + copied, source.end());
    return result;
}

std::vector<std::uint8_t> SnapshotDelta::After(std::span<const std::uint8_t> before) const {
    return Apply(before, beforeSize, runs, true);
}

std::vector<std::uint8_t> SnapshotDelta::Before(std::span<const std::uint8_t> after) const {
    return Apply(after, afterSize, runs, false);
}

std::size_t SnapshotDelta::GetMemorySize() const {
    std::size_t size = sizeof(*this) + runs.capacity() * sizeof(Run);
    for (const Run& run : runs)
        size += run.before.capacity() + run.after.capacity();
    return size;
}
