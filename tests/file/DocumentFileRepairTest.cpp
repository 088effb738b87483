#include "DocumentFileFixture.h"

#include "chart/Axis.h"
#include "chart/Background.h"
#include "chart/ChartArea.h"
#include "chart/GridLines.h"
#include "chart/Isochores.h"
#include "chart/Isotherms.h"

#include <gtest/gtest.h>

#include <cmath>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

namespace {

constexpr std::int32_t heating = static_cast<std::int32_t>(ProcessType::Heating);
constexpr std::int32_t mixing = static_cast<std::int32_t>(ProcessType::Mixing);

std::vector<std::string> ObjectNames(const CLayer& layer) {
    std::vector<std::string> names;
    for (const auto& object : layer.GetObjects())
        names.push_back(object->GetName());
    return names;
}

std::vector<std::string> LayerNames(const CPsycharDoc& document) {
    std::vector<std::string> names;
    for (const auto& layer : document.GetLayers())
        names.push_back(layer->GetName());
    return names;
}

const std::vector<std::string> paperObjects{"__Background", "__ChartArea", "__HorzAxis",
                                            "__VertAxis"};
const std::vector<std::string> chartObjects{"__HorzGrid", "__VertGrid",  "__Isotherms",
                                            "__Isohumes", "__Isochores", "__DiagramAirPoint"};

std::string Describe(const DroppedObject& dropped) {
    return dropped.layer + ": " + dropped.name + " " + dropped.points + " " +
           DropReasonName(dropped.reason);
}

std::vector<std::string> Descriptions(const OpenedDocument& opened) {
    std::vector<std::string> descriptions;
    for (const DroppedObject& dropped : opened.dropped)
        descriptions.push_back(Describe(dropped));
    return descriptions;
}

} // namespace

TEST_F(DocumentFileTest, MissingSystemLayersAndObjectsAreRebuilt) {
    CraftedStream crafted;
    // No "__Paper"; "__Chart" without its grids and with an axis where the isotherms belong.
    auto chart = std::make_unique<CraftedLayer>("__Chart", 1);
    chart->color = 0;
    chart->Add<CraftedObject>("CAxis", "__Isotherms");
    chart->Add<CraftedObject>("CIsochores", "__Isochores");
    crafted.layers.push_back(std::move(chart));
    crafted.layers.push_back(std::make_unique<CraftedLayer>("L"));
    crafted.layers.back()->active = 1;
    crafted.layers.back()->Add<CraftedPoint>("P", 0.01, 40.0);
    crafted.activeLayerName = "L";

    OpenedDocument opened = ReadDocumentBytes(crafted.Bytes());
    ASSERT_TRUE(opened.document) << opened.error->message;
    const CPsycharDoc& document = *opened.document;
    EXPECT_EQ(LayerNames(document), (std::vector<std::string>{"__Paper", "__Chart", "L"}));
    EXPECT_EQ(ObjectNames(*document.GetPaperLayer()), paperObjects);
    EXPECT_EQ(ObjectNames(*document.GetChartLayer()), chartObjects);
    EXPECT_TRUE(document.GetPaperLayer()->IsSystem());
    EXPECT_NE(document.GetIsotherms(), nullptr);
    EXPECT_NE(document.GetDiagramPoint(), nullptr);
    EXPECT_EQ(document.GetHorzGrid()->GetBounds(), document.GetChartArea()->GetBounds());

    // Made whole, it saves as a new document of the same content would.
    auto fresh = NewDocument();
    fresh->GetLayers().back()->SetName("L");
    fresh->AddPoint(0.01, 40.0, "P", {});
    EXPECT_EQ(LayerNames(*fresh), LayerNames(document));
    EXPECT_EQ(FirstDifference(WriteDocumentStream(document), WriteDocumentStream(*fresh)), -1);
}

TEST_F(DocumentFileTest, ActiveLayerNameThatMatchesNoUserLayerPicksTheFirstUserLayer) {
    for (const char* name : {"Gone", "__Chart", ""}) {
        CraftedStream crafted;
        crafted.WithSystemLayersAnd("First");
        crafted.layers.push_back(std::make_unique<CraftedLayer>("Second"));
        crafted.activeLayerName = name;
        OpenedDocument opened = ReadDocumentBytes(crafted.Bytes());
        ASSERT_TRUE(opened.document) << name;
        EXPECT_EQ(opened.document->GetActiveLayer(), opened.document->FindLayer("First")) << name;
        EXPECT_EQ(WriteDocumentStream(*opened.document)[chartSettingsRecordSize], 5) << name;
    }
}

TEST_F(DocumentFileTest, DocumentWithoutUserLayersGetsAFirstLayer) {
    CraftedStream crafted;
    crafted.layers.push_back(CraftedPaperLayer());
    crafted.layers.push_back(CraftedChartLayer());
    crafted.activeLayerName = "Layer1";
    OpenedDocument opened = ReadDocumentBytes(crafted.Bytes());
    ASSERT_TRUE(opened.document);
    const CLayer* active = opened.document->GetActiveLayer();
    ASSERT_NE(active, nullptr);
    EXPECT_EQ(active->GetName(), "Layer1");
    EXPECT_EQ(active->GetColor(), RGB(0, 0, 255));
    EXPECT_TRUE(active->IsActive());
    EXPECT_FALSE(active->IsSystem());
    // The editor can work on it at once.
    EXPECT_NE(opened.document->AddPoint(0.01, 40.0, "P1", {}), nullptr);
}

TEST_F(DocumentFileTest, ProcessesThatCannotBeLinkedAreDroppedAndListed) {
    CraftedStream crafted;
    CraftedLayer& layer = crafted.WithSystemLayersAnd("L");
    for (const char* name : {"A", "B", "C", "D", "E", "F"})
        layer.Add<CraftedPoint>(name, 0.008, 30.0);
    layer.Add<CraftedProcess>(heating, "A", "B");           // kept
    layer.Add<CraftedProcess>(heating, "A", "C");           // A already has an outgoing one
    layer.Add<CraftedProcess>(heating, "D", "B");           // B already has an incoming one
    layer.Add<CraftedProcess>(heating, "B", "A");           // A -> B -> A
    layer.Add<CraftedProcess>(heating, "E", "E");           // a loop on its own
    layer.Add<CraftedProcess>(heating, "X", "F");           // no point X
    layer.Add<CraftedProcess>(9, "C", "D");                 // no such kind of process
    layer.Add<CraftedProcess>(mixing, "C", "F", "Nowhere"); // second inlet missing
    layer.Add<CraftedProcess>(mixing, "C", "F", "D").name = "Mixing"; // kept
    // A process that names a layer's process, not a point.
    crafted.layers.back()->Add<CraftedProcess>(heating, "Heating", "E");

    OpenedDocument opened = ReadDocumentBytes(crafted.Bytes());
    ASSERT_TRUE(opened.document) << opened.error->message;
    EXPECT_EQ(Descriptions(opened), (std::vector<std::string>{
                                        "L: Heating A->C pointTaken",
                                        "L: Heating D->B pointTaken",
                                        "L: Heating B->A closesLoop",
                                        "L: Heating E->E closesLoop",
                                        "L: Heating X->F pointNotFound",
                                        "L: Heating C->D unknownType",
                                        "L: Heating C->F<-Nowhere pointNotFound",
                                        "L: Heating Heating->E pointNotFound",
                                    }));

    // The read went on: every point stays, the two good processes are linked.
    const CLayer& read = *opened.document->GetActiveLayer();
    EXPECT_EQ(ObjectNames(read),
              (std::vector<std::string>{"A", "B", "C", "D", "E", "F", "Heating", "Mixing"}));
    for (const auto& object : read.GetObjects()) {
        if (const auto* process = dynamic_cast<const CAirProcess*>(object.get())) {
            EXPECT_TRUE(process->IsLinked()) << process->GetName();
        }
    }
    const auto* c = dynamic_cast<const CAirPoint*>(read.FindObject("C"));
    const auto* d = dynamic_cast<const CAirPoint*>(read.FindObject("D"));
    ASSERT_NE(c->outProcess, nullptr);
    EXPECT_EQ(c->outProcess, d->outProcess);
}

TEST_F(DocumentFileTest, ProcessesOnASystemLayerAreDroppedForFindingNoPoint) {
    CraftedStream crafted;
    crafted.WithSystemLayersAnd("L");
    CraftedLayer& chart = *crafted.layers[1];
    // Even names of the system layer's own point: a system layer links no process.
    chart.Add<CraftedProcess>(heating, "__DiagramAirPoint", "__DiagramAirPoint");
    chart.Add<CraftedProcess>(9, "A", "B");
    OpenedDocument opened = ReadDocumentBytes(crafted.Bytes());
    ASSERT_TRUE(opened.document) << opened.error->message;
    EXPECT_EQ(Descriptions(opened),
              (std::vector<std::string>{"__Chart: Heating __DiagramAirPoint->__DiagramAirPoint "
                                        "pointNotFound",
                                        "__Chart: Heating A->B unknownType"}));
    EXPECT_EQ(ObjectNames(*opened.document->GetChartLayer()), chartObjects);
}

TEST_F(DocumentFileTest, DroppedProcessesLeaveADocumentThatSavesWithoutThem) {
    CraftedStream crafted;
    CraftedLayer& layer = crafted.WithSystemLayersAnd("L");
    layer.Add<CraftedPoint>("A", 0.008, 30.0);
    layer.Add<CraftedProcess>(heating, "A", "Missing");
    OpenedDocument opened = ReadDocumentBytes(crafted.Bytes());
    ASSERT_TRUE(opened.document);
    ASSERT_EQ(opened.dropped.size(), 1u);

    OpenedDocument again = ReadDocumentBytes(WriteDocumentStream(*opened.document));
    ASSERT_TRUE(again.document);
    EXPECT_TRUE(again.dropped.empty());
    EXPECT_EQ(ObjectNames(*again.document->GetActiveLayer()), (std::vector<std::string>{"A"}));
}

TEST_F(DocumentFileTest, ProcessesFindTheirPointsOnTheirOwnLayerOnly) {
    CraftedStream crafted;
    CraftedLayer& first = crafted.WithSystemLayersAnd("First");
    first.Add<CraftedPoint>("A", 0.008, 30.0);
    crafted.layers.push_back(std::make_unique<CraftedLayer>("Second"));
    CraftedLayer& second = *crafted.layers.back();
    second.Add<CraftedPoint>("B", 0.008, 40.0);
    second.Add<CraftedProcess>(heating, "A", "B");
    OpenedDocument opened = ReadDocumentBytes(crafted.Bytes());
    ASSERT_TRUE(opened.document);
    EXPECT_EQ(Descriptions(opened),
              (std::vector<std::string>{"Second: Heating A->B pointNotFound"}));
}

TEST_F(DocumentFileTest, ProcessesLinkTheFirstPointOfANameWhereverTheyStand) {
    CraftedStream crafted;
    CraftedLayer& layer = crafted.WithSystemLayersAnd("L");
    // Read before its points, it is linked all the same.
    layer.Add<CraftedProcess>(heating, "A", "B");
    layer.Add<CraftedPoint>("A", 0.008, 30.0);
    layer.Add<CraftedPoint>("B", 0.008, 40.0);
    layer.Add<CraftedPoint>("A", 0.010, 50.0); // a second point of that name
    OpenedDocument opened = ReadDocumentBytes(crafted.Bytes());
    ASSERT_TRUE(opened.document);
    EXPECT_TRUE(opened.dropped.empty());

    const CLayer& read = *opened.document->GetActiveLayer();
    std::vector<const CAirPoint*> namedA;
    for (const auto& object : read.GetObjects())
        if (const auto* point = dynamic_cast<const CAirPoint*>(object.get());
            point && point->GetName() == "A")
            namedA.push_back(point);
    ASSERT_EQ(namedA.size(), 2u);
    ASSERT_NE(namedA[0]->outProcess, nullptr);
    EXPECT_EQ(namedA[0]->outProcess->GetStartPoint(), namedA[0]);
    EXPECT_EQ(namedA[1]->outProcess, nullptr);
}

TEST_F(DocumentFileTest, ClosedChainsCannotMakeLaterUpdatesRunForEver) {
    // A ring of processes through 2000 points: the process that would close it is dropped,
    // so moving the first point walks the chain once and ends.
    constexpr int count = 2000;
    CraftedStream crafted;
    CraftedLayer& layer = crafted.WithSystemLayersAnd("Ring");
    for (int i = 0; i < count; ++i)
        layer.Add<CraftedPoint>("P" + std::to_string(i), 0.008, 20.0 + 0.01 * i);
    for (int i = 0; i < count; ++i)
        layer.Add<CraftedProcess>(heating, "P" + std::to_string(i),
                                  "P" + std::to_string((i + 1) % count));
    OpenedDocument opened = ReadDocumentBytes(crafted.Bytes());
    ASSERT_TRUE(opened.document);
    EXPECT_EQ(Descriptions(opened),
              (std::vector<std::string>{"Ring: Heating P1999->P0 closesLoop"}));

    auto* first = dynamic_cast<CAirPoint*>(opened.document->GetActiveLayer()->FindObject("P0"));
    ASSERT_NE(first, nullptr);
    first->SetValuePosition(0.008, 25.0);
    first->UpdateLinked();
    const auto* last =
        dynamic_cast<const CAirPoint*>(opened.document->GetActiveLayer()->FindObject("P1999"));
    EXPECT_EQ(last->outProcess, nullptr);
    EXPECT_NE(last->inProcess, nullptr);
}

TEST_F(DocumentFileTest, ObjectsOfSystemClassesOnUserLayersStayInert) {
    // Such objects never come from an editor; they open, draw nothing and save again.
    CraftedStream crafted;
    CraftedLayer& layer = crafted.WithSystemLayersAnd("L");
    layer.Add<CraftedObject>("CIsotherms", "__Isotherms");
    layer.Add<CraftedObject>("CAxis", "Axis");
    layer.Add<CraftedPoint>("P", 0.01, 40.0);
    OpenedDocument opened = ReadDocumentBytes(crafted.Bytes());
    ASSERT_TRUE(opened.document) << opened.error->message;
    EXPECT_EQ(static_cast<CGrphObj*>(opened.document->GetIsotherms()),
              opened.document->GetChartLayer()->FindObject("__Isotherms"));
    RecordingDC dc;
    opened.document->DrawLayers(&dc, opened.document->GetPageRect());
    const std::vector<std::uint8_t> stream = WriteDocumentStream(*opened.document);
    OpenedDocument again = ReadDocumentBytes(stream);
    ASSERT_TRUE(again.document);
    EXPECT_EQ(WriteDocumentStream(*again.document), stream);
}

TEST_F(DocumentFileTest, PointsFarOffTheChartOpenDrawAndSave) {
    // Found by fuzzing: states far beyond the page put page coordinates at their limit, and
    // the marker bounds around them overflowed. The edit dialog takes such numbers too.
    CraftedStream crafted;
    CraftedLayer& layer = crafted.WithSystemLayersAnd("Far");
    layer.Add<CraftedPoint>("Far", 1e300, -1e300).flags = 0xFF;
    layer.Add<CraftedPoint>("Near", 0.01, 40.0);
    layer.Add<CraftedPoint>("NaN", NAN, INFINITY);
    layer.Add<CraftedProcess>(heating, "Far", "Near");
    layer.Add<CraftedProcess>(heating, "NaN", "Far");
    OpenedDocument opened = ReadDocumentBytes(crafted.Bytes());
    ASSERT_TRUE(opened.document);
    EXPECT_TRUE(opened.dropped.empty());
    CPsycharDoc& document = *opened.document;
    RecordingDC dc;
    document.DrawLayers(&dc, document.GetPageRect());
    document.RecomputeObjects();
    auto* far = dynamic_cast<CAirPoint*>(document.GetActiveLayer()->FindObject("Far"));
    ASSERT_NE(far, nullptr);
    far->UpdateLinked();
    const PageRect bounds = far->GetBounds();
    EXPECT_LT(bounds.left, bounds.right);

    const std::vector<std::uint8_t> stream = WriteDocumentStream(document);
    OpenedDocument again = ReadDocumentBytes(stream);
    ASSERT_TRUE(again.document);
    EXPECT_EQ(WriteDocumentStream(*again.document), stream);
}

TEST_F(DocumentFileTest, ValuesNothingCanComputeWithAreRepairedAndListed) {
    // Each process on its own pair of points; S at 30 °C and x = 0.012, E drier and cooler.
    struct Case {
        ProcessType type;
        double parameter1;
        double parameter2;
        const char* field; // what is repaired, or nullptr
        double read;
        double repaired;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const Case cases[] = {
        {ProcessType::Cooling, 1.0, 10.0, "parameter1", 1.0, 0.1}, // 1 - BF = 0
        {ProcessType::Cooling, -0.2, 10.0, "parameter1", -0.2, 0.1},
        {ProcessType::Cooling, 0.25, 10.0, nullptr, 0.0, 0.0}, // the dialog's largest
        {ProcessType::Cooling, 0.1, nan, "parameter2", nan, 0.0},
        {ProcessType::Spraying, 0.0, 12.0, "parameter1", 0.0, 0.95}, // divides by Eo
        {ProcessType::Spraying, -inf, 12.0, "parameter1", -inf, 0.95},
        {ProcessType::Spraying, 0.9, 12.0, nullptr, 0.0, 0.0},
        {ProcessType::SteamInjection, inf, 0.002, "parameter1", inf, 0.0},
        {ProcessType::Polytropic, 5000.0, -10.0, nullptr, 0.0, 0.0}, // negative is a value
        {ProcessType::Heating, 10.0, -inf, "parameter2", -inf, 0.0},
    };
    CraftedStream crafted;
    CraftedLayer& layer = crafted.WithSystemLayersAnd("L");
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const std::string n = std::to_string(i);
        layer.Add<CraftedPoint>("S" + n, 0.012, 60.87);
        layer.Add<CraftedPoint>("E" + n, 0.008, 32.0);
        CraftedProcess& process =
            layer.Add<CraftedProcess>(static_cast<std::int32_t>(cases[i].type), "S" + n, "E" + n);
        process.parameter1 = cases[i].parameter1;
        process.parameter2 = cases[i].parameter2;
    }
    // Mixings of A and B into M: a factor outside [0, 1] makes an inlet's flux negative.
    const double factors[] = {nan, -0.5, 1.5, 0.0, 1.0};
    for (std::size_t i = 0; i < std::size(factors); ++i) {
        const std::string n = std::to_string(i);
        layer.Add<CraftedPoint>("A" + n, 0.012, 60.87);
        layer.Add<CraftedPoint>("B" + n, 0.005, 22.6);
        layer.Add<CraftedPoint>("M" + n, 0.008, 40.0);
        layer.Add<CraftedProcess>(mixing, "A" + n, "M" + n, "B" + n).parameter1 = factors[i];
    }
    // Fluxes: none below 0 and none without a finite value.
    layer.Add<CraftedPoint>("F0", 0.01, 40.0).flux = -1.0;
    layer.Add<CraftedPoint>("F1", 0.01, 40.0).flux = nan;
    layer.Add<CraftedPoint>("F2", 0.01, 40.0).flux = 0.0;
    // A state without a finite number goes to the chart's origin.
    layer.Add<CraftedPoint>("X0", nan, 40.0);
    layer.Add<CraftedPoint>("X1", 0.01, -inf);

    OpenedDocument opened = ReadDocumentBytes(crafted.Bytes());
    ASSERT_TRUE(opened.document) << opened.error->message;
    EXPECT_TRUE(opened.dropped.empty());
    CPsycharDoc& document = *opened.document;
    CLayer& read = *Layer(document, "L");

    std::vector<RepairedValue> expected;
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const std::string n = std::to_string(i);
        if (cases[i].field != nullptr)
            expected.push_back({"L", "Heating", "S" + n + "->E" + n, cases[i].type, cases[i].field,
                                cases[i].read, cases[i].repaired});
    }
    for (std::size_t i = 0; i < 3; ++i) {
        const std::string n = std::to_string(i);
        expected.push_back({"L", "Heating", "A" + n + "->M" + n + "<-B" + n, ProcessType::Mixing,
                            "parameter1", factors[i], 0.5});
    }
    expected.push_back({"L", "F0", "", ProcessType{}, "dryAirFlux", -1.0, 0.0});
    expected.push_back({"L", "F1", "", ProcessType{}, "dryAirFlux", nan, 0.0});
    expected.push_back({"L", "X0", "", ProcessType{}, "x", nan, 0.0});
    expected.push_back({"L", "X1", "", ProcessType{}, "h", -inf, 0.0});
    ASSERT_EQ(opened.repaired.size(), expected.size());
    const auto same = [](double a, double b) { return a == b || (std::isnan(a) && std::isnan(b)); };
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const RepairedValue& got = opened.repaired[i];
        const std::string what = expected[i].points + expected[i].name + " " + expected[i].field;
        EXPECT_EQ(got.layer, expected[i].layer) << what;
        EXPECT_EQ(got.name, expected[i].name) << what;
        EXPECT_EQ(got.points, expected[i].points) << what;
        EXPECT_EQ(got.type, expected[i].type) << what;
        EXPECT_EQ(got.field, expected[i].field) << what;
        EXPECT_TRUE(same(got.read, expected[i].read)) << what << " read " << got.read;
        EXPECT_EQ(got.repaired, expected[i].repaired) << what;
    }
    // The document holds the repaired values.
    const auto* first = dynamic_cast<const CAirProcess*>(
        dynamic_cast<const CAirPoint*>(read.FindObject("S0"))->outProcess);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetParameter1(), 0.1);
    EXPECT_EQ(dynamic_cast<const CAirPoint*>(read.FindObject("F1"))->dryAirFlux, 0.0);
    const CAir& x0 = dynamic_cast<const CAirPoint*>(read.FindObject("X0"))->air;
    EXPECT_EQ(x0.x, 0.0);
    EXPECT_EQ(x0.h, 40.0);
    EXPECT_TRUE(std::isfinite(x0.t));
    EXPECT_EQ(dynamic_cast<const CAirPoint*>(read.FindObject("X1"))->air.h, 0.0);

    // Every end moved by the user, then every start: no state becomes NaN.
    for (const char* prefix : {"E", "M", "S", "A"}) {
        for (std::size_t i = 0; i < std::size(cases); ++i) {
            auto* point = dynamic_cast<CAirPoint*>(read.FindObject(prefix + std::to_string(i)));
            if (point == nullptr)
                continue;
            point->SetValuePosition(point->air.x - 0.001, point->air.h - 2.0);
            point->UpdateLinked();
        }
    }
    for (const auto& object : read.GetObjects()) {
        if (const auto* point = dynamic_cast<const CAirPoint*>(object.get())) {
            EXPECT_TRUE(std::isfinite(point->air.x)) << point->GetName();
            EXPECT_TRUE(std::isfinite(point->air.h)) << point->GetName();
            EXPECT_TRUE(std::isfinite(point->dryAirFlux)) << point->GetName();
        }
        if (const auto* process = dynamic_cast<const CAirProcess*>(object.get())) {
            EXPECT_TRUE(std::isfinite(process->GetParameter1()));
            EXPECT_TRUE(std::isfinite(process->GetParameter2()));
        }
    }

    // Repaired, it draws and saves clean: opened again, nothing is left to repair.
    RecordingDC dc;
    document.DrawLayers(&dc, document.GetPageRect());
    const std::vector<std::uint8_t> stream = WriteDocumentStream(document);
    OpenedDocument again = ReadDocumentBytes(stream);
    ASSERT_TRUE(again.document);
    EXPECT_TRUE(again.repaired.empty());
    EXPECT_EQ(WriteDocumentStream(*again.document), stream);
}
