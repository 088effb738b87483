#include "document/AirProcess.h"

#include "AirProcessFixture.h"
#include "support/RecordingDC.h"
#include "support/ScopedLanguage.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

std::vector<ArchiveClass> ProcessClasses() {
    return {{"CAirProcess", &CAirProcess::AcceptsSchema,
             [] { return std::make_unique<CAirProcess>(); }}};
}

} // namespace

TEST_F(AirProcessTest, StoreWritesTheBodyInItsOrder) {
    CAirPoint* p1 = AddPoint("P1", 0.01, 20.0);
    CAirPoint* p2 = AddPoint("P2", 0.01, 30.0);
    CAirPoint* p3 = AddPoint("P3", 0.005, 10.0);
    CAirPoint* m = AddPoint("M", 0.008, 18.0);
    CAirProcess* heating = AddProcess(ProcessType::Heating, p1, p2, 10.5, 3.25);
    CAirProcess* mixing = AddProcess(ProcessType::Mixing, p2, m, 0.4, 0.0, 1, p3);

    ProcessRecord heatingRecord{"Heating", ProcessType::Heating, "P1", "P1", "P2", 10.5, 3.25};
    ArchiveWriter heatingBytes;
    heating->Store(heatingBytes);
    EXPECT_EQ(heatingBytes.GetBytes(), ProcessBody(heatingRecord));

    ProcessRecord mixingRecord{"Mixing", ProcessType::Mixing, "P2", "P3", "M", 0.4, 0.0, 1};
    ArchiveWriter mixingBytes;
    mixing->Store(mixingBytes);
    EXPECT_EQ(mixingBytes.GetBytes(), ProcessBody(mixingRecord));
}

TEST_F(AirProcessTest, ReadingHoldsTheValuesUntilAttached) {
    ProcessRecord record{"Cooling", ProcessType::Cooling, "P1", "P1", "P2", 0.1, 9.67};
    const std::vector<std::uint8_t> bytes = ProcessBody(record);
    ArchiveReader reader(bytes, {});
    CAirProcess process;
    process.Load(reader, 1);
    EXPECT_EQ(process.GetName(), "Cooling");
    EXPECT_EQ(static_cast<int>(process.GetType()), 0);
    EXPECT_EQ(process.GetParameter1(), 0.0);
    EXPECT_EQ(process.GetStartPoint(), nullptr);
}

TEST_F(AirProcessTest, SavedAndReadBackRestoresTypeParametersOptionAndLinks) {
    CAirPoint* s1 = AddPoint("S1", 0.012, 30.0);
    CAirPoint* s2 = AddPoint("S2", 0.005, 10.0);
    CAirPoint* m = AddPoint("M", 0.0092, 22.0);
    const auto created = [] {
        const ScopedLanguage polish(Language::Polish);
        return std::make_unique<CAirProcess>(ProcessType::Mixing, 1);
    }();
    ProcessRecord record{created->GetName(), ProcessType::Mixing, "S1", "S2", "M", 0.6, 0.0, 1};
    CAirProcess* original = AddLoadedProcess(record);
    ASSERT_TRUE(original->IsLinked());

    ArchiveWriter writer;
    writer.WriteObject(*original);
    original->Unlink();
    layer->RemoveObject(original->GetListPosition());

    ArchiveReader reader(writer.GetBytes(), ProcessClasses());
    std::unique_ptr<CAirProcess> read = reader.ReadObjectOf<CAirProcess>();
    ASSERT_NE(read, nullptr);
    CAirProcess* copy = read.get();
    layer->AddObject(std::move(read));
    copy->AttachToLayer(layer);

    EXPECT_EQ(copy->GetName(), "Mieszanie"); // the language it was created in
    EXPECT_EQ(copy->GetType(), ProcessType::Mixing);
    EXPECT_EQ(copy->GetParameter1(), 0.6);
    EXPECT_EQ(copy->GetOption(), 1);
    EXPECT_EQ(copy->GetLayer(), layer);
    EXPECT_TRUE(copy->IsLinked());
    EXPECT_EQ(copy->GetStartPoint(), s1);
    EXPECT_EQ(copy->GetSecondPoint(), s2);
    EXPECT_EQ(copy->GetEndPoint(), m);
    EXPECT_EQ(s1->outProcess, copy);
    EXPECT_EQ(s2->outProcess, copy);
    EXPECT_EQ(m->inProcess, copy);
}

TEST_F(AirProcessTest, AttachingAnotherTypeTakesTheStartAsSecondInlet) {
    CAirPoint* p1 = AddPoint("P1", 0.01, 20.0);
    CAirPoint* p2 = AddPoint("P2", 0.01, 30.0);
    CAirPoint* p3 = AddPoint("P3", 0.005, 10.0);
    CAirProcess* heating =
        AddLoadedProcess({"Heating", ProcessType::Heating, "P1", "P3", "P2", 10.0});
    EXPECT_TRUE(heating->IsLinked());
    EXPECT_EQ(heating->GetSecondPoint(), p1);
    EXPECT_EQ(p1->outProcess, heating);
    EXPECT_EQ(p3->outProcess, nullptr);
    EXPECT_EQ(p2->inProcess, heating);
}

TEST_F(AirProcessTest, AttachingRefusesWhatCannotBeLinked) {
    CAirPoint* p1 = AddPoint("P1", 0.01, 20.0);
    CAirPoint* p2 = AddPoint("P2", 0.01, 30.0);
    CAirPoint* p3 = AddPoint("P3", 0.01, 25.0);
    CAirProcess* heating = AddProcess(ProcessType::Heating, p1, p2);

    using enum AttachRefusal;
    struct Case {
        ProcessRecord record;
        AttachRefusal reason;
        const char* what;
    };
    const Case cases[] = {
        {{"Cooling", ProcessType::Cooling, "P2", "P2", "Nowhere", 0.1, 8.0},
         PointNotFound,
         "unknown end name"},
        {{"Cooling", ProcessType::Cooling, "p2", "p2", "P3", 0.1, 8.0},
         PointNotFound,
         "names are case-sensitive"},
        {{"Mixing", ProcessType::Mixing, "P2", "Nowhere", "P3", 0.5},
         PointNotFound,
         "unknown second inlet"},
        {{"Cooling", ProcessType::Cooling, "Heating", "Heating", "P3", 0.1, 8.0},
         PointNotFound,
         "a name of a process, not a point"},
        {{"Cooling", ProcessType::Cooling, "P1", "P1", "P3", 0.1, 8.0},
         PointTaken,
         "the start already has an outgoing process"},
        {{"Cooling", ProcessType::Cooling, "P3", "P3", "P2", 0.1, 8.0},
         PointTaken,
         "the end already has an incoming process"},
        {{"Cooling", ProcessType::Cooling, "P2", "P2", "P1", 0.1, 8.0},
         ClosesLoop,
         "closes a loop"},
        {{"Cooling", ProcessType::Cooling, "P3", "P3", "P3", 0.1, 8.0},
         ClosesLoop,
         "ends where it starts"},
        {{"Cooling", static_cast<ProcessType>(0), "P2", "P2", "P3", 0.1, 8.0},
         UnknownType,
         "type 0"},
        {{"Cooling", static_cast<ProcessType>(8), "P2", "P2", "Nowhere", 0.1, 8.0},
         UnknownType,
         "type 8, before the names"},
    };
    const CAirProcess::PointFinder scanLayer = [this](const std::string& name) {
        return dynamic_cast<CAirPoint*>(layer->FindObject(name));
    };
    for (const Case& c : cases) {
        CAirProcess* refused = AddLoadedProcess(c.record);
        EXPECT_FALSE(refused->IsLinked()) << c.what;
        EXPECT_EQ(refused->GetStartPoint(), nullptr) << c.what;
        EXPECT_EQ(refused->GetEndPoint(), nullptr) << c.what;
        EXPECT_EQ(refused->GetLayer(), layer) << c.what;
        EXPECT_EQ(refused->AttachToLayer(layer, scanLayer), c.reason) << c.what;
        // Nothing drawn for a process the reader is going to drop.
        RecordingDC dc;
        EXPECT_EQ(refused->Draw(&dc, PageRect{}), 0) << c.what;
        layer->RemoveObject(refused->GetListPosition());
    }
    // A process that can be linked is.
    CAirProcess* linked =
        AddLoadedProcess({"Cooling", ProcessType::Cooling, "P2", "P2", "P3", 0.1, 8.0});
    EXPECT_TRUE(linked->IsLinked());
    linked->Unlink();
    EXPECT_EQ(linked->AttachToLayer(layer, scanLayer), std::nullopt);
    linked->Unlink();
    layer->RemoveObject(linked->GetListPosition());
    // The existing links are as they were.
    EXPECT_EQ(p1->outProcess, heating);
    EXPECT_EQ(p2->inProcess, heating);
    EXPECT_EQ(p2->outProcess, nullptr);
    EXPECT_EQ(p3->inProcess, nullptr);
    EXPECT_EQ(p3->outProcess, nullptr);
    EXPECT_EQ(p1->inProcess, nullptr);
}

TEST_F(AirProcessTest, LoopThroughAChainIsRefused) {
    CAirPoint* p1 = AddPoint("P1", 0.01, 20.0);
    CAirPoint* p2 = AddPoint("P2", 0.01, 30.0);
    CAirPoint* p3 = AddPoint("P3", 0.008, 22.0);
    AddProcess(ProcessType::Heating, p1, p2);
    AddProcess(ProcessType::Cooling, p2, p3, 0.1, 8.0);
    CAirProcess* closing =
        AddLoadedProcess({"Polytropic process", ProcessType::Polytropic, "P3", "P3", "P1"});
    EXPECT_FALSE(closing->IsLinked());
    EXPECT_EQ(p3->outProcess, nullptr);
    EXPECT_EQ(p1->inProcess, nullptr);
}

TEST_F(AirProcessTest, UnlinkClearsOnlyItsOwnLinks) {
    CAirPoint* s1 = AddPoint("S1", 0.012, 30.0);
    CAirPoint* s2 = AddPoint("S2", 0.005, 10.0);
    CAirPoint* m = AddPoint("M", 0.0092, 22.0);
    CAirPoint* f = AddPoint("F", 0.0092, 24.0);
    CAirProcess* mixing = AddProcess(ProcessType::Mixing, s1, m, 0.6, 0.0, 0, s2);
    CAirProcess* after = AddProcess(ProcessType::Heating, m, f);

    mixing->Unlink();
    EXPECT_EQ(s1->outProcess, nullptr);
    EXPECT_EQ(s2->outProcess, nullptr);
    EXPECT_EQ(m->inProcess, nullptr);
    EXPECT_EQ(m->outProcess, after);
    EXPECT_FALSE(mixing->IsLinked());
    // The references stay: the points of a deleted process remain in the layer.
    EXPECT_EQ(mixing->GetStartPoint(), s1);

    // A second Unlink must not take the link a later process wrote.
    s1->outProcess = after;
    mixing->Unlink();
    EXPECT_EQ(s1->outProcess, after);
}
