#include "document/Layer.h"

#include "archive/ArchiveError.h"
#include "archive/ArchiveReader.h"
#include "archive/ArchiveWriter.h"
#include "support/RecordingDC.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// A graphic object that records the calls a layer makes and the clip in force.
class ProbeObject : public CGrphObj {
public:
    struct Call {
        std::string what; // "Draw" or "DrawLabels"
        std::string object;
        bool clipped;
        PageRect clip;
        int labelHeight;
    };

    ProbeObject(std::string name, std::vector<Call>* calls)
        : CGrphObj(std::move(name)), calls(calls) {}
    ProbeObject() = default;

    const char* GetClassName() const override { return "CProbe"; }
    int Draw(CDC* dc, const PageRect& /*update*/) override {
        if (calls)
            calls->push_back({"Draw", name, dc->GetState().clipped, dc->GetState().clipRect, 0});
        return 1;
    }
    int DrawLabels(CDC* dc, int labelHeight, int /*option*/) override {
        if (calls)
            calls->push_back(
                {"DrawLabels", name, dc->GetState().clipped, dc->GetState().clipRect, labelHeight});
        return 1;
    }

    std::vector<Call>* calls = nullptr;
};

std::unique_ptr<ProbeObject> Probe(const std::string& name,
                                   std::vector<ProbeObject::Call>* calls = nullptr) {
    return std::make_unique<ProbeObject>(name, calls);
}

std::vector<ArchiveClass> LayerClasses() {
    return {
        {"CLayer", [](int schema) { return schema == 1; },
         [] { return std::make_unique<CLayer>(); }},
        {"CProbe", [](int schema) { return schema == 1; },
         [] { return std::make_unique<ProbeObject>(); }},
    };
}

TEST(LayerTest, AddedObjectsKnowTheirLayerAndPosition) {
    CLayer layer;
    const ListPosition first = layer.AddObject(Probe("A"));
    const ListPosition second = layer.AddObject(Probe("B"));
    EXPECT_EQ((*first)->GetLayer(), &layer);
    EXPECT_EQ((*second)->GetListPosition(), second);
    EXPECT_EQ(layer.GetObjects().size(), 2u);
    EXPECT_EQ(layer.GetObjects().front()->GetName(), "A");
}

TEST(LayerTest, FindObjectReturnsTheEarlierOfTwoEqualNamesAndComparesExactly) {
    CLayer layer;
    CGrphObj* first = layer.AddObject(Probe("P1"))->get();
    layer.AddObject(Probe("P1"));
    layer.AddObject(Probe("p2"));
    EXPECT_EQ(layer.FindObject("P1"), first);
    EXPECT_EQ(layer.FindObject("P2"), nullptr);
    EXPECT_EQ(layer.FindObject("P"), nullptr);
}

// The layer finds objects by name through an index it keeps as objects come, go and are
// renamed; each step checks what a scan of the list would find.
TEST(LayerTest, FindObjectFollowsRenamesRemovalsAndInsertions) {
    CLayer layer;
    CGrphObj* a = layer.AddObject(Probe("A"))->get();
    CGrphObj* b = layer.AddObject(Probe("B"))->get();
    a->SetName("C");
    EXPECT_EQ(layer.FindObject("A"), nullptr);
    EXPECT_EQ(layer.FindObject("C"), a);

    // A rename onto a taken name: the earlier of the two in the list is found, and after
    // the earlier one leaves, the other.
    b->SetName("C");
    EXPECT_EQ(layer.FindObject("C"), a);
    EXPECT_EQ(layer.FindObject("B"), nullptr);
    layer.RemoveObject(a->GetListPosition());
    EXPECT_EQ(layer.FindObject("C"), b);

    // An object inserted before another of the same name comes first.
    CGrphObj* front = layer.InsertObject(layer.GetObjects().begin(), Probe("C"))->get();
    EXPECT_EQ(layer.FindObject("C"), front);
    front->SetName("D");
    EXPECT_EQ(layer.FindObject("C"), b);
    EXPECT_EQ(layer.FindObject("D"), front);

    layer.DeleteObjects();
    EXPECT_EQ(layer.FindObject("C"), nullptr);
    EXPECT_EQ(layer.FindObject("D"), nullptr);
}

TEST(LayerTest, FindObjectIfStartsFromTheMostRecentObject) {
    CLayer layer;
    layer.AddObject(Probe("A1"));
    CGrphObj* later = layer.AddObject(Probe("A2"))->get();
    layer.AddObject(Probe("B"));
    std::vector<std::string> visited;
    CGrphObj* found = layer.FindObjectIf([&](CGrphObj& o) {
        visited.push_back(o.GetName());
        return o.GetName().starts_with("A");
    });
    EXPECT_EQ(found, later);
    EXPECT_EQ(visited, (std::vector<std::string>{"B", "A2"}));
    EXPECT_EQ(layer.FindObjectIf([](CGrphObj&) { return false; }), nullptr);
}

TEST(LayerTest, ForEachObjectSurvivesRemovingTheVisitedObject) {
    CLayer layer;
    for (const char* name : {"A", "B", "C", "D"})
        layer.AddObject(Probe(name));
    std::vector<std::string> visited;
    layer.ForEachObject([&](CLayer& owner, CGrphObj& object) {
        visited.push_back(object.GetName());
        if (object.GetName() == "B" || object.GetName() == "D")
            owner.RemoveObject(object.GetListPosition());
    });
    EXPECT_EQ(visited, (std::vector<std::string>{"A", "B", "C", "D"}));
    ASSERT_EQ(layer.GetObjects().size(), 2u);
    EXPECT_EQ(layer.GetObjects().back()->GetName(), "C");
}

TEST(LayerTest, RemoveObjectRefusesAMissingOrForeignPosition) {
    CLayer layer;
    CLayer other;
    layer.AddObject(Probe("A"));
    const ListPosition foreign = other.AddObject(Probe("B"));
    EXPECT_THROW(layer.RemoveObject(std::nullopt), std::invalid_argument);
    EXPECT_THROW(layer.RemoveObject(foreign), std::invalid_argument);
    EXPECT_EQ(layer.GetObjects().size(), 1u);
    EXPECT_EQ(other.GetObjects().size(), 1u);
}

TEST(LayerTest, FlagsReturnTheirPreviousValue) {
    CLayer layer;
    EXPECT_TRUE(layer.SetVisible(false));
    EXPECT_FALSE(layer.SetSystem(true));
    EXPECT_FALSE(layer.SetActive(true));
    EXPECT_TRUE(layer.SetActive(false));
    EXPECT_FALSE(layer.IsVisible());
    EXPECT_TRUE(layer.IsSystem());
}

TEST(LayerTest, InvertedClipRectangleClipsLikeTheNormalisedOne) {
    std::vector<ProbeObject::Call> calls;
    CLayer layer;
    layer.AddObject(Probe("A", &calls));
    layer.SetClipRect(2820, 150, 150, 1950); // right < left, top < bottom
    EXPECT_EQ(layer.GetClipRect(), (PageRect{150, 1950, 2820, 150}));
    layer.EnableClip(true);

    RecordingDC dc;
    const PageRect callerClip{0, 2100, 2970, 0};
    layer.Draw(&dc, callerClip);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_TRUE(calls[0].clipped);
    EXPECT_EQ(calls[0].clip, (PageRect{150, 1950, 2820, 150}));
    // Afterwards the caller's rectangle is the clip again.
    EXPECT_EQ(dc.GetState().clipRect, callerClip);
}

TEST(LayerTest, DrawWithoutClipLeavesTheDeviceClipAlone) {
    std::vector<ProbeObject::Call> calls;
    CLayer layer;
    layer.AddObject(Probe("A", &calls));
    layer.SetClipRect(0, 10, 10, 0);
    RecordingDC dc;
    layer.Draw(&dc, PageRect{0, 100, 100, 0});
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_FALSE(calls[0].clipped);
    EXPECT_FALSE(dc.GetState().clipped);

    layer.SetDeviceClip(&dc, layer.GetClipRect());
    EXPECT_FALSE(dc.GetState().clipped);
    layer.EnableClip(true);
    layer.SetDeviceClip(&dc, PageRect{10, 0, 0, 10});
    EXPECT_EQ(dc.GetState().clipRect, (PageRect{0, 10, 10, 0}));
}

TEST(LayerTest, SystemLayersDrawEachObjectsLabelsRightAfterIt) {
    std::vector<ProbeObject::Call> calls;
    CLayer layer;
    layer.AddObject(Probe("A", &calls));
    layer.AddObject(Probe("B", &calls));
    RecordingDC dc;
    layer.Draw(&dc, PageRect{0, 100, 100, 0});
    ASSERT_EQ(calls.size(), 2u); // a user layer: no label pass

    calls.clear();
    layer.SetSystem(true);
    layer.Draw(&dc, PageRect{0, 100, 100, 0});
    ASSERT_EQ(calls.size(), 4u);
    EXPECT_EQ(calls[0].what + calls[0].object, "DrawA");
    EXPECT_EQ(calls[1].what + calls[1].object, "DrawLabelsA");
    EXPECT_EQ(calls[1].labelHeight, 60);
    EXPECT_EQ(calls[2].what + calls[2].object, "DrawB");
    EXPECT_EQ(calls[3].what + calls[3].object, "DrawLabelsB");
}

TEST(LayerTest, StoredLayerReadsBackWithItsFlagsAndObjects) {
    CLayer layer;
    layer.Init("Layer1", RGB(0, 0, 255), false, std::nullopt);
    layer.SetActive(true);
    layer.AddObject(Probe("P1"));
    layer.AddObject(Probe("P2"));
    ArchiveWriter writer;
    writer.WriteObject(layer);

    ArchiveReader reader(writer.GetBytes(), LayerClasses());
    const std::unique_ptr<CLayer> read = reader.ReadObjectOf<CLayer>();
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->GetName(), "Layer1");
    EXPECT_EQ(read->GetColor(), RGB(0, 0, 255));
    EXPECT_FALSE(read->IsVisible());
    EXPECT_FALSE(read->IsSystem());
    EXPECT_TRUE(read->IsActive()); // read back as saved
    ASSERT_EQ(read->GetObjects().size(), 2u);
    EXPECT_EQ(read->GetObjects().back()->GetName(), "P2");
    EXPECT_EQ(read->GetObjects().back()->GetLayer(), read.get());
    EXPECT_EQ(reader.GetRemaining(), 0u);
}

TEST(LayerTest, BodyBytesFollowTheFileLayout) {
    CLayer layer;
    layer.Init("L", RGB(1, 2, 3), true, std::nullopt);
    ArchiveWriter writer;
    layer.Store(writer);
    const std::vector<std::uint8_t> expected = {
        0x01, 'L',              // name
        0x01, 0x02, 0x03, 0x00, // colour
        0x01, 0x00, 0x00, 0x00, // visible
        0x00, 0x00, 0x00, 0x00, // system
        0x00, 0x00, 0x00, 0x00, // active
        0x00, 0x00,             // no objects
    };
    EXPECT_EQ(writer.GetBytes(), expected);
}

// A flag word other than 0 and 1 reads as set and is written back as the file held it.
TEST(LayerTest, FlagWordsOtherThanZeroAndOneAreKept) {
    ArchiveWriter body;
    body.WriteString("L");
    for (const std::int32_t word : {0x030201, 2, -1, 0}) // colour, visible, system, active
        body.WriteInt32(word);
    body.WriteCount(0);
    CLayer layer;
    ArchiveReader reader(body.GetBytes(), LayerClasses());
    layer.Load(reader, 1);
    EXPECT_TRUE(layer.IsVisible());
    EXPECT_TRUE(layer.IsSystem());
    EXPECT_FALSE(layer.IsActive());
    ArchiveWriter stored;
    layer.Store(stored);
    EXPECT_EQ(stored.GetBytes(), body.GetBytes());
}

// The body of a layer named "L" with one entry in its list, the entry left to the caller.
ArchiveWriter LayerBodyWithOneEntry() {
    ArchiveWriter writer;
    writer.WriteString("L");
    for (int field = 0; field < 4; ++field)
        writer.WriteInt32(field == 1 ? 1 : 0); // colour, visible, system, active
    writer.WriteCount(1);
    return writer;
}

void ExpectUnexpectedFormat(const std::vector<std::uint8_t>& bytes, const char* what) {
    CLayer layer;
    ArchiveReader reader(bytes, LayerClasses());
    try {
        layer.Load(reader, 1);
        ADD_FAILURE() << what << " was accepted";
    } catch (const ArchiveError& error) {
        EXPECT_EQ(error.GetKind(), ArchiveError::Kind::UnexpectedFormat) << what;
    }
    EXPECT_TRUE(layer.IsEmpty()) << what;
}

TEST(LayerTest, LoadingRefusesAnEmptyReferenceOrAnObjectThatIsNotGraphic) {
    ArchiveWriter empty = LayerBodyWithOneEntry();
    empty.WriteUInt16(0); // the "no object" reference
    ExpectUnexpectedFormat(empty.GetBytes(), "an empty reference");

    ArchiveWriter nested = LayerBodyWithOneEntry();
    nested.WriteObject(CLayer());
    ExpectUnexpectedFormat(nested.GetBytes(), "a layer inside a layer");
}

} // namespace
