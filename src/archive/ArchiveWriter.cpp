#include "archive/ArchiveWriter.h"

#include "archive/ArchiveTags.h"
#include "archive/Serializable.h"
#include "archive/Windows1250.h"

#include <bit>
#include <stdexcept>

namespace {

using namespace ArchiveTags;

// The two-byte form of a text: UTF-16 code units.
std::u16string ToUtf16(std::string_view utf8) {
    std::u16string units;
    for (char32_t codePoint : DecodeUtf8(utf8)) {
        if (codePoint < 0x10000) {
            units.push_back(static_cast<char16_t>(codePoint));
        } else {
            codePoint -= 0x10000;
            units.push_back(static_cast<char16_t>(0xD800 + (codePoint >> 10)));
            units.push_back(static_cast<char16_t>(0xDC00 + (codePoint & 0x3FF)));
        }
    }
    return units;
}

} // namespace

void ArchiveWriter::WriteByte(std::uint8_t value) {
    bytes_.push_back(value);
}

void ArchiveWriter::WriteUInt16(std::uint16_t value) {
    WriteByte(static_cast<std::uint8_t>(value));
    WriteByte(static_cast<std::uint8_t>(value >> 8));
}

void ArchiveWriter::WriteUInt32(std::uint32_t value) {
    WriteUInt16(static_cast<std::uint16_t>(value));
    WriteUInt16(static_cast<std::uint16_t>(value >> 16));
}

void ArchiveWriter::WriteUInt64(std::uint64_t value) {
    WriteUInt32(static_cast<std::uint32_t>(value));
    WriteUInt32(static_cast<std::uint32_t>(value >> 32));
}

void ArchiveWriter::WriteBytes(std::span<const std::uint8_t> bytes) {
    bytes_.insert(bytes_.end(), bytes.begin(), bytes.end());
}

void ArchiveWriter::WriteInt32(std::int32_t value) {
    WriteUInt32(static_cast<std::uint32_t>(value));
}

void ArchiveWriter::WriteDouble(double value) {
    WriteUInt64(std::bit_cast<std::uint64_t>(value));
}

// 0xFFFE never stands as a 2-byte length: on reading it marks a two-byte text.
void ArchiveWriter::WriteStringLength(std::uint64_t length) {
    if (length < 0xFF) {
        WriteByte(static_cast<std::uint8_t>(length));
        return;
    }
    WriteByte(0xFF);
    if (length < 0xFFFE) {
        WriteUInt16(static_cast<std::uint16_t>(length));
        return;
    }
    WriteUInt16(0xFFFF);
    if (length < 0xFFFFFFFF) {
        WriteUInt32(static_cast<std::uint32_t>(length));
        return;
    }
    WriteUInt32(0xFFFFFFFF);
    WriteUInt64(length);
}

void ArchiveWriter::WriteString(std::string_view text) {
    if (const std::optional<std::string> singleByte = Utf8ToWindows1250(text)) {
        WriteStringLength(singleByte->size());
        bytes_.insert(bytes_.end(), singleByte->begin(), singleByte->end());
        return;
    }
    const std::u16string units = ToUtf16(text);
    WriteByte(0xFF);
    WriteUInt16(0xFFFE);
    WriteStringLength(units.size());
    for (const char16_t unit : units)
        WriteUInt16(unit);
}

void ArchiveWriter::WriteCount(std::uint32_t count) {
    if (count < 0xFFFF) {
        WriteUInt16(static_cast<std::uint16_t>(count));
        return;
    }
    WriteUInt16(0xFFFF);
    WriteUInt32(count);
}

void ArchiveWriter::WriteClassReference(const CSerializable& object) {
    const std::string_view name = object.GetClassName();
    const auto known = classIndices_.find(name);
    if (known != classIndices_.end()) {
        const std::uint32_t index = known->second;
        if (index < bigObjectTag) {
            WriteUInt16(static_cast<std::uint16_t>(classTag | index));
        } else {
            WriteUInt16(bigObjectTag);
            WriteUInt32(bigClassTag | index);
        }
        return;
    }

    const int schema = object.GetSchema();
    if (name.empty() || name.size() > maxClassNameLength)
        throw std::invalid_argument("class name must have 1 to 63 characters");
    if (schema < 0 || schema >= 0xFFFF)
        throw std::invalid_argument("schema number must lie in [0, 0xFFFE]");
    WriteUInt16(newClassTag);
    WriteUInt16(static_cast<std::uint16_t>(schema));
    WriteUInt16(static_cast<std::uint16_t>(name.size()));
    bytes_.insert(bytes_.end(), name.begin(), name.end());
    classIndices_.emplace(name, nextIndex_++);
}

void ArchiveWriter::WriteObject(const CSerializable& object) {
    WriteClassReference(object);
    ++nextIndex_;
    object.Store(*this);
}
