#pragma once

// Points, sizes and rectangles of the page.
//
// Page coordinates are integers in tenths of a millimetre; x grows to the right, y grows
// upwards, and the origin is the lower left corner of the paper.

struct PagePoint {
    int x = 0;
    int y = 0;
    friend bool operator==(const PagePoint&, const PagePoint&) = default;
};

struct PageSize {
    int cx = 0;
    int cy = 0;
    friend bool operator==(const PageSize&, const PageSize&) = default;
};

// A page rectangle. The chart keeps top > bottom (y grows upwards); a rectangle given in
// another orientation is accepted where Normalized() is applied.
struct PageRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    int Width() const { return right - left; }
    int Height() const { return top - bottom; }
    // The same rectangle with left <= right and bottom <= top.
    PageRect Normalized() const;
    // Whether the point lies inside or on the border; the rectangle is normalised first.
    bool Contains(PagePoint point) const;
    friend bool operator==(const PageRect&, const PageRect&) = default;
};
