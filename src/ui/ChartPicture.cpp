#include "ui/ChartPicture.h"

#include "document/PsycharDoc.h"
#include "render/QtDC.h"
#include "ui/ZoomView.h"

#include <QPainter>

void CChartPicture::Paint(QPainter& painter, const CZoomView& view) {
    if (!hasPicture || key != CurrentKey(view.GetZoomModel()))
        Render(view);
    painter.drawImage(0, 0, picture);
}

CChartPicture::Key CChartPicture::CurrentKey(const CZoomModel& zoom) const {
    return {zoom.GetClientSize(), zoom.GetDrawSize(), zoom.GetScrollPosition(), revision};
}

void CChartPicture::Render(const CZoomView& view) {
    const QSize size = view.viewport()->size();
    if (picture.size() != size)
        picture = QImage(size.expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    QPainter painter(&picture);
    FillSurround(painter, view.GetZoomModel().GetDrawSize());
    {
        QtDC dc(painter, QtDC::Resolution{view.logicalDpiX(), view.logicalDpiY()},
                view.GetScreenMapping(), QtDC::Branch::Screen);
        document.DrawLayers(&dc, view.GetVisiblePageRect());
    }
    painter.end();
    key = CurrentKey(view.GetZoomModel());
    hasPicture = true;
    ++renderCount;
}

void CChartPicture::FillSurround(QPainter& painter, CZoomModel::Size drawSize) const {
    const QColor surround(GetRValue(surroundColor), GetGValue(surroundColor),
                          GetBValue(surroundColor));
    const int width = picture.width();
    const int height = picture.height();
    const int marginX = (width - drawSize.cx) / 2 + 1;
    const int marginY = (height - drawSize.cy) / 2 + 1;
    // The page itself is left to its background; where it does not reach (a page larger
    // than the window has no strips) the background covers the whole window.
    if (marginY > 0) {
        painter.fillRect(0, 0, width, marginY, surround);
        painter.fillRect(0, height - marginY, width, marginY, surround);
    }
    if (marginX > 0) {
        painter.fillRect(0, 0, marginX, height, surround);
        painter.fillRect(width - marginX, 0, marginX, height, surround);
    }
}
