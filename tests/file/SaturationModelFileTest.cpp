#include "DocumentFileFixture.h"

#include "file/DocumentSnapshot.h"
#include "file/ExtensionRecords.h"

#include <bit>

namespace {

using Bytes = std::vector<std::uint8_t>;

bool SameBits(double a, double b) {
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

// Every air point of the user layers with its layer's name.
std::vector<const CAirPoint*> UserPoints(const CPsycharDoc& document) {
    std::vector<const CAirPoint*> points;
    for (const auto& layer : document.GetLayers()) {
        if (layer->IsSystem())
            continue;
        for (const auto& object : layer->GetObjects())
            if (const auto* point = dynamic_cast<const CAirPoint*>(object.get()))
                points.push_back(point);
    }
    return points;
}

// The document's classic stream, without the extension block.
Bytes ClassicPart(const Bytes& stream) {
    const std::size_t length = ReadDocumentStream(stream).classicLength;
    return Bytes(stream.begin(), stream.begin() + static_cast<std::ptrdiff_t>(length));
}

class SaturationModelFileTest : public DocumentFileTest {
protected:
    // A winter chain on "Layer1": outdoor air O at -15 °C heated to H at 20 °C, and a point
    // W of air between the saturation curves over water and over ice at -10 °C (unsaturated
    // over water, ice fog over ice).
    SaturationModelFileTest() : document(NewDocument()) {
        const double xOutdoor = 0.0008;
        CAirPoint* outdoor = document->AddPoint(xOutdoor, CAir::Enthalpy(xOutdoor, -15), "O", {});
        BuildProcess(*document, ProcessType::Heating, outdoor, xOutdoor,
                     CAir::Enthalpy(xOutdoor, 20), "H");
        document->AddPoint(0.00168, CAir::Enthalpy(0.00168, -10), "W", {});
        document->SetModifiedFlag(false);
    }

    // The state each point would have at its x and h in the model.
    static void ExpectStatesOfModel(const CPsycharDoc& document, bool overIce) {
        for (const CAirPoint* point : UserPoints(document)) {
            SCOPED_TRACE(point->GetName());
            CAir expected;
            SetPointRanges(expected, point->air.pressure);
            expected.SetSaturationOverIce(overIce);
            expected.SetXH(point->air.x, point->air.h);
            EXPECT_EQ(point->air.SaturationOverIce(), overIce);
            EXPECT_EQ(point->air.state, expected.state);
            EXPECT_TRUE(SameBits(point->air.phi, expected.phi));
            EXPECT_TRUE(SameBits(point->air.t, expected.t));
            EXPECT_TRUE(SameBits(point->air.tDewPoint(), expected.tDewPoint()));
            EXPECT_TRUE(SameBits(point->air.tWetBulb(), expected.tWetBulb()));
        }
    }

    std::unique_ptr<CPsycharDoc> document;
};

TEST_F(SaturationModelFileTest, SwitchingKeepsEveryPointAndRecomputesItsState) {
    const Bytes classic = WriteDocumentStream(*document);
    std::vector<std::pair<double, double>> stored;
    for (const CAirPoint* point : UserPoints(*document))
        stored.emplace_back(point->air.x, point->air.h);
    const CAirPoint* between =
        static_cast<const CAirPoint*>(Layer(*document, "Layer1")->FindObject("W"));
    ASSERT_EQ(between->air.state, AirState::Unsaturated);

    document->SetSaturationOverIce(true);
    EXPECT_TRUE(document->IsModified());
    const std::vector<const CAirPoint*> points = UserPoints(*document);
    ASSERT_EQ(points.size(), stored.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
        EXPECT_TRUE(SameBits(points[i]->air.x, stored[i].first)) << points[i]->GetName();
        EXPECT_TRUE(SameBits(points[i]->air.h, stored[i].second)) << points[i]->GetName();
    }
    ExpectStatesOfModel(*document, true);
    EXPECT_EQ(between->air.state, AirState::IceFog);
    EXPECT_TRUE(document->GetDiagramPoint()->air.SaturationOverIce());
    // What the classic layout holds is as it was: a classic reader sees the same chart.
    const Bytes overIce = WriteDocumentStream(*document);
    EXPECT_EQ(ClassicPart(overIce), classic);
    EXPECT_GT(overIce.size(), classic.size());
}

TEST_F(SaturationModelFileTest, TheChoiceIsOneRecordThatSurvivesSaveAndOpen) {
    // A document of the classic model carries no block at all.
    const Bytes classic = WriteDocumentStream(*document);
    EXPECT_EQ(ReadDocumentStream(classic).classicLength, classic.size());

    document->SetSaturationOverIce(true);
    const Bytes saved = WriteDocumentStream(*document);
    const DocumentStreamContents contents = ReadDocumentStream(saved);
    ASSERT_EQ(contents.extensionRecords.size(), 1u);
    EXPECT_EQ(contents.extensionRecords[0].kind,
              static_cast<std::uint16_t>(ExtensionKind::SaturationModel));
    EXPECT_EQ(contents.extensionRecords[0].body, (std::vector<std::uint8_t>{1, 0}));

    const OpenedDocument opened = ReadDocumentBytes(saved);
    ASSERT_TRUE(opened.document);
    EXPECT_TRUE(opened.repaired.empty());
    EXPECT_TRUE(opened.document->settings.pointSettings.saturationOverIce);
    ExpectStatesOfModel(*opened.document, true);
    EXPECT_EQ(WriteDocumentStream(*opened.document), saved);

    // Switched back, the document is the classic one again, byte for byte.
    opened.document->SetSaturationOverIce(false);
    ExpectStatesOfModel(*opened.document, false);
    EXPECT_EQ(WriteDocumentStream(*opened.document), classic);
}

TEST_F(SaturationModelFileTest, UndoAndRedoOfTheSwitchRestoreTheModel) {
    const Bytes before = TakeDocumentSnapshot(*document);
    document->SetSaturationOverIce(true);
    const Bytes after = TakeDocumentSnapshot(*document);

    ASSERT_TRUE(RestoreDocumentSnapshot(*document, before));
    EXPECT_FALSE(document->settings.pointSettings.saturationOverIce);
    ExpectStatesOfModel(*document, false);
    EXPECT_EQ(TakeDocumentSnapshot(*document), before);

    ASSERT_TRUE(RestoreDocumentSnapshot(*document, after));
    EXPECT_TRUE(document->settings.pointSettings.saturationOverIce);
    ExpectStatesOfModel(*document, true);
    EXPECT_EQ(TakeDocumentSnapshot(*document), after);
}

TEST_F(SaturationModelFileTest, ARecordOfAnotherModelIsDroppedAndTheClassicModelKept) {
    const Bytes classic = WriteDocumentStream(*document);
    struct Case {
        std::vector<std::uint8_t> body;
        const char* what;
    };
    const Case cases[] = {
        {{2, 0}, "a model this program does not know"},
        {{1}, "cut off"},
        {{1, 0, 0}, "a byte too many"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Bytes bytes = classic;
        AppendExtensionBlock(
            bytes, std::vector<ExtensionRecord>{
                       {static_cast<std::uint16_t>(ExtensionKind::SaturationModel), c.body}});
        const OpenedDocument opened = ReadDocumentBytes(bytes);
        ASSERT_TRUE(opened.document);
        EXPECT_FALSE(opened.document->settings.pointSettings.saturationOverIce);
        ASSERT_EQ(opened.repaired.size(), 1u);
        EXPECT_EQ(opened.repaired[0].field, "extension");
        EXPECT_EQ(opened.repaired[0].name, "saturationModel");
        ExpectStatesOfModel(*opened.document, false);
        EXPECT_EQ(WriteDocumentStream(*opened.document), classic);
    }
}

} // namespace
