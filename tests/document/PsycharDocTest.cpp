#include "document/PsycharDoc.h"

#include "DocumentFixture.h"
#include "archive/ArchiveReader.h"
#include "archive/ArchiveWriter.h"
#include "chart/Axis.h"
#include "chart/AxisCrdSys.h"
#include "chart/Background.h"
#include "chart/ChartArea.h"
#include "chart/GridLines.h"
#include "chart/Isochores.h"
#include "chart/Isohumes.h"
#include "chart/Isotherms.h"
#include "document/ActiveDocument.h"
#include "document/AirPoint.h"
#include "document/AirProcess.h"
#include "document/Hints.h"
#include "support/RecordingDC.h"

#include <gtest/gtest.h>

namespace {

using PsycharDocTest = DocumentTest;

std::vector<std::string> LayerNames(const CPsycharDoc& document) {
    std::vector<std::string> names;
    document.ForEachLayer([&](const CLayer& layer) { names.push_back(layer.GetName()); });
    return names;
}

std::vector<std::string> ObjectNames(const CLayer& layer) {
    std::vector<std::string> names;
    for (const auto& object : layer.GetObjects())
        names.push_back(object->GetName());
    return names;
}

void ExpectAxis(const AxisSettings& axis, double minimum, double maximum, double mainUnit,
                double subUnit, double crossing, double angle) {
    EXPECT_DOUBLE_EQ(axis.minimum, minimum);
    EXPECT_DOUBLE_EQ(axis.maximum, maximum);
    EXPECT_DOUBLE_EQ(axis.mainUnit, mainUnit);
    EXPECT_DOUBLE_EQ(axis.subUnit, subUnit);
    EXPECT_DOUBLE_EQ(axis.crossing, crossing);
    EXPECT_DOUBLE_EQ(axis.angle, angle);
}

TEST_F(PsycharDocTest, NewDocumentHasTwoSystemLayersAndAnActiveBlueLayer1) {
    EXPECT_EQ(LayerNames(*document), (std::vector<std::string>{"__Paper", "__Chart", "Layer1"}));
    CLayer* paper = document->GetPaperLayer();
    CLayer* chart = document->GetChartLayer();
    CLayer* first = document->GetActiveLayer();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetName(), "Layer1");
    EXPECT_TRUE(first->IsActive());
    EXPECT_TRUE(first->IsVisible());
    EXPECT_FALSE(first->IsSystem());
    EXPECT_EQ(first->GetColor(), RGB(0, 0, 255));
    EXPECT_TRUE(paper->IsSystem() && chart->IsSystem());
    EXPECT_FALSE(paper->IsActive() || chart->IsActive());
    EXPECT_EQ(paper->GetColor(), RGB(0, 0, 0));
    EXPECT_EQ(ObjectNames(*paper), (std::vector<std::string>{"__Background", "__ChartArea",
                                                             "__HorzAxis", "__VertAxis"}));
    EXPECT_EQ(ObjectNames(*chart),
              (std::vector<std::string>{"__HorzGrid", "__VertGrid", "__Isotherms", "__Isohumes",
                                        "__Isochores", "__DiagramAirPoint"}));
    EXPECT_FALSE(document->IsModified());
    EXPECT_TRUE(document->GetPathName().empty());

    ExpectAxis(document->settings.horzAxisSettings, 0, 0.09, 0.01, 0.01, 0, -45);
    ExpectAxis(document->settings.vertAxisSettings, -50, 110, 10, 2, -50, 90);
    EXPECT_EQ(document->settings.area.chartStyle, 0);
}

TEST_F(PsycharDocTest, SettingsLinksPointAtTheSystemObjects) {
    const ChartSettings& s = document->settings;
    EXPECT_EQ(s.area.pageRect, document->GetBackground()->GetPageRect());
    EXPECT_EQ(s.horzAxisSettings.direction, 0);
    EXPECT_EQ(s.horzAxisSettings.chartArea, document->GetChartArea());
    EXPECT_EQ(s.horzAxisSettings.otherAxis, document->GetVertAxis());
    EXPECT_EQ(s.vertAxisSettings.direction, 1);
    EXPECT_EQ(s.vertAxisSettings.otherAxis, document->GetHorzAxis());
    EXPECT_EQ(s.horzGridSettings.axis, document->GetHorzAxis());
    EXPECT_EQ(s.vertGridSettings.axis, document->GetVertAxis());
    for (CAir* air : {s.isothermSettings.air, s.isohumeSettings.air, s.isochoreSettings.air})
        EXPECT_EQ(air, &document->GetDiagramPoint()->air);
    for (CAxisCrdSys* crd : {s.isothermSettings.coordSystem, s.isohumeSettings.coordSystem,
                             s.isochoreSettings.coordSystem, s.pointSettings.coordSystem})
        EXPECT_EQ(crd, document->GetCoordSystem());
    EXPECT_EQ(document->GetPageRect(), (PageRect{0, 2100, 2970, 0}));
}

TEST_F(PsycharDocTest, UpdateChartObjectsBuildsTheChartAndClipsTheChartLayer) {
    EXPECT_EQ(document->GetChartArea()->GetRect(), (PageRect{150, 1950, 2820, 150}));
    EXPECT_TRUE(document->GetChartLayer()->IsClipEnabled());
    EXPECT_EQ(document->GetChartLayer()->GetClipRect(), (PageRect{150, 1950, 2820, 150}));
    int X = 0, Y = 0;
    document->GetCoordSystem()->ChartToPage(0.01, 20, X, Y);
    EXPECT_EQ(X, 447);
    EXPECT_EQ(Y, 640);
    // The isoline families compute with the diagram point's state and leave it at the last
    // corner the isochores evaluated: the upper left one.
    EXPECT_NEAR(document->GetDiagramPoint()->air.x, 0.0, 1e-12);
    EXPECT_NEAR(document->GetDiagramPoint()->air.h, 110.04, 0.005);

    document->settings.area.marginLeft = 300;
    document->UpdateChartObjects();
    EXPECT_EQ(document->GetChartLayer()->GetClipRect(), (PageRect{300, 1950, 2820, 150}));
    EXPECT_EQ(document->GetLogo().GetTexts()[2], "p = 1000 hPa");
}

TEST_F(PsycharDocTest, CursorPenIsTheComplementOfWindowXorCursor) {
    windowColor.SetWindowColor(RGB(240, 240, 240));
    document->settings.pointSettings.color = RGB(255, 0, 128);
    document->UpdateChartObjects();
    // NOT(240 ^ 255) = 240, NOT(240 ^ 0) = 15, NOT(240 ^ 128) = 143.
    EXPECT_EQ(document->GetDiagramPoint()->GetPen(0), (Pen{PenStyle::Solid, 1, RGB(240, 15, 143)}));
    EXPECT_EQ(document->GetDiagramPoint()->GetColor(), RGB(255, 0, 128));
}

TEST_F(PsycharDocTest, EraseAllOnAUsaDocumentRebuildsUsaAxesAndKeepsTheOtherSettings) {
    SwitchChartStyle(document->settings);
    document->UpdateChartObjects();
    document->settings.horzAxisSettings.maximum = 90.0; // edited after the switch
    document->settings.page.backgroundColor = RGB(1, 2, 3);
    document->settings.area.marginTop = 200;
    document->settings.isothermSettings.step = 5.0;
    document->settings.pointSettings.pressure = 90000.0;
    document->settings.horzGridSettings.color = RGB(9, 9, 9);
    document->AddPoint(0.01, 45.6, "P1", {});
    document->SetPathName("/tmp/chart.hxc");
    document->SetModifiedFlag(false);
    view.Clear();

    document->EraseAll();

    EXPECT_EQ(LayerNames(*document), (std::vector<std::string>{"__Paper", "__Chart", "Layer1"}));
    EXPECT_TRUE(document->GetActiveLayer()->IsEmpty());
    const ChartSettings& s = document->settings;
    EXPECT_EQ(s.area.chartStyle, 1);
    ExpectAxis(s.horzAxisSettings, -50, 110, 10, 2, -50, 0);
    ExpectAxis(s.vertAxisSettings, 0, 0.09, 0.01, 0.01, 0, 135);
    EXPECT_EQ(s.page.orientation, 1);
    EXPECT_EQ(s.page.backgroundColor, RGB(1, 2, 3));
    EXPECT_EQ(s.area.marginTop, 200);
    EXPECT_DOUBLE_EQ(s.isothermSettings.step, 5.0);
    EXPECT_DOUBLE_EQ(s.pointSettings.pressure, 90000.0);
    EXPECT_EQ(s.horzGridSettings.color, RGB(9, 9, 9));
    EXPECT_TRUE(document->GetPathName().empty());
    EXPECT_TRUE(document->IsModified());
    EXPECT_EQ(view.GetHints(), (std::vector<int>{HINT_REBUILD}));
    EXPECT_EQ(document->GetCoordSystem()->GetStyle(), 1);
}

TEST_F(PsycharDocTest, DeleteIsEnabledOnlyForASelectionOnTheActiveLayer) {
    EXPECT_FALSE(document->CanDeleteSelected());
    CAirPoint* point = document->AddPoint(0.01, 45.6, "P1", {});
    document->ToggleSelection(point);
    EXPECT_TRUE(document->CanDeleteSelected());

    ASSERT_NE(document->AddLayer("Second", RGB(0, 128, 0), true), nullptr);
    document->SetActiveLayer("Second");
    EXPECT_FALSE(document->CanDeleteSelected());
    document->SetModifiedFlag(false);
    document->DeleteSelected();
    EXPECT_EQ(document->FindLayer("Layer1")->FindObject("P1"), point);
    EXPECT_EQ(document->GetSelection(), point);
    EXPECT_FALSE(document->IsModified());

    // A system object is never on the active layer.
    document->ClearSelection();
    document->ToggleSelection(document->GetHorzAxis());
    EXPECT_FALSE(document->CanDeleteSelected());
}

TEST_F(PsycharDocTest, DeleteRemovesThePlainSelectedPoint) {
    CAirPoint* point = document->AddPoint(0.01, 45.6, "P1", {});
    document->AddPoint(0.02, 60.0, "P2", {});
    document->ToggleSelection(point);
    document->SetModifiedFlag(false);
    view.Clear();
    document->DeleteSelected();
    EXPECT_EQ(document->GetActiveLayer()->FindObject("P1"), nullptr);
    EXPECT_NE(document->GetActiveLayer()->FindObject("P2"), nullptr);
    EXPECT_EQ(document->GetSelection(), nullptr);
    EXPECT_TRUE(document->IsModified());
    EXPECT_EQ(view.GetHints(), (std::vector<int>{HINT_REBUILD}));
}

TEST_F(PsycharDocTest, TogglingUnitsTwiceReturnsToPerHourWithoutModifying) {
    CAirPoint* point = document->AddPoint(0.01, 45.6, "P1", {});
    document->SetModifiedFlag(false);
    view.Clear();
    document->ToggleUnits();
    EXPECT_TRUE(document->perSecondUnits);
    EXPECT_EQ(point->FormatTexts().volumeFlux.substr(point->GetTexts().volumeFlux.size() - 4),
              "m3/s");
    document->ToggleUnits();
    EXPECT_FALSE(document->perSecondUnits);
    EXPECT_EQ(point->FormatTexts().dryAirFlux, "= 3600.0 kg/h");
    EXPECT_EQ(point->GetTexts().volumeFlux.substr(point->GetTexts().volumeFlux.size() - 4), "m3/h");
    EXPECT_FALSE(document->IsModified());
    EXPECT_EQ(view.GetHints(), (std::vector<int>{HINT_REBUILD, HINT_REBUILD}));
}

TEST_F(PsycharDocTest, ShowOnlyActiveLayerHidesInactiveUserLayersButNotTheChart) {
    document->AddPoint(0.01, 45.6, "P1", {});
    document->AddLayer("Second", RGB(0, 128, 0), true);
    document->SetActiveLayer("Second");
    document->AddPoint(0.012, 50.0, "P2", {});
    document->SetActiveLayer("Layer1");
    const PageRect page = document->GetPageRect();

    RecordingDC dc;
    document->DrawLayers(&dc, page);
    EXPECT_EQ(dc.CountOf(RecordingDC::CallKind::Ellipse), 1u);
    EXPECT_NE(dc.FindText("P1"), nullptr);
    EXPECT_EQ(dc.FindText("P2"), nullptr);
    const std::size_t chartLines = dc.Lines().size();
    EXPECT_GT(chartLines, 100u); // axes, grids and isolines
    // The logo comes last.
    EXPECT_EQ(dc.Texts().back(), "p = 1000 hPa");

    document->settings.area.showOnlyActiveLayer = 0;
    dc.ClearCalls();
    document->DrawLayers(&dc, page);
    EXPECT_EQ(dc.CountOf(RecordingDC::CallKind::Ellipse), 2u);
    EXPECT_EQ(dc.Lines().size(), chartLines);

    document->FindLayer("Second")->SetVisible(false);
    dc.ClearCalls();
    document->DrawLayers(&dc, page);
    EXPECT_EQ(dc.FindText("P2"), nullptr);
    EXPECT_NE(dc.FindText("P1"), nullptr);
    // User layers are clipped to the chart area.
    EXPECT_EQ(dc.FindText("P1")->state.clipRect, (PageRect{150, 1950, 2820, 150}));
    EXPECT_EQ(document->FindLayer("Second")->GetClipRect(), (PageRect{150, 1950, 2820, 150}));
}

TEST_F(PsycharDocTest, LayersAreFoundByExactNameAndNamesAreUnique) {
    EXPECT_EQ(document->FindLayer("layer1"), nullptr);
    EXPECT_EQ(document->FindLayer("__Chart"), document->GetChartLayer());
    EXPECT_EQ(document->AddLayer("Layer1", 0, true), nullptr);
    CLayer* added = document->AddLayer("Layer2", RGB(128, 0, 0), false);
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(added->GetDocument(), document.get());
    EXPECT_EQ(added->GetPosition().value()->get(), added);
    std::vector<std::string> names;
    document->AddLayerNames(names);
    EXPECT_EQ(names, (std::vector<std::string>{"Layer1", "Layer2"}));
}

TEST_F(PsycharDocTest, SetActiveLayerMakesTheLayerVisibleAndMovesTheFlag) {
    CLayer* first = document->GetActiveLayer();
    CLayer* second = document->AddLayer("Layer2", RGB(128, 0, 0), false);
    document->SetActiveLayer("Layer2");
    EXPECT_EQ(document->GetActiveLayer(), second);
    EXPECT_TRUE(second->IsActive() && second->IsVisible());
    EXPECT_FALSE(first->IsActive());

    document->SetActiveLayer("Nowhere");
    document->SetActiveLayer("__Paper"); // a system layer is never active
    EXPECT_EQ(document->GetActiveLayer(), second);
    EXPECT_FALSE(document->GetPaperLayer()->IsActive());
}

TEST_F(PsycharDocTest, AddPointRefusesADuplicateNameOnTheActiveLayer) {
    ASSERT_NE(document->AddPoint(0.01, 45.6, "P1", {}), nullptr);
    EXPECT_TRUE(document->IsModified());
    document->SetModifiedFlag(false);
    EXPECT_EQ(document->AddPoint(0.02, 60.0, "P1", {}), nullptr);
    EXPECT_FALSE(document->IsModified());
    EXPECT_EQ(document->GetActiveLayer()->GetObjects().size(), 1u);
    // Another layer may hold the name.
    document->AddLayer("Layer2", 0, true);
    document->SetActiveLayer("Layer2");
    EXPECT_NE(document->AddPoint(0.02, 60.0, "P1", {}), nullptr);
}

TEST_F(PsycharDocTest, SelectionFollowsTheDrawStates) {
    CAirPoint* point = document->AddPoint(0.01, 45.6, "P1", {});
    document->SetModifiedFlag(false);
    view.Clear();
    document->ToggleSelection(point);
    EXPECT_EQ(point->GetDrawState(), CGrphObj::Selected);
    EXPECT_EQ(document->GetSelection(), point);
    EXPECT_EQ(view.GetHints(), (std::vector<int>{HINT_OBJECT_SELECTED, HINT_DRAW_STATE}));

    view.Clear();
    document->ToggleSelection(point); // selected, not highlighted: only redrawn
    EXPECT_EQ(point->GetDrawState(), CGrphObj::Selected);
    EXPECT_EQ(view.GetHints(), (std::vector<int>{HINT_DRAW_STATE}));

    view.Clear();
    point->SetDrawState(CGrphObj::Highlighted);
    document->ToggleSelection(point);
    EXPECT_EQ(point->GetDrawState(), CGrphObj::Normal);
    EXPECT_EQ(document->GetSelection(), nullptr);
    EXPECT_EQ(view.GetHints(), (std::vector<int>{HINT_DRAW_STATE}));

    document->ToggleSelection(point);
    view.Clear();
    document->ClearSelection();
    EXPECT_EQ(point->GetDrawState(), CGrphObj::Normal);
    EXPECT_EQ(document->GetSelection(), nullptr);
    EXPECT_EQ(view.GetHints(), (std::vector<int>{HINT_DRAW_STATE}));
    EXPECT_EQ(view.GetUpdates()[0].object, point);
    document->ClearSelection();
    EXPECT_EQ(view.GetHints().size(), 1u);
    EXPECT_FALSE(document->IsModified());
}

TEST_F(PsycharDocTest, ViewsReceiveHintsExceptTheSender) {
    RecordingView other;
    document->AddView(&other);
    document->AddView(&other); // once only
    document->UpdateAllViews(&view, HINT_CURSOR_MOVED);
    EXPECT_TRUE(view.GetHints().empty());
    EXPECT_EQ(other.GetHints(), (std::vector<int>{HINT_CURSOR_MOVED}));
    document->RemoveView(&other);
    document->UpdateAllViews(nullptr, HINT_ACTIVE_LAYER);
    EXPECT_EQ(other.GetHints().size(), 1u);
    EXPECT_EQ(view.GetHints(), (std::vector<int>{HINT_ACTIVE_LAYER}));
}

TEST_F(PsycharDocTest, RecomputeObjectsTakesTheNewPressureOnUserLayersOnly) {
    CAirPoint* point = document->AddPoint(0.01, 45.6, "P1", IsolineSet{Isoline::DryBulb});
    document->settings.pointSettings.pressure = 80000.0;
    document->RecomputeObjects();
    EXPECT_DOUBLE_EQ(point->air.pressure, 80000.0);
    EXPECT_DOUBLE_EQ(point->air.x, 0.01);
    EXPECT_DOUBLE_EQ(document->GetDiagramPoint()->air.pressure, 100000.0);
}

TEST_F(PsycharDocTest, DeleteLayersLeavesNoLinks) {
    document->DeleteLayers();
    EXPECT_TRUE(document->GetLayers().empty());
    EXPECT_EQ(document->GetActiveLayer(), nullptr);
    EXPECT_EQ(document->GetDiagramPoint(), nullptr);
    EXPECT_EQ(document->settings.area.pageRect, nullptr);
    EXPECT_EQ(document->settings.isothermSettings.air, nullptr);
    EXPECT_EQ(document->GetPageRect(), PageRect{});
}

TEST_F(PsycharDocTest, APointOutsideAnyLayerReachesTheActiveDocument) {
    CAirPoint loose("Loose");
    EXPECT_EQ(loose.GetDocument(), nullptr);
    {
        CPsycharDoc other;
        other.NewDocument();
        SetActiveChartDocument(&other);
        EXPECT_EQ(loose.GetDocument(), &other);
        // A point on a layer of a document reaches that document, active or not.
        CAirPoint* point = document->AddPoint(0.01, 45.6, "P1", {});
        EXPECT_EQ(point->GetDocument(), document.get());
    }
    // A closed document no longer answers for the active one.
    EXPECT_EQ(GetActiveChartDocument(), nullptr);
}

// --- Opening: the layers as a file holds them. ---

std::vector<ArchiveClass> DocumentClasses() {
    auto entry = [](const char* name, auto create) {
        return ArchiveClass{name, [](int schema) { return schema == 1; }, create};
    };
    std::vector<ArchiveClass> classes = {
        entry("CLayer", [] { return std::make_unique<CLayer>(); }),
        entry("CBackground", [] { return std::make_unique<CBackground>(); }),
        entry("CChartArea", [] { return std::make_unique<CChartArea>(); }),
        entry("CAxis", [] { return std::make_unique<CAxis>(); }),
        entry("CGridLines", [] { return std::make_unique<CGridLines>(); }),
        entry("CIsotherms", [] { return std::make_unique<CIsotherms>(); }),
        entry("CIsohumes", [] { return std::make_unique<CIsohumes>(); }),
        entry("CIsochores", [] { return std::make_unique<CIsochores>(); }),
    };
    classes.push_back(
        {"CAirPoint", CAirPoint::AcceptsSchema, [] { return std::make_unique<CAirPoint>(); }});
    classes.push_back({"CAirProcess", CAirProcess::AcceptsSchema,
                       [] { return std::make_unique<CAirProcess>(); }});
    return classes;
}

// Writes the layers (those the filter keeps) and reads them back as new objects.
template <class Keep> CLayerList Reread(const CPsycharDoc& document, Keep keep) {
    ArchiveWriter writer;
    std::vector<const CLayer*> kept;
    for (const auto& layer : document.GetLayers())
        if (keep(*layer))
            kept.push_back(layer.get());
    writer.WriteCount(static_cast<std::uint32_t>(kept.size()));
    for (const CLayer* layer : kept)
        writer.WriteObject(*layer);
    const std::vector<std::uint8_t> bytes = writer.GetBytes();
    ArchiveReader reader(bytes, DocumentClasses());
    CLayerList layers;
    const std::uint32_t count = reader.ReadCount();
    for (std::uint32_t i = 0; i < count; ++i)
        layers.push_back(reader.ReadObjectOf<CLayer>());
    return layers;
}

TEST_F(PsycharDocTest, OpeningFindsTheSystemObjectsAndAttachesEveryPoint) {
    document->AddPoint(0.01, 45.6, "P1", IsolineSet{Isoline::DryBulb})->dryAirFlux = 2.0;
    document->AddLayer("Second", RGB(0, 128, 0), true);
    document->SetActiveLayer("Second");
    document->AddPoint(0.012, 50.0, "P2", {});
    document->settings.area.marginLeft = 250;

    CPsycharDoc opened;
    opened.AddView(&view);
    opened.OpenDocument(document->settings, "Second",
                        Reread(*document, [](const CLayer&) { return true; }));
    EXPECT_EQ(LayerNames(opened), LayerNames(*document));
    ASSERT_NE(opened.GetDiagramPoint(), nullptr);
    EXPECT_EQ(opened.GetActiveLayer(), opened.FindLayer("Second"));
    // The saved flags are read back as saved.
    EXPECT_FALSE(opened.FindLayer("Layer1")->IsActive());
    EXPECT_TRUE(opened.FindLayer("Second")->IsActive());
    EXPECT_EQ(opened.settings.area.pageRect, opened.GetBackground()->GetPageRect());
    EXPECT_EQ(opened.GetChartArea()->GetRect().left, 250);
    EXPECT_EQ(opened.GetChartLayer()->GetClipRect().left, 250);
    EXPECT_EQ(pointCounter, 2); // the user points, counted again from 0
    auto* p1 = dynamic_cast<CAirPoint*>(opened.FindLayer("Layer1")->FindObject("P1"));
    ASSERT_NE(p1, nullptr);
    EXPECT_DOUBLE_EQ(p1->air.h, 45.6);
    EXPECT_DOUBLE_EQ(p1->dryAirFlux, 2.0);
    EXPECT_EQ(p1->GetDocument(), &opened);
    EXPECT_EQ(p1->GetCoordSystem(), opened.GetCoordSystem());
    EXPECT_EQ(p1->GetIsolineRuns().size(), 1u);
    EXPECT_FALSE(opened.IsModified());
    EXPECT_TRUE(view.GetHints().empty());
}

TEST_F(PsycharDocTest, OpeningRebuildsMissingSystemPartsAndPicksAnActiveLayer) {
    document->AddPoint(0.01, 45.6, "P1", {});
    // Without "__Chart" and with an active layer name that names no layer.
    CLayerList layers = Reread(*document, [](const CLayer& l) { return l.GetName() != "__Chart"; });
    CLayer& paper = *layers.front();
    paper.RemoveObject(paper.FindObject("__ChartArea")->GetListPosition());

    CPsycharDoc opened;
    opened.OpenDocument(document->settings, "Gone", std::move(layers));
    EXPECT_EQ(LayerNames(opened), (std::vector<std::string>{"__Paper", "__Chart", "Layer1"}));
    EXPECT_EQ(ObjectNames(*opened.GetPaperLayer()), ObjectNames(*document->GetPaperLayer()));
    EXPECT_EQ(ObjectNames(*opened.GetChartLayer()), ObjectNames(*document->GetChartLayer()));
    EXPECT_EQ(opened.GetChartArea()->GetRect(), (PageRect{150, 1950, 2820, 150}));
    EXPECT_EQ(opened.GetActiveLayer(), opened.FindLayer("Layer1"));
    EXPECT_NE(opened.GetActiveLayer()->FindObject("P1"), nullptr);

    // Only system layers: a first user layer is made.
    CPsycharDoc bare;
    bare.OpenDocument(document->settings, "Layer1",
                      Reread(*document, [](const CLayer& l) { return l.IsSystem(); }));
    ASSERT_NE(bare.GetActiveLayer(), nullptr);
    EXPECT_EQ(bare.GetActiveLayer()->GetName(), "Layer1");
    EXPECT_TRUE(bare.GetActiveLayer()->IsActive());
    EXPECT_FALSE(bare.GetActiveLayer()->IsSystem());
}

// A process of the type from start to end on the layer, linked as a file links it: its
// stored body read back and attached to the layer.
CAirProcess* AddLinkedProcess(CLayer& layer, ProcessType type, const std::string& start,
                              const std::string& second, const std::string& end) {
    ArchiveWriter body;
    body.WriteString(CAirProcess::TypeName(type, 0));
    body.WriteInt32(static_cast<std::int32_t>(layerColor));
    body.WriteInt32(1);
    body.WriteInt32(static_cast<std::int32_t>(type));
    body.WriteString(start);
    body.WriteString(second);
    body.WriteString(end);
    body.WriteDouble(0.0);
    body.WriteDouble(0.0);
    body.WriteInt32(0);
    ArchiveReader reader(body.GetBytes(), {});
    auto process = std::make_unique<CAirProcess>();
    process->Load(reader, 1);
    CAirProcess* added = process.get();
    layer.AddObject(std::move(process));
    added->AttachToLayer(&layer);
    return added;
}

class ProcessChainTest : public DocumentTest {
protected:
    void SetUp() override {
        DocumentTest::SetUp();
        a = document->AddPoint(0.008, 30.0, "A", {});
        b = document->AddPoint(0.008, 45.0, "B", {});
        c = document->AddPoint(0.012, 55.0, "C", {});
        CLayer& layer = *document->GetActiveLayer();
        heating = AddLinkedProcess(layer, ProcessType::Heating, "A", "A", "B");
        polytropic = AddLinkedProcess(layer, ProcessType::Polytropic, "B", "B", "C");
        ASSERT_TRUE(heating->IsLinked() && polytropic->IsLinked());
        document->SetModifiedFlag(false);
        view.Clear();
    }

    CAirPoint* a = nullptr;
    CAirPoint* b = nullptr;
    CAirPoint* c = nullptr;
    CAirProcess* heating = nullptr;
    CAirProcess* polytropic = nullptr;
};

TEST_F(ProcessChainTest, DeletingAPointBetweenTwoProcessesRemovesBothAndKeepsTheOtherPoints) {
    document->ToggleSelection(b);
    EXPECT_TRUE(document->DeleteSelectedRemovesProcesses());
    document->DeleteSelected();
    const CLayer& layer = *document->GetActiveLayer();
    EXPECT_EQ(ObjectNames(layer), (std::vector<std::string>{"A", "C"}));
    EXPECT_EQ(a->outProcess, nullptr);
    EXPECT_EQ(c->inProcess, nullptr);
    EXPECT_EQ(document->GetSelection(), nullptr);
    EXPECT_TRUE(document->IsModified());
    EXPECT_EQ(view.GetHints(),
              (std::vector<int>{HINT_OBJECT_SELECTED, HINT_DRAW_STATE, HINT_REBUILD}));
}

TEST_F(ProcessChainTest, DeletingAProcessUnlinksItsPoints) {
    document->ToggleSelection(heating);
    EXPECT_FALSE(document->DeleteSelectedRemovesProcesses());
    document->DeleteSelected();
    EXPECT_EQ(ObjectNames(*document->GetActiveLayer()),
              (std::vector<std::string>{"A", "B", "C", "Polytropic process"}));
    EXPECT_EQ(a->outProcess, nullptr);
    EXPECT_EQ(b->inProcess, nullptr);
    EXPECT_EQ(b->outProcess, polytropic);
    EXPECT_TRUE(document->IsModified());
}

TEST_F(ProcessChainTest, DeletingAMixingInletRemovesTheMixingOnly) {
    CAirPoint* d = document->AddPoint(0.004, 20.0, "D", {});
    CAirPoint* e = document->AddPoint(0.006, 25.0, "E", {});
    CAirPoint* m = document->AddPoint(0.005, 22.5, "M", {});
    CAirProcess* mixing =
        AddLinkedProcess(*document->GetActiveLayer(), ProcessType::Mixing, "D", "E", "M");
    ASSERT_TRUE(mixing->IsLinked());
    document->ToggleSelection(d);
    document->DeleteSelected(); // the fake answers OK
    EXPECT_EQ(document->GetActiveLayer()->FindObject("Mixing"), nullptr);
    EXPECT_EQ(e->outProcess, nullptr);
    EXPECT_EQ(m->inProcess, nullptr);
    EXPECT_NE(document->GetActiveLayer()->FindObject("E"), nullptr);
}

TEST_F(ProcessChainTest, OpeningDropsProcessesThatCannotBeLinked) {
    CLayer& layer = *document->GetActiveLayer();
    // A second process into C, and one from a point that does not exist.
    AddLinkedProcess(layer, ProcessType::Cooling, "A", "A", "C");
    AddLinkedProcess(layer, ProcessType::Cooling, "Nowhere", "Nowhere", "C");
    CPsycharDoc opened;
    const int dropped = opened.OpenDocument(document->settings, "Layer1",
                                            Reread(*document, [](const CLayer&) { return true; }));
    EXPECT_EQ(dropped, 2);
    EXPECT_EQ(ObjectNames(*opened.GetActiveLayer()),
              (std::vector<std::string>{"A", "B", "C", "Heating", "Polytropic process"}));
    auto* openedB = dynamic_cast<CAirPoint*>(opened.GetActiveLayer()->FindObject("B"));
    ASSERT_NE(openedB, nullptr);
    ASSERT_NE(openedB->inProcess, nullptr);
    EXPECT_EQ(openedB->inProcess->GetName(), "Heating");
}

TEST_F(ProcessChainTest, AMovedPointUpdatesItsIncomingThenItsOutgoingProcess) {
    // The start of the heating moved: the end follows at the new humidity ratio.
    a->SetValuePosition(0.010, 30.0);
    EXPECT_EQ(a->UpdateLinked(), 1);
    EXPECT_DOUBLE_EQ(b->air.x, 0.010);

    // The point between the two moved: the heating's start comes to its humidity ratio
    // and the polytropic process takes its new direction.
    b->SetValuePosition(0.006, 50.0);
    EXPECT_EQ(b->UpdateLinked(), 1);
    EXPECT_DOUBLE_EQ(a->air.x, 0.006);
    EXPECT_DOUBLE_EQ(polytropic->GetParameter1(), (c->air.h - b->air.h) / (c->air.x - b->air.x));
    EXPECT_DOUBLE_EQ(polytropic->GetParameter2(), c->air.t - b->air.t);

    CAirPoint* lone = document->AddPoint(0.01, 40.0, "Lone", {});
    EXPECT_EQ(lone->UpdateLinked(), 0);
}

} // namespace
