#pragma once

#include "chart/ChartSettings.h"
#include "chart/ChartState.h"
#include "chart/GrphObj.h"
#include "document/PointTexts.h"
#include "document/TreeItem.h"
#include "thermo/Air.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

class CAirProcess;
class CAxisCrdSys;
class CLayer;
class CPsycharDoc;

// Air points counted since the last file was read, shared by all documents: every point
// constructed without a name adds one, reading a file sets it to 0 and every loaded user
// point adds one when it is attached. The dialogs propose "P%d" with the counter plus one.
extern int pointCounter;

// One state of moist air placed on the chart: a marker at the state's (x, h), a label with
// its name, the isolines through the state drawn inside a small square around the marker
// (the stamp), and the dry-air mass flux through the state. A point is the end point of
// at most one process (inProcess) and an inlet of at most one (outProcess); the layer owns
// points and processes alike, so both links are non-owning.
//
// Persistent body (schema 2, versions 1 and 2 read), after the graphic object's: x, h,
// dryAirFlux, isoline flags, and in version 2 text1 and text2. The loaded values take
// effect in AttachToLayer.
//
// The point reaches its document through its layer, or the active chart document while it
// is in none.
class CAirPoint : public CGrphObj {
public:
    // At most this many isoline vertices are kept; further vertices are dropped.
    static constexpr int maxIsolineVertices = 5000;

    // An unnamed point (read from a file, or about to be named): counts in pointCounter.
    CAirPoint();
    explicit CAirPoint(std::string pointName);

    const char* GetClassName() const override { return "CAirPoint"; }
    int GetSchema() const override { return 2; }
    // The versions a stream may hold.
    static bool AcceptsSchema(int schema) { return schema == 1 || schema == 2; }
    void Store(ArchiveWriter& archive) const override;
    // A version other than 1 or 2 fails with ArchiveError UnexpectedFormat.
    void Load(ArchiveReader& archive, int schema) override;

    // Takes coordinate system, isoline flags, colour, visible flag, the pressure and ranges
    // and the state (x, h); the isolines of the new state are made when next asked for.
    // Returns 1.
    int SetParams(const PointSettings& s);
    // Pressure, x, h, coordinate system, x range and t range from air; colour, isoline
    // flags and visible flag from the point. The other fields of s are left as they are.
    void GetSettings(PointSettings& s) const;
    // Moves the state to (x in kg/kg, h in kJ/kg) and recomputes (Recalc).
    void SetValuePosition(double x, double h);
    // Moves the state to (x in kg/kg, h in kJ/kg) with the point's own settings (not the
    // document's, as Recalc takes), its isolines to be made again: the diagram point as it
    // follows the pointer.
    void MoveStateTo(double x, double h);
    // MoveStateTo the state under the page point of its coordinate system, a negative
    // humidity ratio taken as 0: the diagram point following the pointer.
    void MoveStateToPage(PagePoint page);
    // Page position of the state; (0, 0) without a coordinate system.
    PagePoint GetPagePosition() const;
    // Whether the isolines wait to be made at their first draw.
    bool IsolinesWait() const { return isolinesPending && coordSystem != nullptr; }
    // Whether they wait and may be made now on a thread of their own, beside other points'
    // (MakeWaitingIsolines): where they read the document's table of isohume pressures, it
    // holds all they need, so that they only read it.
    bool CanMakeIsolinesAlongside() const;
    // Makes the isolines that wait for their first draw.
    void MakeWaitingIsolines() const { EnsureIsolines(); }

    // Draws only the isoline polylines with pen 0, clipped to the rectangle, with the
    // raster operation (the chart view's cursor).
    void DrawIsolines(CDC* dc, const PageRect& rect, RasterOp op) const;
    // No isolines until the next SetParams.
    void ClearIsolines();
    // The isolines' vertices of the state. They are made when first asked for after a
    // SetParams, not by it: the text commands and the states of a big document never draw
    // them.
    std::span<const PagePoint> GetIsolinePoints() const;
    // Vertices per polyline, in order; they add up to the vertex count.
    std::span<const int> GetIsolineRuns() const;

    // Formats the sixteen parameter texts with the document's units (per hour without a
    // document) and returns them.
    const PointTexts& FormatTexts();
    // The texts as formatted last; all empty before the first FormatTexts.
    const PointTexts& GetTexts() const;

    CAxisCrdSys* GetCoordSystem() const { return coordSystem; }
    // The isolines drawn through the state, over the stored flag word.
    IsolineSet GetIsolines() const { return isolines; }
    TreeItem GetTreeItem() const { return treeItem; }
    void SetTreeItem(TreeItem item) { treeItem = item; }
    // The document of the point's layer, or the active chart document outside a layer.
    CPsycharDoc* GetDocument() const;

    // JoinLayer, then TakeLoadedState.
    void AttachToLayer(CObjectLayer* owner) override;
    // The first half of attaching: the point joins the layer and counts in pointCounter.
    void JoinLayer(CObjectLayer* owner);
    // The second half: the loaded state with the document's point settings, and its
    // bounds. It changes nothing but the point, so the points of a document may take
    // their states on several threads.
    void TakeLoadedState();
    // A point of this layer takes what a stream held for the same point (read, not yet
    // attached): colour, visible flag, the two texts and the values attaching takes, and is
    // attached again with them. Nothing is done when they equal the point's own; returns
    // whether anything changed.
    bool TakeStoredValues(const CAirPoint& read);
    // The point's report block: an empty line, the name, the parameter rows and the state,
    // with the texts of this moment in the document's units; none outside a document. It
    // changes nothing, so the blocks of many points may be made on several threads once
    // their states' values are computed.
    std::vector<std::string> ReportBlock() const;
    // The processes linked to the point follow its new state: the incoming one adapts
    // from its end (and reshapes upstream), then the outgoing one recomputes its end.
    // Returns 1 when a process was updated, else 0. Defined with the chain adjustment.
    int UpdateLinked() override;
    int MoveTo(int x, int y) override;
    // Whether the page point lies closer than 1 mm to the point's page position (1) or
    // not (0).
    int HitTest(PagePoint point) override;
    int Recalc() override;
    int Draw(CDC* dc, const PageRect& update) override;
    int DragTo(int x, int y) override;
    int DrawLabels(CDC* dc, int labelHeight, int option) override;

    // A point is the inlet of at most one process: whether it is one already, so that no
    // further process may start here.
    bool StartsProcess() const { return outProcess != nullptr; }
    // The name label as DrawLabels writes it on dc: its extent and the font's height; none
    // for a point that shows no label (hidden, a system name, a rubber band).
    struct LabelSize {
        PageSize text;
        int height = 0;
    };
    std::optional<LabelSize> MeasureLabel(CDC& dc);
    // The marker's rectangle on dc, page units.
    PageRect MarkerRect(const CDC& dc) const;
    // Where the label's text starts, relative to the point's page position, as the labels
    // of the document were laid out (PointLabelLayout); none: where it has always stood,
    // 1.5 font heights to the right and one below.
    void SetLabelOffset(std::optional<PagePoint> offset) { labelOffset = offset; }

    CAir air;
    CAirProcess* inProcess = nullptr;
    CAirProcess* outProcess = nullptr;
    double dryAirFlux = 1.0; // kg/s of dry air
    // Two texts carried in version 2 files, shown and edited nowhere.
    std::string text1;
    std::string text2;

private:
    // The colour of the marker, label and stamp: the layer's in the normal state with the
    // layer colour, otherwise the colour of the draw state.
    COLORREF DrawingColor() const;
    void EnsureIsolines() const;
    void BuildIsolines() const;
    void AddIsoline(std::initializer_list<PagePoint> vertices) const;
    void AddDryBulbLikeIsotherm(double T) const;
    void AddIsohume() const;
    // The vertices of the isohume: one per trace step from tMin over the chart, capped.
    int IsohumeVertexCount() const;
    void AddIsochore() const;
    // The isolines inside the stamp, with what reaches it past its border.
    void DrawStampIsolines(CDC* dc, const PageRect& stamp) const;
    PagePoint ToPage(double x, double h) const;
    // Selects the label's font on dc as DrawLabels writes with it.
    void SelectLabelFont(CDC& dc);
    // The stamp square around (X, Y) for a screen or printer, intersected with the chart
    // area; false when nothing of it is left.
    bool ScreenStamp(const CDC& dc, int X, int Y, PageRect& stamp) const;
    void Notify(int hint);

    CAxisCrdSys* coordSystem = nullptr;
    // Made on demand (EnsureIsolines), so kept mutable: they follow from the state alone.
    mutable std::vector<PagePoint> isolinePoints;
    // One run per isoline kind at most: kept in the point, not on the heap.
    mutable std::array<int, 8> isolineRuns{};
    mutable std::size_t runCount = 0;
    mutable bool isolinesPending = false;
    TreeItem treeItem = noTreeItem;
    IsolineSet isolines;
    // Made by the first FormatTexts: most points of a big document never format theirs.
    std::unique_ptr<PointTexts> texts;
    double loadedX = 0.0;
    double loadedH = 0.0;
    double loadedFlux = 1.0;
    std::uint16_t loadedFlags = 0;
    std::optional<PagePoint> labelOffset;
};

// The chart state a point holds.
ChartState StateOf(const CAirPoint& point);
// Moves the point to the state (set value position: store, recalc, no propagation).
void SetState(CAirPoint& point, ChartState state);
