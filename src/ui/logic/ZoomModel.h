#pragma once

#include <optional>
#include <span>

// The zoom tool chosen by the Zoom in and Zoom out commands.
enum class ZoomTool { NoZoom = 0, ZoomInTool = 1, ZoomOutTool = 2 };

// The arithmetic of the zoomable page view: how the page (in page units of 0.1 mm, y up,
// origin at the lower left corner of the paper) maps to client pixels (y down) at the
// current magnification and scroll position, and the zoom operations that change it.
//
// The widget that shows the page owns one model and drives it: it reports the client size
// (the viewport without scroll bars, in pixels) and the scroll position the user chose,
// calls the zoom operations, and after a change takes the scroll ranges, steps and the
// mapping back out of the model. Every operation that changes the zoom returns true; the
// widget then updates its scroll bars, repaints and sends its zoom-changed notification.
// A refused zoom returns false and changes nothing.
class CZoomModel {
public:
    struct Point {
        int x = 0;
        int y = 0;
        bool operator==(const Point&) const = default;
    };
    struct Size {
        int cx = 0;
        int cy = 0;
        bool operator==(const Size&) const = default;
    };
    struct Rect {
        int left = 0;
        int top = 0;
        int right = 0;
        int bottom = 0;
        bool operator==(const Rect&) const = default;
    };
    // The anisotropic mapping of a device context: device = (page - windowOrigin) x
    // viewportExtent / windowExtent + viewportOrigin on each axis. viewportExtent.cy is
    // negative, so page y grows upwards while device y grows downwards.
    struct Mapping {
        Size windowExtent;   // page units
        Point windowOrigin;  // page units
        Size viewportExtent; // device pixels
        Point viewportOrigin;
        bool operator==(const Mapping&) const = default;
    };
    // What a mouse event asks of the widget beyond the model's own state change.
    struct MouseOutcome {
        bool captureMouse = false; // a band started: capture the mouse, show the cross cursor
        bool releaseMouse = false; // the band ended or was cancelled: release, show the arrow
        bool bandChanged = false;  // the band overlay must be drawn again (or removed)
        bool zoomChanged = false;  // a zoom was applied: update the bars and repaint
    };

    // The largest page size in pixels in either direction: the range of 16-bit device
    // coordinates. The smallest is one pixel.
    static constexpr int maxDrawSize = 32767;
    // The factor of a single click with a zoom tool.
    static constexpr double clickZoomFactor = 1.25;
    // A rubber band narrower than this many pixels counts as a click.
    static constexpr int minBandPixels = 10;

    // A one-unit page at one pixel per unit until InitZoomExtent gives the real page.
    CZoomModel() = default;

    // Sets pageSize, baseSize and drawSize to the page size (one pixel per page unit) and
    // recomputes the scroll steps; zoomScale is left as it is, so callers follow with
    // FitToWindow. A size outside 1 to maxDrawSize in either direction is refused (false).
    bool InitZoomExtent(Size page);

    // The client area in pixels. A change keeps the scroll position within the new range.
    void SetClientSize(Size client);
    Size GetClientSize() const { return clientSize; }

    // Fits the page into 98 % of the client area without scroll bars, keeping the page's
    // aspect ratio. When the client area is too small to show a pixel of the page (or
    // impossibly large), nothing changes and false is returned.
    bool FitToWindow(Size clientWithoutScrollBars);
    // Multiplies zoomScale by factor and centres on the page point (the window centre when
    // none is given); false when the page would pass maxDrawSize pixels.
    bool ZoomInAt(std::optional<Point> pagePoint, double factor);
    // Divides zoomScale by factor and centres on the page point (the window centre when none
    // is given); false when the page would shrink below one pixel.
    bool ZoomOutAt(std::optional<Point> pagePoint, double factor);
    // Zooms so that the rectangle (page units, corners in any order) fills the client area,
    // centred on its centre. A rectangle less than minBandPixels wide on screen counts as a
    // click: ZoomInAt its centre by clickZoomFactor. False when refused.
    bool ZoomToRectangle(Rect pageRect);

    // Scrolls so that the page point is in the middle of the client area, as far as the
    // scroll range allows.
    void CenterOnPagePoint(Point pagePoint);
    // Multiplies zoomScale by factor (below 1 zooms out), keeping the page point under the
    // client point as far as the scroll range allows: Ctrl + wheel zooms about the pointer.
    // False when the scale is refused.
    bool ZoomAbout(Point pagePoint, Point client, double factor);
    // Scrolls so that the page point lies under the client point, as far as the range
    // allows.
    void ScrollToKeep(Point pagePoint, Point client);
    // The page dragged by the pointer (the middle button, or Space and the left button):
    // the view moves with it, the scroll position going back by the pixels moved.
    void PanBy(Point moved);
    // The page point at the centre of the client area.
    Point GetPageCenter() const;
    // The client area in page units (left, top from the client's top left corner, right,
    // bottom from its bottom right corner, so top > bottom); while printing, the whole page
    // from (0, 0) to (page width, page height).
    Rect GetVisiblePageRect(bool printing) const;

    Point ScreenToPage(Point client) const;
    Point PageToScreen(Point page) const;
    void ScreenToPage(std::span<Point> points) const;
    void PageToScreen(std::span<Point> points) const;

    // The mapping of a screen device context: the page scaled to drawSize, scrolled, and
    // centred on each axis where it is smaller than the client area.
    Mapping GetScreenMapping() const;
    // The mapping of a printer device context whose printable area is the given size in
    // printer pixels: the page fitted into it with its aspect ratio kept, flush with the
    // bottom edge (page wider than the area) or the right edge (page taller).
    Mapping GetPrintMapping(Size printableArea) const;

    // Scroll position in pixels of the zoomed page, from (0, 0) to GetScrollRange().
    Point GetScrollPosition() const { return scrollPosition; }
    // Moves to the position, limited to the scroll range.
    void SetScrollPosition(Point position);
    // The largest scroll position: how far drawSize exceeds the client area, 0 where the
    // page fits.
    Size GetScrollRange() const;
    // A tenth of drawSize per direction.
    Size GetPageStep() const { return pageStep; }
    // A tenth of the page step per direction.
    Size GetLineStep() const { return lineStep; }

    // Stores the tool; false when it was already selected (the cursor need not change).
    bool SelectZoomTool(ZoomTool tool);
    // The Zoom in and Zoom out commands: selects the tool, or NoZoom when that tool is
    // already selected. Returns the tool now selected.
    ZoomTool ToggleZoomTool(ZoomTool tool);
    ZoomTool GetZoomTool() const { return zoomTool; }

    // Mouse handling of the zoom tools; points in page units.
    MouseOutcome OnLeftButtonDown(Point pagePoint);
    MouseOutcome OnMouseMove(Point pagePoint);
    MouseOutcome OnLeftButtonUp(Point pagePoint);
    // Cancels a band being dragged; without one, drops the zoom tool.
    MouseOutcome OnRightButtonDown();

    bool IsBandActive() const { return bandActive; }
    // Anchor corner (left, top) and moving corner (right, bottom), page units.
    Rect GetZoomBand() const { return zoomBand; }

    Size GetPageSize() const { return pageSize; }
    Size GetBaseSize() const { return baseSize; }
    Size GetDrawSize() const { return drawSize; }
    // Pixels per page unit.
    double GetZoomScale() const { return zoomScale; }

private:
    // Applies the scale when the page it gives lies within 1 to maxDrawSize pixels.
    bool ApplyScale(double newScale);
    void RecalcScrollSteps();
    void ClampScrollPosition();
    Point GetViewportOrigin() const;
    // The page point's position in the whole zoomed page, pixels from its top left corner.
    Point PageToDraw(Point page) const;

    ZoomTool zoomTool = ZoomTool::NoZoom;
    bool bandActive = false;
    Rect zoomBand;
    Size pageSize{1, 1};
    Size baseSize{1, 1};
    Size drawSize{1, 1};
    double zoomScale = 1.0;
    Size pageStep;
    Size lineStep;
    Size clientSize;
    Point scrollPosition;
};
