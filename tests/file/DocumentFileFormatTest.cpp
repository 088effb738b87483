#include "DocumentFileFixture.h"

#include "archive/ArchiveReader.h"
#include "chart/AxisCrdSys.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstring>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// The record's fields with their offsets and widths, as the file layout fixes them.
struct RecordField {
    const char* name;
    std::size_t offset;
    std::size_t width;
};

const RecordField recordLayout[] = {
    {"page.width", 0, 4},
    {"page.height", 4, 4},
    {"page.backgroundColor", 8, 4},
    {"page.orientation", 12, 4},
    {"area.marginLeft", 16, 4},
    {"area.marginRight", 20, 4},
    {"area.marginTop", 24, 4},
    {"area.marginBottom", 28, 4},
    {"area.diagramColor", 32, 4},
    {"area.visible", 36, 4},
    {"area.stampSize", 40, 4},
    {"area.chartStyle", 44, 4},
    {"horzAxisSettings.minimum", 48, 8},
    {"horzAxisSettings.maximum", 56, 8},
    {"horzAxisSettings.mainUnit", 64, 8},
    {"horzAxisSettings.subUnit", 72, 8},
    {"horzAxisSettings.crossing", 80, 8},
    {"horzAxisSettings.angle", 88, 8},
    {"horzAxisSettings.color", 96, 4},
    {"horzAxisSettings.visible", 100, 4},
    {"vertAxisSettings.minimum", 104, 8},
    {"vertAxisSettings.maximum", 112, 8},
    {"vertAxisSettings.mainUnit", 120, 8},
    {"vertAxisSettings.subUnit", 128, 8},
    {"vertAxisSettings.crossing", 136, 8},
    {"vertAxisSettings.angle", 144, 8},
    {"vertAxisSettings.color", 152, 4},
    {"vertAxisSettings.visible", 156, 4},
    {"horzGridSettings.color", 160, 4},
    {"horzGridSettings.visible", 164, 4},
    {"vertGridSettings.color", 168, 4},
    {"vertGridSettings.visible", 172, 4},
    {"isothermSettings.step", 176, 8},
    {"isothermSettings.color", 184, 4},
    {"isothermSettings.visible", 188, 4},
    {"isohumeSettings.step", 192, 8},
    {"isohumeSettings.traceStep", 200, 8},
    {"isohumeSettings.color", 208, 4},
    {"isohumeSettings.visible", 212, 4},
    {"isochoreSettings.step", 216, 8},
    {"isochoreSettings.color", 224, 4},
    {"isochoreSettings.densityLabels", 228, 4},
    {"isochoreSettings.visible", 232, 4},
    {"pointSettings.pressure", 236, 8},
    {"pointSettings.color", 244, 4},
    {"pointSettings.isolineFlags", 248, 2},
};

std::uint64_t LittleEndian(const std::vector<std::uint8_t>& bytes, std::size_t offset,
                           std::size_t width) {
    std::uint64_t value = 0;
    for (std::size_t i = width; i-- > 0;)
        value = (value << 8) | bytes.at(offset + i);
    return value;
}

std::vector<std::uint8_t> TextBytes(std::string_view text) {
    return {text.begin(), text.end()};
}

// Where the byte sequence starts in the stream; npos when it is not there.
std::size_t Find(const std::vector<std::uint8_t>& stream, const std::vector<std::uint8_t>& part) {
    const auto found = std::search(stream.begin(), stream.end(), part.begin(), part.end());
    return found == stream.end() ? std::string::npos
                                 : static_cast<std::size_t>(found - stream.begin());
}

// Walks the objects of a document stream with its own byte cursor and records every
// reference tag, with the class description that follows a new class. Knows the bodies of
// the classes a new document holds, whose texts are all shorter than 255 characters.
class TagWalker {
public:
    explicit TagWalker(const std::vector<std::uint8_t>& bytes) : bytes(bytes) {}

    struct Tag {
        std::uint16_t tag = 0;
        std::uint16_t schema = 0;
        std::string className;
    };

    void WalkDocument() {
        position = chartSettingsRecordSize;
        activeLayerName = Text();
        const std::uint16_t layers = Word();
        for (std::uint16_t i = 0; i < layers; ++i) {
            if (ReadTag() != "CLayer")
                throw std::runtime_error("not a layer");
            Text();
            position += 16; // colour, visible, system, active
            const std::uint16_t objects = Word();
            layerCounts.push_back(objects);
            for (std::uint16_t k = 0; k < objects; ++k) {
                const std::string className = ReadTag();
                Text();
                position += 8; // colour, visible
                if (className == "CAirPoint") {
                    position += 26; // x, h, flux, isoline flags
                    Text();
                    Text();
                }
            }
        }
    }

    std::size_t Remaining() const { return bytes.size() - position; }

    std::vector<Tag> tags;
    std::vector<std::uint32_t> layerCounts;
    std::string activeLayerName;

private:
    std::uint16_t Word() {
        const std::uint16_t value = static_cast<std::uint16_t>(LittleEndian(bytes, position, 2));
        position += 2;
        return value;
    }
    std::string Text() {
        const std::size_t length = bytes.at(position++);
        if (length == 0xFF)
            throw std::runtime_error("long text");
        std::string text(bytes.begin() + position, bytes.begin() + position + length);
        position += length;
        return text;
    }
    // The class name of the reference just read, by the class index it refers to.
    std::string ReadTag() {
        Tag tag;
        tag.tag = Word();
        if (tag.tag == 0xFFFF) {
            tag.schema = Word();
            const std::uint16_t length = Word();
            tag.className.assign(bytes.begin() + position, bytes.begin() + position + length);
            position += length;
            classes[nextIndex++] = tag.className;
        } else {
            tag.className = classes.at(tag.tag & 0x7FFF);
        }
        ++nextIndex; // the object
        tags.push_back(tag);
        return tag.className;
    }

    const std::vector<std::uint8_t>& bytes;
    std::size_t position = 0;
    std::map<std::uint32_t, std::string> classes;
    std::uint32_t nextIndex = 1;
};

} // namespace

TEST_F(DocumentFileTest, NewDocumentSavedAtOnceBeginsWithTheDocumentedBytes) {
    const std::vector<std::uint8_t> stream = WriteDocumentStream(*NewDocument());
    const std::vector<std::uint8_t> head{
        0x9A, 0x0B, 0x00, 0x00, 0x34, 0x08, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0x00, // page
        0x00, 0x00, 0x00, 0x00, 0x96, 0x00, 0x00, 0x00, 0x96, 0x00, 0x00, 0x00, // margins
        0x96, 0x00, 0x00, 0x00, 0x96, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0x00,
        0x01, 0x00, 0x00, 0x00, 0x04, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00};
    ASSERT_GT(stream.size(), chartSettingsRecordSize + 20);
    EXPECT_EQ(std::vector<std::uint8_t>(stream.begin(), stream.begin() + 48), head);

    std::vector<std::uint8_t> afterRecord{0x06, 'L',  'a',  'y',  'e',  'r',  '1', 0x03,
                                          0x00, 0xFF, 0xFF, 0x01, 0x00, 0x06, 0x00};
    const std::vector<std::uint8_t> layerClass = TextBytes("CLayer");
    afterRecord.insert(afterRecord.end(), layerClass.begin(), layerClass.end());
    EXPECT_EQ(
        std::vector<std::uint8_t>(stream.begin() + 250, stream.begin() + 250 + afterRecord.size()),
        afterRecord);
}

TEST_F(DocumentFileTest, NewDocumentRunsTheDocumentedIndexSequence) {
    auto document = NewDocument();
    const std::vector<std::uint8_t> stream = WriteDocumentStream(*document);
    TagWalker walker(stream);
    walker.WalkDocument();
    EXPECT_EQ(walker.Remaining(), 0u);
    EXPECT_EQ(walker.activeLayerName, "Layer1");
    EXPECT_EQ(walker.layerCounts, (std::vector<std::uint32_t>{4, 6, 0}));

    struct Expected {
        std::uint16_t tag;
        std::uint16_t schema;
        const char* className;
    };
    // New classes take indices 1, 3, 5, 7, 11, 14, 16, 18, 20; objects the others.
    const Expected expected[] = {
        {0xFFFF, 1, "CLayer"},     {0xFFFF, 1, "CBackground"}, {0xFFFF, 1, "CChartArea"},
        {0xFFFF, 1, "CAxis"},      {0x8007, 0, "CAxis"},       {0x8001, 0, "CLayer"},
        {0xFFFF, 1, "CGridLines"}, {0x800B, 0, "CGridLines"},  {0xFFFF, 1, "CIsotherms"},
        {0xFFFF, 1, "CIsohumes"},  {0xFFFF, 1, "CIsochores"},  {0xFFFF, 2, "CAirPoint"},
        {0x8001, 0, "CLayer"},
    };
    ASSERT_EQ(walker.tags.size(), std::size(expected));
    for (std::size_t i = 0; i < walker.tags.size(); ++i) {
        EXPECT_EQ(walker.tags[i].tag, expected[i].tag) << i;
        EXPECT_EQ(walker.tags[i].schema, expected[i].schema) << i;
        EXPECT_EQ(walker.tags[i].className, expected[i].className) << i;
    }
}

TEST_F(DocumentFileTest, DiagramPointStoresTheUpperLeftCornerOfTheRebuiltChart) {
    auto document = NewDocument();
    const CAxisCrdSys& coordSystem = *document->GetCoordSystem();
    const double x = coordSystem.GetCornerFirst()[3];
    const double h = coordSystem.GetCornerSecond()[3];
    EXPECT_NEAR(x, 0.0, 1e-12);
    EXPECT_NEAR(h, 110.04, 0.005);

    const std::vector<std::uint8_t> stream = WriteDocumentStream(*document);
    std::vector<std::uint8_t> name = TextBytes("__DiagramAirPoint");
    name.insert(name.begin(), static_cast<std::uint8_t>(name.size()));
    const std::size_t at = Find(stream, name);
    ASSERT_NE(at, std::string::npos);
    const std::size_t body = at + name.size() + 8; // after colour and visible flag
    EXPECT_EQ(std::bit_cast<double>(LittleEndian(stream, body, 8)), x);
    EXPECT_EQ(std::bit_cast<double>(LittleEndian(stream, body + 8, 8)), h);
}

TEST_F(DocumentFileTest, SettingsFieldsSitAtTheirOffsetsWithoutPadding) {
    // Every field a distinct value, so that a field written in the wrong place shows.
    ChartSettings settings(RGB(255, 255, 255));
    int next = 1;
    ForEachSavedField(settings, [&next](const char*, auto& value) {
        value = static_cast<std::remove_reference_t<decltype(value)>>(1000 + next++);
    });
    ArchiveWriter writer;
    WriteChartSettingsRecord(writer, settings);
    const std::vector<std::uint8_t>& record = writer.GetBytes();
    ASSERT_EQ(record.size(), chartSettingsRecordSize);

    std::vector<std::string> names;
    ForEachSavedField(settings, [&names](const char* name, const auto&) { names.push_back(name); });
    ASSERT_EQ(names.size(), std::size(recordLayout));
    ASSERT_EQ(static_cast<int>(names.size()), chartSettingsFieldCount);
    for (std::size_t i = 0; i < names.size(); ++i) {
        const RecordField& field = recordLayout[i];
        EXPECT_EQ(names[i], field.name);
        const std::uint64_t raw = LittleEndian(record, field.offset, field.width);
        const double value =
            field.width == 8 ? std::bit_cast<double>(raw) : static_cast<double>(raw);
        EXPECT_EQ(value, 1001.0 + static_cast<double>(i)) << field.name;
    }

    ArchiveReader reader(record, {});
    ChartSettings read(RGB(0, 0, 0));
    ReadChartSettingsRecord(reader, read);
    EXPECT_EQ(reader.GetRemaining(), 0u);
    std::vector<double> written, back;
    ForEachSavedField(settings, [&written](const char*, auto v) { written.push_back(v); });
    ForEachSavedField(read, [&back](const char*, auto v) { back.push_back(v); });
    EXPECT_EQ(written, back);
}

TEST_F(DocumentFileTest, ShortRecordChangesNoField) {
    const std::vector<std::uint8_t> bytes(chartSettingsRecordSize - 1, 0x11);
    ArchiveReader reader(bytes, {});
    ChartSettings settings(RGB(255, 255, 255));
    EXPECT_THROW(ReadChartSettingsRecord(reader, settings), ArchiveError);
    EXPECT_EQ(settings.page.width, 2970);
    EXPECT_EQ(settings.pointSettings.isolineFlags, 0xA7);
}

TEST_F(DocumentFileTest, LayerOf65535ObjectsWritesItsCountInTheLongForm) {
    CraftedStream crafted;
    CraftedLayer& big = crafted.WithSystemLayersAnd("Big");
    for (int i = 0; i < 65535; ++i)
        big.Add<CraftedPoint>("P" + std::to_string(i), 0.005, 30.0);
    OpenedDocument opened = ReadDocumentBytes(crafted.Bytes());
    ASSERT_TRUE(opened.document) << opened.error->message;
    ASSERT_EQ(Layer(*opened.document, "Big")->GetObjects().size(), 65535u);

    const std::vector<std::uint8_t> stream = WriteDocumentStream(*opened.document);
    // The name follows the settings record as the active layer's name, then heads the
    // layer's body.
    const std::vector<std::uint8_t> name{0x03, 'B', 'i', 'g'};
    ASSERT_EQ(Find(stream, name), chartSettingsRecordSize);
    const auto body = std::search(stream.begin() + chartSettingsRecordSize + 4, stream.end(),
                                  name.begin(), name.end());
    ASSERT_NE(body, stream.end());
    const std::size_t count = static_cast<std::size_t>(body - stream.begin()) + 4 + 16;
    EXPECT_EQ(std::vector<std::uint8_t>(stream.begin() + count, stream.begin() + count + 6),
              (std::vector<std::uint8_t>{0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00}));

    OpenedDocument again = ReadDocumentBytes(stream);
    ASSERT_TRUE(again.document);
    EXPECT_EQ(Layer(*again.document, "Big")->GetObjects().size(), 65535u);
}

TEST_F(DocumentFileTest, NameOf255CharactersTakesTheTwoByteLengthPrefix) {
    auto document = NewDocument();
    const std::string name(255, 'n');
    ASSERT_NE(document->AddPoint(0.01, 40.0, name, {}), nullptr);
    const std::vector<std::uint8_t> stream = WriteDocumentStream(*document);
    std::vector<std::uint8_t> prefixed = TextBytes("\xFF\xFF" + std::string(1, '\0') + name);
    EXPECT_NE(Find(stream, prefixed), std::string::npos);

    OpenedDocument opened = ReadDocumentBytes(stream);
    ASSERT_TRUE(opened.document);
    EXPECT_NE(opened.document->GetActiveLayer()->FindObject(name), nullptr);
}

TEST_F(DocumentFileTest, NamesKeepEveryCharacter) {
    // Polish names are single bytes of Windows-1250; a name with a character the code page
    // lacks takes the two-byte form and comes back unchanged.
    auto document = NewDocument();
    const std::string polish = "Łódź zima";
    const std::string foreign = "Раздел 温度 ☃";
    ASSERT_NE(document->AddLayer(polish, RGB(0, 128, 0), true), nullptr);
    ASSERT_NE(document->AddPoint(0.008, 35.0, foreign, {}), nullptr);
    const std::vector<std::uint8_t> stream = WriteDocumentStream(*document);
    EXPECT_NE(Find(stream, {0x09, 0xA3, 0xF3, 0x64, 0x9F}), std::string::npos); // "Łódź"
    EXPECT_NE(Find(stream, {0xFF, 0xFE, 0xFF}), std::string::npos);

    OpenedDocument opened = ReadDocumentBytes(stream);
    ASSERT_TRUE(opened.document);
    EXPECT_NE(opened.document->FindLayer(polish), nullptr);
    EXPECT_NE(opened.document->GetActiveLayer()->FindObject(foreign), nullptr);
    EXPECT_EQ(WriteDocumentStream(*opened.document), stream);
}

TEST_F(DocumentFileTest, PointOfSchemaOneOpensWithEmptyTexts) {
    // The class description carries the schema, so every point of the stream is of schema 1.
    CraftedStream crafted;
    CraftedLayer& layer = crafted.WithSystemLayersAnd("Old");
    dynamic_cast<CraftedPoint&>(*crafted.layers[1]->objects.back()).schema = 1;
    CraftedPoint& point = layer.Add<CraftedPoint>("A", 0.007, 33.0, 1);
    point.flux = 2.5;
    point.flags = 0x05;
    OpenedDocument opened = ReadDocumentBytes(crafted.Bytes());
    ASSERT_TRUE(opened.document) << opened.error->message;
    auto* read = dynamic_cast<CAirPoint*>(opened.document->GetActiveLayer()->FindObject("A"));
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->text1, "");
    EXPECT_EQ(read->text2, "");
    EXPECT_EQ(read->air.x, 0.007);
    EXPECT_EQ(read->air.h, 33.0);
    EXPECT_EQ(read->dryAirFlux, 2.5);
    EXPECT_EQ(read->GetIsolines().Word(), 0x05);
}

TEST_F(DocumentFileTest, IsolineBitsBeyondTheKnownKindsSurviveASave) {
    // 0x8105: the humidity ratio line and the dry-bulb isotherm, and two bits no kind has.
    CraftedStream crafted;
    crafted.WithSystemLayersAnd("L").Add<CraftedPoint>("A", 0.007, 33.0).flags = 0x8105;
    const auto pointIn = [](const OpenedDocument& opened) {
        return dynamic_cast<CAirPoint*>(opened.document->GetActiveLayer()->FindObject("A"));
    };
    OpenedDocument opened = ReadDocumentBytes(crafted.Bytes());
    ASSERT_TRUE(opened.document) << opened.error->message;
    ASSERT_NE(pointIn(opened), nullptr);
    const IsolineSet read = pointIn(opened)->GetIsolines();
    EXPECT_TRUE(read.Has(Isoline::HumidityRatio));
    EXPECT_TRUE(read.Has(Isoline::DryBulb));
    EXPECT_FALSE(read.Has(Isoline::Enthalpy));

    OpenedDocument again = ReadDocumentBytes(WriteDocumentStream(*opened.document));
    ASSERT_TRUE(again.document);
    ASSERT_NE(pointIn(again), nullptr);
    EXPECT_EQ(pointIn(again)->GetIsolines().Word(), 0x8105);
}

TEST_F(DocumentFileTest, PointTextsOfSchemaTwoSurvive) {
    CraftedStream crafted;
    CraftedPoint& point = crafted.WithSystemLayersAnd("L").Add<CraftedPoint>("A", 0.007, 33.0);
    point.text1 = "first";
    point.text2 = "zweite ☃";
    OpenedDocument opened = ReadDocumentBytes(crafted.Bytes());
    ASSERT_TRUE(opened.document);
    auto* read = dynamic_cast<CAirPoint*>(opened.document->GetActiveLayer()->FindObject("A"));
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->text1, "first");
    EXPECT_EQ(read->text2, "zweite ☃");
}

TEST_F(DocumentFileTest, LayerOfSchemaTwoIsAnUnexpectedFormat) {
    CraftedStream crafted;
    crafted.layers.push_back(std::make_unique<CraftedLayer>("Future", 0, 2));
    crafted.activeLayerName = "Future";
    const OpenedDocument opened = ReadDocumentBytes(crafted.Bytes());
    EXPECT_FALSE(opened.document);
    ASSERT_TRUE(opened.error);
    EXPECT_EQ(opened.error->kind, DocumentFileError::Kind::UnexpectedFormat);
    EXPECT_EQ(opened.error->message, "Unexpected file format.");
}
