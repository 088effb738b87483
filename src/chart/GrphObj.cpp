#include "chart/GrphObj.h"

#include "archive/ArchiveReader.h"
#include "archive/ArchiveWriter.h"
#include "chart/ObjectLayer.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <stdexcept>
#include <utility>

namespace {

constexpr COLORREF selectedColor = RGB(3, 159, 192);
constexpr COLORREF highlightedColor = RGB(3, 189, 228);

COLORREF Complement(COLORREF value) {
    return RGB(255 - GetRValue(value), 255 - GetGValue(value), 255 - GetBValue(value));
}

void CheckPenIndex(int index) {
    if (index < 0 || index >= CGrphObj::penCount)
        throw std::invalid_argument("pen index outside 0..7");
}

// Page height of a font of size tenths of a point on dc: the size in device pixels
// (rounded as a multiply-divide rounds) converted to page units, as a character height.
int PointFontHeight(int size, const CDC& dc) {
    const long pixels = std::lround(static_cast<double>(dc.GetDpiY()) * size / 720.0);
    return -std::abs(dc.DeviceToPageSize(0, static_cast<int>(pixels)).cy);
}

} // namespace

void CGrphObj::SetName(std::string text) {
    std::string previous = std::exchange(name, std::move(text));
    if (layer && listPosition)
        layer->ObjectRenamed(*this, previous);
}

int CGrphObj::SetVisible(int flag) {
    return std::exchange(visible, flag);
}

int CGrphObj::SetDrawState(int state) {
    // An object outside any layer takes black, the colour of the system layers.
    const COLORREF ownerColor = layer ? layer->GetColor() : RGB(0, 0, 0);
    switch (state) {
    case Normal:
        drawColor = color == layerColor ? ownerColor : color;
        drawMode = RasterOp::CopyPen;
        break;
    case Inverse:
        drawColor = Complement(ownerColor);
        drawMode = RasterOp::CopyPen;
        break;
    case Selected:
        drawColor = selectedColor;
        drawMode = RasterOp::CopyPen;
        break;
    case Highlighted:
        drawColor = highlightedColor;
        drawMode = RasterOp::CopyPen;
        break;
    case RubberBand:
        drawColor = RGB(0, 0, 0);
        drawMode = RasterOp::NotXorPen;
        break;
    default:
        break;
    }
    return std::exchange(drawState, state);
}

CGrphObj::DrawingTools& CGrphObj::Tools() {
    if (!tools)
        tools = std::make_unique<DrawingTools>();
    return *tools;
}

const CGrphObj::DrawingTools& CGrphObj::ToolsOrNone() const {
    static const DrawingTools none;
    return tools ? *tools : none;
}

void CGrphObj::SetPen(int index, PenStyle style, int width, COLORREF value) {
    CheckPenIndex(index);
    DrawingTools& own = Tools();
    own.pens[index] = Pen{style, width, value};
    own.currentPen = index;
}

void CGrphObj::SelectPen(int index) {
    CheckPenIndex(index);
    Tools().currentPen = index;
}

const Pen* CGrphObj::GetCurrentPen() const {
    const DrawingTools& own = ToolsOrNone();
    return own.currentPen < 0 ? nullptr : &own.pens[own.currentPen];
}

const Pen& CGrphObj::GetPen(int index) const {
    CheckPenIndex(index);
    return ToolsOrNone().pens[index];
}

void CGrphObj::SetBrush(COLORREF value) {
    Tools().brush = Brush{value};
}

void CGrphObj::SetFont(const std::string& face, int height, int escapement) {
    DrawingTools& own = Tools();
    own.logFont.face = face;
    own.logFont.height = height;
    own.logFont.escapement = escapement;
    own.font = own.logFont;
}

const Font& CGrphObj::SetPointFont(const std::string& face, int size, int escapement, int charSet,
                                   const CDC& dc) {
    // The description of a point font as created: the face at the device height, normal
    // weight, the default character set.
    DrawingTools& own = Tools();
    own.logFont = Font{face, PointFontHeight(size, dc), 0, 0, 1};
    own.logFont.height = size;
    own.logFont.escapement = escapement;
    own.logFont.charSet = charSet;
    Font created = own.logFont;
    created.height = PointFontHeight(size, dc);
    own.font = std::move(created);
    return *own.font;
}

void CGrphObj::SetBounds(int left, int top, int right, int bottom) {
    bounds = {left, top, right, bottom};
}

void CGrphObj::ExtendBounds(int x, int y) {
    bounds.left = std::min(bounds.left, x);
    bounds.right = std::max(bounds.right, x);
    bounds.top = std::max(bounds.top, y);
    bounds.bottom = std::min(bounds.bottom, y);
}

void CGrphObj::Store(ArchiveWriter& archive) const {
    archive.WriteString(name);
    archive.WriteInt32(static_cast<std::int32_t>(color));
    archive.WriteInt32(visible);
}

void CGrphObj::Load(ArchiveReader& archive, int /*schema*/) {
    name = archive.ReadString();
    color = static_cast<COLORREF>(archive.ReadInt32());
    visible = archive.ReadInt32();
    drawColor = color;
}

void CGrphObj::AttachToLayer(CObjectLayer* /*owner*/) {}

CGrphObj::ReportPart CGrphObj::MakeReportPart(bool /*perSecondUnits*/) {
    return {};
}

int CGrphObj::UpdateLinked() {
    return 0;
}

int CGrphObj::BeginDrag() {
    lastDragPoint = {notSet, notSet};
    return SetDrawState(RubberBand);
}

int CGrphObj::MoveTo(int /*x*/, int /*y*/) {
    return 1;
}

int CGrphObj::HitTest(PagePoint /*point*/) {
    return 0;
}

int CGrphObj::Recalc() {
    return 1;
}

int CGrphObj::Draw(CDC* /*dc*/, const PageRect& /*update*/) {
    return 1;
}

int CGrphObj::DragTo(int /*x*/, int /*y*/) {
    return 1;
}

int CGrphObj::DrawLabels(CDC* /*dc*/, int /*labelHeight*/, int /*option*/) {
    return 1;
}

bool CGrphObj::IntersectsRect(const PageRect& rect) const {
    const PageRect a = rect.Normalized();
    const PageRect b = bounds.Normalized();
    return std::max(a.left, b.left) < std::min(a.right, b.right) &&
           std::max(a.bottom, b.bottom) < std::min(a.top, b.top);
}
