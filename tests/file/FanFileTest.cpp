#include "DocumentFileFixture.h"

#include "document/FanEdits.h"
#include "document/ProcessStates.h"
#include "file/DocumentSnapshot.h"
#include "file/ExtensionRecords.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

class FanFileTest : public DocumentFileTest {
protected:
    // "Layer1" with a heating S -> H and a fan H -> F of 1500 W, 90 % of it heat.
    FanFileTest() : document(NewDocument()) {
        CAirPoint* outdoor = document->AddPoint(0.008, 40.0, "S", {});
        CAirPoint* heated =
            BuildProcess(*document, ProcessType::Heating, outdoor, 0.008, 50.0, "H").endPoint;
        EXPECT_EQ(CompleteFan(*document, *heated, "F", {1500.0, 0.9}, {}).error,
                  CompletionError::None);
    }

    static const CAirProcess* ProcessEndingAt(const CPsycharDoc& opened, const std::string& point) {
        const CGrphObj* end = Layer(opened, "Layer1")->FindObject(point);
        return end ? static_cast<const CAirPoint*>(end)->inProcess : nullptr;
    }

    std::unique_ptr<CPsycharDoc> document;
};

TEST_F(FanFileTest, FanKeepsItsPowerThroughSaveAndOpen) {
    const Bytes saved = WriteDocumentStream(*document);
    const DocumentStreamContents contents = ReadDocumentStream(saved);
    ASSERT_EQ(contents.extensionRecords.size(), 1u);
    EXPECT_EQ(contents.extensionRecords[0].kind, static_cast<std::uint16_t>(ExtensionKind::Fan));

    const OpenedDocument opened = ReadDocumentBytes(saved);
    ASSERT_TRUE(opened.document);
    EXPECT_TRUE(opened.repaired.empty());
    const CAirProcess* fan = ProcessEndingAt(*opened.document, "F");
    ASSERT_NE(fan, nullptr);
    ASSERT_NE(fan->GetFanInputs(), nullptr);
    EXPECT_EQ(*fan->GetFanInputs(), (FanInputs{1500.0, 0.9}));
    EXPECT_EQ(ProcessEndingAt(*opened.document, "H")->GetFanInputs(), nullptr);
    EXPECT_EQ(WriteDocumentStream(*opened.document), saved);
}

TEST_F(FanFileTest, ClassicReadingShowsAHeating) {
    const Bytes saved = WriteDocumentStream(*document);
    const Bytes classic(saved.begin(),
                        saved.begin() +
                            static_cast<std::ptrdiff_t>(ReadDocumentStream(saved).classicLength));
    const OpenedDocument opened = ReadDocumentBytes(classic);
    ASSERT_TRUE(opened.document);
    EXPECT_TRUE(opened.dropped.empty());
    const CAirProcess* fan = ProcessEndingAt(*opened.document, "F");
    ASSERT_NE(fan, nullptr);
    EXPECT_EQ(fan->GetType(), ProcessType::Heating);
    EXPECT_EQ(fan->GetFanInputs(), nullptr);
    const CAirProcess* original = ProcessEndingAt(*document, "F");
    EXPECT_EQ(fan->GetEndPoint()->air.h, original->GetEndPoint()->air.h);
    EXPECT_EQ(fan->GetEndPoint()->air.x, original->GetEndPoint()->air.x);
}

TEST_F(FanFileTest, RecordOfNoFanIsDropped) {
    const auto record = [](const std::string& point, double power, double share) {
        ArchiveWriter body;
        WriteObjectReference(body, {"Layer1", point});
        body.WriteDouble(power);
        body.WriteDouble(share);
        return MakeExtensionRecord(ExtensionKind::Fan, body);
    };
    const Bytes saved = WriteDocumentStream(*document);
    const Bytes classic(saved.begin(),
                        saved.begin() +
                            static_cast<std::ptrdiff_t>(ReadDocumentStream(saved).classicLength));
    struct Case {
        ExtensionRecord record;
        const char* what;
    };
    const Case cases[] = {
        {record("S", 1000.0, 1.0), "a point no process ends at"},
        {record("F", -5.0, 1.0), "a negative power"},
        {record("F", 1000.0, 2.0), "a share above 1"},
        {record("F", 1000.0, std::nan("")), "a share without a number"},
    };
    for (const Case& c : cases) {
        Bytes bytes = classic;
        AppendExtensionBlock(bytes, std::vector<ExtensionRecord>{c.record});
        const OpenedDocument opened = ReadDocumentBytes(bytes);
        ASSERT_TRUE(opened.document) << c.what;
        ASSERT_EQ(opened.repaired.size(), 1u) << c.what;
        EXPECT_EQ(opened.repaired[0].name, "fan") << c.what;
        EXPECT_EQ(ProcessEndingAt(*opened.document, "F")->GetFanInputs(), nullptr) << c.what;
    }
}

TEST_F(FanFileTest, ASecondRecordOfOneFanIsDroppedAndTheFirstStands) {
    const Bytes saved = WriteDocumentStream(*document);
    std::vector<ExtensionRecord> records = ReadDocumentStream(saved).extensionRecords;
    ArchiveWriter body;
    WriteObjectReference(body, {"Layer1", "F"});
    body.WriteDouble(3000.0);
    body.WriteDouble(1.0);
    records.push_back(MakeExtensionRecord(ExtensionKind::Fan, body));
    Bytes bytes(saved.begin(), saved.begin() + static_cast<std::ptrdiff_t>(
                                                   ReadDocumentStream(saved).classicLength));
    AppendExtensionBlock(bytes, records);
    const OpenedDocument opened = ReadDocumentBytes(bytes);
    ASSERT_TRUE(opened.document);
    ASSERT_EQ(opened.repaired.size(), 1u);
    EXPECT_EQ(opened.repaired[0].name, "fan");
    EXPECT_EQ(*ProcessEndingAt(*opened.document, "F")->GetFanInputs(), (FanInputs{1500.0, 0.9}));
    EXPECT_EQ(WriteDocumentStream(*opened.document), saved);
}

TEST_F(FanFileTest, UndoRestoresTheFanExactly) {
    const Bytes before = TakeDocumentSnapshot(*document);
    CAirPoint* end = ProcessEndingAt(*document, "F")->GetEndPoint();
    SetState(*end, {end->air.x, end->air.h + 3.0});
    end->inProcess->UpdateFromEnd();
    ASSERT_NE(ProcessEndingAt(*document, "F")->GetFanInputs()->power, 1500.0);
    RestoreDocumentSnapshot(*document, before);
    EXPECT_EQ(ProcessEndingAt(*document, "F")->GetFanInputs()->power, 1500.0);
    EXPECT_EQ(TakeDocumentSnapshot(*document), before);
}

} // namespace
