#include "DocumentFileFixture.h"

#include "chart/ChartArea.h"
#include "chart/ZonePresets.h"
#include "document/Hints.h"
#include "document/ZoneMembership.h"
#include "file/DocumentSnapshot.h"
#include "file/ExtensionRecords.h"
#include "thermo/Air.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>

namespace {

using Bytes = std::vector<std::uint8_t>;

Zone RecommendedEnvelope() {
    Zone zone;
    zone.name = "Server hall";
    zone.color = RGB(0, 96, 192);
    zone.bounds = FindZonePreset("tc99-recommended")->bounds;
    zone.bounds.h = {std::nullopt, 60.0};
    return zone;
}

class ZoneRecordTest : public DocumentFileTest {
protected:
    ZoneRecordTest() : document(NewDocument()) {
        document->AddPoint(0.008, 40.0, "S", {});
        classicBefore = WriteDocumentStream(*document);
        EXPECT_TRUE(document->AddZone(*Layer(*document, "Layer1"), RecommendedEnvelope()));
    }

    static const std::vector<Zone>& Zones(const CPsycharDoc& opened) {
        return Layer(opened, "Layer1")->GetZones();
    }

    std::unique_ptr<CPsycharDoc> document;
    Bytes classicBefore;
};

TEST_F(ZoneRecordTest, ZonesKeepTheirBoundsThroughSaveAndOpen) {
    ASSERT_EQ(Zones(*document).size(), 1u);
    EXPECT_FALSE(Zones(*document)[0].outline.empty());
    const Bytes saved = WriteDocumentStream(*document);
    const DocumentStreamContents contents = ReadDocumentStream(saved);
    ASSERT_EQ(contents.extensionRecords.size(), 1u);
    EXPECT_EQ(contents.extensionRecords[0].kind, static_cast<std::uint16_t>(ExtensionKind::Zone));

    const OpenedDocument opened = ReadDocumentBytes(saved);
    ASSERT_TRUE(opened.document);
    EXPECT_TRUE(opened.repaired.empty());
    ASSERT_EQ(Zones(*opened.document).size(), 1u);
    const Zone& zone = Zones(*opened.document)[0];
    EXPECT_EQ(zone.name, "Server hall");
    EXPECT_EQ(zone.color, RGB(0, 96, 192));
    EXPECT_EQ(zone.bounds, RecommendedEnvelope().bounds);
    EXPECT_EQ(zone.outline, Zones(*document)[0].outline);
    EXPECT_EQ(WriteDocumentStream(*opened.document), saved);
}

TEST_F(ZoneRecordTest, AClassicReaderSeesTheDocumentWithoutItsZones) {
    const Bytes saved = WriteDocumentStream(*document);
    const Bytes classic(saved.begin(),
                        saved.begin() +
                            static_cast<std::ptrdiff_t>(ReadDocumentStream(saved).classicLength));
    // The zone adds no byte to the classic part.
    EXPECT_EQ(classic, classicBefore);
    const OpenedDocument opened = ReadDocumentBytes(classic);
    ASSERT_TRUE(opened.document);
    EXPECT_TRUE(Zones(*opened.document).empty());
    EXPECT_NE(Layer(*opened.document, "Layer1")->FindObject("S"), nullptr);
}

TEST_F(ZoneRecordTest, AZoneRecordThatDoesNotFitIsDroppedAlone) {
    const Bytes saved = WriteDocumentStream(*document);
    const DocumentStreamContents contents = ReadDocumentStream(saved);
    const ExtensionRecord good = contents.extensionRecords[0];
    const Bytes classic(saved.begin(),
                        saved.begin() + static_cast<std::ptrdiff_t>(contents.classicLength));
    // The body: two texts ("Layer1", "Server hall"), the colour, then the t range's flags.
    const std::size_t rangesStart = 1 + 6 + 1 + 11 + 4;
    const auto Changed = [&](std::size_t at, std::vector<std::uint8_t> bytes) {
        ExtensionRecord record = good;
        std::copy(bytes.begin(), bytes.end(), record.body.begin() + static_cast<long>(at));
        return record;
    };
    ExtensionRecord cut = good;
    cut.body.resize(cut.body.size() - 4);
    ExtensionRecord otherLayer = good;
    otherLayer.body[6] = '9';
    const double nan = std::nan("");
    std::vector<std::uint8_t> nanBytes(8);
    std::memcpy(nanBytes.data(), &nan, 8);
    const double high = 40.0; // above the maximum 27 °C
    std::vector<std::uint8_t> highBytes(8);
    std::memcpy(highBytes.data(), &high, 8);
    // Records no editor writes, made by putting the zone on the layer past AddZone.
    const auto RecordOf = [](const std::function<void(Zone&)>& change) {
        std::unique_ptr<CPsycharDoc> written = NewDocument();
        Zone zone = RecommendedEnvelope();
        change(zone);
        Layer(*written, "Layer1")->GetZones().push_back(zone);
        return ReadDocumentStream(WriteDocumentStream(*written)).extensionRecords.at(0);
    };
    struct Case {
        const char* what;
        ExtensionRecord record;
    };
    const Case cases[] = {
        {"the name of the layer's next zone (a record twice)", good},
        {"an empty name", RecordOf([](Zone& zone) { zone.name.clear(); })},
        {"a minimum below the limit of its quantity",
         RecordOf([](Zone& zone) { zone.bounds.t.min = -1.0e300; })},
        {"a maximum above the limit of its quantity",
         RecordOf([](Zone& zone) { zone.bounds.phi.max = 250.0; })},
        {"a layer that does not exist", otherLayer},
        {"range flags with unknown bits", Changed(rangesStart, {0x07, 0x00})},
        {"a minimum that is no number", Changed(rangesStart + 2, nanBytes)},
        {"a minimum above its maximum", Changed(rangesStart + 2, highBytes)},
        {"a body cut short", cut},
    };
    for (const Case& bad : cases) {
        Bytes bytes = classic;
        AppendExtensionBlock(bytes, std::vector<ExtensionRecord>{bad.record, good});
        const OpenedDocument opened = ReadDocumentBytes(bytes);
        ASSERT_TRUE(opened.document) << bad.what;
        ASSERT_EQ(opened.repaired.size(), 1u) << bad.what;
        EXPECT_EQ(opened.repaired[0].name, "zone") << bad.what;
        EXPECT_EQ(Zones(*opened.document).size(), 1u) << bad.what;
    }
}

TEST_F(ZoneRecordTest, UndoRestoresTheZonesExactly) {
    const Bytes withZone = TakeDocumentSnapshot(*document);
    Layer(*document, "Layer1")->GetZones().clear();
    const Bytes without = TakeDocumentSnapshot(*document);
    ASSERT_EQ(without, classicBefore);

    ASSERT_TRUE(RestoreDocumentSnapshot(*document, withZone));
    ASSERT_EQ(Zones(*document).size(), 1u);
    EXPECT_EQ(Zones(*document)[0].bounds, RecommendedEnvelope().bounds);
    EXPECT_FALSE(Zones(*document)[0].outline.empty());
    ASSERT_TRUE(RestoreDocumentSnapshot(*document, without));
    EXPECT_TRUE(Zones(*document).empty());
}

TEST_F(ZoneRecordTest, AZoneIsDrawnFilledWithItsNameBeneathItsLayersPoints) {
    RecordingDC dc;
    document->DrawLayers(&dc, document->GetPageRect());
    const std::vector<RecordingDC::Call>& calls = dc.GetCalls();
    const auto fill = std::find_if(calls.begin(), calls.end(), [](const RecordingDC::Call& c) {
        return c.kind == RecordingDC::CallKind::FillPolygon;
    });
    ASSERT_NE(fill, calls.end());
    EXPECT_EQ(fill->fillColor, RGB(0, 96, 192));
    EXPECT_GT(fill->opacity, 0);
    EXPECT_LT(fill->opacity, 255);
    EXPECT_EQ(fill->points.size(), Zones(*document)[0].outline.size());
    const auto name = std::find_if(fill, calls.end(), [](const RecordingDC::Call& c) {
        return c.kind == RecordingDC::CallKind::TextOut && c.text == "Server hall";
    });
    const auto point = std::find_if(calls.begin(), calls.end(), [](const RecordingDC::Call& c) {
        return c.kind == RecordingDC::CallKind::TextOut && c.text.rfind("S", 0) == 0 &&
               c.text != "Server hall";
    });
    ASSERT_NE(name, calls.end());
    ASSERT_NE(point, calls.end());
    EXPECT_LT(name - calls.begin(), point - calls.begin());
    EXPECT_TRUE(document->GetChartArea()->GetRect().Contains(name->origin));
}

TEST_F(ZoneRecordTest, ThePanelListsTheZonesOfTheShownLayersHoldingAState) {
    const double x = 0.008, h = CAir::Enthalpy(0.008, 22.0); // dew point about 10.6 °C
    EXPECT_EQ(ZonesContaining(*document, x, h), std::vector<std::string>{"Server hall"});
    EXPECT_TRUE(ZonesContaining(*document, 0.008, CAir::Enthalpy(0.008, 30.0)).empty());
    ASSERT_NE(document->AddUserLayer("Plant", RGB(0, 0, 0), true, true), nullptr);
    document->SetShowOnlyActiveLayer(false);
    EXPECT_EQ(ZonesContaining(*document, x, h).size(), 1u);
    document->SetShowOnlyActiveLayer(true);
    EXPECT_TRUE(ZonesContaining(*document, x, h).empty());
}

TEST_F(ZoneRecordTest, OutlinesFollowThePressureOfTheChart) {
    const std::vector<ChartXH> before = Zones(*document)[0].outline;
    ChartSettings changed = document->settings;
    changed.pointSettings.pressure = 80000.0;
    document->ApplySettings(changed, HINT_REBUILD);
    EXPECT_NE(Zones(*document)[0].outline, before);
}

} // namespace
