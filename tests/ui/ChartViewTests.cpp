#include "chart/AxisCrdSys.h"
#include "document/AirPoint.h"
#include "document/Hints.h"
#include "document/Layer.h"
#include "document/PsycharDoc.h"
#include "support/RecordingView.h"
#include "ui/PsycharView.h"

#include <QApplication>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>

#include <memory>

// A turn of the wheel by notches (120 each) at the viewport point.
void Wheel(QWidget* viewport, QPoint at, int notches, Qt::KeyboardModifiers modifiers) {
    QWheelEvent event(at, viewport->mapToGlobal(at), QPoint(), QPoint(0, 120 * notches),
                      Qt::NoButton, modifiers, Qt::NoScrollPhase, false);
    QApplication::sendEvent(viewport, &event);
}

// The chart view on a document of its own, shown at a fixed size.
class ChartViewTests : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void FitCentresThePageWithAGreySurround();
    void ZoomAtAPointCentresItAndShowsScrollBars();
    void ScrollBarsMoveThePage();
    void ClicksWithTheZoomTools();
    void RubberBandZoomsToItsRectangle();
    void RightButtonCancelsTheBandOrDropsTheTool();
    void ZoomStopsBeforeThePagePassesTheLimit();
    void CursorsFollowTheTool();
    void RepaintReplaysThePictureUntilAHintChangesIt();
    void RefitHintTakesThePageSizeAgain();
    void CtrlWheelZoomsAboutThePointerInTheZoomSteps();
    void ShiftWheelScrollsSidewaysAndThePanelFollowsThePointer();
    void MiddleDragAndSpaceDragMoveThePageAndNothingElse();

private:
    QRgb PixelAt(QPoint point) const { return picture.pixel(point); }
    void Grab() { picture = view->viewport()->grab().toImage(); }

    std::unique_ptr<CPsycharDoc> document;
    std::unique_ptr<CPsycharView> view;
    QImage picture;
};

namespace {

const QRgb grey = qRgb(128, 128, 128);

CZoomModel::Point Centre(const CZoomModel& zoom) {
    const CZoomModel::Size client = zoom.GetClientSize();
    return {client.cx / 2, client.cy / 2};
}

} // namespace

void ChartViewTests::init() {
    document = std::make_unique<CPsycharDoc>();
    document->NewDocument();
    view = std::make_unique<CPsycharView>(*document);
    view->resize(800, 500);
    view->show();
    QVERIFY(QTest::qWaitForWindowExposed(view.get()));
    QVERIFY(view->FitToWindow());
}

void ChartViewTests::cleanup() {
    view.reset();
    document.reset();
}

void ChartViewTests::FitCentresThePageWithAGreySurround() {
    const CZoomModel& zoom = view->GetZoomModel();
    const PageRect page = document->GetPageRect().Normalized();
    QCOMPARE(zoom.GetPageSize(), (CZoomModel::Size{page.Width(), page.Height()}));
    const QSize client = view->viewport()->size();
    QCOMPARE(client, view->contentsRect().size());
    const CZoomModel::Size draw = zoom.GetDrawSize();
    // The landscape page is limited by the height of this window: 98 % of it.
    QCOMPARE(draw.cy, static_cast<int>(client.height() * 0.98));
    QCOMPARE(draw.cx,
             static_cast<int>(draw.cy * (static_cast<double>(page.Width()) / page.Height())));
    QVERIFY(!view->horizontalScrollBar()->isVisible());
    QVERIFY(!view->verticalScrollBar()->isVisible());

    Grab();
    const int left = (client.width() - draw.cx) / 2;
    const int top = (client.height() - draw.cy) / 2;
    QCOMPARE(PixelAt({0, 0}), grey);
    QCOMPARE(PixelAt({left - 2, client.height() / 2}), grey);
    QCOMPARE(PixelAt({client.width() - 1, client.height() / 2}), grey);
    QCOMPARE(PixelAt({client.width() / 2, top - 2}), grey);
    QCOMPARE(PixelAt({client.width() / 2, client.height() - 1}), grey);
    // Inside, the paper of the page (near its corner, outside the chart area).
    QVERIFY(PixelAt({left + 3, top + 3}) != grey);
    // The page's corner lands where the mapping puts it.
    const QPoint corner = view->PageToScreen({0, page.Height()});
    QCOMPARE(corner, QPoint(left, top));
}

void ChartViewTests::ZoomAtAPointCentresItAndShowsScrollBars() {
    const CZoomModel& zoom = view->GetZoomModel();
    const double fitted = zoom.GetZoomScale();
    const CZoomModel::Point target{1500, 1200};
    QVERIFY(view->ZoomInAt(target, 1.25));
    QCOMPARE(zoom.GetZoomScale(), fitted * 1.25);
    QVERIFY(view->ZoomInAt(target, 1.25));
    QVERIFY(view->ZoomInAt(target, 1.25));

    // Past the window: both bars, ranges of the overhang, steps of a tenth and a hundredth.
    QVERIFY(view->horizontalScrollBar()->isVisible());
    QVERIFY(view->verticalScrollBar()->isVisible());
    const CZoomModel::Size draw = zoom.GetDrawSize();
    const CZoomModel::Size client = zoom.GetClientSize();
    QCOMPARE(client.cx, view->viewport()->width());
    QCOMPARE(client.cy, view->viewport()->height());
    QCOMPARE(view->horizontalScrollBar()->maximum(), draw.cx - client.cx);
    QCOMPARE(view->verticalScrollBar()->maximum(), draw.cy - client.cy);
    QCOMPARE(view->horizontalScrollBar()->pageStep(), draw.cx / 10);
    QCOMPARE(view->horizontalScrollBar()->singleStep(), draw.cx / 10 / 10);
    QCOMPARE(view->verticalScrollBar()->pageStep(), draw.cy / 10);
    QCOMPARE(view->horizontalScrollBar()->value(), zoom.GetScrollPosition().x);

    // The point sits in the middle of the window, give or take the rounding of a pixel.
    const QPoint shown = view->PageToScreen(target);
    QVERIFY(std::abs(shown.x() - client.cx / 2) <= 1);
    QVERIFY(std::abs(shown.y() - client.cy / 2) <= 1);

    // Zooming out by the same factors comes back to the fitted scale; no bars are needed.
    QVERIFY(view->ZoomOutAt(std::nullopt, 1.25));
    QVERIFY(view->ZoomOutAt(std::nullopt, 1.25));
    QVERIFY(view->ZoomOutAt(std::nullopt, 1.25));
    QVERIFY(std::abs(zoom.GetZoomScale() - fitted) < 1e-12);
    QVERIFY(!view->horizontalScrollBar()->isVisible());
}

void ChartViewTests::ScrollBarsMoveThePage() {
    QVERIFY(view->ZoomInAt(std::nullopt, 3.0));
    const CZoomModel& zoom = view->GetZoomModel();
    view->horizontalScrollBar()->setValue(0);
    view->verticalScrollBar()->setValue(0);
    QCOMPARE(zoom.GetScrollPosition(), (CZoomModel::Point{0, 0}));
    // The page's top left corner at the window's.
    QCOMPARE(view->ScreenToPage({0, 0}), (CZoomModel::Point{0, zoom.GetPageSize().cy}));

    const PageRect before = view->GetVisiblePageRect();
    view->horizontalScrollBar()->triggerAction(QAbstractSlider::SliderPageStepAdd);
    QCOMPARE(zoom.GetScrollPosition().x, zoom.GetPageStep().cx);
    const PageRect after = view->GetVisiblePageRect();
    QVERIFY(after.left > before.left);
    QCOMPARE(after.top, before.top);

    view->verticalScrollBar()->setValue(view->verticalScrollBar()->maximum());
    QCOMPARE(zoom.GetScrollPosition().y, zoom.GetScrollRange().cy);
    // Scrolled to the bottom, the page's lower edge is in the window's last row.
    QVERIFY(std::abs(view->GetVisiblePageRect().bottom) <= 2);
}

void ChartViewTests::ClicksWithTheZoomTools() {
    const CZoomModel& zoom = view->GetZoomModel();
    const double fitted = zoom.GetZoomScale();
    QWidget* viewport = view->viewport();

    // Without a tool a click changes nothing.
    QTest::mouseClick(viewport, Qt::LeftButton, {}, QPoint(300, 200));
    QCOMPARE(zoom.GetZoomScale(), fitted);

    // Near the middle, where the scroll range lets the clicked point move to the centre.
    view->ToggleZoomTool(ZoomTool::ZoomInTool);
    const CZoomModel::Point clicked = view->ScreenToPage({420, 260});
    QTest::mouseClick(viewport, Qt::LeftButton, {}, QPoint(420, 260));
    QCOMPARE(zoom.GetZoomScale(), fitted * 1.25);
    QCOMPARE(view->GetZoomTool(), ZoomTool::ZoomInTool);
    const QPoint shown = view->PageToScreen(clicked);
    QVERIFY(std::abs(shown.x() - Centre(zoom).x) <= 1);
    QVERIFY(std::abs(shown.y() - Centre(zoom).y) <= 1);

    view->ToggleZoomTool(ZoomTool::ZoomOutTool);
    QTest::mouseClick(viewport, Qt::LeftButton, {}, QPoint(400, 250));
    QVERIFY(std::abs(zoom.GetZoomScale() - fitted) < 1e-12);
    QCOMPARE(view->GetZoomTool(), ZoomTool::ZoomOutTool);
}

void ChartViewTests::RubberBandZoomsToItsRectangle() {
    const CZoomModel& zoom = view->GetZoomModel();
    QWidget* viewport = view->viewport();
    view->ToggleZoomTool(ZoomTool::ZoomInTool);
    const QPoint from(200, 150);
    const QPoint to(360, 250);
    const CZoomModel::Point pageFrom = view->ScreenToPage(from);
    const CZoomModel::Point pageTo = view->ScreenToPage(to);

    QTest::mousePress(viewport, Qt::LeftButton, {}, from);
    QVERIFY(zoom.IsBandActive());
    QCOMPARE(viewport->cursor().shape(), Qt::CrossCursor);
    QTest::mouseMove(viewport, to);
    QCOMPARE(zoom.GetZoomBand().right, pageTo.x);
    // The band is drawn over the page: dotted black, inverted on white paper.
    Grab();
    int dark = 0;
    for (int x = from.x() + 1; x < to.x(); ++x)
        if (qGray(PixelAt({x, from.y()})) < 64)
            ++dark;
    QVERIFY(dark > 20);
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, to);
    QVERIFY(!zoom.IsBandActive());

    // The rectangle's width now fills the window (its height is the smaller quotient here).
    const double expected = (zoom.GetClientSize().cx + 1.0) / std::abs(pageTo.x - pageFrom.x);
    QVERIFY(std::abs(zoom.GetZoomScale() - expected) / expected < 0.02);
    const CZoomModel::Point centre{(pageFrom.x + pageTo.x) / 2, (pageFrom.y + pageTo.y) / 2};
    const QPoint shown = view->PageToScreen(centre);
    QVERIFY(std::abs(shown.x() - Centre(zoom).x) <= 2);
    QVERIFY(std::abs(shown.y() - Centre(zoom).y) <= 2);
    QCOMPARE(viewport->cursor().shape(), Qt::BitmapCursor);
}

void ChartViewTests::RightButtonCancelsTheBandOrDropsTheTool() {
    const CZoomModel& zoom = view->GetZoomModel();
    const double fitted = zoom.GetZoomScale();
    QWidget* viewport = view->viewport();
    view->ToggleZoomTool(ZoomTool::ZoomInTool);
    QTest::mousePress(viewport, Qt::LeftButton, {}, QPoint(200, 150));
    QTest::mouseMove(viewport, QPoint(400, 300));
    QTest::mousePress(viewport, Qt::RightButton, {}, QPoint(400, 300));
    QVERIFY(!zoom.IsBandActive());
    QCOMPARE(view->GetZoomTool(), ZoomTool::ZoomInTool);
    QTest::mouseRelease(viewport, Qt::RightButton, {}, QPoint(400, 300));
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, QPoint(400, 300));
    QCOMPARE(zoom.GetZoomScale(), fitted);

    QTest::mouseClick(viewport, Qt::RightButton, {}, QPoint(300, 200));
    QCOMPARE(view->GetZoomTool(), ZoomTool::NoZoom);
    QCOMPARE(viewport->cursor().shape(), Qt::ArrowCursor);
}

void ChartViewTests::ZoomStopsBeforeThePagePassesTheLimit() {
    const CZoomModel& zoom = view->GetZoomModel();
    int zooms = 0;
    while (view->ZoomInAt(std::nullopt, 1.25))
        ++zooms;
    QVERIFY(zooms > 5);
    const CZoomModel::Size largest = zoom.GetDrawSize();
    QVERIFY(largest.cx <= CZoomModel::maxDrawSize && largest.cy <= CZoomModel::maxDrawSize);
    QVERIFY(largest.cx * 1.25 > CZoomModel::maxDrawSize ||
            largest.cy * 1.25 > CZoomModel::maxDrawSize);
    const double scale = zoom.GetZoomScale();
    QVERIFY(!view->ZoomInAt(std::nullopt, 1.25));
    QCOMPARE(zoom.GetZoomScale(), scale);
    QCOMPARE(zoom.GetDrawSize(), largest);
    // The largest page still paints.
    Grab();
    QCOMPARE(picture.size(), view->viewport()->size());
}

void ChartViewTests::CursorsFollowTheTool() {
    QWidget* viewport = view->viewport();
    QCOMPARE(viewport->cursor().shape(), Qt::ArrowCursor);
    view->ToggleZoomTool(ZoomTool::ZoomInTool);
    QCOMPARE(viewport->cursor().shape(), Qt::BitmapCursor);
    const QImage zoomIn = viewport->cursor().pixmap().toImage();
    view->ToggleZoomTool(ZoomTool::ZoomOutTool);
    QCOMPARE(viewport->cursor().shape(), Qt::BitmapCursor);
    QVERIFY(viewport->cursor().pixmap().toImage() != zoomIn);
    view->ToggleZoomTool(ZoomTool::ZoomOutTool);
    QCOMPARE(viewport->cursor().shape(), Qt::ArrowCursor);
}

void ChartViewTests::RepaintReplaysThePictureUntilAHintChangesIt() {
    Grab();
    const std::uint64_t renders = view->GetRenderCount();
    const QImage first = picture;
    Grab();
    QCOMPARE(view->GetRenderCount(), renders);
    QCOMPARE(picture, first);

    // Hints 2 and 6 draw the chart anew; hints without a drawing (3, 4) do not.
    for (const int hint : {HINT_CLEAR_PANEL, HINT_CURSOR_MOVED}) {
        document->UpdateAllViews(nullptr, hint);
        Grab();
        QCOMPARE(view->GetRenderCount(), renders);
    }
    document->UpdateAllViews(nullptr, HINT_ACTIVE_LAYER);
    Grab();
    QCOMPARE(view->GetRenderCount(), renders + 1);
    QCOMPARE(picture, first);
    document->UpdateAllViews(nullptr, HINT_REBUILD);
    Grab();
    QCOMPARE(view->GetRenderCount(), renders + 2);

    // A new point shows at once.
    CAirPoint* point = document->AddPoint(0.01, 40.0, "P1", {});
    QVERIFY(point);
    document->UpdateAllViews(nullptr, HINT_OBJECT_ADDED, point);
    Grab();
    QCOMPARE(view->GetRenderCount(), renders + 3);
    QVERIFY(picture != first);
}

void ChartViewTests::RefitHintTakesThePageSizeAgain() {
    QVERIFY(view->ZoomInAt(std::nullopt, 2.0));
    const CZoomModel::Size zoomed = view->GetZoomModel().GetDrawSize();
    document->UpdateAllViews(nullptr, HINT_CHART_REFIT);
    QVERIFY(view->GetZoomModel().GetDrawSize() != zoomed);
    QVERIFY(!view->horizontalScrollBar()->isVisible());
}

void ChartViewTests::CtrlWheelZoomsAboutThePointerInTheZoomSteps() {
    const CZoomModel& zoom = view->GetZoomModel();
    const double fitted = zoom.GetZoomScale();
    const QPoint at(250, 180);
    Wheel(view->viewport(), at, 1, Qt::ControlModifier);
    QCOMPARE(zoom.GetZoomScale(), fitted * 1.25);
    Wheel(view->viewport(), at, 1, Qt::ControlModifier);
    Wheel(view->viewport(), at, 1, Qt::ControlModifier);
    QVERIFY(view->horizontalScrollBar()->isVisible());
    // Once the page is larger than the window, the page point under the pointer stays
    // there, give or take the rounding of a pixel.
    const CZoomModel::Point under = view->ScreenToPage(at);
    Wheel(view->viewport(), at, 1, Qt::ControlModifier);
    Wheel(view->viewport(), at, -1, Qt::ControlModifier);
    const QPoint shown = view->PageToScreen(under);
    QVERIFY2(std::abs(shown.x() - at.x()) <= 1 && std::abs(shown.y() - at.y()) <= 1,
             qPrintable(QString("%1, %2").arg(shown.x()).arg(shown.y())));
    // Turned back, it zooms out by the same steps.
    for (int notch = 0; notch < 3; ++notch)
        Wheel(view->viewport(), at, -1, Qt::ControlModifier);
    QVERIFY(std::abs(zoom.GetZoomScale() - fitted) < 1e-12);
}

void ChartViewTests::ShiftWheelScrollsSidewaysAndThePanelFollowsThePointer() {
    QVERIFY(view->ZoomInAt(std::nullopt, 3.0));
    QScrollBar* horizontal = view->horizontalScrollBar();
    QScrollBar* vertical = view->verticalScrollBar();
    const int x = horizontal->value();
    const int y = vertical->value();
    const QPoint at(400, 250);
    RecordingView panel;
    document->AddView(&panel);
    Wheel(view->viewport(), at, -1, Qt::ShiftModifier);
    QVERIFY(horizontal->value() > x);
    QCOMPARE(vertical->value(), y);
    // The panel is told the state of the page point now under the pointer.
    const CAirPoint* shown = nullptr;
    for (const RecordingView::Update& update : panel.GetUpdates())
        if (update.hint == HINT_POINTER_STATE)
            shown = dynamic_cast<const CAirPoint*>(update.object);
    document->RemoveView(&panel);
    QVERIFY(shown);
    const CZoomModel::Point page = view->ScreenToPage(at);
    double chartX = 0.0;
    double chartH = 0.0;
    document->GetCoordSystem()->PageToChart(page.x, page.y, chartX, chartH);
    QVERIFY(std::abs(shown->air.x - chartX) < 1e-4);
    QVERIFY(std::abs(shown->air.h - chartH) < 0.1);

    Wheel(view->viewport(), at, -1, Qt::NoModifier);
    QVERIFY(vertical->value() > y);
}

void ChartViewTests::MiddleDragAndSpaceDragMoveThePageAndNothingElse() {
    QVERIFY(view->ZoomInAt(std::nullopt, 3.0));
    QWidget* viewport = view->viewport();
    const std::size_t objects = document->GetActiveLayer()->GetObjects().size();
    const auto scroll = [this] {
        return QPoint(view->horizontalScrollBar()->value(), view->verticalScrollBar()->value());
    };
    const QPoint before = scroll();
    QTest::mousePress(viewport, Qt::MiddleButton, Qt::NoModifier, QPoint(400, 250));
    QTest::mouseMove(viewport, QPoint(350, 220));
    QTest::mouseRelease(viewport, Qt::MiddleButton, Qt::NoModifier, QPoint(350, 220));
    QCOMPARE(scroll(), before + QPoint(50, 30));

    view->setFocus();
    QTest::keyPress(view.get(), Qt::Key_Space);
    QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, QPoint(300, 200));
    QTest::mouseMove(viewport, QPoint(330, 240));
    QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, QPoint(330, 240));
    QTest::keyRelease(view.get(), Qt::Key_Space);
    QCOMPARE(scroll(), before + QPoint(20, -10));
    // The drag moved the page only: nothing was placed or selected.
    QCOMPARE(document->GetActiveLayer()->GetObjects().size(), objects);
    QCOMPARE(document->GetSelection(), nullptr);
}

QTEST_MAIN(ChartViewTests)
#include "ChartViewTests.moc"
