#include "chart/DC.h"

#include <utility>

Pen CDC::SelectPen(const Pen& pen) {
    return std::exchange(state_.pen, pen);
}

Brush CDC::SelectBrush(const Brush& brush) {
    return std::exchange(state_.brush, brush);
}

Font CDC::SelectFont(const Font& font) {
    return std::exchange(state_.font, font);
}

TextAlign CDC::SetTextAlign(TextAlign align) {
    return std::exchange(state_.textAlign, align);
}

BackgroundMode CDC::SetBkMode(BackgroundMode mode) {
    return std::exchange(state_.backgroundMode, mode);
}

COLORREF CDC::SetBkColor(COLORREF color) {
    return std::exchange(state_.backgroundColor, color);
}

COLORREF CDC::SetTextColor(COLORREF color) {
    return std::exchange(state_.textColor, color);
}

RasterOp CDC::SetROP2(RasterOp op) {
    return std::exchange(state_.rasterOp, op);
}

void CDC::SetClipRect(const PageRect& rect) {
    state_.clipped = true;
    state_.clipRect = rect.Normalized();
}

void CDC::ResetClip() {
    state_.clipped = false;
    state_.clipRect = {};
}

void CDC::SaveDC() {
    saved_.push_back(state_);
}

void CDC::RestoreDC() {
    if (saved_.empty())
        return;
    state_ = std::move(saved_.back());
    saved_.pop_back();
}

void CDC::MoveTo(int x, int y) {
    position_ = {x, y};
}

void CDC::LineTo(int x, int y) {
    const PagePoint to{x, y};
    DrawLine(position_, to);
    position_ = to;
}
