#include "ArchiveTestObjects.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// The kind of ArchiveError that reading throws, or nothing when reading succeeds.
template <class Read>
std::optional<ArchiveError::Kind> FailureOf(const std::vector<std::uint8_t>& bytes, Read read) {
    ArchiveReader reader(bytes, TestClasses());
    try {
        read(reader);
    } catch (const ArchiveError& error) {
        return error.GetKind();
    }
    return std::nullopt;
}

// Reads object references until the stream ends; at least one.
void ReadAllObjects(ArchiveReader& reader) {
    do
        reader.ReadObject();
    while (reader.GetRemaining() > 0);
}

const std::string itemClass = "FF FF 01 00 05 00 " + HexOf("CItem");
const std::string groupClass = "FF FF 02 00 06 00 " + HexOf("CGroup");

std::vector<std::uint8_t> operator+(std::vector<std::uint8_t> bytes,
                                    const std::vector<std::uint8_t>& more) {
    bytes.insert(bytes.end(), more.begin(), more.end());
    return bytes;
}

} // namespace

TEST(ArchiveReaderTest, ReadsLittleEndianPrimitives) {
    const std::vector<std::uint8_t> bytes =
        Bytes("78 56 34 12  FE FF FF FF  CD AB  00 00 00 00 00 00 F8 3F  00 00 00 00 D0 BC F8 40");
    ArchiveReader reader(bytes, {});
    EXPECT_EQ(reader.ReadInt32(), 0x12345678);
    EXPECT_EQ(reader.ReadInt32(), -2);
    EXPECT_EQ(reader.ReadUInt16(), 0xABCD);
    EXPECT_EQ(reader.ReadDouble(), 1.5);
    EXPECT_EQ(reader.ReadDouble(), 101325.0);
    EXPECT_EQ(reader.GetRemaining(), 0u);
}

TEST(ArchiveReaderTest, DoublesKeepEveryBit) {
    const double values[] = {-0.0, std::numeric_limits<double>::denorm_min(),
                             std::numeric_limits<double>::infinity(), 0.1 + 0.2};
    ArchiveWriter writer;
    for (const double value : values)
        writer.WriteDouble(value);
    writer.WriteDouble(std::numeric_limits<double>::quiet_NaN());
    ArchiveReader reader(writer.GetBytes(), {});
    for (const double value : values) {
        const double read = reader.ReadDouble();
        EXPECT_EQ(read, value);
        EXPECT_EQ(std::signbit(read), std::signbit(value));
    }
    EXPECT_TRUE(std::isnan(reader.ReadDouble()));
}

TEST(ArchiveReaderTest, ReadsTextsInEveryPrefixForm) {
    struct Case {
        std::string bytes;
        std::string text;
        const char* what;
    };
    const Case cases[] = {
        {"00", "", "empty"},
        {"03 61 62 63", "abc", "one-byte length"},
        {"FF 03 00 61 62 63", "abc", "two-byte length"},
        {"FF FF FF 03 00 00 00 61 62 63", "abc", "four-byte length"},
        {"FF FF FF FF FF FF FF 03 00 00 00 00 00 00 00 61 62 63", "abc", "eight-byte length"},
        {"04 A3 F3 64 9F", "Łódź", "Windows-1250"},
        {"02 81 98", "\u0081\u0098", "undefined codes read as C1 controls"},
        {"FF FE FF 02 29 6E A6 5E", "温度", "two-byte text"},
        {"FF FE FF FF 02 00 29 6E A6 5E", "温度", "two-byte text, two-byte length"},
        {"FF FE FF FF FF FF 02 00 00 00 29 6E A6 5E", "温度", "two-byte text, four-byte length"},
        {"FF FE FF 04 41 01 F3 00 64 00 7A 01", "Łódź", "Polish letters in UTF-16"},
        {"FF FE FF 02 3D D8 00 DE", "\xF0\x9F\x98\x80", "surrogate pair"},
        {"FF FE FF 01 00 00", std::string(1, '\0'), "NUL unit"},
    };
    for (const Case& c : cases) {
        const std::vector<std::uint8_t> bytes = Bytes(c.bytes);
        ArchiveReader reader(bytes, {});
        EXPECT_EQ(reader.ReadString(), c.text) << c.what;
        EXPECT_EQ(reader.GetRemaining(), 0u) << c.what;
    }
}

TEST(ArchiveReaderTest, UnpairedSurrogatesReadAsReplacementCharacters) {
    struct Case {
        const char* bytes;
        const char* text;
        const char* what;
    };
    const Case cases[] = {
        {"FF FE FF 01 3D D8", "\uFFFD", "high surrogate at the end"},
        {"FF FE FF 02 00 DE 41 00", "\uFFFDA", "low surrogate alone"},
        {"FF FE FF 02 3D D8 41 00", "\uFFFDA", "high surrogate before a letter"},
        {"FF FE FF 02 3D D8 3D D8", "\uFFFD\uFFFD", "two high surrogates"},
        {"FF FE FF 03 3D D8 3D D8 00 DE", "\uFFFD\xF0\x9F\x98\x80", "lone high, then a pair"},
        // The high surrogate is the text's last unit; the low one after it is the next
        // text's first byte and stays unread.
        {"FF FE FF 01 3D D8 00 DE", "\uFFFD", "pair split by the length"},
    };
    for (const Case& c : cases) {
        const std::vector<std::uint8_t> bytes = Bytes(c.bytes);
        ArchiveReader reader(bytes, {});
        EXPECT_EQ(reader.ReadString(), c.text) << c.what;
    }
    const std::vector<std::uint8_t> split = Bytes("FF FE FF 01 3D D8 00 DE");
    ArchiveReader reader(split, {});
    reader.ReadString();
    EXPECT_EQ(reader.GetRemaining(), 2u);
}

TEST(ArchiveReaderTest, ReadsBackWhatWasWritten) {
    const std::string texts[] = {
        "",
        "Layer1",
        "__DiagramAirPoint",
        "Łódź, żółw, gęś",
        "€ ° ± µ „” – —",
        "温度",
        "Zażółć 温度 m² \xF0\x9F\x98\x80",
        std::string(254, 'x'),
        std::string(255, 'x'),
        std::string(0xFFFD, 'x'),
        std::string(0xFFFE, 'x'),
        std::string(0x10000, 'x'),
        std::string(255, 'x') + "温",
        std::string(0xFFFE, 'x') + "温",
    };
    ArchiveWriter writer;
    for (const std::string& text : texts)
        writer.WriteString(text);
    const std::uint32_t counts[] = {0, 1, 0xFFFE, 0xFFFF, 70000};
    for (const std::uint32_t count : counts)
        writer.WriteCount(count);
    writer.WriteInt32(std::numeric_limits<std::int32_t>::min());
    writer.WriteUInt16(0xFFFF);
    // Padding so that every count has as many bytes behind it as it counts.
    const std::vector<std::uint8_t> bytes = writer.GetBytes() + std::vector<std::uint8_t>(70000);

    ArchiveReader reader(bytes, {});
    for (const std::string& text : texts)
        EXPECT_EQ(reader.ReadString(), text) << text.size();
    for (const std::uint32_t count : counts)
        EXPECT_EQ(reader.ReadCount(), count);
    EXPECT_EQ(reader.ReadInt32(), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(reader.ReadUInt16(), 0xFFFF);
    EXPECT_EQ(reader.GetRemaining(), 70000u);
}

TEST(ArchiveReaderTest, TwoByteLength0xFFFEAfterTheMarkerIsALength) {
    // After the marker the length starts again; 0xFFFE there is a plain length.
    std::vector<std::uint8_t> bytes = Bytes("FF FE FF FF FE FF");
    for (int i = 0; i < 0xFFFE; ++i)
        bytes.insert(bytes.end(), {0x61, 0x00});
    ArchiveReader reader(bytes, {});
    EXPECT_EQ(reader.ReadString(), std::string(0xFFFE, 'a'));
    EXPECT_EQ(reader.GetRemaining(), 0u);
}

TEST(ArchiveReaderTest, ReadsObjectsAndRegistersEachBeforeItsBody) {
    // CGroup 1, group 2 whose body holds CItem 3 and item 4; then an item by class
    // reference 0x8003 (object 5), an empty group by 0x8001 (object 6), and no object.
    // Had the group taken its index after its body, 0x8003 would name an object.
    const std::vector<std::uint8_t> bytes = Bytes(groupClass + " 01 47 01 00 " + itemClass +
                                                  " 2A 00 00 00 "
                                                  "03 80 07 00 00 00 "
                                                  "01 80 00 00 00 "
                                                  "00 00");
    ArchiveReader reader(bytes, TestClasses());

    const std::unique_ptr<TestGroup> group = reader.ReadObjectOf<TestGroup>();
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->name, "G");
    ASSERT_EQ(group->children.size(), 1u);
    const auto* child = dynamic_cast<const TestItem*>(group->children[0].get());
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(child->value, 42);
    EXPECT_EQ(child->loadedSchema, 1);

    const std::unique_ptr<TestItem> item = reader.ReadObjectOf<TestItem>();
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->value, 7);

    const std::unique_ptr<TestGroup> empty = reader.ReadObjectOf<TestGroup>();
    ASSERT_NE(empty, nullptr);
    EXPECT_TRUE(empty->children.empty());

    EXPECT_EQ(reader.ReadObject(), nullptr);
    EXPECT_EQ(reader.GetRemaining(), 0u);
}

TEST(ArchiveReaderTest, ReadsTheFourByteReferenceForms) {
    // Item by 7F FF + 0x80000001 (class 1), then 7F FF + 0 (no object).
    const std::vector<std::uint8_t> bytes =
        Bytes(itemClass + " 01 00 00 00  FF 7F 01 00 00 80 02 00 00 00  FF 7F 00 00 00 00");
    ArchiveReader reader(bytes, TestClasses());
    EXPECT_EQ(reader.ReadObjectOf<TestItem>()->value, 1);
    EXPECT_EQ(reader.ReadObjectOf<TestItem>()->value, 2);
    EXPECT_EQ(reader.ReadObject(), nullptr);
    EXPECT_EQ(reader.GetRemaining(), 0u);
}

TEST(ArchiveReaderTest, ReadsBackAStreamWithLargeIndices) {
    // Enough items that CGroup takes index 0x7FFF and later groups use the 4-byte form.
    ArchiveWriter writer;
    for (int i = 0; i < 0x7FFD; ++i)
        writer.WriteObject(TestItem(i));
    for (int i = 0; i < 3; ++i) {
        TestGroup group(std::to_string(i));
        group.Add(std::make_unique<TestItem>(-i));
        writer.WriteObject(group);
    }

    ArchiveReader reader(writer.GetBytes(), TestClasses());
    for (int i = 0; i < 0x7FFD; ++i)
        ASSERT_EQ(reader.ReadObjectOf<TestItem>()->value, i);
    for (int i = 0; i < 3; ++i) {
        const std::unique_ptr<TestGroup> group = reader.ReadObjectOf<TestGroup>();
        EXPECT_EQ(group->name, std::to_string(i));
        ASSERT_EQ(group->children.size(), 1u);
        EXPECT_EQ(dynamic_cast<TestItem&>(*group->children[0]).value, -i);
    }
    EXPECT_EQ(reader.GetRemaining(), 0u);
}

TEST(ArchiveReaderTest, PassesTheSchemaOfTheClassDescriptionToEveryObject) {
    std::vector<ArchiveClass> classes = TestClasses();
    classes[0].acceptsSchema = [](int schema) { return schema == 1 || schema == 2; };
    const std::vector<std::uint8_t> bytes =
        Bytes("FF FF 02 00 05 00 " + HexOf("CItem") + " 01 00 00 00  01 80 02 00 00 00");
    ArchiveReader reader(bytes, classes);
    EXPECT_EQ(reader.ReadObjectOf<TestItem>()->loadedSchema, 2);
    EXPECT_EQ(reader.ReadObjectOf<TestItem>()->loadedSchema, 2);
}

TEST(ArchiveReaderTest, MalformedReferencesAreUnexpectedFormat) {
    struct Case {
        std::string bytes;
        const char* what;
    };
    const Case cases[] = {
        {"", "no reference at all"},
        {"FF", "reference cut short"},
        {"FF FF 01 00", "class description cut short"},
        {"FF FF 01 00 05 00 43 49 74", "class name cut short"},
        {itemClass + " 01 00", "body cut short"},
        {"FF FF 01 00 05 00 " + HexOf("CNope") + " 00 00 00 00", "unknown class"},
        {"FF FF 01 00 05 00 " + HexOf("citem") + " 00 00 00 00", "names are case-sensitive"},
        {"FF FF 01 00 40 00 " + HexOf(std::string(64, 'C')), "class name of 64 characters"},
        {"FF FF 01 00 FF FF", "class name of 65535 characters"},
        {"FF FF 02 00 05 00 " + HexOf("CItem") + " 00 00 00 00", "schema not accepted"},
        {"FF FF 01 00 06 00 " + HexOf("CGroup") + " 00 00 00", "schema not accepted"},
        {"01 80 00 00 00 00", "class not yet read"},
        {"00 80", "class index 0"},
        {itemClass + " 01 00 00 00 03 80 00 00 00 00", "class index not yet read"},
        {itemClass + " 01 00 00 00 02 80 00 00 00 00", "class reference to an object"},
        {"05 00", "object not yet read"},
        {itemClass + " 01 00 00 00 01 00", "object reference to a class"},
        {itemClass + " 01 00 00 00 02 00", "second reference to an object already read"},
        {"FF 7F 01 00", "four-byte reference cut short"},
        {"FF 7F 05 00 00 80", "four-byte class reference not yet read"},
        {"FF 7F 05 00 00 00", "four-byte object reference not yet read"},
        {itemClass + " 01 00 00 00 FF 7F 02 00 00 00", "four-byte second reference"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FailureOf(Bytes(c.bytes), ReadAllObjects), ArchiveError::Kind::UnexpectedFormat)
            << c.what;
}

TEST(ArchiveReaderTest, ObjectOfAnotherClassIsUnexpectedFormat) {
    const std::vector<std::uint8_t> bytes = Bytes(itemClass + " 01 00 00 00");
    EXPECT_EQ(FailureOf(bytes, [](ArchiveReader& r) { r.ReadObjectOf<TestGroup>(); }),
              ArchiveError::Kind::UnexpectedFormat);
    EXPECT_EQ(FailureOf(bytes, [](ArchiveReader& r) { r.ReadObjectOf<TestItem>(); }), std::nullopt);
}

TEST(ArchiveReaderTest, LengthsAndCountsBeyondTheStreamFailBeforeAllocating) {
    struct Case {
        std::string bytes;
        std::size_t padding; // zero bytes appended
        bool isCount;
        const char* what;
    };
    const Case cases[] = {
        {"05 61 62", 0, false, "text longer than the stream"},
        {"FF", 0, false, "length prefix cut short"},
        {"FF FE", 0, false, "marker cut short"},
        {"FF FE FF", 0, false, "two-byte length missing"},
        {"FF 00 01", 10, false, "two-byte length"},
        {"FF FF FF 00 28 6B EE", 93, false, "4e9 characters in a 100-byte stream"},
        {"FF FF FF FF FF FF FF FF FF FF FF FF FF FF 7F", 85, false, "2^63 characters"},
        {"FF FE FF 03 41 00 42 00", 0, false, "two-byte text longer than the stream"},
        {"FF FE FF FF FF FF FF FF FF FF 01 00 00 00 00 00 00 80", 4, false,
         "2^63 + 1 two-byte characters: twice that wraps to 2"},
        {"FF FE FF FF FF FF 00 28 6B EE", 90, false, "4e9 two-byte characters"},
        {"03 00", 2, true, "count above the bytes that follow"},
        {"FF FF FE FF FF FF", 94, true, "count of 0xFFFFFFFE"},
        {"FF FF 01", 0, true, "escaped count cut short"},
        {"01", 0, true, "count cut short"},
    };
    for (const Case& c : cases) {
        const std::vector<std::uint8_t> bytes =
            Bytes(c.bytes) + std::vector<std::uint8_t>(c.padding);
        const auto failure = c.isCount ? FailureOf(bytes, [](ArchiveReader& r) { r.ReadCount(); })
                                       : FailureOf(bytes, [](ArchiveReader& r) { r.ReadString(); });
        EXPECT_EQ(failure, ArchiveError::Kind::UnexpectedFormat) << c.what;
    }
}

TEST(ArchiveReaderTest, PrimitivesAtTheEndOfTheStreamFail) {
    const std::vector<std::uint8_t> three = Bytes("01 02 03");
    EXPECT_EQ(FailureOf(three, [](ArchiveReader& r) { r.ReadInt32(); }),
              ArchiveError::Kind::UnexpectedFormat);
    EXPECT_EQ(FailureOf(three, [](ArchiveReader& r) { r.ReadDouble(); }),
              ArchiveError::Kind::UnexpectedFormat);
    EXPECT_EQ(FailureOf(Bytes("01"), [](ArchiveReader& r) { r.ReadUInt16(); }),
              ArchiveError::Kind::UnexpectedFormat);
}

TEST(ArchiveReaderTest, NestingIsLimited) {
    // A chain of groups, each holding the next.
    const auto chain = [](int depth) {
        auto outer = std::make_unique<TestGroup>();
        TestGroup* inner = outer.get();
        for (int i = 1; i < depth; ++i) {
            auto next = std::make_unique<TestGroup>();
            TestGroup* nextRaw = next.get();
            inner->Add(std::move(next));
            inner = nextRaw;
        }
        ArchiveWriter writer;
        writer.WriteObject(*outer);
        return writer.GetBytes();
    };
    const auto read = [](ArchiveReader& r) { r.ReadObject(); };
    EXPECT_EQ(FailureOf(chain(ArchiveReader::maxObjectDepth), read), std::nullopt);
    EXPECT_EQ(FailureOf(chain(ArchiveReader::maxObjectDepth + 1), read),
              ArchiveError::Kind::UnexpectedFormat);

    // A hostile stream of 100000 groups, each the only member of the one before.
    std::vector<std::uint8_t> hostile = Bytes(groupClass + " 00 01 00");
    for (int i = 0; i < 100000; ++i)
        hostile.insert(hostile.end(), {0x01, 0x80, 0x00, 0x01, 0x00});
    EXPECT_EQ(FailureOf(hostile, read), ArchiveError::Kind::UnexpectedFormat);
}
