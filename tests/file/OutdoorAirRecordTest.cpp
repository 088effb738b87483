#include "DocumentFileFixture.h"

#include "document/AirPoint.h"
#include "document/AnnualEnergy.h"
#include "document/Layer.h"
#include "file/DocumentSnapshot.h"
#include "file/ExtensionRecords.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

class OutdoorAirRecordTest : public DocumentFileTest {};

TEST_F(OutdoorAirRecordTest, TheMarkSurvivesSaveAndOpenAndUndo) {
    const std::unique_ptr<CPsycharDoc> document = NewDocument();
    document->AddPoint(0.004, 10, "O", {});
    const Bytes classic = WriteDocumentStream(*document);
    const std::string layer = document->GetActiveLayer()->GetName();
    document->SetOutdoorAir(OutdoorAirMark{layer, "O"});
    EXPECT_TRUE(document->IsModified());
    const Bytes marked = WriteDocumentStream(*document);

    const OpenedDocument opened = ReadDocumentBytes(marked);
    ASSERT_TRUE(opened.document);
    EXPECT_TRUE(opened.repaired.empty());
    ASSERT_TRUE(opened.document->outdoorAir);
    EXPECT_EQ(*opened.document->outdoorAir, (OutdoorAirMark{layer, "O"}));
    EXPECT_EQ(MarkedOutdoorPoint(*opened.document)->GetName(), "O");

    // Cleared, the document is the classic stream again; a snapshot brings the mark back.
    const Bytes before = TakeDocumentSnapshot(*document);
    document->SetOutdoorAir(std::nullopt);
    EXPECT_EQ(WriteDocumentStream(*document), classic);
    ASSERT_TRUE(RestoreDocumentSnapshot(*document, before));
    EXPECT_EQ(MarkedOutdoorPoint(*document)->GetName(), "O");
}

TEST_F(OutdoorAirRecordTest, AMarkOfNoPointIsNeitherWrittenNorTaken) {
    const std::unique_ptr<CPsycharDoc> document = NewDocument();
    const Bytes classic = WriteDocumentStream(*document);
    // A mark whose point went (deleted after marking) writes nothing.
    document->SetOutdoorAir(OutdoorAirMark{document->GetActiveLayer()->GetName(), "gone"});
    EXPECT_EQ(WriteDocumentStream(*document), classic);
    EXPECT_EQ(MarkedOutdoorPoint(*document), nullptr);

    // A record of a file that names no point is dropped and named.
    for (const OutdoorAirMark& mark :
         {OutdoorAirMark{"Layer1", "gone"}, OutdoorAirMark{"__Chart", "__DiagramAirPoint"}}) {
        ArchiveWriter body;
        WriteObjectReference(body, {mark.layer, mark.point});
        Bytes bytes = classic;
        AppendExtensionBlock(bytes, std::vector<ExtensionRecord>{
                                        MakeExtensionRecord(ExtensionKind::OutdoorAir, body)});
        const OpenedDocument opened = ReadDocumentBytes(bytes);
        ASSERT_TRUE(opened.document);
        EXPECT_FALSE(opened.document->outdoorAir) << mark.point;
        ASSERT_EQ(opened.repaired.size(), 1u);
        EXPECT_EQ(opened.repaired[0].name, "outdoorAir");
    }
}

TEST_F(OutdoorAirRecordTest, ASecondMarkIsDroppedAndTheFirstStands) {
    const std::unique_ptr<CPsycharDoc> document = NewDocument();
    document->AddPoint(0.004, 10, "O", {});
    document->AddPoint(0.006, 20, "P", {});
    const std::string layer = document->GetActiveLayer()->GetName();
    Bytes bytes = WriteDocumentStream(*document);
    std::vector<ExtensionRecord> records;
    for (const char* point : {"O", "P"}) {
        ArchiveWriter body;
        WriteObjectReference(body, {layer, point});
        records.push_back(MakeExtensionRecord(ExtensionKind::OutdoorAir, body));
    }
    AppendExtensionBlock(bytes, records);
    const OpenedDocument opened = ReadDocumentBytes(bytes);
    ASSERT_TRUE(opened.document);
    ASSERT_EQ(opened.repaired.size(), 1u);
    EXPECT_EQ(opened.repaired[0].name, "outdoorAir");
    EXPECT_EQ(*opened.document->outdoorAir, (OutdoorAirMark{layer, "O"}));
}

} // namespace
