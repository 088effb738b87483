#pragma once

#include "chart/ArchiveError.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

class CSerializable;

// One class that a stream may hold: its name, whether a schema number read from a
// class description is acceptable, and how to create an empty object of it.
struct ArchiveClass {
    std::string name;
    std::function<bool(int schema)> acceptsSchema;
    std::function<std::unique_ptr<CSerializable>()> create;
};

// Reads an archive stream from memory. Every failure throws ArchiveError; every length and
// count is checked against the bytes that remain before anything is allocated.
class ArchiveReader {
public:
    ArchiveReader(std::span<const std::uint8_t> bytes, std::vector<ArchiveClass> classes);

    std::int32_t ReadInt32();
    std::uint16_t ReadUInt16();
    double ReadDouble();
    // A text in any length-prefix form, single-byte Windows-1250 or two-byte, as UTF-8.
    std::string ReadString();
    std::uint32_t ReadCount();
    // A reference to a new object: creates it by its class and loads its body.
    std::unique_ptr<CSerializable> ReadObject();

    std::size_t GetRemaining() const { return bytes_.size() - position_; }

private:
    std::span<const std::uint8_t> bytes_;
    std::size_t position_ = 0;
    std::vector<ArchiveClass> classes_;
};
