#pragma once

#include "document/DocumentView.h"
#include "document/ZonePlace.h"
#include "ui/ChartDialogs.h"
#include "ui/ChartPicture.h"
#include "ui/ChartToolHost.h"
#include "ui/ZoomView.h"
#include "ui/logic/ChartInteraction.h"
#include "ui/logic/EditHistory.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

class CPsycharDoc;

// The chart window of a document: the page at the zoom of CZoomView, painted from the kept
// picture of CChartPicture, and the reactions to the document's hints. Every hint that
// changes what is drawn starts a new picture.
//
// The mouse belongs to the view's current tool (ChartInteraction): the view translates its
// events into page points, shows the cursor the tool chooses, paints the tool's overlay
// (the cursor isolines, the dragged point, a rubber band) over the kept picture and asks
// the main frame for the context menu. What the tools ask of the window goes to the
// view's CChartToolHost.
//
// The view registers with its document for the hints and unregisters when destroyed; the
// document must outlive the view.
class CPsycharView : public CZoomView, public CDocumentView {
    Q_OBJECT
public:
    CPsycharView(CPsycharDoc& document, QWidget* parent = nullptr);
    ~CPsycharView() override;

    CPsycharDoc& GetDocument() const { return document; }

    // The page size taken again from the document's background and fitted to the window.
    void OnInitialUpdate();
    void OnUpdate(CDocumentView* sender, int hint, CSerializable* object) override;

    // How many times the page has been drawn through the document, for the repaint tests.
    std::uint64_t GetRenderCount() const { return picture.GetRenderCount(); }

    ChartInteraction& GetInteraction() { return *interaction; }
    const ChartInteraction& GetInteraction() const { return *interaction; }

signals:
    // The document announced a change: the frames refresh their titles and command states.
    // The hints of every pointer move (0, 3, 4) and of a drag step do not send it.
    void DocumentChanged();
    // The view's mode or the document's selection changed: the command states follow.
    void CommandStatesChanged();
    // The context menu of the chart at a global position.
    void ContextMenuRequested(QPoint globalPosition);
    // A zone was double-clicked: its dialog (once the mouse event is done).
    void ZoneEditRequested(const ZonePlace& place);
    // The first picture of the page has been painted.
    void FirstPaint();

protected:
    // The kept picture, the tool's overlay over it and the zoom band on top.
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    // The second press of a double click; on a zone it asks for the zone's dialog.
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void leaveEvent(QEvent* event) override;
    // Ctrl + wheel zooms about the pointer, Shift + wheel scrolls sideways; after a scroll
    // the panel shows the state under the pointer again.
    void wheelEvent(QWheelEvent* event) override;
    // Space held turns a left drag into one that moves the page, as the middle button does.
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    // In the What's This mode a click on the chart shows the help of the pointer's mode.
    bool viewportEvent(QEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    void OnZoomChanged();
    void OnZoomToolChanged();
    void Redraw();
    CZoomModel::Point ToPage(const QMouseEvent* event) const;
    // Emits CommandStatesChanged when the mode or the selection differs from before.
    void AfterMouseEvent(ViewMode modeBefore, const void* selectionBefore);
    // Whether the press starts moving the page: the middle button, or the left one while
    // Space is held.
    bool StartsPan(const QMouseEvent* event) const;
    // The pointer at the viewport point moved without a button, as after a scroll.
    void PointerAt(QPoint client);

    CPsycharDoc& document;
    CChartDialogs dialogs;
    CChartPicture picture;
    CChartToolHost host;
    std::unique_ptr<ChartInteraction> interaction;
    bool painted = false;
    // Where the drag that moves the page was last, while it goes on.
    std::optional<QPoint> panFrom;
    // The object dragged now, which the picture was drawn without.
    const void* picturedWithout = nullptr;
    bool spaceHeld = false;
};
