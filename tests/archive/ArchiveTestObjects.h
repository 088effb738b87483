#pragma once

#include "archive/ArchiveReader.h"
#include "archive/ArchiveWriter.h"
#include "archive/Serializable.h"

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// Small serializable classes and byte helpers for the archive tests.

// A leaf whose body is one int32. Remembers the schema it was loaded with.
class TestItem : public CSerializable {
public:
    explicit TestItem(std::int32_t value = 0) : value(value) {}
    const char* GetClassName() const override { return "CItem"; }
    int GetSchema() const override { return 1; }
    void Store(ArchiveWriter& archive) const override { archive.WriteInt32(value); }
    void Load(ArchiveReader& archive, int schema) override {
        loadedSchema = schema;
        value = archive.ReadInt32();
    }

    std::int32_t value;
    int loadedSchema = -1;
};

// A container whose body is a name, a count and that many object references, the shape
// of a layer.
class TestGroup : public CSerializable {
public:
    explicit TestGroup(std::string name = {}) : name(std::move(name)) {}
    const char* GetClassName() const override { return "CGroup"; }
    int GetSchema() const override { return 2; }
    void Store(ArchiveWriter& archive) const override {
        archive.WriteString(name);
        archive.WriteCount(static_cast<std::uint32_t>(children.size()));
        for (const auto& child : children)
            archive.WriteObject(*child);
    }
    void Load(ArchiveReader& archive, int) override {
        name = archive.ReadString();
        const std::uint32_t count = archive.ReadCount();
        for (std::uint32_t i = 0; i < count; ++i)
            children.push_back(archive.ReadObject());
    }

    TestGroup& Add(std::unique_ptr<CSerializable> child) {
        children.push_back(std::move(child));
        return *this;
    }

    std::string name;
    std::vector<std::unique_ptr<CSerializable>> children;
};

// The classes the test streams may hold: CItem with schema 1, CGroup with schema 2.
inline std::vector<ArchiveClass> TestClasses() {
    return {
        {"CItem", [](int schema) { return schema == 1; },
         [] { return std::make_unique<TestItem>(); }},
        {"CGroup", [](int schema) { return schema == 2; },
         [] { return std::make_unique<TestGroup>(); }},
    };
}

// Bytes as upper-case hex pairs separated by spaces: "FF FE 00".
inline std::string Hex(const std::vector<std::uint8_t>& bytes) {
    std::string text;
    char pair[4];
    for (const std::uint8_t byte : bytes) {
        std::snprintf(pair, sizeof pair, "%02X", byte);
        if (!text.empty())
            text += ' ';
        text += pair;
    }
    return text;
}

// The hex form of the characters of an ASCII text, for expected byte strings.
inline std::string HexOf(std::string_view text) {
    return Hex(std::vector<std::uint8_t>(text.begin(), text.end()));
}

// Parses "FF FE 00" (spaces optional) into bytes.
inline std::vector<std::uint8_t> Bytes(std::string_view hex) {
    std::vector<std::uint8_t> bytes;
    std::string digits;
    for (const char c : hex) {
        if (c == ' ')
            continue;
        digits += c;
        if (digits.size() == 2) {
            bytes.push_back(static_cast<std::uint8_t>(std::stoi(digits, nullptr, 16)));
            digits.clear();
        }
    }
    return bytes;
}
