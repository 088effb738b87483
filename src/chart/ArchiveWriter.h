#pragma once

#include <cstdint>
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
    // otherwise the two-byte form, so that no character is lost.
    void WriteString(std::string_view text);
    void WriteCount(std::uint32_t count);
    // A reference to a new object: its class description the first time the class occurs,
    // then the object's body.
    void WriteObject(const CSerializable& object);

    const std::vector<std::uint8_t>& GetBytes() const { return bytes_; }

private:
    std::vector<std::uint8_t> bytes_;
};
