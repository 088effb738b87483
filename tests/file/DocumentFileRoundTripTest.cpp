#include "DocumentFileFixture.h"

#include "document/Report.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

// A document as an engineer leaves it: points and every kind of process on three user
// layers, the second one active, and settings away from their defaults.
class DocumentRoundTripTest : public DocumentFileTest {
protected:
    DocumentRoundTripTest() : document(NewDocument()) {
        CPsycharDoc& doc = *document;
        doc.settings.isothermSettings.step = 5.0;
        doc.settings.isohumeSettings.step = 0.2;
        doc.settings.isochoreSettings.color = RGB(0, 128, 128);
        doc.settings.pointSettings.pressure = 95000.0;
        doc.settings.pointSettings.isolineFlags = 0x7F;
        doc.settings.area.stampSize = 7;
        doc.settings.area.showOnlyActiveLayer = 0;
        doc.UpdateChartObjects();

        // Layer1: heating, cooling with a by-pass factor, spraying and steam injection in one
        // chain.
        CAirPoint* p1 = doc.AddPoint(0.004, 5.0, "P1", IsolineSet::FromWord(0x21));
        p1->dryAirFlux = 1.5;
        p1->text1 = "outdoor";
        CAirPoint* p2 = BuildProcess(doc, ProcessType::Heating, p1, 0.004, 30.0, "P2").endPoint;
        CAirPoint* p3 =
            BuildProcess(doc, ProcessType::Cooling, p2, 0.003, 15.0, "P3", 0.1, 8.0).endPoint;
        CAirPoint* p4 =
            BuildProcess(doc, ProcessType::Spraying, p3, 0.006, 15.0, "P4", 0.9, 12.0, 1).endPoint;
        BuildProcess(doc, ProcessType::SteamInjection, p4, 0.009, 25.0, "P5", 2676.0, 0.003);

        // Winter: a mixing that removes its fog (and so adds a fog-removing process), then a
        // polytropic change; a lone point.
        doc.AddLayer("Winter", RGB(128, 0, 0), true);
        doc.SetActiveLayer("Winter");
        CAirPoint* w1 = doc.AddPoint(0.002, 0.0, "W1", {});
        CAirPoint* w2 = doc.AddPoint(0.02, 80.0, "W2", {});
        auto mixing = std::make_unique<CAirProcess>(ProcessType::Mixing, 1);
        mixing->SetParameter1(-1.0);
        mixing->SetFogFreeName("W4");
        mixing->SetStartPoint(w1);
        mixing->SetSecondPoint(w2);
        const CompletedProcess mixed = CompleteProcess(doc, std::move(mixing), "W3", {});
        EXPECT_EQ(mixed.error, CompletionError::None);
        EXPECT_NE(mixed.fogRemoving, nullptr);
        CAirPoint* fogFree = mixed.fogFreePoint != nullptr ? mixed.fogFreePoint : mixed.endPoint;
        BuildProcess(doc, ProcessType::Polytropic, fogFree, 0.012, 55.0, "W5");
        doc.AddPoint(0.01, 50.0, "Lone", IsolineSet::FromWord(0xFF));

        // Summer: hidden, with a point of its own colour.
        doc.AddLayer("Summer", RGB(0, 128, 0), false);
        doc.SetActiveLayer("Summer");
        doc.AddPoint(0.015, 60.0, "S1", {})->SetColor(RGB(255, 0, 255));
        doc.FindLayer("Summer")->SetVisible(false);

        doc.SetActiveLayer("Winter");
    }

    std::unique_ptr<CPsycharDoc> document;
};

std::vector<const CAirProcess*> ProcessesOf(const CLayer& layer) {
    std::vector<const CAirProcess*> processes;
    for (const auto& object : layer.GetObjects())
        if (const auto* process = dynamic_cast<const CAirProcess*>(object.get()))
            processes.push_back(process);
    return processes;
}

} // namespace

TEST_F(DocumentRoundTripTest, SaveOpenSaveIsByteIdentical) {
    const std::vector<std::uint8_t> first = WriteDocumentStream(*document);
    OpenedDocument opened = ReadDocumentBytes(first);
    ASSERT_TRUE(opened.document) << opened.error->message;
    EXPECT_TRUE(opened.dropped.empty());
    const std::vector<std::uint8_t> second = WriteDocumentStream(*opened.document);
    EXPECT_EQ(FirstDifference(first, second), -1);
}

TEST_F(DocumentRoundTripTest, FileRoundTripKeepsTheBytesAndTheDocument) {
    TemporaryFolder folder;
    const std::filesystem::path path = folder / "chart.hxc";
    ASSERT_FALSE(SaveDocumentFile(*document, path));
    const std::vector<std::uint8_t> saved = ReadBytes(path);
    EXPECT_EQ(saved, WriteDocumentStream(*document));

    OpenedDocument opened = OpenDocumentFile(path);
    ASSERT_TRUE(opened.document) << opened.error->message;
    EXPECT_EQ(opened.document->GetPathName(), path.string());
    EXPECT_FALSE(opened.document->IsModified());
    ASSERT_FALSE(SaveDocumentFile(*opened.document, folder / "again.hxc"));
    EXPECT_EQ(FirstDifference(saved, ReadBytes(folder / "again.hxc")), -1);
}

TEST_F(DocumentRoundTripTest, OpenedDocumentIsNamedAfterItsFile) {
    TemporaryFolder folder;
    struct Case {
        const char* name;
        const char* title;
    };
    const Case cases[] = {
        {"office.hxc", "office"},
        {"plant room.v2.hxc", "plant room.v2"},
        {"no extension", "no extension"},
    };
    const std::filesystem::path before = std::filesystem::current_path();
    std::filesystem::current_path(folder.Path());
    for (const Case& c : cases) {
        ASSERT_FALSE(SaveDocumentFile(*document, c.name));
        // Opened by a relative name: the path name is absolute all the same.
        const OpenedDocument opened = OpenDocumentFile(c.name);
        ASSERT_TRUE(opened.document) << c.name;
        EXPECT_EQ(opened.document->GetPathName(), (folder / c.name).string());
        EXPECT_EQ(opened.document->GetTitle(), c.title);
    }
    std::filesystem::current_path(before);
}

TEST_F(DocumentRoundTripTest, ReopenedDocumentHoldsTheSameObjectsAndLinks) {
    OpenedDocument opened = ReadDocumentBytes(WriteDocumentStream(*document));
    ASSERT_TRUE(opened.document);
    const CPsycharDoc& copy = *opened.document;

    ASSERT_EQ(copy.GetLayers().size(), document->GetLayers().size());
    EXPECT_EQ(copy.GetActiveLayer(), copy.FindLayer("Winter"));
    EXPECT_TRUE(copy.GetActiveLayer()->IsActive());
    auto originalLayer = document->GetLayers().begin();
    for (const auto& layer : copy.GetLayers()) {
        const CLayer& original = **originalLayer++;
        EXPECT_EQ(layer->GetName(), original.GetName());
        EXPECT_EQ(layer->GetColor(), original.GetColor());
        EXPECT_EQ(layer->IsVisible(), original.IsVisible()) << layer->GetName();
        EXPECT_EQ(layer->IsSystem(), original.IsSystem());
        ASSERT_EQ(layer->GetObjects().size(), original.GetObjects().size()) << layer->GetName();
        if (layer->IsSystem())
            continue;

        auto originalObject = original.GetObjects().begin();
        for (const auto& object : layer->GetObjects()) {
            const CGrphObj& before = **originalObject++;
            EXPECT_EQ(object->GetName(), before.GetName());
            EXPECT_EQ(object->GetColor(), before.GetColor()) << object->GetName();
            EXPECT_EQ(object->GetLayer(), static_cast<CObjectLayer*>(layer.get()));
            if (const auto* point = dynamic_cast<const CAirPoint*>(object.get())) {
                const auto& was = dynamic_cast<const CAirPoint&>(before);
                EXPECT_EQ(point->air.x, was.air.x) << point->GetName();
                EXPECT_EQ(point->air.h, was.air.h) << point->GetName();
                EXPECT_EQ(point->air.t, was.air.t) << point->GetName();
                EXPECT_EQ(point->dryAirFlux, was.dryAirFlux) << point->GetName();
                EXPECT_EQ(point->GetIsolines(), was.GetIsolines());
                EXPECT_EQ(point->text1, was.text1);
                EXPECT_EQ((point->inProcess == nullptr), (was.inProcess == nullptr));
                EXPECT_EQ((point->outProcess == nullptr), (was.outProcess == nullptr));
            }
            if (const auto* process = dynamic_cast<const CAirProcess*>(object.get())) {
                const auto& was = dynamic_cast<const CAirProcess&>(before);
                EXPECT_TRUE(process->IsLinked()) << process->GetName();
                EXPECT_EQ(process->GetType(), was.GetType());
                EXPECT_EQ(process->GetParameter1(), was.GetParameter1()) << process->GetName();
                EXPECT_EQ(process->GetParameter2(), was.GetParameter2()) << process->GetName();
                EXPECT_EQ(process->GetOption(), was.GetOption());
                EXPECT_EQ(process->GetStartPoint()->GetName(), was.GetStartPoint()->GetName());
                EXPECT_EQ(process->GetSecondPoint()->GetName(), was.GetSecondPoint()->GetName());
                EXPECT_EQ(process->GetEndPoint()->GetName(), was.GetEndPoint()->GetName());
            }
        }
    }

    // Every kind of process came through.
    std::vector<ProcessType> types;
    for (const char* name : {"Layer1", "Winter"})
        for (const CAirProcess* process : ProcessesOf(*copy.FindLayer(name)))
            types.push_back(process->GetType());
    EXPECT_EQ(types, (std::vector<ProcessType>{ProcessType::Heating, ProcessType::Cooling,
                                               ProcessType::Spraying, ProcessType::SteamInjection,
                                               ProcessType::Mixing, ProcessType::FogRemoving,
                                               ProcessType::Polytropic}));
    EXPECT_EQ(ProcessesOf(*copy.FindLayer("Layer1"))[2]->GetName(), "Spraying - adiabatic");
}

TEST_F(DocumentRoundTripTest, SettingsComeBackButTheUnsavedOnesStartAgain) {
    document->perSecondUnits = true;
    OpenedDocument opened = ReadDocumentBytes(WriteDocumentStream(*document));
    ASSERT_TRUE(opened.document);
    const ChartSettings& read = opened.document->settings;
    std::vector<double> expected, actual;
    ForEachSavedField(document->settings,
                      [&expected](const char*, auto v) { expected.push_back(v); });
    ForEachSavedField(read, [&actual](const char*, auto v) { actual.push_back(v); });
    EXPECT_EQ(actual, expected);
    EXPECT_EQ(read.pointSettings.pressure, 95000.0);
    EXPECT_EQ(read.area.showOnlyActiveLayer, 1);
    EXPECT_FALSE(opened.document->perSecondUnits);
}

// The units values are shown in never reach the file: a document viewed in each system,
// its texts and report made in it, is written as the same bytes.
TEST_F(DocumentRoundTripTest, TheShownUnitsLeaveTheFileAsItIs) {
    // The cursor point, saved with the file, somewhere the pointer left it.
    document->GetDiagramPoint()->MoveStateTo(0.0123, 45.6);
    const std::vector<std::uint8_t> si = WriteDocumentStream(*document);
    for (UnitSystem units : {UnitSystem::InchPound, UnitSystem::SIGramsPerKilogram}) {
        // The chart is made again with labels in the units.
        document->SetDisplayUnits(units);
        document->RecomputeObjects();
        EXPECT_FALSE(TakeReport(*document).empty());
        EXPECT_EQ(WriteDocumentStream(*document), si) << UnitSystemName(units);
        OpenedDocument opened = ReadDocumentBytes(si);
        ASSERT_TRUE(opened.document);
        EXPECT_EQ(opened.document->displayUnits, UnitSystem::SI);
    }
}

TEST_F(DocumentFileTest, UsaDocumentComesBackInItsStyle) {
    auto document = NewDocument();
    SwitchChartStyle(document->settings);
    document->UpdateChartObjects();
    document->RecomputeObjects();
    document->AddPoint(0.01, 45.0, "P", {});
    const std::vector<std::uint8_t> stream = WriteDocumentStream(*document);
    OpenedDocument opened = ReadDocumentBytes(stream);
    ASSERT_TRUE(opened.document) << opened.error->message;
    EXPECT_EQ(opened.document->settings.area.chartStyle, 1);
    EXPECT_EQ(opened.document->settings.vertAxisSettings.angle, 135.0);
    EXPECT_EQ(WriteDocumentStream(*opened.document), stream);
}
