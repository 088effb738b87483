#pragma once

#include "archive/ArchiveError.h"
#include "archive/Serializable.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

// One class that a stream may hold: its name, whether a schema number read from a
// class description is acceptable, and how to create an empty object of it.
struct ArchiveClass {
    std::string name;
    std::function<bool(int schema)> acceptsSchema;
    std::function<std::unique_ptr<CSerializable>()> create;
};

// Reads an archive stream from memory. Every failure throws ArchiveError; every length and
// count is checked against the bytes that remain before anything is allocated. The reader
// does not copy the bytes: they must outlive it.
//
// Object references: a new object is created by its class's factory, takes the next index
// before its body is read, and then loads its body. A reference back to an object already
// read (which this system never writes) is refused with UnexpectedFormat: objects have one
// owner, and a second reference would need shared ownership. Bodies may read nested objects
// (a layer reads its objects) up to maxObjectDepth levels, so that a hostile stream cannot
// recurse without bound; a chart document needs two.
class ArchiveReader {
public:
    static constexpr int maxObjectDepth = 16;

    ArchiveReader(std::span<const std::uint8_t> bytes, std::vector<ArchiveClass> classes);

    std::int32_t ReadInt32();
    std::uint16_t ReadUInt16();
    double ReadDouble();
    // A text in any length-prefix form, single-byte Windows-1250 or two-byte, as UTF-8.
    // An unpaired surrogate in a two-byte text reads as U+FFFD.
    std::string ReadString();
    // A count in its 2-byte or escaped 4-byte form. Every counted element takes at least
    // one byte, so a count above the bytes that remain fails as an early end.
    std::uint32_t ReadCount();
    // The next count bytes as they stand, without copying them.
    std::span<const std::uint8_t> ReadBytes(std::uint64_t count);
    // A reference to a new object: creates it by its class and loads its body. The "no
    // object" reference gives nullptr.
    std::unique_ptr<CSerializable> ReadObject();
    // ReadObject for a reference that must hold a T (or no object); an object of any other
    // class fails with UnexpectedFormat.
    template <class T> std::unique_ptr<T> ReadObjectOf();

    std::size_t GetRemaining() const { return bytes_.size() - position_; }

private:
    // What an index stands for: a class read from a description (with the schema it was
    // written with), or an object.
    struct IndexEntry {
        const ArchiveClass* archiveClass = nullptr; // null for an object
        int schema = 0;
    };

    void Require(std::uint64_t byteCount) const;
    std::uint8_t ReadByte();
    std::uint32_t ReadUInt32();
    std::uint64_t ReadUInt64();
    std::uint64_t ReadStringLength(bool& twoByte);
    IndexEntry ReadClassDescription();
    IndexEntry ClassAt(std::uint32_t index) const;
    [[noreturn]] static void Fail(const char* what);

    std::span<const std::uint8_t> bytes_;
    std::size_t position_ = 0;
    std::vector<ArchiveClass> classes_;
    // Entry i is index i; entry 0 stands for "no object".
    std::vector<IndexEntry> entries_;
    int depth_ = 0;
};

template <class T> std::unique_ptr<T> ArchiveReader::ReadObjectOf() {
    std::unique_ptr<CSerializable> object = ReadObject();
    if (object == nullptr)
        return nullptr;
    T* typed = dynamic_cast<T*>(object.get());
    if (typed == nullptr)
        Fail("object of an unexpected class");
    object.release();
    return std::unique_ptr<T>(typed);
}
