#include "support/RecordingDC.h"

#include <cmath>
#include <cstdlib>

namespace {

std::size_t CountCodePoints(std::string_view text) {
    std::size_t count = 0;
    for (const char c : text) {
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80)
            ++count;
    }
    return count;
}

} // namespace

void RecordingDC::SetDpi(int x, int y) {
    dpiX_ = x;
    dpiY_ = y;
}

void RecordingDC::SetPrintableSize(DeviceSize size) {
    printableSize_ = size;
}

void RecordingDC::SetPageUnitsPerPixel(double x, double y) {
    pageUnitsPerPixelX_ = x;
    pageUnitsPerPixelY_ = y;
}

std::vector<const RecordingDC::Call*> RecordingDC::CallsOf(CallKind kind) const {
    std::vector<const Call*> found;
    for (const Call& call : calls_) {
        if (call.kind == kind)
            found.push_back(&call);
    }
    return found;
}

std::size_t RecordingDC::CountOf(CallKind kind) const {
    std::size_t count = 0;
    for (const Call& call : calls_) {
        if (call.kind == kind)
            ++count;
    }
    return count;
}

std::vector<RecordingDC::Segment> RecordingDC::Lines() const {
    std::vector<Segment> lines;
    for (const Call& call : calls_) {
        if (call.kind == CallKind::Line)
            lines.push_back({call.points[0], call.points[1]});
    }
    return lines;
}

std::vector<std::string> RecordingDC::Texts() const {
    std::vector<std::string> texts;
    for (const Call& call : calls_) {
        if (call.kind == CallKind::TextOut)
            texts.push_back(call.text);
    }
    return texts;
}

const RecordingDC::Call* RecordingDC::FindText(std::string_view text) const {
    for (const Call& call : calls_) {
        if (call.kind == CallKind::TextOut && call.text == text)
            return &call;
    }
    return nullptr;
}

RecordingDC::Call& RecordingDC::Record(CallKind kind) {
    Call& call = calls_.emplace_back();
    call.kind = kind;
    call.state = GetState();
    return call;
}

void RecordingDC::DrawLine(PagePoint from, PagePoint to) {
    Record(CallKind::Line).points = {from, to};
}

void RecordingDC::Polyline(std::span<const PagePoint> points) {
    Record(CallKind::Polyline).points.assign(points.begin(), points.end());
}

void RecordingDC::PolyPolyline(std::span<const PagePoint> points, std::span<const int> counts) {
    Call& call = Record(CallKind::PolyPolyline);
    call.points.assign(points.begin(), points.end());
    call.counts.assign(counts.begin(), counts.end());
}

void RecordingDC::Rectangle(const PageRect& rect) {
    Record(CallKind::Rectangle).rect = rect;
}

void RecordingDC::Ellipse(const PageRect& rect) {
    Record(CallKind::Ellipse).rect = rect;
}

void RecordingDC::FillSolidRect(const PageRect& rect, COLORREF color) {
    Call& call = Record(CallKind::FillSolidRect);
    call.rect = rect;
    call.fillColor = color;
}

void RecordingDC::FillPolygon(std::span<const PagePoint> points, COLORREF color, int opacity) {
    Call& call = Record(CallKind::FillPolygon);
    call.points.assign(points.begin(), points.end());
    call.fillColor = color;
    call.opacity = opacity;
}

void RecordingDC::TextOut(int x, int y, std::string_view text) {
    Call& call = Record(CallKind::TextOut);
    call.origin = {x, y};
    call.text = text;
}

PageSize RecordingDC::GetTextExtent(std::string_view text) const {
    const int height = std::abs(GetState().font.height);
    const double width =
        characterWidthPerHeight * height * static_cast<double>(CountCodePoints(text));
    return {static_cast<int>(width), height};
}

PageSize RecordingDC::DeviceToPageSize(int cx, int cy) const {
    return {static_cast<int>(std::lround(cx * pageUnitsPerPixelX_)),
            static_cast<int>(std::lround(cy * pageUnitsPerPixelY_))};
}
