#pragma once

#include "chart/PageGeometry.h"

#include <QPointF>
#include <QRect>
#include <QRectF>

// How page coordinates (tenths of a millimetre, y up) land on a device (pixels, y down):
// the page rectangle is stretched onto the device rectangle, each axis on its own (the
// anisotropic mapping of the chart view, whose two scales are equal up to the rounding to
// whole pixels). Like GDI, a page point lands on the nearest whole device pixel; the
// values are returned as doubles so that far-away points cannot overflow.
class PageMapping {
public:
    // The page rectangle (either orientation; normalised) onto the device rectangle, whose
    // top left corner receives the page's top left corner. Throws std::invalid_argument when
    // either rectangle has no width or no height.
    PageMapping(const PageRect& page, const QRect& device);

    // The whole page fitted into the area with its aspect ratio kept, as printing does:
    // a page relatively wider than the area fills the area's width and sits flush with its
    // bottom edge; a relatively taller one fills its height, flush with the right edge.
    static PageMapping FitPage(const PageRect& page, const QRect& area);

    // The page (normalised: top > bottom) and the device rectangle it covers.
    const PageRect& GetPageRect() const { return page_; }
    const QRect& GetDeviceRect() const { return device_; }

    // Device pixels per page unit, both positive.
    double GetScaleX() const { return scaleX_; }
    double GetScaleY() const { return scaleY_; }

    // The device pixel a page point lands on (whole numbers).
    QPointF ToDevice(PagePoint point) const;
    // The device rectangle between the pixel edges of the two corners, normalised.
    QRectF ToDevice(const PageRect& rect) const;
    // Page lengths of a device extent, rounded to the nearest page unit; the sign is kept.
    PageSize DeviceToPageSize(int cx, int cy) const;

private:
    PageRect page_;
    QRect device_;
    double scaleX_ = 1.0;
    double scaleY_ = 1.0;
};
