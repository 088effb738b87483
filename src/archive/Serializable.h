#pragma once

class ArchiveReader;
class ArchiveWriter;

// An object that an archive stream can hold: it is written under its class name and
// schema, and created empty and then loaded when a stream is read.
class CSerializable {
public:
    virtual ~CSerializable() = default;

    // The class name written to the stream (for example "CLayer"); fewer than 64 characters.
    virtual const char* GetClassName() const = 0;
    // The schema number written with the class description.
    virtual int GetSchema() const = 0;

    // Writes the object's body (not its reference or class description).
    virtual void Store(ArchiveWriter& archive) const = 0;
    // Reads the object's body written with the given schema; throws ArchiveError.
    virtual void Load(ArchiveReader& archive, int schema) = 0;
};
