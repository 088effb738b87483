#include "ui/PsycharView.h"

#include "chart/GrphObj.h"
#include "document/Hints.h"
#include "document/PsycharDoc.h"
#include "render/QtDC.h"
#include "ui/DocumentHistory.h"
#include "ui/ZoomCursors.h"
#include "ui/controls/HelpRequest.h"

#include <QContextMenuEvent>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>
#include <QWheelEvent>

namespace {

// Whether a hint only follows the pointer: the panes that show the state under the pointer
// react to it, the titles and command states do not change.
bool IsPointerHint(int hint) {
    return hint == HINT_POINTER_STATE || hint == HINT_CLEAR_PANEL || hint == HINT_CURSOR_MOVED;
}

} // namespace

CPsycharView::CPsycharView(CPsycharDoc& doc, QWidget* parent)
    : CZoomView(parent), document(doc), dialogs(doc, *this), picture(doc), host(*this, picture),
      interaction(std::make_unique<ChartInteraction>(doc, this, DocumentHistory::Of(doc), host,
                                                     dialogs, dialogs)) {
    connect(this, &CZoomView::ZoomChanged, this, &CPsycharView::OnZoomChanged);
    connect(this, &CZoomView::ZoomToolChanged, this, &CPsycharView::OnZoomToolChanged);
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
    interaction->OnUpdate(hint, object);
    if (IsPointerHint(hint))
        return;
    // A step of a drag: the dragged object is drawn over the picture, which stays.
    if (hint == HINT_DRAW_STATE) {
        const auto* dragged = dynamic_cast<const CGrphObj*>(object);
        if (dragged && dragged->GetDrawState() == CGrphObj::RubberBand) {
            // The picture is drawn once more without the object as the drag begins, so
            // that it is not seen at its old place beside the one that follows the pointer.
            if (dragged != picturedWithout) {
                picturedWithout = dragged;
                Redraw();
            } else {
                viewport()->update();
            }
            return;
        }
        if (dragged == picturedWithout)
            picturedWithout = nullptr;
    }
    switch (hint) {
    case HINT_CHART_REFIT:
        OnInitialUpdate();
        break;
    case HINT_REBUILD:
    case HINT_ACTIVE_LAYER:
    case HINT_ZONE_SELECTED:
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
    interaction->RemoveCursorIsolines();
    viewport()->update();
}

void CPsycharView::OnZoomToolChanged() {
    interaction->OnZoomToolChanged(GetZoomTool() != ZoomTool::NoZoom);
    // The zoom view has set its own cursor.
    host.ForgetCursorShape();
    emit CommandStatesChanged();
}

void CPsycharView::scrollContentsBy(int dx, int dy) {
    interaction->RemoveCursorIsolines();
    CZoomView::scrollContentsBy(dx, dy);
}

CZoomModel::Point CPsycharView::ToPage(const QMouseEvent* event) const {
    return ScreenToPage(event->position().toPoint());
}

void CPsycharView::AfterMouseEvent(ViewMode modeBefore, const void* selectionBefore) {
    if (interaction->GetMode() != modeBefore || document.GetSelection() != selectionBefore)
        emit CommandStatesChanged();
}

bool CPsycharView::StartsPan(const QMouseEvent* event) const {
    return event->button() == Qt::MiddleButton || (event->button() == Qt::LeftButton && spaceHeld);
}

void CPsycharView::PointerAt(QPoint client) {
    const CZoomModel::Point page = ScreenToPage(client);
    if (const std::optional<ViewCursor> cursor = interaction->OnSetCursor({page.x, page.y}))
        host.SetCursor(*cursor);
    interaction->OnMouseMove({page.x, page.y}, false);
}

void CPsycharView::wheelEvent(QWheelEvent* event) {
    const QPoint at = event->position().toPoint();
    const QPoint angle = event->angleDelta();
    if (event->modifiers() & Qt::ControlModifier) {
        const int notch = angle.y() != 0 ? angle.y() : angle.x();
        if (notch != 0 && ZoomAboutPointer(at, notch > 0))
            PointerAt(at);
        event->accept();
        return;
    }
    if ((event->modifiers() & Qt::ShiftModifier) && angle.y() != 0) {
        QWheelEvent sideways(event->position(), event->globalPosition(),
                             event->pixelDelta().transposed(), angle.transposed(), event->buttons(),
                             Qt::NoModifier, event->phase(), event->inverted());
        CZoomView::wheelEvent(&sideways);
    } else {
        CZoomView::wheelEvent(event);
    }
    event->accept();
    if (!(event->buttons() & Qt::LeftButton))
        PointerAt(at);
}

void CPsycharView::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Space && event->modifiers() == Qt::NoModifier) {
        if (!event->isAutoRepeat()) {
            spaceHeld = true;
            if (!panFrom)
                viewport()->setCursor(Qt::OpenHandCursor);
        }
        event->accept();
        return;
    }
    CZoomView::keyPressEvent(event);
}

void CPsycharView::keyReleaseEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Space && !event->isAutoRepeat()) {
        spaceHeld = false;
        if (!panFrom)
            UpdateCursor();
        event->accept();
        return;
    }
    CZoomView::keyReleaseEvent(event);
}

void CPsycharView::mousePressEvent(QMouseEvent* event) {
    if (StartsPan(event)) {
        panFrom = event->position().toPoint();
        viewport()->setCursor(Qt::ClosedHandCursor);
        event->accept();
        return;
    }
    const ViewMode mode = interaction->GetMode();
    const void* selection = document.GetSelection();
    const CZoomModel::Point page = ToPage(event);
    CZoomView::mousePressEvent(event);
    if (event->button() == Qt::LeftButton) {
        interaction->OnLeftButtonDown({page.x, page.y});
    } else if (event->button() == Qt::RightButton) {
        interaction->OnRightButtonDown({page.x, page.y}, GetZoomTool() != ZoomTool::NoZoom);
    }
    AfterMouseEvent(mode, selection);
}

void CPsycharView::mouseDoubleClickEvent(QMouseEvent* event) {
    mousePressEvent(event);
    if (event->button() != Qt::LeftButton || panFrom)
        return;
    const CZoomModel::Point page = ToPage(event);
    if (const std::optional<ZonePlace> zone = interaction->ZoneToEdit({page.x, page.y}))
        QMetaObject::invokeMethod(
            this, [this, place = *zone] { emit ZoneEditRequested(place); }, Qt::QueuedConnection);
}

void CPsycharView::mouseMoveEvent(QMouseEvent* event) {
    if (panFrom) {
        const QPoint at = event->position().toPoint();
        PanBy(at - *panFrom);
        panFrom = at;
        return;
    }
    const ViewMode mode = interaction->GetMode();
    const void* selection = document.GetSelection();
    const CZoomModel::Point page = ToPage(event);
    CZoomView::mouseMoveEvent(event);
    if (const std::optional<ViewCursor> cursor = interaction->OnSetCursor({page.x, page.y}))
        host.SetCursor(*cursor);
    interaction->OnMouseMove({page.x, page.y}, (event->buttons() & Qt::LeftButton) != 0);
    AfterMouseEvent(mode, selection);
}

void CPsycharView::mouseReleaseEvent(QMouseEvent* event) {
    if (panFrom) {
        if (event->button() == Qt::MiddleButton || event->button() == Qt::LeftButton) {
            panFrom.reset();
            if (spaceHeld)
                viewport()->setCursor(Qt::OpenHandCursor);
            else
                UpdateCursor();
            PointerAt(event->position().toPoint());
        }
        return;
    }
    const ViewMode mode = interaction->GetMode();
    const void* selection = document.GetSelection();
    const CZoomModel::Point page = ToPage(event);
    if (event->button() == Qt::LeftButton)
        interaction->OnLeftButtonUp({page.x, page.y});
    CZoomView::mouseReleaseEvent(event);
    AfterMouseEvent(mode, selection);
}

void CPsycharView::contextMenuEvent(QContextMenuEvent* event) {
    if (!interaction->IsContextMenuAllowed())
        return;
    // From the keyboard the menu opens just inside the window's top left corner.
    const QPoint at = event->reason() == QContextMenuEvent::Keyboard
                          ? viewport()->mapToGlobal(QPoint(5, 5))
                          : event->globalPos();
    emit ContextMenuRequested(at);
}

void CPsycharView::leaveEvent(QEvent* event) {
    interaction->OnMouseLeave();
    CZoomView::leaveEvent(event);
}

namespace {

// The cursor resource whose help topic describes what the pointer does now: the zoom
// tool's, the "no state here" cursor's, or the chart tool's.
int CursorHelpId(ZoomTool zoomTool, const ChartTool& tool, std::optional<ViewCursor> cursor) {
    if (zoomTool == ZoomTool::ZoomInTool)
        return CursorHelpIds::zoomIn;
    if (zoomTool == ZoomTool::ZoomOutTool)
        return CursorHelpIds::zoomOut;
    if (cursor == ViewCursor::NotAllowed)
        return CursorHelpIds::notAllowed;
    return tool.CursorHelpId();
}

} // namespace

bool CPsycharView::viewportEvent(QEvent* event) {
    if (event->type() == QEvent::QueryWhatsThis) {
        event->accept();
        return true;
    }
    if (event->type() == QEvent::WhatsThis) {
        ShowHelpPopup(this,
                      CursorHelpId(GetZoomTool(), interaction->GetTool(), host.GetCursorShape()),
                      static_cast<QHelpEvent*>(event)->globalPos());
        return true;
    }
    if (event->type() == QEvent::ToolTip) {
        const auto* help = static_cast<QHelpEvent*>(event);
        const CZoomModel::Point page = ScreenToPage(help->pos());
        const std::string tip = interaction->ZoneTip({page.x, page.y});
        if (tip.empty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), QString::fromStdString(tip), viewport());
        return true;
    }
    return CZoomView::viewportEvent(event);
}

void CPsycharView::Redraw() {
    host.InvalidatePicture();
}

void CPsycharView::paintEvent(QPaintEvent*) {
    QPainter painter(viewport());
    picture.Paint(painter, *this);
    {
        QtDC dc(painter, QtDC::Resolution{logicalDpiX(), logicalDpiY()}, GetScreenMapping(),
                QtDC::Branch::Screen);
        interaction->DrawOverlay(dc);
    }
    if (!painted) {
        painted = true;
        emit FirstPaint();
    }
    PaintZoomBand(painter);
}
