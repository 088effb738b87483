#include "DocumentFileFixture.h"

#include "document/HeatRecoveryEdits.h"
#include "document/ProcessStates.h"
#include "file/DocumentSnapshot.h"
#include "file/ExtensionRecords.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

class HeatRecoveryFileTest : public DocumentFileTest {
protected:
    // "Layer1" with an enthalpy wheel from outdoor O and extract E to S and X.
    HeatRecoveryFileTest() : document(NewDocument()) {
        CAirPoint* outdoor = document->AddPoint(0.0013, -6.8, "O", {});
        CAirPoint* extract = document->AddPoint(0.0066, 38.9, "E", {});
        EXPECT_EQ(CompleteHeatRecovery(*document, *outdoor, *extract, {"S", "X"}, wheel, {}).error,
                  CompletionError::None);
    }

    static const CAirProcess* EndingAt(const CPsycharDoc& opened, const std::string& point) {
        const CGrphObj* end = Layer(opened, "Layer1")->FindObject(point);
        return end ? static_cast<const CAirPoint*>(end)->inProcess : nullptr;
    }
    Bytes Classic(const Bytes& saved) const {
        return Bytes(saved.begin(), saved.begin() + static_cast<std::ptrdiff_t>(
                                                        ReadDocumentStream(saved).classicLength));
    }

    const HeatRecoveryInputs wheel{HeatRecoveryKind::Enthalpy, 0.75, 0.7};
    std::unique_ptr<CPsycharDoc> document;
};

TEST_F(HeatRecoveryFileTest, PairKeepsItsKindAndEfficienciesThroughSaveAndOpen) {
    const Bytes saved = WriteDocumentStream(*document);
    const OpenedDocument opened = ReadDocumentBytes(saved);
    ASSERT_TRUE(opened.document);
    EXPECT_TRUE(opened.repaired.empty());
    const CAirProcess* supply = EndingAt(*opened.document, "S");
    ASSERT_NE(supply->GetHeatRecovery(), nullptr);
    EXPECT_EQ(*supply->GetHeatRecovery(), wheel);
    EXPECT_EQ(supply->GetRecoveryPartner(), EndingAt(*opened.document, "X"));
    EXPECT_EQ(WriteDocumentStream(*opened.document), saved);
}

TEST_F(HeatRecoveryFileTest, ClassicReadingShowsTwoPolytropicProcesses) {
    const Bytes classic = Classic(WriteDocumentStream(*document));
    const OpenedDocument opened = ReadDocumentBytes(classic);
    ASSERT_TRUE(opened.document);
    EXPECT_TRUE(opened.dropped.empty());
    for (const char* end : {"S", "X"}) {
        const CAirProcess* side = EndingAt(*opened.document, end);
        ASSERT_NE(side, nullptr) << end;
        EXPECT_EQ(side->GetType(), ProcessType::Polytropic) << end;
        EXPECT_EQ(side->GetRecoveryPartner(), nullptr) << end;
        EXPECT_EQ(side->GetEndPoint()->air.h, EndingAt(*document, end)->GetEndPoint()->air.h);
        EXPECT_EQ(side->GetParameter2(), EndingAt(*document, end)->GetParameter2()) << end;
    }
}

TEST_F(HeatRecoveryFileTest, RecordThatJoinsNoPairIsDropped) {
    const auto record = [](const char* supplyEnd, const char* exhaustEnd, std::int32_t kind,
                           double etaT) {
        ArchiveWriter body;
        WriteObjectReference(body, {"Layer1", supplyEnd});
        body.WriteInt32(kind);
        body.WriteDouble(etaT);
        body.WriteDouble(0.5);
        body.WriteString(exhaustEnd);
        return MakeExtensionRecord(ExtensionKind::HeatRecovery, body);
    };
    const Bytes classic = Classic(WriteDocumentStream(*document));
    const struct {
        ExtensionRecord record;
        const char* what;
    } cases[] = {
        {record("S", "S", 1, 0.7), "one process for both sides"},
        {record("S", "E", 1, 0.7), "no process ends at the exhaust end"},
        {record("S", "X", 3, 0.7), "no such kind"},
        {record("S", "X", 1, 1.5), "an efficiency above 1"},
    };
    for (const auto& c : cases) {
        Bytes bytes = classic;
        AppendExtensionBlock(bytes, std::vector<ExtensionRecord>{c.record});
        const OpenedDocument opened = ReadDocumentBytes(bytes);
        ASSERT_TRUE(opened.document) << c.what;
        ASSERT_EQ(opened.repaired.size(), 1u) << c.what;
        EXPECT_EQ(opened.repaired[0].name, "heatRecovery") << c.what;
        EXPECT_EQ(EndingAt(*opened.document, "S")->GetRecoveryPartner(), nullptr) << c.what;
    }
}

TEST_F(HeatRecoveryFileTest, UndoRestoresThePairExactly) {
    const Bytes before = TakeDocumentSnapshot(*document);
    CAirPoint* S = EndingAt(*document, "S")->GetEndPoint();
    SetState(*S, {0.004, S->air.h + 5.0});
    S->UpdateLinked();
    ASSERT_NE(EndingAt(*document, "S")->GetHeatRecovery()->temperatureEfficiency, 0.75);
    RestoreDocumentSnapshot(*document, before);
    EXPECT_EQ(*EndingAt(*document, "S")->GetHeatRecovery(), wheel);
    EXPECT_EQ(TakeDocumentSnapshot(*document), before);
}

} // namespace
