#include "render/PageMapping.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace {

double RoundToPixel(double value) {
    return std::floor(value + 0.5);
}

} // namespace

PageMapping::PageMapping(const PageRect& page, const QRect& device)
    : page_(page.Normalized()), device_(device) {
    if (page_.Width() <= 0 || page_.Height() <= 0)
        throw std::invalid_argument("The page rectangle has no area.");
    if (device_.width() <= 0 || device_.height() <= 0)
        throw std::invalid_argument("The device rectangle has no area.");
    scaleX_ = static_cast<double>(device_.width()) / page_.Width();
    scaleY_ = static_cast<double>(device_.height()) / page_.Height();
}

PageMapping PageMapping::FitPage(const PageRect& page, const QRect& area) {
    const PageRect normalized = page.Normalized();
    if (normalized.Width() <= 0 || normalized.Height() <= 0)
        throw std::invalid_argument("The page rectangle has no area.");
    if (area.width() <= 0 || area.height() <= 0)
        throw std::invalid_argument("The device rectangle has no area.");
    const double pageRatio = static_cast<double>(normalized.Width()) / normalized.Height();
    const double areaRatio = static_cast<double>(area.width()) / area.height();
    QRect fitted = area;
    if (pageRatio > areaRatio) {
        const int height = std::max(1, static_cast<int>(area.width() / pageRatio));
        fitted.setTop(area.top() + area.height() - height);
    } else if (pageRatio < areaRatio) {
        const int width = std::max(1, static_cast<int>(area.height() * pageRatio));
        fitted.setLeft(area.left() + area.width() - width);
    }
    return PageMapping(normalized, fitted);
}

QPointF PageMapping::ToDevice(PagePoint point) const {
    const double x = device_.left() + (point.x - page_.left) * scaleX_;
    const double y = device_.top() + (page_.top - point.y) * scaleY_;
    return {RoundToPixel(x), RoundToPixel(y)};
}

QRectF PageMapping::ToDevice(const PageRect& rect) const {
    const QPointF corner1 = ToDevice(PagePoint{rect.left, rect.top});
    const QPointF corner2 = ToDevice(PagePoint{rect.right, rect.bottom});
    return QRectF(corner1, corner2).normalized();
}

PageSize PageMapping::DeviceToPageSize(int cx, int cy) const {
    return {static_cast<int>(std::lround(cx / scaleX_)),
            static_cast<int>(std::lround(cy / scaleY_))};
}
