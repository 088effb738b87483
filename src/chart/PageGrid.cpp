#include "chart/PageGrid.h"

namespace {

std::int64_t CellIndex(int coordinate, int size) {
    // Rounded down, negative coordinates included.
    const std::int64_t value = coordinate;
    return value >= 0 ? value / size : -((-value + size - 1) / size);
}

} // namespace

PageGrid::Span PageGrid::CellsOf(const PageRect& bounds) {
    const PageRect r = bounds.Normalized();
    return {CellIndex(r.left, cellSize), CellIndex(r.bottom, cellSize),
            CellIndex(r.right, cellSize), CellIndex(r.top, cellSize)};
}

void PageGrid::Add(std::size_t item, const PageRect& bounds) {
    all.push_back(item);
    const Span span = CellsOf(bounds);
    if (span.Count() > maxCells) {
        wide.push_back(item);
        return;
    }
    for (std::int64_t x = span.left; x <= span.right; ++x)
        for (std::int64_t y = span.bottom; y <= span.top; ++y)
            cells[Key(x, y)].push_back(item);
}
