#include "ArchiveTestObjects.h"

#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>

namespace {

std::string Written(void (*write)(ArchiveWriter&)) {
    ArchiveWriter writer;
    write(writer);
    return Hex(writer.GetBytes());
}

// A class whose name and schema the test chooses; its body is empty.
class TestNamed : public CSerializable {
public:
    TestNamed(std::string name, int schema) : name_(std::move(name)), schema_(schema) {}
    const char* GetClassName() const override { return name_.c_str(); }
    int GetSchema() const override { return schema_; }
    void Store(ArchiveWriter&) const override {}
    void Load(ArchiveReader&, int) override {}

private:
    std::string name_;
    int schema_;
};

} // namespace

TEST(ArchiveWriterTest, PrimitivesAreLittleEndian) {
    EXPECT_EQ(Written([](ArchiveWriter& w) { w.WriteInt32(0x12345678); }), "78 56 34 12");
    EXPECT_EQ(Written([](ArchiveWriter& w) { w.WriteInt32(-2); }), "FE FF FF FF");
    EXPECT_EQ(Written([](ArchiveWriter& w) { w.WriteInt32(0x00FFFFFF); }), "FF FF FF 00");
    EXPECT_EQ(Written([](ArchiveWriter& w) { w.WriteUInt16(0xABCD); }), "CD AB");
    EXPECT_EQ(Written([](ArchiveWriter& w) { w.WriteDouble(1.5); }), "00 00 00 00 00 00 F8 3F");
    EXPECT_EQ(Written([](ArchiveWriter& w) { w.WriteDouble(-0.0); }), "00 00 00 00 00 00 00 80");
    EXPECT_EQ(Written([](ArchiveWriter& w) { w.WriteDouble(101325.0); }),
              "00 00 00 00 D0 BC F8 40");
}

TEST(ArchiveWriterTest, CountsEscapeFrom65535On) {
    EXPECT_EQ(Written([](ArchiveWriter& w) { w.WriteCount(0); }), "00 00");
    EXPECT_EQ(Written([](ArchiveWriter& w) { w.WriteCount(3); }), "03 00");
    EXPECT_EQ(Written([](ArchiveWriter& w) { w.WriteCount(0xFFFE); }), "FE FF");
    EXPECT_EQ(Written([](ArchiveWriter& w) { w.WriteCount(0xFFFF); }), "FF FF FF FF 00 00");
    EXPECT_EQ(Written([](ArchiveWriter& w) { w.WriteCount(70000); }), "FF FF 70 11 01 00");
    EXPECT_EQ(Written([](ArchiveWriter& w) { w.WriteCount(0xFFFFFFFF); }), "FF FF FF FF FF FF");
}

TEST(ArchiveWriterTest, SingleByteTextsTakeTheShortestLengthPrefix) {
    struct Case {
        std::size_t length;
        const char* prefix;
    };
    const Case cases[] = {
        {0, "00"},
        {3, "03"},
        {254, "FE"},
        {255, "FF FF 00"},
        {256, "FF 00 01"},
        {0xFFFD, "FF FD FF"},
        {0xFFFE, "FF FF FF FE FF 00 00"}, // 0xFFFE would read as the two-byte marker
        {0x10000, "FF FF FF 00 00 01 00"},
    };
    for (const Case& c : cases) {
        const std::string text(c.length, 'a');
        ArchiveWriter writer;
        writer.WriteString(text);
        const std::vector<std::uint8_t>& bytes = writer.GetBytes();
        const std::vector<std::uint8_t> expectedPrefix = Bytes(c.prefix);
        ASSERT_EQ(bytes.size(), expectedPrefix.size() + c.length) << c.length;
        EXPECT_EQ(Hex({bytes.begin(), bytes.begin() + expectedPrefix.size()}), c.prefix);
        EXPECT_EQ(std::string(bytes.begin() + expectedPrefix.size(), bytes.end()), text);
    }
}

TEST(ArchiveWriterTest, Windows1250TextsAreWrittenAsSingleBytes) {
    EXPECT_EQ(Written([](ArchiveWriter& w) { w.WriteString("Layer1"); }), "06 " + HexOf("Layer1"));
    EXPECT_EQ(Written([](ArchiveWriter& w) { w.WriteString("Łódź"); }), "04 A3 F3 64 9F");
    EXPECT_EQ(Written([](ArchiveWriter& w) { w.WriteString("€"); }), "01 80");
}

TEST(ArchiveWriterTest, OtherTextsAreWrittenAsUtf16) {
    struct Case {
        const char* text;
        const char* bytes;
        const char* what;
    };
    const Case cases[] = {
        {"温度", "FF FE FF 02 29 6E A6 5E", "two CJK characters"},
        {"Łódź 温", "FF FE FF 06 41 01 F3 00 64 00 7A 01 20 00 29 6E",
         "Polish letters go along in UTF-16 when one character does not fit"},
        {"m²", "FF FE FF 02 6D 00 B2 00", "superscript two"},
        {"\xF0\x9F\x98\x80", "FF FE FF 02 3D D8 00 DE", "a surrogate pair"},
        {"a\xFF", "FF FE FF 02 61 00 FD FF", "invalid UTF-8 becomes U+FFFD"},
    };
    for (const Case& c : cases) {
        ArchiveWriter writer;
        writer.WriteString(c.text);
        EXPECT_EQ(Hex(writer.GetBytes()), c.bytes) << c.what;
    }
}

TEST(ArchiveWriterTest, LongUtf16TextsRepeatTheLengthPrefixAfterTheMarker) {
    struct Case {
        std::size_t units;
        const char* prefix;
    };
    const Case cases[] = {
        {254, "FF FE FF FE"},
        {255, "FF FE FF FF FF 00"},
        {0xFFFE, "FF FE FF FF FF FF FE FF 00 00"},
    };
    for (const Case& c : cases) {
        std::string text;
        for (std::size_t i = 0; i < c.units; ++i)
            text += "温";
        ArchiveWriter writer;
        writer.WriteString(text);
        const std::vector<std::uint8_t>& bytes = writer.GetBytes();
        const std::size_t prefixSize = Bytes(c.prefix).size();
        ASSERT_EQ(bytes.size(), prefixSize + 2 * c.units) << c.units;
        EXPECT_EQ(Hex({bytes.begin(), bytes.begin() + prefixSize}), c.prefix);
        EXPECT_EQ(Hex({bytes.end() - 2, bytes.end()}), "29 6E");
    }
}

TEST(ArchiveWriterTest, ClassesAndObjectsShareOneIndexCounter) {
    // Indices: CItem 1, item 2, item 3 (class 0x8001), CGroup 4, group 5, its item 6
    // (0x8001), group 7 (class 0x8004), item 8.
    TestGroup group("G");
    group.Add(std::make_unique<TestItem>(3));
    ArchiveWriter writer;
    writer.WriteObject(TestItem(1));
    writer.WriteObject(TestItem(2));
    writer.WriteObject(group);
    writer.WriteObject(TestGroup("H"));
    writer.WriteObject(TestItem(4));
    EXPECT_EQ(Hex(writer.GetBytes()), "FF FF 01 00 05 00 " + HexOf("CItem") +
                                          " 01 00 00 00 "
                                          "01 80 02 00 00 00 "
                                          "FF FF 02 00 06 00 " +
                                          HexOf("CGroup") +
                                          " 01 47 01 00 "
                                          "01 80 03 00 00 00 "
                                          "04 80 01 48 00 00 "
                                          "01 80 04 00 00 00");
}

TEST(ArchiveWriterTest, ClassIndicesFrom0x7FFFOnTakeTheFourByteForm) {
    // CItem takes 1 and its 32765 objects 2 to 0x7FFE, so CGroup takes 0x7FFF, whose short
    // class reference would be 0xFFFF, the new-class tag: the second group refers to it as
    // 0x7FFF, then 0x80007FFF.
    ArchiveWriter writer;
    for (int i = 0; i < 0x7FFD; ++i)
        writer.WriteObject(TestItem(i));
    const std::size_t firstGroup = writer.GetBytes().size();
    writer.WriteObject(TestGroup());
    const std::size_t secondGroup = writer.GetBytes().size();
    writer.WriteObject(TestGroup());
    writer.WriteObject(TestItem(7));

    const std::vector<std::uint8_t>& bytes = writer.GetBytes();
    EXPECT_EQ(Hex({bytes.begin() + firstGroup, bytes.begin() + firstGroup + 2}), "FF FF");
    EXPECT_EQ(Hex({bytes.begin() + secondGroup, bytes.end()}), "FF 7F FF 7F 00 80 00 00 00 "
                                                               "01 80 07 00 00 00");
}

TEST(ArchiveWriterTest, RefusesClassesTheFormatCannotHold) {
    struct Case {
        std::string name;
        int schema;
    };
    const Case cases[] = {
        {"", 1},
        {std::string(64, 'C'), 1},
        {"CItem", -1},
        {"CItem", 0xFFFF},
    };
    for (const Case& c : cases) {
        ArchiveWriter writer;
        EXPECT_THROW(writer.WriteObject(TestNamed(c.name, c.schema)), std::invalid_argument)
            << c.name.size() << " " << c.schema;
        EXPECT_TRUE(writer.GetBytes().empty());
    }
    ArchiveWriter writer;
    writer.WriteObject(TestNamed(std::string(63, 'C'), 0xFFFE));
    EXPECT_EQ(writer.GetBytes().size(), 6u + 63u);
}
