#include "ui/ChartToolHost.h"

#include "ui/ChartPicture.h"
#include "ui/ViewCursors.h"
#include "ui/ZoomView.h"

void CChartToolHost::DropZoomTool() {
    if (view.GetZoomTool() != ZoomTool::NoZoom)
        view.SelectZoomTool(ZoomTool::NoZoom);
}

void CChartToolHost::InvalidateOverlay() {
    view.viewport()->update();
}

void CChartToolHost::InvalidatePicture() {
    picture.Invalidate();
    view.viewport()->update();
}

void CChartToolHost::SetCursor(ViewCursor cursor) {
    if (cursorShape == cursor)
        return;
    cursorShape = cursor;
    view.viewport()->setCursor(ChartViewCursor(cursor));
}

double CChartToolHost::PageUnitsPerPixel() const {
    const CZoomModel& zoom = view.GetZoomModel();
    const int drawn = zoom.GetDrawSize().cx;
    return drawn > 0 ? static_cast<double>(zoom.GetPageSize().cx) / drawn : 0.0;
}
