#pragma once

#include "ui/logic/ChartViewHost.h"

#include <optional>

class CChartPicture;
class CZoomView;

// What a chart window gives its mouse tools: the zoom view's tool dropped, the viewport
// painted again with or without a new picture, the pointer's shape and the zoom's scale.
// It only passes the tools' requests on to the window; it never calls the tools.
class CChartToolHost : public IChartViewHost {
public:
    CChartToolHost(CZoomView& view, CChartPicture& picture) : view(view), picture(picture) {}

    void DropZoomTool() override;
    void InvalidateOverlay() override;
    void InvalidatePicture() override;
    void SetCursor(ViewCursor cursor) override;
    double PageUnitsPerPixel() const override;

    // The shape last set, none after the zoom view set its own.
    std::optional<ViewCursor> GetCursorShape() const { return cursorShape; }
    // The zoom view has set its own cursor.
    void ForgetCursorShape() { cursorShape.reset(); }

private:
    CZoomView& view;
    CChartPicture& picture;
    std::optional<ViewCursor> cursorShape;
};
