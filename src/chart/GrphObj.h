#pragma once

#include "archive/Serializable.h"
#include "chart/DC.h"

#include <array>
#include <list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class CGrphObj;
class CObjectLayer;

// A layer's objects in drawing order, owned by the layer; an object knows its position.
using CObjectList = std::list<std::unique_ptr<CGrphObj>>;
using ListPosition = CObjectList::iterator;

// The colour value that stands for the colour of the owning layer.
constexpr COLORREF layerColor = 0xFFFFFFFF;

// The base of everything drawn on a chart page: name, colour, visible flag, draw state,
// bounds, drawing resources and the virtual operations a layer drives. Persistent body:
// name, colour, visible (schema 1).
class CGrphObj : public CSerializable {
public:
    // Draw states: what drawColor and drawMode become.
    enum DrawState {
        Normal = 1,      // the object's colour, or the layer's
        Inverse = 2,     // the complement of the layer's colour (highlighted)
        Selected = 3,    // RGB(3, 159, 192)
        Highlighted = 4, // RGB(3, 189, 228), selected and under the pointer
        RubberBand = 5,  // black, not-XOR: drawn twice while dragging it vanishes
    };

    static constexpr int penCount = 8;
    static constexpr int notSet = 0x7FFF; // bounds and drag point not set

    CGrphObj() = default;
    explicit CGrphObj(std::string name) : name(std::move(name)) {}
    CGrphObj(const CGrphObj&) = delete;
    CGrphObj& operator=(const CGrphObj&) = delete;

    // An object in a layer's list tells the layer, which finds objects by name.
    void SetName(std::string text);
    const std::string& GetName() const { return name; }
    // A new colour takes effect at the next SetDrawState.
    void SetColor(COLORREF value) { color = value; }
    COLORREF GetColor() const { return color; }
    int SetVisible(int flag);
    int GetVisible() const { return visible; }
    void SetLayer(CObjectLayer* owner) { layer = owner; }
    CObjectLayer* GetLayer() const { return layer; }
    void SetListPosition(std::optional<ListPosition> position) { listPosition = position; }
    std::optional<ListPosition> GetListPosition() const { return listPosition; }
    int GetDrawState() const { return drawState; }
    // Sets drawColor and drawMode by the state; any other state value is stored alone.
    // Returns the previous state.
    int SetDrawState(int state);
    COLORREF GetDrawColor() const { return drawColor; }
    RasterOp GetDrawMode() const { return drawMode; }

    // Replaces pen number index (0..7) and makes it the current pen; an index outside
    // throws std::invalid_argument.
    void SetPen(int index, PenStyle style, int width, COLORREF value);
    void SelectPen(int index);
    // The current pen, or none before the first SetPen or SelectPen.
    const Pen* GetCurrentPen() const;
    const Pen& GetPen(int index) const;
    void SetBrush(COLORREF value);
    const std::optional<Brush>& GetBrush() const { return ToolsOrNone().brush; }
    // Sets the description's face, height and escapement (tenths of a degree) and
    // creates the font from it.
    void SetFont(const std::string& face, int height, int escapement);
    // A font of size tenths of a point for the device dc; the description keeps height =
    // size, the created font the page height of that size on dc. Returns the font.
    const Font& SetPointFont(const std::string& face, int size, int escapement, int charSet,
                             const CDC& dc);
    const std::optional<Font>& GetFont() const { return ToolsOrNone().font; }
    const Font& GetLogFont() const { return ToolsOrNone().logFont; }

    void SetBounds(int left, int top, int right, int bottom);
    // Widens the bounds to take in the point; meaningful after SetBounds.
    void ExtendBounds(int x, int y);
    PageRect GetBounds() const { return bounds; }
    PagePoint GetLastDragPoint() const { return lastDragPoint; }

    int GetSchema() const override { return 1; }
    void Store(ArchiveWriter& archive) const override;
    void Load(ArchiveReader& archive, int schema) override;

    // The operations a layer drives, with their base behaviour.
    virtual void AttachToLayer(CObjectLayer* owner);
    // The object's block of the text report, made for the block alone: its lines and the
    // power (kW) it adds to the layer's totals of plant demand, or for a room the sensible
    // and latent loads (kW) it adds to the layer's room lines instead. It changes nothing
    // but the object, so the blocks of many objects may be made on several threads. None in
    // the base.
    struct ReportPart {
        std::vector<std::string> lines;
        double power = 0.0;
        bool roomLoads = false;
        double roomSensibleLoad = 0.0;
        double roomLatentLoad = 0.0;
        // kW, listed apart from demand: the heat a heat recovery's supply side recovers and
        // a fan's electrical power; none for every other object.
        std::optional<double> recoveredHeat = std::nullopt;
        std::optional<double> fanPower = std::nullopt;
    };
    virtual ReportPart MakeReportPart(bool perSecondUnits);
    virtual int UpdateLinked();
    // Forgets the last drag point and enters the rubber-band state; returns the previous
    // state.
    virtual int BeginDrag();
    virtual int MoveTo(int x, int y);
    virtual int HitTest(PagePoint point);
    virtual int Recalc();
    virtual int Draw(CDC* dc, const PageRect& update);
    virtual int DragTo(int x, int y);
    virtual int DrawLabels(CDC* dc, int labelHeight, int option);
    // Whether the normalised rectangle and the normalised bounds overlap in an area (as
    // rectangles touching at an edge do not).
    virtual bool IntersectsRect(const PageRect& rect) const;

protected:
    std::string name;
    COLORREF color = 0;
    RasterOp drawMode = RasterOp::CopyPen;
    int visible = 1;
    int drawState = Normal;
    PageRect bounds{notSet, notSet, notSet, notSet};
    // The description every object starts with.
    static Font InitialLogFont() { return {"Arial CE", 10, 100, 0, 0}; }
    // Makes the font description the one every object starts with.
    void ResetLogFont() { Tools().logFont = InitialLogFont(); }
    CObjectLayer* layer = nullptr;
    std::optional<ListPosition> listPosition;
    PagePoint lastDragPoint{notSet, notSet};
    COLORREF drawColor = layerColor;

private:
    // What the object draws with, made by the first call that sets any of it: an object
    // that is never drawn (as in a text command) carries none of it.
    struct DrawingTools {
        int currentPen = -1; // index into pens; -1 none
        std::array<Pen, penCount> pens{};
        std::optional<Brush> brush;
        std::optional<Font> font;
        Font logFont = InitialLogFont();
    };
    DrawingTools& Tools();
    // The object's tools, or those of an object that has set none.
    const DrawingTools& ToolsOrNone() const;

    std::unique_ptr<DrawingTools> tools;
};
