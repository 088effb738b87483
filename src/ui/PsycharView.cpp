#include "ui/PsycharView.h"

#include "chart/GrphObj.h"
#include "document/Hints.h"
#include "document/PsycharDoc.h"
#include "render/QtDC.h"
#include "ui/ZoomCursors.h"

#include <QPainter>

CPsycharView::CPsycharView(CPsycharDoc& doc, QWidget* parent) : CZoomView(parent), document(doc) {
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    viewport()->setAutoFillBackground(false);
    setFrameShape(QFrame::NoFrame);
    SetZoomCursors(ZoomInCursor(), ZoomOutCursor());
    document.AddView(this);
    OnInitialUpdate();
}

CPsycharView::~CPsycharView() {
    document.RemoveView(this);
}

void CPsycharView::OnInitialUpdate() {
    const PageRect page = document.GetPageRect().Normalized();
    InitZoomExtent(page.Width(), page.Height());
    FitToWindow();
    Redraw();
}

void CPsycharView::OnUpdate(CDocumentView*, int hint, CSerializable* object) {
    switch (hint) {
    case HINT_CHART_REFIT:
        OnInitialUpdate();
        break;
    case HINT_REBUILD:
    case HINT_ACTIVE_LAYER:
        Redraw();
        break;
    case HINT_OBJECT_ADDED:
    case HINT_DRAW_STATE:
        // The object's own drawing lands in the next picture, drawn over the chart in
        // layer order, so that it looks the same as after any full repaint.
        if (dynamic_cast<CGrphObj*>(object))
            Redraw();
        break;
    default:
        break;
    }
    emit DocumentChanged();
}

void CPsycharView::OnZoomChanged() {
    viewport()->update();
}

void CPsycharView::Redraw() {
    ++revision;
    viewport()->update();
}

CPsycharView::PictureKey CPsycharView::CurrentKey() const {
    const CZoomModel& zoom = GetZoomModel();
    return {zoom.GetClientSize(), zoom.GetDrawSize(), zoom.GetScrollPosition(), revision};
}

void CPsycharView::PaintPage(QPainter& painter) {
    if (!hasPicture || pictureKey != CurrentKey())
        RenderPicture();
    painter.drawImage(0, 0, picture);
    if (!painted) {
        painted = true;
        emit FirstPaint();
    }
}

void CPsycharView::RenderPicture() {
    const QSize size = viewport()->size();
    if (picture.size() != size)
        picture = QImage(size.expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    QPainter painter(&picture);
    FillSurround(painter);
    {
        QtDC dc(painter, QtDC::Resolution{logicalDpiX(), logicalDpiY()}, GetScreenMapping(),
                QtDC::Branch::Screen);
        document.DrawLayers(&dc, GetVisiblePageRect());
    }
    painter.end();
    pictureKey = CurrentKey();
    hasPicture = true;
    ++renderCount;
}

void CPsycharView::FillSurround(QPainter& painter) const {
    const QColor surround(GetRValue(surroundColor), GetGValue(surroundColor),
                          GetBValue(surroundColor));
    const int width = picture.width();
    const int height = picture.height();
    const CZoomModel::Size draw = GetZoomModel().GetDrawSize();
    const int marginX = (width - draw.cx) / 2 + 1;
    const int marginY = (height - draw.cy) / 2 + 1;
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
