#include "archive/ArchiveReader.h"

#include "archive/ArchiveTags.h"
#include "archive/Windows1250.h"

#include <algorithm>
#include <bit>
#include <utility>

namespace {

using namespace ArchiveTags;

bool IsHighSurrogate(char16_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}
bool IsLowSurrogate(char16_t unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

// Decrements the nesting depth when a body has been read, or has failed.
class DepthGuard {
public:
    explicit DepthGuard(int& depth) : depth_(depth) { ++depth_; }
    ~DepthGuard() { --depth_; }
    DepthGuard(const DepthGuard&) = delete;
    DepthGuard& operator=(const DepthGuard&) = delete;

private:
    int& depth_;
};

} // namespace

ArchiveReader::ArchiveReader(std::span<const std::uint8_t> bytes, std::vector<ArchiveClass> classes)
    : bytes_(bytes), classes_(std::move(classes)), entries_(1) {}

void ArchiveReader::Fail(const char* what) {
    throw ArchiveError(ArchiveError::Kind::UnexpectedFormat, what);
}

void ArchiveReader::Require(std::uint64_t byteCount) const {
    if (byteCount > GetRemaining())
        Fail("stream ends early");
}

std::uint8_t ArchiveReader::ReadByte() {
    Require(1);
    return bytes_[position_++];
}

std::uint16_t ArchiveReader::ReadUInt16() {
    Require(2);
    const auto value = static_cast<std::uint16_t>(bytes_[position_] | (bytes_[position_ + 1] << 8));
    position_ += 2;
    return value;
}

std::uint32_t ArchiveReader::ReadUInt32() {
    Require(4);
    const std::uint32_t low = ReadUInt16();
    const std::uint32_t high = ReadUInt16();
    return low | (high << 16);
}

std::uint64_t ArchiveReader::ReadUInt64() {
    Require(8);
    const std::uint64_t low = ReadUInt32();
    const std::uint64_t high = ReadUInt32();
    return low | (high << 32);
}

std::int32_t ArchiveReader::ReadInt32() {
    return static_cast<std::int32_t>(ReadUInt32());
}

double ArchiveReader::ReadDouble() {
    return std::bit_cast<double>(ReadUInt64());
}

// A first byte below 0xFF is the length. Otherwise a 2-byte value follows: 0xFFFE marks a
// two-byte text and the length starts again from its first byte (where 0xFFFE is then a
// plain length), a value below 0xFFFF is the length, and 0xFFFF escapes to 4 bytes, whose
// 0xFFFFFFFF escapes to 8.
std::uint64_t ArchiveReader::ReadStringLength(bool& twoByte) {
    twoByte = false;
    std::uint8_t byteLength = ReadByte();
    if (byteLength < 0xFF)
        return byteLength;
    std::uint16_t wordLength = ReadUInt16();
    if (wordLength == 0xFFFE) {
        twoByte = true;
        byteLength = ReadByte();
        if (byteLength < 0xFF)
            return byteLength;
        wordLength = ReadUInt16();
    }
    if (wordLength < 0xFFFF)
        return wordLength;
    const std::uint32_t longLength = ReadUInt32();
    if (longLength < 0xFFFFFFFF)
        return longLength;
    return ReadUInt64();
}

std::string ArchiveReader::ReadString() {
    bool twoByte = false;
    const std::uint64_t length = ReadStringLength(twoByte);
    if (!twoByte) {
        Require(length);
        const std::string_view text(reinterpret_cast<const char*>(bytes_.data() + position_),
                                    static_cast<std::size_t>(length));
        position_ += text.size();
        return Windows1250ToUtf8(text);
    }

    if (length > GetRemaining() / 2)
        Fail("stream ends early");
    std::string utf8;
    utf8.reserve(static_cast<std::size_t>(length));
    // A high surrogate waits for the unit after it; one without its low surrogate, and a
    // low one on its own, read as U+FFFD (AppendUtf8 replaces a lone surrogate).
    char16_t pendingHigh = 0;
    for (std::uint64_t i = 0; i < length; ++i) {
        const char16_t unit = ReadUInt16();
        if (pendingHigh != 0) {
            const char16_t high = std::exchange(pendingHigh, 0);
            if (IsLowSurrogate(unit)) {
                AppendUtf8(utf8, 0x10000 + ((char32_t{high} - 0xD800) << 10) + (unit - 0xDC00));
                continue;
            }
            AppendUtf8(utf8, high);
        }
        if (IsHighSurrogate(unit))
            pendingHigh = unit;
        else
            AppendUtf8(utf8, unit);
    }
    if (pendingHigh != 0)
        AppendUtf8(utf8, pendingHigh);
    return utf8;
}

std::uint32_t ArchiveReader::ReadCount() {
    std::uint32_t count = ReadUInt16();
    if (count == 0xFFFF)
        count = ReadUInt32();
    Require(count);
    return count;
}

std::span<const std::uint8_t> ArchiveReader::ReadBytes(std::uint64_t count) {
    Require(count);
    const std::span<const std::uint8_t> read = bytes_.subspan(position_, count);
    position_ += read.size();
    return read;
}

ArchiveReader::IndexEntry ArchiveReader::ReadClassDescription() {
    const std::uint16_t schema = ReadUInt16();
    const std::uint16_t nameLength = ReadUInt16();
    if (nameLength > maxClassNameLength)
        Fail("class name of 64 or more characters");
    Require(nameLength);
    const std::string_view name(reinterpret_cast<const char*>(bytes_.data() + position_),
                                nameLength);
    position_ += nameLength;

    const auto known = std::find_if(classes_.begin(), classes_.end(),
                                    [name](const ArchiveClass& c) { return c.name == name; });
    if (known == classes_.end())
        Fail("unknown class name");
    if (!known->acceptsSchema(schema))
        Fail("unacceptable schema number");
    entries_.push_back({&*known, schema});
    return entries_.back();
}

ArchiveReader::IndexEntry ArchiveReader::ClassAt(std::uint32_t index) const {
    if (index == 0 || index >= entries_.size())
        Fail("reference to a class not yet read");
    if (entries_[index].archiveClass == nullptr)
        Fail("class reference to an object");
    return entries_[index];
}

std::unique_ptr<CSerializable> ArchiveReader::ReadObject() {
    const std::uint16_t tag = ReadUInt16();
    IndexEntry objectClass;
    if (tag == newClassTag) {
        objectClass = ReadClassDescription();
    } else {
        // The short forms widen to the 4-byte form: the class tag moves to the high bit.
        std::uint32_t reference = tag;
        if (tag == bigObjectTag)
            reference = ReadUInt32();
        else if ((tag & classTag) != 0)
            reference = bigClassTag | (tag & ~classTag);

        if ((reference & bigClassTag) == 0) {
            if (reference == 0)
                return nullptr;
            if (reference >= entries_.size())
                Fail("reference to an object not yet read");
            if (entries_[reference].archiveClass != nullptr)
                Fail("object reference to a class");
            Fail("second reference to an object already read");
        }
        objectClass = ClassAt(reference & ~bigClassTag);
    }

    if (depth_ >= maxObjectDepth)
        Fail("objects nested too deeply");
    std::unique_ptr<CSerializable> object = objectClass.archiveClass->create();
    entries_.push_back({});
    const DepthGuard guard(depth_);
    object->Load(*this, objectClass.schema);
    return object;
}
