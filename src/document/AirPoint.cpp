#include "document/AirPoint.h"

#include "archive/ArchiveError.h"
#include "archive/ArchiveReader.h"
#include "archive/ArchiveWriter.h"
#include "chart/AxisCrdSys.h"
#include "chart/ChartArea.h"
#include "chart/PolylineCull.h"
#include "document/ActiveDocument.h"
#include "document/AirProcess.h"
#include "document/Hints.h"
#include "document/Layer.h"
#include "document/PsycharDoc.h"
#include "document/WindowColor.h"
#include "resources/StringIds.h"
#include "resources/StringTable.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdlib>
#include <iterator>

int pointCounter = 0;

namespace {

// Label height of the layer's label pass, page units.
constexpr int labelPassHeight = 60;
// Marker and stamp half-sizes in a vector export, page units.
constexpr int exportMarkerHalfSize = 21;
constexpr int exportStampHalfSize = 100;
// A point is hit within this page distance (1 mm).
constexpr double hitDistance = 10.0;
// Label fonts: page height into a vector export; size in tenths of a point elsewhere.
constexpr int exportLabelHeight = 50;
constexpr int labelPointSize = 100;
constexpr int centralEuropeanCharSet = 238;
// How far past its line a stroke of a point's pen reaches, device pixels (a one-pixel
// line, antialiased, moved half a pixel to the pixel centres), with room to spare.
constexpr int strokeReach = 4;

const char* const labelFace = "Arial CE";
const std::string eightSpaces(8, ' ');
const std::string sixteenSpaces(16, ' ');

// The overlap of two rectangles with top > bottom; false when they share no area.
bool Intersect(const PageRect& a, const PageRect& b, PageRect& overlap) {
    overlap = {std::max(a.left, b.left), std::min(a.top, b.top), std::min(a.right, b.right),
               std::max(a.bottom, b.bottom)};
    return overlap.left < overlap.right && overlap.bottom < overlap.top;
}

} // namespace

CAirPoint::CAirPoint() {
    ++pointCounter;
}

CAirPoint::CAirPoint(std::string pointName) : CGrphObj(std::move(pointName)) {}

void CAirPoint::Store(ArchiveWriter& archive) const {
    CGrphObj::Store(archive);
    archive.WriteDouble(air.x);
    archive.WriteDouble(air.h);
    archive.WriteDouble(dryAirFlux);
    archive.WriteUInt16(isolines.Word());
    archive.WriteString(text1);
    archive.WriteString(text2);
}

void CAirPoint::Load(ArchiveReader& archive, int schema) {
    if (!AcceptsSchema(schema))
        throw ArchiveError(ArchiveError::Kind::UnexpectedFormat, "air point version not 1 or 2");
    CGrphObj::Load(archive, schema);
    loadedX = archive.ReadDouble();
    loadedH = archive.ReadDouble();
    loadedFlux = archive.ReadDouble();
    loadedFlags = archive.ReadUInt16();
    if (schema == 2) {
        text1 = archive.ReadString();
        text2 = archive.ReadString();
    } else {
        text1.clear();
        text2.clear();
    }
}

CPsycharDoc* CAirPoint::GetDocument() const {
    if (const auto* owner = dynamic_cast<const CLayer*>(layer); owner && owner->GetDocument())
        return owner->GetDocument();
    return GetActiveChartDocument();
}

int CAirPoint::SetParams(const PointSettings& s) {
    coordSystem = s.coordSystem;
    isolines = IsolineSet::FromWord(s.isolineFlags);
    color = s.color;
    visible = s.visible;
    air.SetRanges(s.pressure, s.xMin, s.xMax, s.tMin, s.tMax);
    air.SetSaturationOverIce(s.saturationOverIce);
    air.SetXH(s.x, s.h);
    ClearIsolines();
    isolinesPending = true;
    return 1;
}

void CAirPoint::GetSettings(PointSettings& s) const {
    s.pressure = air.pressure;
    s.x = air.x;
    s.h = air.h;
    s.coordSystem = coordSystem;
    s.xMin = air.xMin;
    s.xMax = air.xMax;
    s.tMin = air.tMin;
    s.tMax = air.tMax;
    s.saturationOverIce = air.SaturationOverIce();
    s.color = color;
    s.isolineFlags = isolines.Word();
    s.visible = visible;
}

void CAirPoint::SetValuePosition(double x, double h) {
    air.x = x;
    air.h = h;
    Recalc();
}

void CAirPoint::MoveStateTo(double x, double h) {
    PointSettings settings;
    GetSettings(settings);
    settings.x = x;
    settings.h = h;
    SetParams(settings);
}

void CAirPoint::MoveStateToPage(PagePoint page) {
    double x = 0.0;
    double h = 0.0;
    if (coordSystem != nullptr)
        coordSystem->PageToChart(page.x, page.y, x, h);
    MoveStateTo(std::max(x, 0.0), h);
}

PagePoint CAirPoint::ToPage(double x, double h) const {
    return coordSystem->ChartToPage(x, h);
}

PagePoint CAirPoint::GetPagePosition() const {
    return coordSystem ? ToPage(air.x, air.h) : PagePoint{};
}

void CAirPoint::ClearIsolines() {
    isolinePoints.clear();
    runCount = 0;
    isolinesPending = false;
}

void CAirPoint::EnsureIsolines() const {
    if (!isolinesPending)
        return;
    isolinesPending = false;
    BuildIsolines();
}

std::span<const PagePoint> CAirPoint::GetIsolinePoints() const {
    EnsureIsolines();
    return isolinePoints;
}

std::span<const int> CAirPoint::GetIsolineRuns() const {
    EnsureIsolines();
    return {isolineRuns.data(), runCount};
}

void CAirPoint::AddIsoline(std::initializer_list<PagePoint> vertices) const {
    int stored = 0;
    for (const PagePoint& vertex : vertices) {
        if (isolinePoints.size() >= static_cast<std::size_t>(maxIsolineVertices))
            break;
        isolinePoints.push_back(vertex);
        ++stored;
    }
    if (stored > 0 && runCount < isolineRuns.size())
        isolineRuns[runCount++] = stored;
}

// An isotherm of temperature T (deg C) through the unsaturated region and, when T lies
// within the chart's saturation range, on along the fog isotherm to the right edge.
void CAirPoint::AddDryBulbLikeIsotherm(double T) const {
    const double firstMax = coordSystem->GetFirstMax();
    const PagePoint start = ToPage(0.0, CAir::Enthalpy(0.0, T));
    if (T <= air.DewPoint(firstMax)) {
        const double xs = air.HumidityRatio(T, 1.0);
        const double hEnd =
            T < 0.0 ? air.FogEnthalpyIce(firstMax, T) : air.FogEnthalpyWater(firstMax, T);
        AddIsoline({start, ToPage(xs, CAir::Enthalpy(xs, T)), ToPage(firstMax, hEnd)});
    } else {
        const PagePoint end = ToPage(firstMax, CAir::Enthalpy(firstMax, T));
        AddIsoline({start, end, end});
    }
}

// The line of the point's relative humidity, traced every 2 deg C from tMin; the trace
// step that contains the boiling point lands on it. The saturation pressures of the trace
// temperatures are the document's, computed once for all its points.
int CAirPoint::IsohumeVertexCount() const {
    // Vertices beyond the cap would be dropped, so the count is bounded by it (and a
    // non-finite range gives none).
    const double count = std::trunc((coordSystem->GetSecondMax() - air.tMin) * 0.5);
    return count > 0.0 ? static_cast<int>(std::min(count, double{maxIsolineVertices})) : 0;
}

bool CAirPoint::CanMakeIsolinesAlongside() const {
    if (!IsolinesWait())
        return false;
    if (!isolines.Has(Isoline::RelativeHumidity))
        return true;
    const CPsycharDoc* document = GetDocument();
    return document == nullptr || document->isohumePressures.Holds(air, IsohumeVertexCount());
}

void CAirPoint::AddIsohume() const {
    const double T0 = air.tMin;
    const int n = IsohumeVertexCount();
    const double phi = air.phi;
    const double tBoil = air.tBoil;
    IsohumePressures ownPressures;
    CPsycharDoc* document = GetDocument();
    IsohumePressures& pressures = document ? document->isohumePressures : ownPressures;
    const std::span<const double> saturated = pressures.Get(air, n);
    const std::size_t runStart = isolinePoints.size();
    const CAxisCrdSys& coordinates = *coordSystem;
    PagePoint previous = coordinates.ChartToPage(0.0, 0.0);
    for (int i = 0; i < n && isolinePoints.size() < static_cast<std::size_t>(maxIsolineVertices);
         ++i) {
        const double low = T0 + IsohumePressures::step * i;
        const bool boils = tBoil > low && tBoil < low + IsohumePressures::step;
        const double T = boils ? tBoil : low;
        if (!(phi == 1.0 && T >= tBoil)) {
            const double x = boils ? air.HumidityRatio(T, phi)
                                   : air.HumidityRatioAtVapourPressure(phi * saturated[i]);
            previous = coordinates.ChartToPage(x, CAir::Enthalpy(x, T));
        }
        isolinePoints.push_back(previous);
    }
    const std::size_t stored = isolinePoints.size() - runStart;
    if (stored > 0 && runCount < isolineRuns.size())
        isolineRuns[runCount++] = static_cast<int>(stored);
}

// The line of the point's specific volume through the unsaturated region and, when the
// volume is reached on the saturation curve inside the chart, on along the fog isotherm
// of its saturation point.
void CAirPoint::AddIsochore() const {
    const double firstMax = coordSystem->GetFirstMax();
    const double v = air.v;
    const PagePoint start = ToPage(0.0, air.EnthalpyAtVolume(0.0, v));
    if (air.VolumeAtPhi(air.DewPoint(firstMax), 1.0) > v) {
        const double xs = air.HumidityRatioAtVolume(v, 1.0);
        const double h1 = air.EnthalpyAtVolume(xs, v);
        const double T1 = air.FogTemperature(xs, h1);
        const double hEnd =
            T1 < 0.0 ? air.FogEnthalpyIce(firstMax, T1) : air.FogEnthalpyWater(firstMax, T1);
        AddIsoline({start, ToPage(xs, h1), ToPage(firstMax, hEnd)});
    } else {
        const PagePoint end = ToPage(firstMax, air.EnthalpyAtVolume(firstMax, v));
        AddIsoline({start, end, end});
    }
}

void CAirPoint::BuildIsolines() const {
    if (coordSystem == nullptr)
        return;
    const double firstMin = coordSystem->GetFirstMin();
    const double firstMax = coordSystem->GetFirstMax();
    const double secondMin = coordSystem->GetSecondMin();
    const double secondMax = coordSystem->GetSecondMax();

    // Reserve what this build needs, so that a rebuild of the same kind allocates nothing.
    const double isohumeCount = std::trunc((secondMax - air.tMin) * 0.5);
    std::size_t needed = 0;
    const int sizes[isolineKindCount] = {2, 2, 3, 3, 3, 0, 3, 2};
    for (int bit = 0; bit < isolineKindCount; ++bit) {
        const auto kind = static_cast<Isoline>(bit);
        if (isolines.Has(kind))
            needed += kind == Isoline::RelativeHumidity
                          ? static_cast<std::size_t>(
                                std::clamp(isohumeCount, 0.0, double{maxIsolineVertices}))
                          : sizes[bit];
    }
    isolinePoints.reserve(std::min(needed, static_cast<std::size_t>(maxIsolineVertices)));

    if (isolines.Has(Isoline::HumidityRatio)) {
        const double hEnd = air.tBoil >= air.t ? secondMax : CAir::Enthalpy(air.x, air.tBoil);
        AddIsoline({ToPage(air.x, secondMin), ToPage(air.x, hEnd)});
    }
    if (isolines.Has(Isoline::Enthalpy))
        AddIsoline({ToPage(firstMin, air.h), ToPage(firstMax, air.h)});
    if (isolines.Has(Isoline::DryBulb))
        AddDryBulbLikeIsotherm(air.t);
    if (isolines.Has(Isoline::DewPoint))
        AddDryBulbLikeIsotherm(air.tDewPoint());
    if (isolines.Has(Isoline::WetBulb))
        AddDryBulbLikeIsotherm(air.tWetBulb());
    if (isolines.Has(Isoline::RelativeHumidity))
        AddIsohume();
    if (isolines.Has(Isoline::Volume))
        AddIsochore();
    if (isolines.Has(Isoline::SaturationHumidityRatio) && air.IsFog())
        AddIsoline({ToPage(air.xSat, secondMin), ToPage(air.xSat, air.hSat())});
}

void CAirPoint::DrawIsolines(CDC* dc, const PageRect& rect, RasterOp op) const {
    EnsureIsolines();
    dc->SaveDC();
    dc->SetClipRect(rect);
    dc->SetROP2(op);
    dc->SelectPen(GetPen(0));
    dc->PolyPolyline(isolinePoints, GetIsolineRuns());
    dc->RestoreDC();
}

const PointTexts& CAirPoint::FormatTexts() {
    const CPsycharDoc* document = GetDocument();
    if (!texts)
        texts = std::make_unique<PointTexts>();
    *texts = FormatPointTexts(air, dryAirFlux, document && document->perSecondUnits,
                              document ? document->displayUnits : UnitSystem::SI);
    return *texts;
}

const PointTexts& CAirPoint::GetTexts() const {
    static const PointTexts none;
    return texts ? *texts : none;
}

std::vector<std::string> CAirPoint::ReportBlock() const {
    const CPsycharDoc* document = GetDocument();
    if (document == nullptr)
        return {};
    // The texts follow the state and the units of this moment, as the tree shows them. They
    // are formatted for the block alone: a report of many points keeps none of them.
    const PointTexts blockTexts =
        FormatPointTexts(air, dryAirFlux, document->perSecondUnits, document->displayUnits);
    std::vector<std::string> lines;
    lines.emplace_back();
    lines.push_back(eightSpaces + LoadString(IDS_REPORT_POINT_NAME) + ": " + name);
    for (const PointTextRow& row : PointReportRows(blockTexts))
        lines.push_back(sixteenSpaces + LoadString(row.labelId) + " " + *row.text);
    lines.push_back(sixteenSpaces + LoadString(IDS_REPORT_AIR_STATE) + ": " + blockTexts.state);
    return lines;
}

void CAirPoint::AttachToLayer(CObjectLayer* owner) {
    JoinLayer(owner);
    TakeLoadedState();
}

void CAirPoint::JoinLayer(CObjectLayer* owner) {
    SetLayer(owner);
    ++pointCounter;
}

void CAirPoint::TakeLoadedState() {
    const CPsycharDoc* document = GetDocument();
    PointSettings s = document ? document->settings.pointSettings : PointSettings{};
    s.color = color;
    s.x = loadedX;
    s.h = loadedH;
    s.isolineFlags = loadedFlags;
    SetParams(s);
    dryAirFlux = loadedFlux;
    const PagePoint page = GetPagePosition();
    SetBounds(page.x - 1, page.y + 1, page.x + 1, page.y - 1);
}

bool CAirPoint::TakeStoredValues(const CAirPoint& read) {
    // Bit for bit, so that 0 and -0 count as different, as they do in the stream.
    const auto same = [](double a, double b) {
        return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
    };
    if (read.color == color && read.visible == visible && read.text1 == text1 &&
        read.text2 == text2 && same(read.loadedX, air.x) && same(read.loadedH, air.h) &&
        same(read.loadedFlux, dryAirFlux) && read.loadedFlags == isolines.Word())
        return false;
    color = read.color;
    visible = read.visible;
    drawColor = color;
    text1 = read.text1;
    text2 = read.text2;
    loadedX = read.loadedX;
    loadedH = read.loadedH;
    loadedFlux = read.loadedFlux;
    loadedFlags = read.loadedFlags;
    AttachToLayer(layer);
    return true;
}

int CAirPoint::Recalc() {
    PointSettings s;
    if (const CPsycharDoc* document = GetDocument())
        s = document->settings.pointSettings;
    else
        GetSettings(s);
    s.color = color;
    s.x = air.x;
    s.h = air.h;
    s.isolineFlags = isolines.Word();
    s.visible = visible;
    s.coordSystem = coordSystem;
    SetParams(s);
    const PagePoint page = GetPagePosition();
    SetBounds(page.x - 1, page.y + 1, page.x + 1, page.y - 1);
    return 1;
}

int CAirPoint::MoveTo(int x, int y) {
    if (coordSystem == nullptr)
        return 0;
    coordSystem->PageToChart(x, y, air.x, air.h);
    return Recalc();
}

void CAirPoint::Notify(int hint) {
    if (CPsycharDoc* document = GetDocument())
        document->UpdateAllViews(nullptr, hint, this);
}

int CAirPoint::DragTo(int x, int y) {
    if (lastDragPoint.x != notSet || lastDragPoint.y != notSet) {
        MoveTo(lastDragPoint.x, lastDragPoint.y);
        Notify(HINT_DRAW_STATE);
    }
    MoveTo(x, y);
    Notify(HINT_DRAW_STATE);
    lastDragPoint = {x, y};
    return 1;
}

int CAirPoint::HitTest(PagePoint point) {
    const PagePoint page = GetPagePosition();
    const bool hit = std::hypot(static_cast<double>(page.x) - point.x,
                                static_cast<double>(page.y) - point.y) < hitDistance;
    return hit ? 1 : 0;
}

COLORREF CAirPoint::DrawingColor() const {
    if (drawState == Normal) {
        if (color != layerColor)
            return color;
        return layer ? layer->GetColor() : RGB(0, 0, 0);
    }
    return drawColor;
}

bool CAirPoint::ScreenStamp(const CDC& dc, int X, int Y, PageRect& stamp) const {
    const CPsycharDoc* document = GetDocument();
    const int stampSize =
        document ? document->settings.area.stampSize : ChartAreaSettings{}.stampSize;
    const int f = dc.GetDpiY() * 8 / 144;
    const int halfDevice = (stampSize + 1) * (8 * f / 10);
    const PageSize half = dc.DeviceToPageSize(halfDevice, halfDevice);
    stamp = {X - half.cx, Y + half.cy, X + half.cx, Y - half.cy};
    if (document == nullptr || document->GetChartArea() == nullptr)
        return stamp.left < stamp.right && stamp.bottom < stamp.top;
    return Intersect(stamp, document->GetChartArea()->GetRect(), stamp);
}

int CAirPoint::Draw(CDC* dc, const PageRect& update) {
    if (!visible || !IntersectsRect(update))
        return 0;
    const COLORREF drawing = DrawingColor();
    SetPen(0, PenStyle::Solid, 0, drawing);
    SetBrush(drawing);
    dc->SaveDC();
    dc->SelectPen(GetPen(0));
    dc->SelectBrush(*GetBrush());
    dc->SetROP2(drawMode);

    const PagePoint page = GetPagePosition();
    const int X = page.x;
    const int Y = page.y;
    PageRect stamp;
    bool hasStamp = true;
    if (dc->IsVectorExport()) {
        dc->Ellipse(MarkerRect(*dc));
        DrawLabels(dc, labelPassHeight, 0);
        const int s = exportStampHalfSize;
        stamp = {X - s, Y + s, X + s, Y - s};
    } else {
        dc->Ellipse(MarkerRect(*dc));
        DrawLabels(dc, labelPassHeight, 0);
        hasStamp = ScreenStamp(*dc, X, Y, stamp);
        if (hasStamp) {
            ExtendBounds(stamp.left, stamp.top);
            ExtendBounds(stamp.right, stamp.bottom);
        }
    }
    if (hasStamp)
        DrawStampIsolines(dc, stamp);
    dc->RestoreDC();
    return 1;
}

void CAirPoint::DrawStampIsolines(CDC* dc, const PageRect& stamp) const {
    EnsureIsolines();
    if (runCount == 0)
        return;
    dc->SetClipRect(stamp);
    // An isoline crosses the whole chart, the stamp is a few millimetres: only the segments
    // that can reach the stamp go to the device, which clips them to it as before.
    const PageSize reach = dc->DeviceToPageSize(strokeReach, strokeReach);
    const int marginX = std::abs(reach.cx) + 1;
    const int marginY = std::abs(reach.cy) + 1;
    const PageRect box = stamp.Normalized();
    thread_local std::vector<PagePoint> keptPoints;
    thread_local std::vector<int> keptRuns;
    CullPolylines(
        isolinePoints, {isolineRuns.data(), runCount},
        {box.left - marginX, box.top + marginY, box.right + marginX, box.bottom - marginY},
        keptPoints, keptRuns);
    if (!keptRuns.empty())
        dc->PolyPolyline(keptPoints, keptRuns);
}

PageRect CAirPoint::MarkerRect(const CDC& dc) const {
    const PagePoint page = GetPagePosition();
    const int X = page.x;
    const int Y = page.y;
    if (dc.IsVectorExport()) {
        const int m = exportMarkerHalfSize;
        return {X - m, Y + m, X + m, Y - m};
    }
    const int f = dc.GetDpiY() * 8 / 144;
    PageSize marker = dc.DeviceToPageSize(f, f);
    marker.cx = marker.cx == 0 ? 1 : marker.cx;
    marker.cy = marker.cy == 0 ? 1 : marker.cy;
    return {X - marker.cx, Y + marker.cy, X + marker.cx, Y - marker.cy};
}

void CAirPoint::SelectLabelFont(CDC& dc) {
    if (dc.IsVectorExport()) {
        // From the description every object starts with, not the one a screen's point font
        // left behind, so that a picture does not depend on what was drawn before it.
        ResetLogFont();
        SetFont(labelFace, exportLabelHeight, 0);
    } else
        SetPointFont(labelFace, labelPointSize, 0, centralEuropeanCharSet, dc);
    dc.SelectFont(*GetFont());
}

std::optional<CAirPoint::LabelSize> CAirPoint::MeasureLabel(CDC& dc) {
    if (!visible || name.starts_with('_') || drawState == RubberBand)
        return std::nullopt;
    dc.SaveDC();
    SelectLabelFont(dc);
    const LabelSize size{dc.GetTextExtent(name), std::abs(GetFont()->height)};
    dc.RestoreDC();
    return size;
}

int CAirPoint::DrawLabels(CDC* dc, int /*labelHeight*/, int /*option*/) {
    if (!visible || name.starts_with('_') || drawState == RubberBand)
        return 0;
    const bool vectorExport = dc->IsVectorExport();
    const PagePoint page = GetPagePosition();

    dc->SaveDC();
    dc->SetBkColor(dc->IsPrinting() || vectorExport ? RGB(255, 255, 255) : WindowColor());
    dc->SetTextAlign({HorzAlign::Left, VertAlign::Baseline});
    dc->SetTextColor(DrawingColor());
    SelectLabelFont(*dc);
    const int height = std::abs(GetFont()->height);
    const PagePoint offset =
        labelOffset.value_or(PagePoint{static_cast<int>(1.5 * height), -height});
    const int textX = page.x + offset.x;
    const int textY = page.y + offset.y;
    dc->TextOut(textX, textY, name);
    if (!vectorExport) {
        const PageSize extent = dc->GetTextExtent(name);
        SetBounds(textX, textY + extent.cy, textX + extent.cx, textY);
    }
    dc->RestoreDC();
    return 1;
}

ChartState StateOf(const CAirPoint& point) {
    return {point.air.x, point.air.h};
}

void SetState(CAirPoint& point, ChartState state) {
    point.SetValuePosition(state.x, state.h);
}
