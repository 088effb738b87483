#include "chart/GrphObj.h"
#include "archive/ArchiveReader.h"
#include "archive/ArchiveWriter.h"
#include "chart/ObjectLayer.h"
#include "support/RecordingDC.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

class TestObject : public CGrphObj {
public:
    using CGrphObj::CGrphObj;
    const char* GetClassName() const override { return "CTestObject"; }
};

class TestLayer : public CObjectLayer {
public:
    explicit TestLayer(COLORREF color) : color_(color) {}
    const std::string& GetName() const override { return name_; }
    COLORREF GetColor() const override { return color_; }

private:
    std::string name_ = "Layer1";
    COLORREF color_;
};

} // namespace

TEST(GrphObjTest, NewObjectHasItsDefaults) {
    TestObject object("P1");
    EXPECT_EQ(object.GetName(), "P1");
    EXPECT_EQ(object.GetColor(), 0u);
    EXPECT_EQ(object.GetVisible(), 1);
    EXPECT_EQ(object.GetDrawState(), 1);
    EXPECT_EQ(object.GetDrawColor(), layerColor);
    EXPECT_EQ(object.GetDrawMode(), RasterOp::CopyPen);
    EXPECT_EQ(object.GetBounds(), (PageRect{0x7FFF, 0x7FFF, 0x7FFF, 0x7FFF}));
    EXPECT_EQ(object.GetLastDragPoint(), (PagePoint{0x7FFF, 0x7FFF}));
    EXPECT_EQ(object.GetCurrentPen(), nullptr);
    EXPECT_FALSE(object.GetBrush().has_value());
    EXPECT_FALSE(object.GetFont().has_value());
    EXPECT_EQ(object.GetLogFont(), (Font{"Arial CE", 10, 100, 0, 0}));
    for (int i = 0; i < CGrphObj::penCount; ++i)
        EXPECT_EQ(object.GetPen(i), (Pen{PenStyle::Solid, 0, RGB(0, 0, 0)}));
    EXPECT_EQ(object.GetLayer(), nullptr);
    EXPECT_FALSE(object.GetListPosition().has_value());
    EXPECT_EQ(object.GetSchema(), 1);
}

TEST(GrphObjTest, UnsetBoundsIntersectNothing) {
    TestObject object;
    EXPECT_FALSE(object.IntersectsRect({0, 2100, 2970, 0}));
}

TEST(GrphObjTest, IntersectsRectNormalisesBothRectangles) {
    TestObject object;
    object.SetBounds(100, 50, 200, 150); // top below bottom
    struct Case {
        PageRect rect;
        bool intersects;
        const char* what;
    };
    const Case cases[] = {
        {{0, 2100, 2970, 0}, true, "page"},
        {{300, 0, 250, 200}, false, "right of it, inverted"},
        {{150, 10, 160, 60}, true, "overlapping the bottom"},
        {{200, 150, 300, 50}, false, "touching the right edge only"},
        {{160, 140, 120, 60}, true, "inside, inverted"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(object.IntersectsRect(c.rect), c.intersects) << c.what;
}

TEST(GrphObjTest, ExtendBoundsWidensOnEverySide) {
    TestObject object;
    object.SetBounds(10, 20, 30, 5);
    object.ExtendBounds(0, 40);
    object.ExtendBounds(50, -3);
    object.ExtendBounds(20, 10);
    EXPECT_EQ(object.GetBounds(), (PageRect{0, 40, 50, -3}));
}

TEST(GrphObjTest, DrawStatesSetColourAndMode) {
    TestLayer red(RGB(255, 0, 0));
    struct Case {
        COLORREF color;
        int state;
        COLORREF drawColor;
        RasterOp mode;
        const char* what;
    };
    const Case cases[] = {
        {layerColor, 1, RGB(255, 0, 0), RasterOp::CopyPen, "normal takes the layer colour"},
        {RGB(0, 0, 255), 1, RGB(0, 0, 255), RasterOp::CopyPen, "normal keeps its own colour"},
        {RGB(0, 0, 255), 2, RGB(0, 255, 255), RasterOp::CopyPen, "inverse of the red layer"},
        {layerColor, 3, RGB(3, 159, 192), RasterOp::CopyPen, "selected"},
        {layerColor, 4, RGB(3, 189, 228), RasterOp::CopyPen, "highlighted"},
        {RGB(0, 0, 255), 5, RGB(0, 0, 0), RasterOp::NotXorPen, "rubber band"},
    };
    for (const Case& c : cases) {
        TestObject object;
        object.SetLayer(&red);
        object.SetColor(c.color);
        EXPECT_EQ(object.SetDrawState(c.state), 1) << c.what;
        EXPECT_EQ(object.GetDrawState(), c.state) << c.what;
        EXPECT_EQ(object.GetDrawColor(), c.drawColor) << c.what;
        EXPECT_EQ(object.GetDrawMode(), c.mode) << c.what;
    }
}

TEST(GrphObjTest, UnknownDrawStateIsStoredAlone) {
    TestLayer blue(RGB(0, 0, 255));
    TestObject object;
    object.SetLayer(&blue);
    object.SetDrawState(5);
    EXPECT_EQ(object.SetDrawState(7), 5);
    EXPECT_EQ(object.GetDrawState(), 7);
    EXPECT_EQ(object.GetDrawColor(), RGB(0, 0, 0));
    EXPECT_EQ(object.GetDrawMode(), RasterOp::NotXorPen);
}

TEST(GrphObjTest, NewColourTakesEffectAtTheNextDrawState) {
    TestObject object;
    object.SetColor(RGB(1, 2, 3));
    EXPECT_EQ(object.GetDrawColor(), layerColor);
    object.SetDrawState(1);
    EXPECT_EQ(object.GetDrawColor(), RGB(1, 2, 3));
}

TEST(GrphObjTest, BeginDragForgetsTheDragPointAndReturnsThePreviousState) {
    TestObject object;
    object.SetDrawState(3);
    EXPECT_EQ(object.BeginDrag(), 3);
    EXPECT_EQ(object.GetDrawState(), 5);
    EXPECT_EQ(object.GetLastDragPoint(), (PagePoint{0x7FFF, 0x7FFF}));
}

TEST(GrphObjTest, BaseOperationsReturnTheirFixedResults) {
    TestObject object;
    RecordingDC dc;
    EXPECT_EQ(object.UpdateLinked(), 0);
    EXPECT_EQ(object.MoveTo(1, 2), 1);
    EXPECT_EQ(object.HitTest({1, 2}), 0);
    EXPECT_EQ(object.Recalc(), 1);
    EXPECT_EQ(object.Draw(&dc, {0, 100, 100, 0}), 1);
    EXPECT_EQ(object.DragTo(1, 2), 1);
    EXPECT_EQ(object.DrawLabels(&dc, 60, 0), 1);
    EXPECT_TRUE(dc.GetCalls().empty());
}

TEST(GrphObjTest, PensByIndexAndOutsideTheArray) {
    TestObject object;
    object.SetPen(1, PenStyle::Dash, 0, RGB(9, 9, 9));
    object.SetPen(0, PenStyle::Solid, 6, RGB(1, 1, 1));
    EXPECT_EQ(*object.GetCurrentPen(), (Pen{PenStyle::Solid, 6, RGB(1, 1, 1)}));
    object.SelectPen(1);
    EXPECT_EQ(*object.GetCurrentPen(), (Pen{PenStyle::Dash, 0, RGB(9, 9, 9)}));
    EXPECT_THROW(object.SetPen(8, PenStyle::Solid, 0, 0), std::invalid_argument);
    EXPECT_THROW(object.SelectPen(-1), std::invalid_argument);
    EXPECT_EQ(*object.GetCurrentPen(), (Pen{PenStyle::Dash, 0, RGB(9, 9, 9)}));
}

TEST(GrphObjTest, SetFontKeepsTheRestOfTheDescription) {
    TestObject object;
    object.SetFont("Arial", 45, -450);
    EXPECT_EQ(object.GetLogFont(), (Font{"Arial", 45, 100, -450, 0}));
    EXPECT_EQ(object.GetFont(), object.GetLogFont());
}

TEST(GrphObjTest, PointFontIsSizedForTheDevice) {
    TestObject object;
    RecordingDC dc; // 96 dpi, 254 / 96 page units per pixel
    const Font& font = object.SetPointFont("Arial CE", 100, 0, 238, dc);
    // 10 points at 96 dpi: 13.3 pixels, rounded to 13, are 34.4 page units.
    EXPECT_EQ(font.height, -34);
    EXPECT_EQ(font.charSet, 238);
    EXPECT_EQ(object.GetLogFont().height, 100);
    EXPECT_EQ(object.GetLogFont().face, "Arial CE");

    dc.SetDpi(600, 600);
    dc.SetPageUnitsPerPixel(254.0 / 600, 254.0 / 600);
    EXPECT_EQ(object.SetPointFont("Arial CE", 100, 0, 238, dc).height, -35);
}

TEST(GrphObjTest, StoredAndReloadedBodyKeepsNameColourAndVisible) {
    TestObject original("__HorzAxis");
    original.SetColor(RGB(128, 128, 128));
    original.SetVisible(0);
    ArchiveWriter writer;
    original.Store(writer);

    ArchiveReader reader(writer.GetBytes(), {});
    TestObject loaded;
    loaded.Load(reader, 1);
    EXPECT_EQ(loaded.GetName(), "__HorzAxis");
    EXPECT_EQ(loaded.GetColor(), RGB(128, 128, 128));
    EXPECT_EQ(loaded.GetVisible(), 0);
    EXPECT_EQ(loaded.GetDrawColor(), RGB(128, 128, 128));
    EXPECT_EQ(reader.GetRemaining(), 0u);
}

TEST(GrphObjTest, LayerColourValueSurvivesTheBody) {
    TestObject original("P1");
    original.SetColor(layerColor);
    ArchiveWriter writer;
    original.Store(writer);
    const std::vector<std::uint8_t> expected = {2, 'P', '1', 0xFF, 0xFF, 0xFF, 0xFF, 1, 0, 0, 0};
    EXPECT_EQ(writer.GetBytes(), expected);

    ArchiveReader reader(writer.GetBytes(), {});
    TestObject loaded;
    loaded.Load(reader, 1);
    EXPECT_EQ(loaded.GetColor(), layerColor);
}
