#pragma once

#include "chart/DC.h"

#include <optional>

// Selects pens, brushes and fonts into a device context for a scope: when the guard goes
// out of scope, each kind it selected gets back what was selected before its first
// selection, on every path out of the drawing code. Kinds it never selected stay as they
// are.
class DCSelection {
public:
    explicit DCSelection(CDC& device) : dc(device) {}
    ~DCSelection();
    DCSelection(const DCSelection&) = delete;
    DCSelection& operator=(const DCSelection&) = delete;

    void Select(const Pen& pen);
    void Select(const Brush& brush);
    void Select(const Font& font);

private:
    CDC& dc;
    std::optional<Pen> previousPen;
    std::optional<Brush> previousBrush;
    std::optional<Font> previousFont;
};
