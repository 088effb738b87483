#pragma once

#include "chart/DC.h"

#include <array>

// The rectangle a label's text covers on the page: from its baseline-left origin along the
// direction of the text, the ascent above the baseline and the descent below it. Page
// units; y up. Labels written at an angle make turned rectangles, so the boxes are kept as
// their four corners.
class LabelBox {
public:
    struct Corner {
        double x = 0.0;
        double y = 0.0;
    };

    LabelBox() = default;
    // A text of the width at the origin, written at degrees counter-clockwise.
    LabelBox(PagePoint origin, double width, double ascent, double descent, double degrees);
    // An upright rectangle, the corners in any order.
    explicit LabelBox(const PageRect& rect);

    const std::array<Corner, 4>& GetCorners() const { return corners; }
    // Whether the two share any point; boxes that only touch do not.
    bool Intersects(const LabelBox& other) const;
    // Whether the segment crosses or enters the box.
    bool Crosses(PagePoint from, PagePoint to) const;
    // The upright rectangle around the box.
    PageRect Bounds() const;

private:
    // Whether the corners make a box upright on the page, in order from the lower left,
    // on quarter units within +-2^22 and not a single point: two such boxes intersect
    // where their intervals overlap on both axes, which is what the general test finds
    // for them, every projection it makes being exact.
    static bool ExactlyUpright(const std::array<Corner, 4>& corners);

    std::array<Corner, 4> corners{};
    bool upright = false;
};
