#include "chart/AxisCrdSys.h"
#include "document/AirPoint.h"
#include "document/AirProcess.h"
#include "document/Hints.h"
#include "document/Layer.h"
#include "document/PsycharDoc.h"
#include "resources/NumberFormat.h"
#include "resources/StringIds.h"
#include "resources/StringTable.h"
#include "thermo/Air.h"
#include "ui/ChildFrame.h"
#include "ui/PsycharView.h"
#include "ui/panes/PointFormView.h"

#include "EditorTestSupport.h"
#include "ShownMainFrame.h"
#include "support/ScopedLanguage.h"
#include "ui/controls/EditEx.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>

#include <memory>

// The chart window driven with the mouse as a user does: the cursor isolines, placing a
// point with Show and a click, and dragging a point in select mode.
class ChartMouseTests : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void PointerMovesRepaintOnlyTheOverlay();
    void ShowAndAClickPlaceAPoint();
    void DragCarriesTheHeatingsEndAlong();
    void ADraggedPointIsSeenOnlyWhereItIsDragged();
    void RightClickSelectsAndOpensTheChartMenu();
    void AnotherWindowsCursorGoesWhenThisOneShowsItsOwn();
    void ClosingAWindowDuringADragLeavesTheHistoryWorking();
    void ACommandDuringADragEndsTheDragFirst();

private:
    QPoint ScreenAt(double x, double h) const;
    void Send(QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held);
    void MoveTo(QPoint at, Qt::MouseButtons held = Qt::NoButton) {
        Send(QEvent::MouseMove, at, Qt::NoButton, held);
    }
    void Trigger(int commandId) { shown->frame.GetCommands().Get(commandId)->trigger(); }

    const ScopedLanguage language;
    std::unique_ptr<ShownMainFrame> shown;
    CChildFrame* child = nullptr;
    CPsycharView* view = nullptr;
};

void ChartMouseTests::init() {
    UseTestProfile();
    shown = std::make_unique<ShownMainFrame>(QSize(1280, 860));
    child = shown->frame.NewDocument();
    view = child->GetChartView();
    QVERIFY(QTest::qWaitForWindowExposed(view));
    view->viewport()->repaint();
}

void ChartMouseTests::cleanup() {
    shown.reset();
}

QPoint ChartMouseTests::ScreenAt(double x, double h) const {
    const PagePoint page = child->GetDocument().GetCoordSystem()->ChartToPage(x, h);
    return view->PageToScreen({page.x, page.y});
}

void ChartMouseTests::Send(QEvent::Type type, QPoint at, Qt::MouseButton button,
                           Qt::MouseButtons held) {
    QWidget* target = view->viewport();
    QMouseEvent event(type, QPointF(at), target->mapToGlobal(QPointF(at)), button, held,
                      Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

void ChartMouseTests::PointerMovesRepaintOnlyTheOverlay() {
    const std::uint64_t renders = view->GetRenderCount();
    QSignalSpy changes(view, &CPsycharView::DocumentChanged);
    auto* panel = dynamic_cast<CPointFormView*>(child->GetPointPanelPane());
    for (int step = 0; step < 5; ++step) {
        MoveTo(ScreenAt(0.0105 + 0.0005 * step, 50.0));
        view->viewport()->repaint();
    }
    QVERIFY(view->GetInteraction().IsCursorShown());
    QCOMPARE(view->GetRenderCount(), renders);
    QCOMPARE(changes.count(), 0);
    QCOMPARE(view->viewport()->cursor().shape(), Qt::CrossCursor);
    // The panel shows the state under the pointer.
    const CAirPoint* cursor = child->GetDocument().GetDiagramPoint();
    QCOMPARE(panel->GetValueEdit(4)->text(),
             QString::fromStdString(FormatNumber("%.4f", cursor->air.x)));

    // The lines are painted over the picture in the cursor colour (red on white).
    const QImage picture = view->viewport()->grab().toImage();
    const QPoint onLine = ScreenAt(0.0125, 75.0);
    bool red = false;
    for (int dx = -2; dx <= 2 && !red; ++dx) {
        const QColor colour = picture.pixelColor(onLine.x() + dx, onLine.y());
        red = colour.red() > 200 && colour.green() < 80 && colour.blue() < 80;
    }
    QVERIFY(red);

    // Leaving the chart area removes them and clears the panel.
    MoveTo(QPoint(2, 2));
    QVERIFY(!view->GetInteraction().IsCursorShown());
    QCOMPARE(view->viewport()->cursor().shape(), Qt::ForbiddenCursor);
    QVERIFY(panel->GetValueEdit(4)->text().isEmpty());
}

void ChartMouseTests::ShowAndAClickPlaceAPoint() {
    Trigger(ID_SHOW_NEW_POINT);
    QVERIFY(shown->frame.GetCommands().Get(ID_SHOW_NEW_POINT)->isChecked());
    const QPoint where = ScreenAt(0.008, 40.0);
    MoveTo(where);
    Send(QEvent::MouseButtonPress, where, Qt::LeftButton, Qt::LeftButton);
    Send(QEvent::MouseButtonRelease, where, Qt::LeftButton, Qt::NoButton);

    CPsycharDoc& document = child->GetDocument();
    auto* point = dynamic_cast<CAirPoint*>(document.GetActiveLayer()->FindObject("P1"));
    QVERIFY(point);
    QVERIFY(std::abs(point->air.x - 0.008) < 2e-4);
    QVERIFY(document.IsModified());
    QVERIFY(!shown->frame.GetCommands().Get(ID_SHOW_NEW_POINT)->isChecked());
    QVERIFY(child->windowTitle().contains(QStringLiteral("[*]")) && child->isWindowModified());
    // Drawn in the layer's blue where it was placed.
    const std::uint64_t renders = view->GetRenderCount();
    const QImage picture = view->viewport()->grab().toImage();
    QVERIFY(view->GetRenderCount() > renders);
    QCOMPARE(picture.pixelColor(
                 view->PageToScreen({point->GetPagePosition().x, point->GetPagePosition().y})),
             QColor(0, 0, 255));
}

void ChartMouseTests::DragCarriesTheHeatingsEndAlong() {
    CPsycharDoc& document = child->GetDocument();
    CAirPoint* start = document.AddPoint(0.008, CAir::Enthalpy(0.008, 20.0), "A", {});
    CAirPoint* end = document.AddPoint(0.008, CAir::Enthalpy(0.008, 30.0), "B", {});
    auto heating = std::make_unique<CAirProcess>(ProcessType::Heating);
    heating->SetStartPoint(start);
    heating->AttachEndPoint(end);
    document.GetActiveLayer()->AddObject(std::move(heating));
    document.UpdateAllViews(nullptr, HINT_REBUILD);
    document.SetModifiedFlag(false);

    Trigger(ID_SELECT_OBJECT);
    QVERIFY(shown->frame.GetCommands().Get(ID_SELECT_OBJECT)->isChecked());
    const QPoint from =
        view->PageToScreen({start->GetPagePosition().x, start->GetPagePosition().y});
    MoveTo(from);
    QCOMPARE(view->GetInteraction().GetHovered(), start);
    QCOMPARE(view->viewport()->cursor().shape(), Qt::SizeAllCursor);
    Send(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    QCOMPARE(document.GetSelection(), start);

    // A drag in pixel steps to 5 K warmer and a little drier.
    const QPoint to = ScreenAt(0.006, CAir::Enthalpy(0.006, 25.0));
    const int steps = 20;
    for (int step = 0; step <= steps; ++step)
        MoveTo(from + (to - from) * step / steps, Qt::LeftButton);
    QCOMPARE(view->GetInteraction().GetMode(), ViewMode::MoveMode);
    const double endT = end->air.t;
    Send(QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);

    QVERIFY(std::abs(start->air.x - 0.006) < 2e-4);
    QVERIFY(std::abs(start->air.t - 25.0) < 0.5);
    // The end of the heating keeps its temperature at the start's new humidity ratio.
    QCOMPARE(end->air.x, start->air.x);
    QVERIFY(std::abs(end->air.t - endT) < 1e-6);
    QVERIFY(document.IsModified());
    QCOMPARE(document.GetSelection(), nullptr);
    QCOMPARE(view->GetInteraction().GetMode(), ViewMode::SelectMode);
}

void ChartMouseTests::ADraggedPointIsSeenOnlyWhereItIsDragged() {
    CPsycharDoc& document = child->GetDocument();
    CAirPoint* point = document.AddPoint(0.02, 80.0, "A", {});
    document.UpdateAllViews(nullptr, HINT_REBUILD);
    // The marker is a filled dot in the layer's blue.
    const auto blueAround = [this](QPoint at) {
        const QImage picture = view->viewport()->grab().toImage();
        int blue = 0;
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy) {
                const QColor colour = picture.pixelColor(at + QPoint(dx, dy));
                blue += colour.blue() > 200 && colour.red() < 80 && colour.green() < 80;
            }
        return blue;
    };
    const QPoint from =
        view->PageToScreen({point->GetPagePosition().x, point->GetPagePosition().y});
    QVERIFY(blueAround(from) > 0);

    Trigger(ID_SELECT_OBJECT);
    MoveTo(from);
    Send(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    const QPoint to = from + QPoint(60, 40);
    for (int step = 0; step <= 10; ++step)
        MoveTo(from + (to - from) * step / 10, Qt::LeftButton);
    QCOMPARE(view->GetInteraction().GetMode(), ViewMode::MoveMode);
    // While it is dragged the kept picture no longer shows it at its old place.
    QCOMPARE(blueAround(from), 0);
    Send(QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
    QVERIFY(blueAround(to) > 0);
}

void ChartMouseTests::RightClickSelectsAndOpensTheChartMenu() {
    CPsycharDoc& document = child->GetDocument();
    CAirPoint* point = document.AddPoint(0.008, 40.0, "A", {});
    document.UpdateAllViews(nullptr, HINT_REBUILD);
    // Outside select mode no menu opens.
    const QPoint at = view->PageToScreen({point->GetPagePosition().x, point->GetPagePosition().y});
    MoveTo(at);
    QContextMenuEvent outside(QContextMenuEvent::Mouse, at, view->viewport()->mapToGlobal(at));
    QApplication::sendEvent(view->viewport(), &outside);
    QVERIFY(!QApplication::activePopupWidget());

    Trigger(ID_SELECT_OBJECT);
    MoveTo(at);
    QStringList items;
    QStringList enabled;
    QTimer::singleShot(50, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return;
        for (QAction* action : menu->actions()) {
            if (action->isSeparator())
                continue;
            items.append(action->text());
            if (action->isEnabled())
                enabled.append(action->text());
        }
        menu->close();
    });
    Send(QEvent::MouseButtonPress, at, Qt::RightButton, Qt::RightButton);
    QCOMPARE(document.GetSelection(), point);
    QContextMenuEvent request(QContextMenuEvent::Mouse, at, view->viewport()->mapToGlobal(at));
    QApplication::sendEvent(view->viewport(), &request);
    Send(QEvent::MouseButtonRelease, at, Qt::RightButton, Qt::NoButton);

    // The menu's own entries; undo and redo may precede them.
    for (const char* item : {"&Copy", "&Delete", "Zoom &in", "Zoom &out", "&Fit page",
                             "Edit &layers...", "Edit &point...", "Diagram &style", "O&ptions..."})
        QVERIFY2(items.contains(QString::fromLatin1(item)), item);
    QVERIFY(enabled.contains(QStringLiteral("Edit &point...")));
    QVERIFY(enabled.contains(QStringLiteral("&Delete")));
    // The selection stays after the menu.
    QCOMPARE(document.GetSelection(), point);

    // Delete removes the point, as one step to undo.
    MessageBoxAnswer noQuestion(QMessageBox::Ok);
    Trigger(ID_DELETE);
    QVERIFY(!document.GetActiveLayer()->FindObject("A"));
    QVERIFY(!noQuestion.shown);
}

void ChartMouseTests::AnotherWindowsCursorGoesWhenThisOneShowsItsOwn() {
    CChildFrame* second = shown->frame.NewWindow(child->GetDocument());
    CPsycharView* other = second->GetChartView();
    QVERIFY(QTest::qWaitForWindowExposed(other));
    QWidget* target = other->viewport();
    const PagePoint page = child->GetDocument().GetCoordSystem()->ChartToPage(0.01, 50.0);
    const QPoint inOther = other->PageToScreen({page.x, page.y});
    QMouseEvent move(QEvent::MouseMove, QPointF(inOther), target->mapToGlobal(QPointF(inOther)),
                     Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(target, &move);
    QVERIFY(other->GetInteraction().IsCursorShown());

    MoveTo(ScreenAt(0.012, 45.0));
    QVERIFY(view->GetInteraction().IsCursorShown());
    QVERIFY(!other->GetInteraction().IsCursorShown());
}

void ChartMouseTests::ClosingAWindowDuringADragLeavesTheHistoryWorking() {
    CPsycharDoc& document = child->GetDocument();
    CAirPoint* point = document.AddPoint(0.008, 40.0, "A", {});
    document.UpdateAllViews(nullptr, HINT_REBUILD);
    const ChartState placed{point->air.x, point->air.h};

    // A drag in a second window of the document, which is closed before the release.
    CChildFrame* second = shown->frame.NewWindow(document);
    CPsycharView* other = second->GetChartView();
    QVERIFY(QTest::qWaitForWindowExposed(other));
    other->GetInteraction().OnSelectObject();
    QWidget* target = other->viewport();
    const auto sendToOther = [&](QEvent::Type type, QPoint at, Qt::MouseButton button,
                                 Qt::MouseButtons held) {
        QMouseEvent event(type, QPointF(at), target->mapToGlobal(QPointF(at)), button, held,
                          Qt::NoModifier);
        QApplication::sendEvent(target, &event);
    };
    const QPoint from =
        other->PageToScreen({point->GetPagePosition().x, point->GetPagePosition().y});
    sendToOther(QEvent::MouseMove, from, Qt::NoButton, Qt::NoButton);
    sendToOther(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    for (int step = 1; step <= 10; ++step)
        sendToOther(QEvent::MouseMove, from + QPoint(4 * step, -3 * step), Qt::NoButton,
                    Qt::LeftButton);
    QCOMPARE(other->GetInteraction().GetMode(), ViewMode::MoveMode);
    second->close();
    QTRY_VERIFY(shown->frame.findChildren<CChildFrame*>().size() == 1);

    // The drag was not released: the point is where it was, and the history still takes
    // and undoes steps.
    point = dynamic_cast<CAirPoint*>(document.GetActiveLayer()->FindObject("A"));
    QVERIFY(point);
    QCOMPARE(point->air.x, placed.x);
    QCOMPARE(point->air.h, placed.h);
    QAction* undo = shown->frame.GetCommands().Get(ID_EDIT_UNDO);
    Trigger(ID_SHOW_NEW_POINT);
    const std::string name = view->GetInteraction().GetPendingName();
    const QPoint next = ScreenAt(0.010, 50.0);
    MoveTo(next);
    Send(QEvent::MouseButtonPress, next, Qt::LeftButton, Qt::LeftButton);
    Send(QEvent::MouseButtonRelease, next, Qt::LeftButton, Qt::NoButton);
    QVERIFY(document.GetActiveLayer()->FindObject(name));
    QVERIFY(undo->isEnabled());
    Trigger(ID_EDIT_UNDO);
    QVERIFY(!document.GetActiveLayer()->FindObject(name));
    QVERIFY(document.GetActiveLayer()->FindObject("A"));
}

void ChartMouseTests::ACommandDuringADragEndsTheDragFirst() {
    CPsycharDoc& document = child->GetDocument();
    CAirPoint* point = document.AddPoint(0.008, 40.0, "A", {});
    document.UpdateAllViews(nullptr, HINT_REBUILD);
    document.SetModifiedFlag(false);
    Trigger(ID_SELECT_OBJECT);
    const QPoint from =
        view->PageToScreen({point->GetPagePosition().x, point->GetPagePosition().y});
    MoveTo(from);
    Send(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    const QPoint to = ScreenAt(0.010, 50.0);
    for (int step = 1; step <= 10; ++step)
        MoveTo(from + (to - from) * step / 10, Qt::LeftButton);
    QCOMPARE(view->GetInteraction().GetMode(), ViewMode::MoveMode);
    const ChartState dragged{point->air.x, point->air.h};

    // Ctrl+Delete with the button still held: the move is a step of its own, and Delete
    // All stays done after the release.
    {
        MessageBoxAnswer yes(QMessageBox::Yes);
        Trigger(ID_EDIT_CLEAR_ALL);
        QVERIFY(yes.shown);
    }
    MoveTo(to + QPoint(5, 5), Qt::LeftButton);
    Send(QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
    QVERIFY(!document.GetActiveLayer()->FindObject("A"));
    QVERIFY(document.IsModified());

    Trigger(ID_EDIT_UNDO);
    auto* restored = dynamic_cast<CAirPoint*>(document.GetActiveLayer()->FindObject("A"));
    QVERIFY(restored);
    QCOMPARE(restored->air.x, dragged.x);
    QCOMPARE(restored->air.h, dragged.h);
    Trigger(ID_EDIT_UNDO);
    restored = dynamic_cast<CAirPoint*>(document.GetActiveLayer()->FindObject("A"));
    QVERIFY(restored);
    QCOMPARE(restored->air.x, 0.008);
    QVERIFY(!document.IsModified());
}

QTEST_MAIN(ChartMouseTests)
#include "ChartMouseTests.moc"
