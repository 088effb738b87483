#pragma once

#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class CSerializable;

// Writes an archive stream into memory: little-endian primitives, length-prefixed texts,
// counts, and object references with class descriptions sharing one index counter.
class ArchiveWriter {
public:
    void WriteInt32(std::int32_t value);
    void WriteUInt16(std::uint16_t value);
    void WriteDouble(double value);
    // A UTF-8 text: single-byte Windows-1250 where every character has a code there,
    // otherwise the two-byte form, so that no character is lost. Invalid UTF-8 sequences
    // are written as U+FFFD (see Windows1250.h).
    void WriteString(std::string_view text);
    void WriteCount(std::uint32_t count);
    // The bytes as they stand, with no length in front.
    void WriteBytes(std::span<const std::uint8_t> bytes);
    // A reference to a new object: its class description the first time the class occurs,
    // then the object's body. Every call writes a new object (the format's reference to an
    // object already written is never produced). Throws std::invalid_argument for a class
    // name that is empty or 64 characters or longer, or a schema outside [0, 0xFFFE].
    void WriteObject(const CSerializable& object);

    const std::vector<std::uint8_t>& GetBytes() const { return bytes_; }

private:
    void WriteByte(std::uint8_t value);
    void WriteUInt32(std::uint32_t value);
    void WriteUInt64(std::uint64_t value);
    void WriteStringLength(std::uint64_t length);
    void WriteClassReference(const CSerializable& object);

    std::vector<std::uint8_t> bytes_;
    // Index of every class written so far, by class name.
    std::map<std::string, std::uint32_t, std::less<>> classIndices_;
    // The index the next class description or object takes; 0 means no object.
    std::uint32_t nextIndex_ = 1;
};
