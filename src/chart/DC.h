#pragma once

#include "chart/PageGeometry.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The drawing layer of the chart: colours, drawing resources and the abstract device
// context every chart object draws through, in page coordinates (chart/PageGeometry.h).

// A colour as 0x00BBGGRR.
using COLORREF = std::uint32_t;

constexpr COLORREF RGB(int red, int green, int blue) {
    return static_cast<COLORREF>(red & 0xFF) | (static_cast<COLORREF>(green & 0xFF) << 8) |
           (static_cast<COLORREF>(blue & 0xFF) << 16);
}
constexpr int GetRValue(COLORREF color) {
    return static_cast<int>(color & 0xFF);
}
constexpr int GetGValue(COLORREF color) {
    return static_cast<int>((color >> 8) & 0xFF);
}
constexpr int GetBValue(COLORREF color) {
    return static_cast<int>((color >> 16) & 0xFF);
}

// Pen styles with the numbers of the Windows pen styles that the settings use.
enum class PenStyle { Solid = 0, Dash = 1, Dot = 2, DashDot = 3 };

struct Pen {
    PenStyle style = PenStyle::Solid;
    int width = 0; // page units; 0 draws one device pixel wide whatever the scale
    COLORREF color = 0;
    friend bool operator==(const Pen&, const Pen&) = default;
};

struct Brush {
    COLORREF color = RGB(255, 255, 255); // a solid fill
    friend bool operator==(const Brush&, const Brush&) = default;
};

// A font by description.
//
// height follows the Windows meaning: a positive value is the character cell height, a
// negative value the character height (cell minus internal leading), in page units.
//
// escapement is the direction of the baseline in tenths of a degree, as the chart objects
// give it for the device: on a device that is not a vector export the baseline runs at
// -escapement / 10 degrees counter-clockwise on the page (the Windows reading under the
// y-up page mapping); a vector export receives the escapement of the metafile branch,
// whose sign the objects flip, so its baseline runs at +escapement / 10 degrees. Either
// way the text reads in the same direction on the finished picture.
struct Font {
    std::string face = "Arial";
    int height = 100;
    int weight = 400; // 0 the face's normal weight, 400 normal, 700 bold
    int escapement = 0;
    int charSet = 0; // 0 ANSI, 238 Central European
    friend bool operator==(const Font&, const Font&) = default;
};

enum class HorzAlign { Left, Center, Right };
enum class VertAlign { Top, Baseline };

struct TextAlign {
    HorzAlign horz = HorzAlign::Left;
    VertAlign vert = VertAlign::Top;
    friend bool operator==(const TextAlign&, const TextAlign&) = default;
};

enum class BackgroundMode { Transparent, Opaque };

// Raster operations with their Windows numbers: NotXorPen draws so that drawing the same
// line twice restores the picture.
enum class RasterOp { NotXorPen = 10, CopyPen = 13 };

struct DeviceSize {
    int cx = 0;
    int cy = 0;
    friend bool operator==(const DeviceSize&, const DeviceSize&) = default;
};

// Everything a drawing call is made with.
struct DCState {
    Pen pen;
    Brush brush;
    Font font;
    TextAlign textAlign;
    BackgroundMode backgroundMode = BackgroundMode::Opaque;
    COLORREF backgroundColor = RGB(255, 255, 255);
    COLORREF textColor = RGB(0, 0, 0);
    RasterOp rasterOp = RasterOp::CopyPen;
    bool clipped = false;
    PageRect clipRect; // normalised; meaningful when clipped
    friend bool operator==(const DCState&, const DCState&) = default;
};

// A device context in page coordinates. The base keeps the drawing state (selections,
// alignment, colours, raster operation, clip, the saved states and the current position);
// a device implements the primitives and reads GetState() when it draws.
//
// Selecting returns what was selected before, so that a caller can select it back.
class CDC {
public:
    virtual ~CDC() = default;

    Pen SelectPen(const Pen& pen);
    Brush SelectBrush(const Brush& brush);
    Font SelectFont(const Font& font);
    TextAlign SetTextAlign(TextAlign align);
    BackgroundMode SetBkMode(BackgroundMode mode);
    COLORREF SetBkColor(COLORREF color);
    COLORREF SetTextColor(COLORREF color);
    RasterOp SetROP2(RasterOp op);
    // Drawing is limited to the rectangle (normalised); ResetClip lifts the limit.
    void SetClipRect(const PageRect& rect);
    void ResetClip();
    // SaveDC pushes the whole state; RestoreDC pops the latest. A RestoreDC without a
    // matching SaveDC changes nothing.
    void SaveDC();
    void RestoreDC();
    const DCState& GetState() const { return state_; }

    void MoveTo(int x, int y);
    // A line from the current position to (x, y) in the current pen; (x, y) becomes the
    // current position.
    void LineTo(int x, int y);
    PagePoint GetCurrentPosition() const { return position_; }

    // A connected line through the points in the current pen.
    virtual void Polyline(std::span<const PagePoint> points) = 0;
    // One polyline per count, taking the points in order.
    virtual void PolyPolyline(std::span<const PagePoint> points, std::span<const int> counts) = 0;
    // Outline in the current pen, filled with the current brush.
    virtual void Rectangle(const PageRect& rect) = 0;
    virtual void Ellipse(const PageRect& rect) = 0;
    // Fills with a colour; no outline, the selections are not used.
    virtual void FillSolidRect(const PageRect& rect, COLORREF color) = 0;
    // Fills the closed polygon (the last point joins the first) with the colour at the
    // opacity (0 transparent to 255 opaque) over what is drawn; no outline, the selections
    // and the raster operation are not used.
    virtual void FillPolygon(std::span<const PagePoint> points, COLORREF color, int opacity) = 0;
    // UTF-8 text at the reference point, placed by the text alignment.
    virtual void TextOut(int x, int y, std::string_view text) = 0;
    // Width and height of the text in the current font, page units, along the baseline.
    virtual PageSize GetTextExtent(std::string_view text) const = 0;

    // Device pixels per inch.
    virtual int GetDpiX() const = 0;
    virtual int GetDpiY() const = 0;
    // Printable area in device pixels (the whole surface of a screen or image device).
    virtual DeviceSize GetPrintableSize() const = 0;
    // Page lengths of a device extent under the current mapping; positive for a positive
    // extent, rounded to the nearest page unit.
    virtual PageSize DeviceToPageSize(int cx, int cy) const = 0;
    virtual bool IsPrinting() const = 0;
    // Drawing into a vector picture for export (the clipboard picture, SVG, PDF).
    virtual bool IsVectorExport() const = 0;

protected:
    // A straight line in the current pen; LineTo draws through it.
    virtual void DrawLine(PagePoint from, PagePoint to) = 0;

private:
    DCState state_;
    std::vector<DCState> saved_;
    PagePoint position_;
};
