#include "ui/ZoomView.h"

#include "render/QtDC.h"

#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>

CZoomView::CZoomView(QWidget* parent) : QAbstractScrollArea(parent) {
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    viewport()->setMouseTracking(true);
    model.SetClientSize({viewport()->width(), viewport()->height()});
}

void CZoomView::InitZoomExtent(int pageWidth, int pageHeight) {
    if (!model.InitZoomExtent({pageWidth, pageHeight}))
        return;
    UpdateScrollBars();
    viewport()->update();
}

void CZoomView::SetZoomCursors(const QCursor& zoomIn, const QCursor& zoomOut) {
    zoomInCursor = zoomIn;
    zoomOutCursor = zoomOut;
    UpdateCursor();
}

void CZoomView::SelectZoomTool(ZoomTool tool) {
    if (model.SelectZoomTool(tool))
        UpdateCursor();
}

void CZoomView::ToggleZoomTool(ZoomTool tool) {
    model.ToggleZoomTool(tool);
    UpdateCursor();
}

bool CZoomView::FitToWindow() {
    const CZoomModel::Size client = GetClientSizeWithoutScrollBars();
    if (!model.FitToWindow(client))
        return false;
    // The fitted page needs no scroll bars, so the viewport takes the whole area.
    model.SetClientSize(client);
    AfterZoomChange();
    return true;
}

bool CZoomView::ZoomInAt(std::optional<Point> pagePoint, double factor) {
    if (!model.ZoomInAt(pagePoint, factor))
        return false;
    AfterZoomChange();
    return true;
}

bool CZoomView::ZoomOutAt(std::optional<Point> pagePoint, double factor) {
    if (!model.ZoomOutAt(pagePoint, factor))
        return false;
    AfterZoomChange();
    return true;
}

bool CZoomView::ZoomToRectangle(CZoomModel::Rect pageRect) {
    if (!model.ZoomToRectangle(pageRect))
        return false;
    AfterZoomChange();
    return true;
}

void CZoomView::CenterOnPagePoint(Point pagePoint) {
    model.CenterOnPagePoint(pagePoint);
    UpdateScrollBars();
    viewport()->update();
}

PageRect CZoomView::GetVisiblePageRect() const {
    const CZoomModel::Rect visible = model.GetVisiblePageRect(false);
    return {visible.left, visible.top, visible.right, visible.bottom};
}

CZoomView::Point CZoomView::ScreenToPage(QPoint client) const {
    return model.ScreenToPage(Point{client.x(), client.y()});
}

QPoint CZoomView::PageToScreen(Point page) const {
    const Point client = model.PageToScreen(page);
    return {client.x, client.y};
}

PageMapping CZoomView::GetScreenMapping() const {
    const CZoomModel::Mapping mapping = model.GetScreenMapping();
    const CZoomModel::Size page = model.GetPageSize();
    const CZoomModel::Size draw = model.GetDrawSize();
    return PageMapping(PageRect{0, page.cy, page.cx, 0},
                       QRect(mapping.viewportOrigin.x, mapping.viewportOrigin.y, draw.cx, draw.cy));
}

CZoomModel::Size CZoomView::GetClientSizeWithoutScrollBars() const {
    const QSize size = maximumViewportSize();
    return {size.width(), size.height()};
}

void CZoomView::paintEvent(QPaintEvent*) {
    QPainter painter(viewport());
    PaintPage(painter);
    if (model.IsBandActive())
        DrawZoomBand(painter);
}

void CZoomView::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    model.SetClientSize({viewport()->width(), viewport()->height()});
    UpdateScrollBars();
}

void CZoomView::scrollContentsBy(int, int) {
    if (updatingScrollBars)
        return;
    model.SetScrollPosition({horizontalScrollBar()->value(), verticalScrollBar()->value()});
    viewport()->update();
}

void CZoomView::mousePressEvent(QMouseEvent* event) {
    const Point page = ScreenToPage(event->position().toPoint());
    if (event->button() == Qt::LeftButton)
        ApplyMouseOutcome(model.OnLeftButtonDown(page));
    else if (event->button() == Qt::RightButton) {
        ApplyMouseOutcome(model.OnRightButtonDown());
        UpdateCursor();
    }
}

void CZoomView::mouseMoveEvent(QMouseEvent* event) {
    ApplyMouseOutcome(model.OnMouseMove(ScreenToPage(event->position().toPoint())));
}

void CZoomView::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        ApplyMouseOutcome(model.OnLeftButtonUp(ScreenToPage(event->position().toPoint())));
}

void CZoomView::ApplyMouseOutcome(const CZoomModel::MouseOutcome& outcome) {
    // Qt grabs the mouse for the widget pressed on until the button is released, so the
    // capture asked for here is only shown by the cursor.
    if (outcome.captureMouse)
        viewport()->setCursor(Qt::CrossCursor);
    if (outcome.releaseMouse)
        UpdateCursor();
    if (outcome.zoomChanged)
        AfterZoomChange();
    else if (outcome.bandChanged)
        viewport()->update();
}

void CZoomView::AfterZoomChange() {
    UpdateScrollBars();
    viewport()->update();
    OnZoomChanged();
}

void CZoomView::UpdateScrollBars() {
    updatingScrollBars = true;
    // Showing or hiding a bar resizes the viewport, which gives the model a new client size
    // and may change the ranges again; two passes settle both bars.
    for (int pass = 0; pass < 2; ++pass) {
        const CZoomModel::Size range = model.GetScrollRange();
        const CZoomModel::Size pageStep = model.GetPageStep();
        const CZoomModel::Size lineStep = model.GetLineStep();
        const CZoomModel::Point position = model.GetScrollPosition();
        horizontalScrollBar()->setRange(0, range.cx);
        horizontalScrollBar()->setPageStep(std::max(pageStep.cx, 1));
        horizontalScrollBar()->setSingleStep(std::max(lineStep.cx, 1));
        horizontalScrollBar()->setValue(position.x);
        verticalScrollBar()->setRange(0, range.cy);
        verticalScrollBar()->setPageStep(std::max(pageStep.cy, 1));
        verticalScrollBar()->setSingleStep(std::max(lineStep.cy, 1));
        verticalScrollBar()->setValue(position.y);
    }
    updatingScrollBars = false;
}

void CZoomView::UpdateCursor() {
    switch (model.GetZoomTool()) {
    case ZoomTool::ZoomInTool:
        viewport()->setCursor(zoomInCursor);
        return;
    case ZoomTool::ZoomOutTool:
        viewport()->setCursor(zoomOutCursor);
        return;
    case ZoomTool::NoZoom:
        break;
    }
    viewport()->setCursor(Qt::ArrowCursor);
}

void CZoomView::DrawZoomBand(QPainter& painter) const {
    const CZoomModel::Rect band = model.GetZoomBand();
    QtDC dc(painter, QtDC::Resolution{logicalDpiX(), logicalDpiY()}, GetScreenMapping(),
            QtDC::Branch::Screen);
    dc.SaveDC();
    dc.SetROP2(RasterOp::NotXorPen);
    dc.SelectPen(Pen{PenStyle::Dot, 0, RGB(0, 0, 0)});
    dc.MoveTo(band.left, band.top);
    dc.LineTo(band.right, band.top);
    dc.LineTo(band.right, band.bottom);
    dc.LineTo(band.left, band.bottom);
    dc.LineTo(band.left, band.top);
    dc.RestoreDC();
}
