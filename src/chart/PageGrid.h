#pragma once

#include "chart/DC.h"

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

// Items of the page found by where their bounds lie: each is filed under the cells of a
// square grid that its upright bounds reach, and a query lists the items filed under the
// cells its own bounds reach. Every item whose bounds meet the query's (border included)
// is listed, some more than once, and others may be too; the caller tests them exactly.
// An item or query reaching over very many cells is kept in, or looks through, a list of
// its own, so that far-off coordinates cost no memory.
class PageGrid {
public:
    void Add(std::size_t item, const PageRect& bounds);
    // Whether two normalised bounds meet, border included: bounds that do not cannot hold
    // shapes that meet.
    static bool Meet(const PageRect& a, const PageRect& b) {
        return a.left <= b.right && b.left <= a.right && a.bottom <= b.top && b.bottom <= a.top;
    }
    // Calls visit(item) for the candidates near the bounds until it returns true; returns
    // whether it did.
    template <class Visit> bool AnyNear(const PageRect& bounds, Visit&& visit) const;

private:
    static constexpr int cellSize = 256;           // page units
    static constexpr std::int64_t maxCells = 4096; // per item or query
    struct Span {
        std::int64_t left, bottom, right, top; // cell indices, inclusive
        std::int64_t Count() const { return (right - left + 1) * (top - bottom + 1); }
    };
    static Span CellsOf(const PageRect& bounds);
    static std::uint64_t Key(std::int64_t x, std::int64_t y) {
        return (static_cast<std::uint64_t>(x) << 32) ^ static_cast<std::uint32_t>(y);
    }

    std::unordered_map<std::uint64_t, std::vector<std::size_t>> cells;
    std::vector<std::size_t> wide; // items over more than maxCells cells
    std::vector<std::size_t> all;  // every item, for a wide query
};

template <class Visit> bool PageGrid::AnyNear(const PageRect& bounds, Visit&& visit) const {
    for (const std::size_t item : wide)
        if (visit(item))
            return true;
    const Span span = CellsOf(bounds);
    if (span.Count() > maxCells) {
        for (const std::size_t item : all)
            if (visit(item))
                return true;
        return false;
    }
    for (std::int64_t x = span.left; x <= span.right; ++x)
        for (std::int64_t y = span.bottom; y <= span.top; ++y) {
            const auto found = cells.find(Key(x, y));
            if (found == cells.end())
                continue;
            for (const std::size_t item : found->second)
                if (visit(item))
                    return true;
        }
    return false;
}
