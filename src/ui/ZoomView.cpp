#include "ui/ZoomView.h"

#include "render/QtDC.h"

#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>

CZoomView::CZoomView(QWidget* parent) : QAbstractScrollArea(parent) {
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    viewport()->setMouseTracking(true);
    model.SetClientSize({viewport()->width(), viewport()->height()});
}

void CZoomView::InitZoomExtent(int pageWidth, int pageHeight) {
    if (!model.InitZoomExtent({pageWidth, pageHeight}))
        return;
    UpdateScrollBarVisibility();
    UpdateScrollBars();
    viewport()->update();
}

void CZoomView::SetZoomCursors(const QCursor& zoomIn, const QCursor& zoomOut) {
    zoomInCursor = zoomIn;
    zoomOutCursor = zoomOut;
    UpdateCursor();
}

void CZoomView::SelectZoomTool(ZoomTool tool) {
    if (!model.SelectZoomTool(tool))
        return;
    UpdateCursor();
    emit ZoomToolChanged();
}

void CZoomView::ToggleZoomTool(ZoomTool tool) {
    model.ToggleZoomTool(tool);
    UpdateCursor();
    emit ZoomToolChanged();
}

bool CZoomView::FitToWindow() {
    if (!model.FitToWindow(GetClientSizeWithoutScrollBars()))
        return false;
    AfterZoomChange(std::nullopt);
    return true;
}

bool CZoomView::ZoomInAt(std::optional<Point> pagePoint, double factor) {
    const Point centre = pagePoint ? *pagePoint : model.GetPageCenter();
    if (!model.ZoomInAt(centre, factor))
        return false;
    AfterZoomChange(centre);
    return true;
}

bool CZoomView::ZoomOutAt(std::optional<Point> pagePoint, double factor) {
    const Point centre = pagePoint ? *pagePoint : model.GetPageCenter();
    if (!model.ZoomOutAt(centre, factor))
        return false;
    AfterZoomChange(centre);
    return true;
}

bool CZoomView::ZoomToRectangle(CZoomModel::Rect pageRect) {
    if (!model.ZoomToRectangle(pageRect))
        return false;
    AfterZoomChange(RectangleCentre(pageRect));
    return true;
}

bool CZoomView::ZoomAboutPointer(QPoint client, bool zoomIn) {
    const Point page = ScreenToPage(client);
    const Point at{client.x(), client.y()};
    const double factor = zoomIn ? CZoomModel::clickZoomFactor : 1.0 / CZoomModel::clickZoomFactor;
    if (!model.ZoomAbout(page, at, factor))
        return false;
    // The bars the new size needs narrow the window: the point is kept under the pointer
    // in the window the page is seen in.
    UpdateScrollBarVisibility();
    model.ScrollToKeep(page, at);
    AfterZoomChange(std::nullopt);
    return true;
}

void CZoomView::PanBy(QPoint moved) {
    model.PanBy({moved.x(), moved.y()});
    UpdateScrollBars();
    viewport()->update();
}

CZoomView::Point CZoomView::RectangleCentre(CZoomModel::Rect rect) {
    const long long left = std::min(rect.left, rect.right);
    const long long right = std::max(rect.left, rect.right);
    const long long top = std::min(rect.top, rect.bottom);
    const long long bottom = std::max(rect.top, rect.bottom);
    return {static_cast<int>((left + right) / 2), static_cast<int>((top + bottom) / 2)};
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
    // Inside the frame; maximumViewportSize would take off the bars this view switches on.
    const QSize size = contentsRect().size();
    return {size.width(), size.height()};
}

void CZoomView::paintEvent(QPaintEvent*) {
    QPainter painter(viewport());
    PaintZoomBand(painter);
}

void CZoomView::PaintZoomBand(QPainter& painter) const {
    if (model.IsBandActive())
        DrawZoomBand(painter);
}

void CZoomView::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    if (layingOut)
        return;
    UpdateScrollBarVisibility();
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
        const ZoomTool before = model.GetZoomTool();
        ApplyMouseOutcome(model.OnRightButtonDown());
        UpdateCursor();
        if (model.GetZoomTool() != before)
            emit ZoomToolChanged();
    }
}

void CZoomView::mouseMoveEvent(QMouseEvent* event) {
    ApplyMouseOutcome(model.OnMouseMove(ScreenToPage(event->position().toPoint())));
}

void CZoomView::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return;
    const Point page = ScreenToPage(event->position().toPoint());
    // Where a zoom of the release centres: the band's middle, or the point released.
    const Point centre =
        model.GetZoomTool() == ZoomTool::ZoomInTool ? RectangleCentre(model.GetZoomBand()) : page;
    ApplyMouseOutcome(model.OnLeftButtonUp(page), centre);
}

void CZoomView::ApplyMouseOutcome(const CZoomModel::MouseOutcome& outcome,
                                  std::optional<Point> zoomCentre) {
    // Qt grabs the mouse for the widget pressed on until the button is released, so the
    // capture asked for here is only shown by the cursor.
    if (outcome.captureMouse)
        viewport()->setCursor(Qt::CrossCursor);
    if (outcome.releaseMouse)
        UpdateCursor();
    if (outcome.zoomChanged)
        AfterZoomChange(zoomCentre);
    else if (outcome.bandChanged)
        viewport()->update();
}

void CZoomView::AfterZoomChange(std::optional<Point> centre) {
    // The bars the new size needs take their room first, so that the centring uses the
    // window the page is seen in.
    UpdateScrollBarVisibility();
    if (centre)
        model.CenterOnPagePoint(*centre);
    UpdateScrollBars();
    viewport()->update();
    emit ZoomChanged();
}

void CZoomView::UpdateScrollBarVisibility() {
    const CZoomModel::Size client = GetClientSizeWithoutScrollBars();
    const QSize area(client.cx, client.cy);
    const CZoomModel::Size draw = model.GetDrawSize();
    const int barHeight = horizontalScrollBar()->sizeHint().height();
    const int barWidth = verticalScrollBar()->sizeHint().width();
    // A bar in one direction narrows the other, which may then need its bar as well.
    bool horizontal = draw.cx > area.width();
    bool vertical = draw.cy > area.height();
    for (int pass = 0; pass < 2; ++pass) {
        horizontal = draw.cx > area.width() - (vertical ? barWidth : 0);
        vertical = draw.cy > area.height() - (horizontal ? barHeight : 0);
    }
    layingOut = true;
    // Setting a policy lays the viewport out at once, unlike the bars' own show and hide.
    setHorizontalScrollBarPolicy(horizontal ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(vertical ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    layingOut = false;
    model.SetClientSize({viewport()->width(), viewport()->height()});
}

void CZoomView::UpdateScrollBars() {
    updatingScrollBars = true;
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
