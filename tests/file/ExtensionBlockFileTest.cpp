#include "DocumentFileFixture.h"

#include "archive/ArchiveReader.h"
#include "document/RoomProcess.h"
#include "file/DocumentSnapshot.h"
#include "file/ExtensionRecords.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

RoomInputs SummerRoom() {
    RoomInputs inputs;
    inputs.roomTemperature = 24.0;
    inputs.roomHumidity = 50.0;
    inputs.heatGains = 5000.0;
    inputs.wetGains = 1000.0;
    inputs.inletTemperature = 16.0;
    return inputs;
}

// A record of a kind this program does not know, as a later version might write it.
const ExtensionRecord unknownRecord = {0x7001, {1, 2, 3, 4, 5}};

class ExtensionBlockFileTest : public DocumentFileTest {
protected:
    // "Layer1" with a heating S -> H and a room process from the supply point I to the room
    // point R, which records its loads.
    ExtensionBlockFileTest() : document(NewDocument()) {
        CAirPoint* outdoor = document->AddPoint(0.008, 40.0, "S", {});
        BuildProcess(*document, ProcessType::Heating, outdoor, 0.008, 50.0, "H");
        CAirPoint* supply = document->AddPoint(0.009, 39.0, "I", {});
        CRoomProcess room(100000.0);
        room.SetName("R");
        room.SetInputs(SummerRoom());
        const CompletedProcess completed =
            CompleteRoomProcess(*document, *supply, room.GetRequest(), {});
        EXPECT_EQ(completed.error, CompletionError::None);
        roomProcess = completed.process;
        roomProcess->SetRoomInputs(&room.GetInputs());
    }

    static CAirProcess* ProcessEndingAt(const CPsycharDoc& opened, const std::string& point) {
        const CGrphObj* end = Layer(opened, "Layer1")->FindObject(point);
        return end ? static_cast<const CAirPoint*>(end)->inProcess : nullptr;
    }

    // The classic stream of the document followed by a block of the records.
    Bytes ClassicWith(const std::vector<ExtensionRecord>& records) const {
        const Bytes saved = WriteDocumentStream(*document);
        Bytes bytes(saved.begin(), saved.begin() + static_cast<std::ptrdiff_t>(
                                                       ReadDocumentStream(saved).classicLength));
        AppendExtensionBlock(bytes, records);
        return bytes;
    }

    std::unique_ptr<CPsycharDoc> document;
    CAirProcess* roomProcess = nullptr;
};

TEST_F(ExtensionBlockFileTest, RoomProcessKeepsItsLoadsThroughSaveAndOpen) {
    const Bytes saved = WriteDocumentStream(*document);
    const DocumentStreamContents contents = ReadDocumentStream(saved);
    ASSERT_EQ(contents.extensionRecords.size(), 1u);
    EXPECT_EQ(contents.extensionRecords[0].kind,
              static_cast<std::uint16_t>(ExtensionKind::RoomProcess));

    const OpenedDocument opened = ReadDocumentBytes(saved);
    ASSERT_TRUE(opened.document);
    EXPECT_TRUE(opened.repaired.empty());
    const CAirProcess* room = ProcessEndingAt(*opened.document, "R");
    ASSERT_NE(room, nullptr);
    ASSERT_NE(room->GetRoomInputs(), nullptr);
    EXPECT_EQ(*room->GetRoomInputs(), SummerRoom());
    EXPECT_EQ(ProcessEndingAt(*opened.document, "H")->GetRoomInputs(), nullptr);
    EXPECT_EQ(WriteDocumentStream(*opened.document), saved);
}

TEST_F(ExtensionBlockFileTest, ClassicReadingShowsTheSameClassicObjects) {
    // A reader of the classic layout stops after the last layer and, saving, writes the
    // classic stream alone: the room process is then the polytropic process it also is.
    const Bytes saved = WriteDocumentStream(*document);
    const Bytes classic(saved.begin(),
                        saved.begin() +
                            static_cast<std::ptrdiff_t>(ReadDocumentStream(saved).classicLength));
    ASSERT_LT(classic.size(), saved.size());

    const OpenedDocument opened = ReadDocumentBytes(classic);
    ASSERT_TRUE(opened.document);
    EXPECT_TRUE(opened.dropped.empty());
    EXPECT_TRUE(opened.repaired.empty());
    const CAirProcess* room = ProcessEndingAt(*opened.document, "R");
    ASSERT_NE(room, nullptr);
    EXPECT_EQ(room->GetType(), ProcessType::Polytropic);
    EXPECT_EQ(room->GetRoomInputs(), nullptr);
    EXPECT_EQ(room->GetStartPoint()->air.x, roomProcess->GetStartPoint()->air.x);
    EXPECT_EQ(room->GetEndPoint()->air.h, roomProcess->GetEndPoint()->air.h);
    EXPECT_EQ(WriteDocumentStream(*opened.document), classic);
}

TEST_F(ExtensionBlockFileTest, UnknownRecordsAreWrittenBackVerbatim) {
    roomProcess->SetRoomInputs(nullptr);
    for (const auto& records : {std::vector<ExtensionRecord>{unknownRecord},
                                std::vector<ExtensionRecord>{unknownRecord, {0x7002, {}}}}) {
        const Bytes bytes = ClassicWith(records);
        OpenedDocument opened = ReadDocumentBytes(bytes);
        ASSERT_TRUE(opened.document);
        EXPECT_TRUE(opened.repaired.empty());
        EXPECT_EQ(opened.document->keptExtensionRecords, records);
        EXPECT_EQ(WriteDocumentStream(*opened.document), bytes);
    }
}

TEST_F(ExtensionBlockFileTest, UnknownRecordsFollowTheKnownOnesWhenWritten) {
    const Bytes bytes = ClassicWith({unknownRecord, MakeExtensionRecords(*document).front()});
    const OpenedDocument opened = ReadDocumentBytes(bytes);
    ASSERT_TRUE(opened.document);
    ASSERT_NE(ProcessEndingAt(*opened.document, "R")->GetRoomInputs(), nullptr);
    const DocumentStreamContents again = ReadDocumentStream(WriteDocumentStream(*opened.document));
    ASSERT_EQ(again.extensionRecords.size(), 2u);
    EXPECT_EQ(again.extensionRecords[0], MakeExtensionRecords(*document).front());
    EXPECT_EQ(again.extensionRecords[1], unknownRecord);
}

TEST_F(ExtensionBlockFileTest, DamagedBlockLeavesTheClassicPartOpenAndIsReported) {
    const Bytes good = ClassicWith({MakeExtensionRecords(*document).front(), unknownRecord});
    const std::size_t classicLength = ReadDocumentStream(good).classicLength;
    const Bytes classic(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(classicLength));
    const std::size_t blockLength = good.size() - classicLength;
    struct Case {
        const char* what;
        Bytes bytes;
    };
    const auto cut = [&good, classicLength](std::size_t kept) {
        return Bytes(good.begin(),
                     good.begin() + static_cast<std::ptrdiff_t>(classicLength + kept));
    };
    const auto changed = [&good, classicLength](std::size_t at, std::uint8_t value) {
        Bytes bytes = good;
        bytes[classicLength + at] = value;
        return bytes;
    };
    Bytes extra = good;
    extra.push_back(0);
    const Case cases[] = {
        {"cut inside the magic", cut(4)},
        {"cut after the magic", cut(8)},
        {"cut inside the first record", cut(20)},
        {"cut inside the last record", cut(blockLength - 1)},
        {"another version", changed(8, 9)},
        {"a count above the records", changed(10, 3)},
        {"a body length beyond the block", changed(14, 0xFF)},
        {"a byte after the last record", extra},
    };
    for (const Case& damaged : cases) {
        const OpenedDocument opened = ReadDocumentBytes(damaged.bytes);
        ASSERT_TRUE(opened.document) << damaged.what;
        ASSERT_EQ(opened.repaired.size(), 1u) << damaged.what;
        const RepairedValue& report = opened.repaired.front();
        EXPECT_EQ(report.field, "extension") << damaged.what;
        EXPECT_EQ(report.name, "extension block") << damaged.what;
        EXPECT_EQ(report.read, static_cast<double>(damaged.bytes.size() - classicLength))
            << damaged.what;
        EXPECT_EQ(ProcessEndingAt(*opened.document, "R")->GetRoomInputs(), nullptr);
        EXPECT_TRUE(opened.document->keptExtensionRecords.empty());
        // Saved again, the document is the classic part alone.
        EXPECT_EQ(WriteDocumentStream(*opened.document), classic) << damaged.what;
    }
}

// A room record's body: the reference, then the five values.
ExtensionRecord RoomRecord(const std::string& layer, const std::string& point, double t = 24.0) {
    ArchiveWriter body;
    WriteObjectReference(body, {layer, point});
    for (const double value : {t, 50.0, 5000.0, 1000.0, 16.0})
        body.WriteDouble(value);
    return MakeExtensionRecord(ExtensionKind::RoomProcess, body);
}

TEST_F(ExtensionBlockFileTest, RecordThatDoesNotFitIsDroppedAlone) {
    roomProcess->SetRoomInputs(nullptr);
    ExtensionRecord shortBody = RoomRecord("Layer1", "R");
    shortBody.body.resize(shortBody.body.size() - 3);
    struct Case {
        const char* what;
        ExtensionRecord record;
        const char* layer;
        const char* points;
    };
    const Case cases[] = {
        {"no such layer", RoomRecord("Layer9", "R"), "Layer9", "R"},
        {"no such point", RoomRecord("Layer1", "Q"), "Layer1", "Q"},
        {"a point no process ends at", RoomRecord("Layer1", "S"), "Layer1", "S"},
        {"a process of another kind", RoomRecord("Layer1", "H"), "Layer1", "H"},
        {"a system layer", RoomRecord("__Chart", "__DiagramAirPoint"), "__Chart",
         "__DiagramAirPoint"},
        {"a value without a finite number", RoomRecord("Layer1", "R", std::nan("")), "Layer1", "R"},
        {"a body cut short", shortBody, "Layer1", "R"},
        {"a body without its reference", {1, {0x05, 'L'}}, "", ""},
    };
    for (const Case& bad : cases) {
        const OpenedDocument opened = ReadDocumentBytes(ClassicWith({bad.record, unknownRecord}));
        ASSERT_TRUE(opened.document) << bad.what;
        ASSERT_EQ(opened.repaired.size(), 1u) << bad.what;
        const RepairedValue& report = opened.repaired.front();
        EXPECT_EQ(report.field, "extension") << bad.what;
        EXPECT_EQ(report.name, "roomProcess") << bad.what;
        EXPECT_EQ(report.layer, bad.layer) << bad.what;
        EXPECT_EQ(report.points, bad.points) << bad.what;
        EXPECT_EQ(report.read, static_cast<double>(bad.record.body.size())) << bad.what;
        EXPECT_EQ(ProcessEndingAt(*opened.document, "R")->GetRoomInputs(), nullptr) << bad.what;
        EXPECT_EQ(opened.document->keptExtensionRecords,
                  std::vector<ExtensionRecord>{unknownRecord})
            << bad.what;
    }
}

TEST_F(ExtensionBlockFileTest, UndoSnapshotCarriesTheRecords) {
    document->keptExtensionRecords = {unknownRecord};
    const Bytes withRecords = TakeDocumentSnapshot(*document);
    // An edit that only forgets what the block held restores in place; one that also adds a
    // point rebuilds the document.
    for (const bool addPoint : {false, true}) {
        roomProcess = ProcessEndingAt(*document, "R");
        roomProcess->SetRoomInputs(nullptr);
        document->keptExtensionRecords.clear();
        if (addPoint)
            document->AddPoint(0.007, 30.0, "P9", {});
        const Bytes without = TakeDocumentSnapshot(*document);
        ASSERT_NE(without, withRecords);

        ASSERT_TRUE(RestoreDocumentSnapshot(*document, withRecords));
        EXPECT_EQ(TakeDocumentSnapshot(*document), withRecords) << addPoint;
        ASSERT_NE(ProcessEndingAt(*document, "R")->GetRoomInputs(), nullptr);
        EXPECT_EQ(*ProcessEndingAt(*document, "R")->GetRoomInputs(), SummerRoom());

        ASSERT_TRUE(RestoreDocumentSnapshot(*document, without));
        EXPECT_EQ(TakeDocumentSnapshot(*document), without) << addPoint;
        EXPECT_EQ(ProcessEndingAt(*document, "R")->GetRoomInputs(), nullptr);
        ASSERT_TRUE(RestoreDocumentSnapshot(*document, withRecords));
    }
}

} // namespace
