#include "DocumentFileFixture.h"

#include "chart/Isotherms.h"
#include "document/SettingsLimits.h"
#include "support/ScopedLanguage.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <functional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

using Kind = DocumentFileError::Kind;

// Appends little-endian words and texts to a stream built byte by byte.
struct Bytes {
    std::vector<std::uint8_t> data;

    Bytes& Word(std::uint16_t value) {
        data.push_back(static_cast<std::uint8_t>(value));
        data.push_back(static_cast<std::uint8_t>(value >> 8));
        return *this;
    }
    Bytes& Long(std::uint32_t value) {
        Word(static_cast<std::uint16_t>(value));
        return Word(static_cast<std::uint16_t>(value >> 16));
    }
    Bytes& Chars(std::string_view text) {
        data.insert(data.end(), text.begin(), text.end());
        return *this;
    }
    Bytes& Text(std::string_view text) {
        data.push_back(static_cast<std::uint8_t>(text.size()));
        return Chars(text);
    }
    Bytes& NewClass(std::uint16_t schema, std::string_view name) {
        Word(0xFFFF).Word(schema).Word(static_cast<std::uint16_t>(name.size()));
        return Chars(name);
    }
    // A layer body up to its object count.
    Bytes& LayerHead(std::string_view name, std::uint16_t objects) {
        Text(name).Long(RGB(0, 0, 255)).Long(1).Long(0).Long(0);
        return Word(objects);
    }
};

// The settings record and the active layer name "L", then a layer count.
Bytes StreamHead(std::uint16_t layers) {
    ArchiveWriter record;
    WriteChartSettingsRecord(record, CraftedStream().settings);
    Bytes bytes{record.GetBytes()};
    bytes.Text("L").Word(layers);
    return bytes;
}

void ExpectFailure(const OpenedDocument& opened, Kind kind, const std::string& message,
                   const std::string& what) {
    EXPECT_FALSE(opened.document) << what;
    EXPECT_TRUE(opened.dropped.empty()) << what;
    ASSERT_TRUE(opened.error) << what;
    EXPECT_EQ(opened.error->kind, kind) << what;
    EXPECT_EQ(opened.error->message, message) << what;
}

} // namespace

TEST_F(DocumentFileTest, EveryEarlyEndIsAnUnexpectedFormatAndLeavesNothingBehind) {
    auto document = NewDocument();
    document->AddPoint(0.01, 40.0, "P1", {});
    const std::vector<std::uint8_t> stream = WriteDocumentStream(*document);
    pointCounter = 7;
    for (std::size_t length = 0; length < stream.size(); ++length) {
        const std::vector<std::uint8_t> prefix(stream.begin(), stream.begin() + length);
        ExpectFailure(ReadDocumentBytes(prefix), Kind::UnexpectedFormat, "Unexpected file format.",
                      "length " + std::to_string(length));
        ASSERT_EQ(pointCounter, 7) << "length " << length;
    }
    EXPECT_TRUE(ReadDocumentBytes(stream).document);
}

TEST_F(DocumentFileTest, DamagedStructureIsAnUnexpectedFormat) {
    struct Case {
        const char* what;
        Bytes bytes;
    };
    const Case cases[] = {
        {"unknown class", StreamHead(1).NewClass(1, "CLayers")},
        {"class name of 64 characters", StreamHead(1).NewClass(1, std::string(64, 'C'))},
        {"class index not yet read", StreamHead(1).Word(0x8001)},
        {"object index not yet read", StreamHead(1).Word(0x0001)},
        {"large class index not yet read", StreamHead(1).Word(0x7FFF).Long(0x80000005)},
        {"second reference to a layer",
         StreamHead(2).NewClass(1, "CLayer").LayerHead("L", 0).Word(0x0002)},
        {"layer of schema 2", StreamHead(1).NewClass(2, "CLayer").LayerHead("L", 0)},
        {"background of schema 2",
         StreamHead(1).NewClass(1, "CLayer").LayerHead("L", 1).NewClass(2, "CBackground")},
        {"process of schema 0",
         StreamHead(1).NewClass(1, "CLayer").LayerHead("L", 1).NewClass(0, "CAirProcess")},
        {"point of schema 3",
         StreamHead(1).NewClass(1, "CLayer").LayerHead("L", 1).NewClass(3, "CAirPoint")},
        {"a chart object in the layer list", StreamHead(1).NewClass(1, "CAxis").Text("A")},
        {"a layer inside a layer",
         StreamHead(1).NewClass(1, "CLayer").LayerHead("L", 1).Word(0x8001).LayerHead("M", 0)},
        {"an empty entry in a layer",
         StreamHead(1).NewClass(1, "CLayer").LayerHead("L", 1).Word(0)},
        {"a count beyond the stream", StreamHead(1).NewClass(1, "CLayer").LayerHead("L", 0xFFFE)},
        {"a text beyond the stream", StreamHead(1).NewClass(1, "CLayer").Word(0xFFFF).Chars("ab")},
    };
    for (const Case& c : cases)
        ExpectFailure(ReadDocumentBytes(c.bytes.data), Kind::UnexpectedFormat,
                      "Unexpected file format.", c.what);
}

TEST_F(DocumentFileTest, StreamOfMoreObjectsThanTheLimitFailsToOpen) {
    // 3 layers and 10 objects.
    const std::vector<std::uint8_t> stream = WriteDocumentStream(*NewDocument());
    EXPECT_NO_THROW(ReadDocumentStream(stream, 13));
    try {
        ReadDocumentStream(stream, 12);
        ADD_FAILURE() << "read more objects than the limit";
    } catch (const ArchiveError& error) {
        EXPECT_EQ(error.GetKind(), ArchiveError::Kind::Failed);
    }
}

TEST_F(DocumentFileTest, WholeStreamWithTrailingBytesOpens) {
    std::vector<std::uint8_t> stream = WriteDocumentStream(*NewDocument());
    stream.insert(stream.end(), {0x12, 0x34});
    EXPECT_TRUE(ReadDocumentBytes(stream).document);
}

TEST_F(DocumentFileTest, EmptyLayerListEntryIsSkipped) {
    // A "no object" reference in the document's layer list holds no layer; the rest opens.
    Bytes bytes = StreamHead(2);
    bytes.Word(0x0000);
    CraftedLayer layer("L");
    ArchiveWriter writer;
    writer.WriteObject(layer);
    bytes.data.insert(bytes.data.end(), writer.GetBytes().begin(), writer.GetBytes().end());
    OpenedDocument opened = ReadDocumentBytes(bytes.data);
    ASSERT_TRUE(opened.document) << opened.error->message;
    EXPECT_EQ(opened.document->GetActiveLayer()->GetName(), "L");
}

TEST_F(DocumentFileTest, SettingsThatCannotBuildAChartAreRefused) {
    struct Case {
        const char* field; // what FindUnusableSetting names
        std::function<void(ChartSettings&)> change;
    };
    const Case cases[] = {
        {"page.width", [](ChartSettings& s) { s.page.width = 0; }},
        {"page.width", [](ChartSettings& s) { s.page.width = 2000000000; }},
        {"page.height", [](ChartSettings& s) { s.page.height = -2100; }},
        {"area.marginLeft", [](ChartSettings& s) { s.area.marginLeft = -1; }},
        {"area.marginBottom", [](ChartSettings& s) { s.area.marginBottom = 401; }},
        {"area.stampSize", [](ChartSettings& s) { s.area.stampSize = 10; }},
        {"area.chartStyle", [](ChartSettings& s) { s.area.chartStyle = 2; }},
        {"horzAxisSettings.minimum", [](ChartSettings& s) { s.horzAxisSettings.minimum = NAN; }},
        {"horzAxisSettings.maximum",
         [](ChartSettings& s) { s.horzAxisSettings.maximum = INFINITY; }},
        {"horzAxisSettings.maximum",
         [](ChartSettings& s) { s.horzAxisSettings.maximum = s.horzAxisSettings.minimum; }},
        {"vertAxisSettings.maximum", [](ChartSettings& s) { s.vertAxisSettings.maximum = -60.0; }},
        // Found by fuzzing: an axis a denormal wide has an infinite scale.
        {"horzAxisSettings.maximum", [](ChartSettings& s) { s.horzAxisSettings.maximum = 1e-308; }},
        {"vertAxisSettings.maximum", [](ChartSettings& s) { s.vertAxisSettings.maximum = -49.95; }},
        {"horzAxisSettings.mainUnit", [](ChartSettings& s) { s.horzAxisSettings.mainUnit = 0.0; }},
        {"vertAxisSettings.mainUnit",
         [](ChartSettings& s) { s.vertAxisSettings.mainUnit = -10.0; }},
        {"vertAxisSettings.subUnit", [](ChartSettings& s) { s.vertAxisSettings.subUnit = 0.0; }},
        {"vertAxisSettings.subUnit", [](ChartSettings& s) { s.vertAxisSettings.subUnit = 20.0; }},
        {"horzAxisSettings.subUnit", [](ChartSettings& s) { s.horzAxisSettings.subUnit = 1e-300; }},
        {"vertAxisSettings.subUnit",
         [](ChartSettings& s) { s.vertAxisSettings.subUnit = 160.0 / (maxAxisTicks + 1); }},
        {"horzAxisSettings.crossing",
         [](ChartSettings& s) { s.horzAxisSettings.crossing = 1e300; }},
        {"horzAxisSettings.angle", [](ChartSettings& s) { s.horzAxisSettings.angle = 90.0; }},
        {"horzAxisSettings.angle", [](ChartSettings& s) { s.horzAxisSettings.angle = DBL_MAX; }},
        {"vertAxisSettings.angle", [](ChartSettings& s) { s.vertAxisSettings.angle = -45.0; }},
        {"isothermSettings.step", [](ChartSettings& s) { s.isothermSettings.step = 0.0; }},
        {"isothermSettings.step", [](ChartSettings& s) { s.isothermSettings.step = 1e-9; }},
        {"isohumeSettings.step", [](ChartSettings& s) { s.isohumeSettings.step = -0.1; }},
        {"isohumeSettings.traceStep", [](ChartSettings& s) { s.isohumeSettings.traceStep = 1e-6; }},
        {"isohumeSettings.traceStep", [](ChartSettings& s) { s.isohumeSettings.traceStep = NAN; }},
        {"isochoreSettings.step", [](ChartSettings& s) { s.isochoreSettings.step = 0.001; }},
        {"pointSettings.pressure", [](ChartSettings& s) { s.pointSettings.pressure = 0.0; }},
        {"pointSettings.pressure", [](ChartSettings& s) { s.pointSettings.pressure = -INFINITY; }},
        // Every value in range, but an h axis of 1 kJ/kg against an x axis of 2 kg/kg at the
        // steepest angle puts the chart area's corners at x of about 70 kg/kg.
        {"chartArea.corners",
         [](ChartSettings& s) {
             s.horzAxisSettings.maximum = 2.0;
             s.horzAxisSettings.mainUnit = s.horzAxisSettings.subUnit = 0.5;
             s.horzAxisSettings.angle = -85.0;
             s.vertAxisSettings.angle = 45.0;
             s.vertAxisSettings.maximum = -49.0;
             s.vertAxisSettings.mainUnit = s.vertAxisSettings.subUnit = 0.5;
         }},
        // A fine enthalpy grid across the corners that a steep humidity ratio axis reaches.
        {"chartArea.corners",
         [](ChartSettings& s) {
             s.horzAxisSettings.angle = -85.0;
             s.vertAxisSettings.maximum = 800.0;
             s.vertAxisSettings.mainUnit = s.vertAxisSettings.subUnit = 0.1;
         }},
    };
    for (const Case& c : cases) {
        CraftedStream crafted;
        crafted.WithSystemLayersAnd("L").Add<CraftedPoint>("P", 0.01, 40.0);
        c.change(crafted.settings);
        EXPECT_EQ(FindUnusableSetting(crafted.settings).value_or("none"), c.field);
        ExpectFailure(ReadDocumentBytes(crafted.Bytes()), Kind::OpenFailed,
                      "Failed to open document.", c.field);
    }
}

TEST_F(DocumentFileTest, SettingsAtTheEdgesOfTheOptionPagesOpen) {
    const std::function<void(ChartSettings&)> edges[] = {
        [](ChartSettings&) {},
        [](ChartSettings& s) {
            s.area.marginLeft = s.area.marginRight = s.area.marginTop = s.area.marginBottom = 0;
            s.area.stampSize = 9;
            s.page.orientation = 1;
        },
        [](ChartSettings& s) {
            s.area.marginLeft = s.area.marginRight = s.area.marginTop = s.area.marginBottom = 400;
            s.area.stampSize = 0;
        },
        [](ChartSettings& s) {
            // The steepest axes over the widest ranges the axis pages accept.
            s.horzAxisSettings.maximum = 2.0;
            s.horzAxisSettings.mainUnit = 0.1;
            s.horzAxisSettings.subUnit = 0.05;
            s.horzAxisSettings.angle = -85.0;
            s.vertAxisSettings.minimum = -50.0;
            s.vertAxisSettings.maximum = 800.0;
            s.vertAxisSettings.mainUnit = 50.0;
            s.vertAxisSettings.angle = 45.0;
        },
        [](ChartSettings& s) {
            s.isothermSettings.step = 1.0;
            s.isohumeSettings.step = 0.1;
            s.isochoreSettings.step = 0.01;
            s.pointSettings.pressure = 20000.0;
        },
        [](ChartSettings& s) {
            s.isothermSettings.step = 50.0;
            s.isohumeSettings.step = 1.0;
            s.isochoreSettings.step = 0.1;
            s.pointSettings.pressure = 200000.0;
        },
        [](ChartSettings& s) {
            // A USA chart whose humidity ratio axis came from the steepest EU one through the
            // style switch.
            s.horzAxisSettings.angle = -85.0;
            SwitchChartStyle(s);
            EXPECT_EQ(s.vertAxisSettings.angle, 175.0);
        },
    };
    int index = 0;
    for (const auto& change : edges) {
        CraftedStream crafted;
        crafted.WithSystemLayersAnd("L").Add<CraftedPoint>("P", 0.01, 40.0).flags = 0xFF;
        change(crafted.settings);
        EXPECT_EQ(FindUnusableSetting(crafted.settings), std::nullopt) << index;
        const OpenedDocument opened = ReadDocumentBytes(crafted.Bytes());
        EXPECT_TRUE(opened.document) << index;
        ++index;
    }
}

TEST_F(DocumentFileTest, IsothermsRunningStraightUpOpenAndDraw) {
    // Found by fuzzing: with these axes the isotherms' mean direction is exactly 90 degrees,
    // where the left labels' move along it (by the tangent) is unbounded; it overflowed.
    CraftedStream crafted;
    crafted.WithSystemLayersAnd("L");
    ChartSettings& s = crafted.settings;
    s.page.width = 1001;
    s.page.orientation = -8;
    s.horzAxisSettings.angle = -15.75;
    s.vertAxisSettings.angle = 88.0458984375;
    s.vertAxisSettings.maximum = 0.0;
    s.isothermSettings.step = 29.0;
    OpenedDocument opened = ReadDocumentBytes(crafted.Bytes());
    ASSERT_TRUE(opened.document) << opened.error->message;
    const CIsotherms& isotherms = *opened.document->GetIsotherms();
    EXPECT_EQ(isotherms.GetLeftLabelAngle(), 90);
    RecordingDC dc;
    opened.document->DrawLayers(&dc, opened.document->GetPageRect());
    EXPECT_EQ(ReadDocumentBytes(WriteDocumentStream(*opened.document)).dropped.size(), 0u);
}

TEST_F(DocumentFileTest, FileThatCannotBeOpenedNamesItsPath) {
    TemporaryFolder folder;
    const std::filesystem::path missing = folder / "missing.hxc";
    ExpectFailure(OpenDocumentFile(missing), Kind::FileNotFound,
                  "The file " + missing.string() + " was not found.", "missing");
    ExpectFailure(OpenDocumentFile(folder / "missing" / "a.hxc"), Kind::FileNotFound,
                  "The file " + (folder / "missing" / "a.hxc").string() + " was not found.",
                  "missing folder");
    ExpectFailure(OpenDocumentFile(folder.Path()), Kind::FileOpenError,
                  "The file " + folder.Path().string() + " could not be opened.", "a folder");
    const std::filesystem::path pipe = folder / "pipe.hxc";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    ExpectFailure(OpenDocumentFile(pipe), Kind::FileOpenError,
                  "The file " + pipe.string() + " could not be opened.", "a pipe");
}

TEST_F(DocumentFileTest, FileWithoutReadPermissionIsDenied) {
    if (::geteuid() == 0)
        GTEST_SKIP() << "the superuser reads every file";
    TemporaryFolder folder;
    const std::filesystem::path path = folder / "locked.hxc";
    WriteBytes(path, WriteDocumentStream(*NewDocument()));
    std::filesystem::permissions(path, std::filesystem::perms::none);
    ExpectFailure(OpenDocumentFile(path), Kind::AccessDenied,
                  "Access to the file " + path.string() + " was denied.", "locked");
}

TEST_F(DocumentFileTest, FileOverTheSizeLimitIsRefusedBeforeReading) {
    TemporaryFolder folder;
    const std::filesystem::path path = folder / "huge.hxc";
    WriteBytes(path, WriteDocumentStream(*NewDocument()));
    // A sparse file: its size is over the limit without the bytes being written.
    std::filesystem::resize_file(path, maxDocumentFileSize + 1);
    ExpectFailure(OpenDocumentFile(path), Kind::FileTooLarge,
                  "The file " + path.string() +
                      " is too large for a chart document (more than 256 MB).",
                  "huge");
}

TEST_F(DocumentFileTest, DamagedFileOnDiskIsAnUnexpectedFormat) {
    TemporaryFolder folder;
    const std::filesystem::path path = folder / "text.hxc";
    WriteBytes(path, std::vector<std::uint8_t>(100, 'x'));
    ExpectFailure(OpenDocumentFile(path), Kind::UnexpectedFormat, "Unexpected file format.",
                  "text");
    const ScopedLanguage polish(Language::Polish);
    ExpectFailure(OpenDocumentFile(path), Kind::UnexpectedFormat, "Nieoczekiwany format pliku.",
                  "Polish");
}
