#include "chart/PageGeometry.h"

#include <algorithm>

PageRect PageRect::Normalized() const {
    return {std::min(left, right), std::max(top, bottom), std::max(left, right),
            std::min(top, bottom)};
}

bool PageRect::Contains(PagePoint point) const {
    const PageRect r = Normalized();
    return point.x >= r.left && point.x <= r.right && point.y >= r.bottom && point.y <= r.top;
}
