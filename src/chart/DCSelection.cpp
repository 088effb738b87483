#include "chart/DCSelection.h"

DCSelection::~DCSelection() {
    if (previousPen)
        dc.SelectPen(*previousPen);
    if (previousBrush)
        dc.SelectBrush(*previousBrush);
    if (previousFont)
        dc.SelectFont(*previousFont);
}

void DCSelection::Select(const Pen& pen) {
    const Pen previous = dc.SelectPen(pen);
    if (!previousPen)
        previousPen = previous;
}

void DCSelection::Select(const Brush& brush) {
    const Brush previous = dc.SelectBrush(brush);
    if (!previousBrush)
        previousBrush = previous;
}

void DCSelection::Select(const Font& font) {
    Font previous = dc.SelectFont(font);
    if (!previousFont)
        previousFont = std::move(previous);
}
