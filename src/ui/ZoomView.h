#pragma once

#include "chart/DC.h"
#include "render/PageMapping.h"
#include "ui/logic/ZoomModel.h"

#include <QAbstractScrollArea>
#include <QCursor>

#include <optional>

class QPainter;

// The scrolling window in which a page is shown at any magnification. It binds the zoom
// arithmetic of CZoomModel to the widget: the viewport's size, the scroll bars, the three
// zoom tools with their cursors, the dotted rubber band and the right-button rules.
//
// A derived view paints the page in its paintEvent with the mapping of GetScreenMapping and
// then has PaintZoomBand draw the rubber band on top of it with the not-XOR operation. The
// view announces its zoom changes and its tool changes with signals; it never calls the
// view derived from it.
class CZoomView : public QAbstractScrollArea {
    Q_OBJECT
public:
    using Point = CZoomModel::Point;

    explicit CZoomView(QWidget* parent = nullptr);

    // The page size in page units; one pixel per page unit until FitToWindow. A size out of
    // range (no area, or beyond the largest page in pixels) is ignored.
    void InitZoomExtent(int pageWidth, int pageHeight);
    void SetZoomCursors(const QCursor& zoomIn, const QCursor& zoomOut);
    void SelectZoomTool(ZoomTool tool);
    ZoomTool GetZoomTool() const { return model.GetZoomTool(); }
    // The Zoom in and Zoom out commands: the tool, or none when it is already selected.
    void ToggleZoomTool(ZoomTool tool);

    // Every zoom change updates the scroll bars, repaints and sends ZoomChanged; a
    // refused one returns false and changes nothing.
    bool FitToWindow();
    bool ZoomInAt(std::optional<Point> pagePoint, double factor);
    bool ZoomOutAt(std::optional<Point> pagePoint, double factor);
    bool ZoomToRectangle(CZoomModel::Rect pageRect);
    // One notch of Ctrl + wheel at the viewport point: the zoom steps as a click of the zoom
    // tools does, in or out, about the point under the pointer.
    bool ZoomAboutPointer(QPoint client, bool zoomIn);
    // The page dragged by the pixels the pointer moved.
    void PanBy(QPoint moved);

    void CenterOnPagePoint(Point pagePoint);
    Point GetPageCenter() const { return model.GetPageCenter(); }
    // The viewport in page units (top > bottom).
    PageRect GetVisiblePageRect() const;
    Point ScreenToPage(QPoint client) const;
    QPoint PageToScreen(Point page) const;

    const CZoomModel& GetZoomModel() const { return model; }
    // Where the whole page lands in the viewport at the current zoom and scroll position.
    PageMapping GetScreenMapping() const;

signals:
    // After every zoom change.
    void ZoomChanged();
    // After the zoom tool changed (a command, or a right press that dropped it).
    void ZoomToolChanged();

protected:
    // The viewport size without scroll bars, as the fit takes it.
    CZoomModel::Size GetClientSizeWithoutScrollBars() const;
    // The rubber band while it is dragged, over what the painter on the viewport holds.
    void PaintZoomBand(QPainter& painter) const;

    // Paints the rubber band alone.
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    // The zoom tool's cursor, or the arrow without one.
    void UpdateCursor();

private:
    // Scroll bars, centring on the point, repaint and the notification after a zoom change.
    void AfterZoomChange(std::optional<Point> centre);
    // Shows the bars the page needs and gives the model the viewport that remains.
    void UpdateScrollBarVisibility();
    // Ranges, steps and positions of the bars from the model.
    void UpdateScrollBars();
    static Point RectangleCentre(CZoomModel::Rect rect);
    // The band as four dotted not-XOR lines over the page.
    void DrawZoomBand(QPainter& painter) const;
    void ApplyMouseOutcome(const CZoomModel::MouseOutcome& outcome,
                           std::optional<Point> zoomCentre = std::nullopt);

    CZoomModel model;
    QCursor zoomInCursor;
    QCursor zoomOutCursor;
    bool updatingScrollBars = false;
    bool layingOut = false;
};
