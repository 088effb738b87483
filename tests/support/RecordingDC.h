#pragma once

#include "chart/DC.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// A device context that draws nothing and records every drawing call with the state in
// force, for tests and benchmarks.
//
// Text is measured with a fixed metric: each character (UTF-8 code point) is
// 0.6 × |font height| wide, the total truncated to an integer, and the text is |font height|
// high. A new recorder is a 96 dpi screen, neither printing nor a vector export, whose
// pixels are 254 / 96 page units (real size), with a printable area of 1123 × 794 pixels.
class RecordingDC : public CDC {
public:
    enum class CallKind {
        Line,
        Polyline,
        PolyPolyline,
        Rectangle,
        Ellipse,
        FillSolidRect,
        FillPolygon,
        TextOut
    };

    struct Call {
        CallKind kind = CallKind::Line;
        std::vector<PagePoint> points; // Line: from, to; Polyline, PolyPolyline, FillPolygon
        std::vector<int> counts;       // PolyPolyline: points per polyline
        PageRect rect;                 // Rectangle, Ellipse, FillSolidRect
        COLORREF fillColor = 0;        // FillSolidRect, FillPolygon
        int opacity = 0;               // FillPolygon
        PagePoint origin;              // TextOut: reference point
        std::string text;              // TextOut
        DCState state;                 // the state in force
    };

    struct Segment {
        PagePoint from;
        PagePoint to;
        friend bool operator==(const Segment&, const Segment&) = default;
    };

    static constexpr double characterWidthPerHeight = 0.6;

    void SetDpi(int x, int y);
    void SetPrintableSize(DeviceSize size);
    // Page units per device pixel, horizontally and vertically.
    void SetPageUnitsPerPixel(double x, double y);
    void SetPrinting(bool printing) { printing_ = printing; }
    void SetVectorExport(bool vectorExport) { vectorExport_ = vectorExport; }

    const std::vector<Call>& GetCalls() const { return calls_; }
    std::vector<const Call*> CallsOf(CallKind kind) const;
    std::size_t CountOf(CallKind kind) const;
    // The lines drawn with MoveTo / LineTo, in order.
    std::vector<Segment> Lines() const;
    // The texts drawn, in order.
    std::vector<std::string> Texts() const;
    // The first TextOut call of exactly this text, or none.
    const Call* FindText(std::string_view text) const;
    void ClearCalls() { calls_.clear(); }

    void Polyline(std::span<const PagePoint> points) override;
    void PolyPolyline(std::span<const PagePoint> points, std::span<const int> counts) override;
    void Rectangle(const PageRect& rect) override;
    void Ellipse(const PageRect& rect) override;
    void FillSolidRect(const PageRect& rect, COLORREF color) override;
    void FillPolygon(std::span<const PagePoint> points, COLORREF color, int opacity) override;
    void TextOut(int x, int y, std::string_view text) override;
    PageSize GetTextExtent(std::string_view text) const override;

    int GetDpiX() const override { return dpiX_; }
    int GetDpiY() const override { return dpiY_; }
    DeviceSize GetPrintableSize() const override { return printableSize_; }
    PageSize DeviceToPageSize(int cx, int cy) const override;
    bool IsPrinting() const override { return printing_; }
    bool IsVectorExport() const override { return vectorExport_; }

protected:
    void DrawLine(PagePoint from, PagePoint to) override;

private:
    Call& Record(CallKind kind);

    std::vector<Call> calls_;
    int dpiX_ = 96;
    int dpiY_ = 96;
    DeviceSize printableSize_{1123, 794};
    double pageUnitsPerPixelX_ = 254.0 / 96.0;
    double pageUnitsPerPixelY_ = 254.0 / 96.0;
    bool printing_ = false;
    bool vectorExport_ = false;
};
