#include "ui/ChildFrame.h"

#include "PaneDocument.h"
#include "ui/PsycharView.h"
#include "ui/controls/EditEx.h"
#include "ui/panes/PointFormView.h"
#include "ui/panes/PointsTreeWidget.h"
#include "ui/panes/ProcessListWidget.h"

#include <QTest>

// A chart window shows the panel, the tree and the list of its document, and a selection
// made in the tree or the list is drawn by the chart view.
class ChartWindowPanesTests : public QObject {
    Q_OBJECT
private slots:
    void PanesShowTheDocument();
    void SelectingInThePanesRedrawsTheChart();
};

void ChartWindowPanesTests::PanesShowTheDocument() {
    PaneDocument fixture;
    fixture.AddHeating("H");
    CChildFrame window(fixture.document);
    window.resize(1000, 700);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    auto* panel = dynamic_cast<CPointFormView*>(window.GetPointPanelPane());
    auto* tree = dynamic_cast<CPointsTreeWidget*>(window.GetPointsTreePane());
    auto* list = dynamic_cast<CProcessListWidget*>(window.GetProcessListPane());
    QVERIFY(panel && tree && list);
    QCOMPARE(&panel->GetDocument(), &fixture.document);
    QCOMPARE(tree->topLevelItem(0)->childCount(), 2);
    QCOMPARE(list->GetItemCount(), 1);

    // The chart view's pointer state reaches the panel.
    fixture.document.GetDiagramPoint()->SetValuePosition(0.008, CAir::Enthalpy(0.008, 22.0));
    fixture.document.UpdateAllViews(window.GetChartView(), HINT_POINTER_STATE,
                                    fixture.document.GetDiagramPoint());
    QCOMPARE(panel->GetValueEdit(2)->text(), QString("22.0"));
}

void ChartWindowPanesTests::SelectingInThePanesRedrawsTheChart() {
    PaneDocument fixture;
    CAirProcess* heating = fixture.AddHeating("H");
    CChildFrame window(fixture.document);
    window.resize(1000, 700);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    CPsycharView* chart = window.GetChartView();
    const auto renderNow = [chart] {
        chart->viewport()->grab();
        return chart->GetRenderCount();
    };
    std::uint64_t renders = renderNow();

    auto* tree = dynamic_cast<CPointsTreeWidget*>(window.GetPointsTreePane());
    tree->setCurrentItem(tree->FindEntry(heating->GetEndPoint()));
    QCOMPARE(fixture.document.GetSelection(), heating->GetEndPoint());
    QVERIFY(renderNow() > renders);
    renders = renderNow();

    auto* list = dynamic_cast<CProcessListWidget*>(window.GetProcessListPane());
    list->setCurrentItem(list->FindRow(heating));
    QCOMPARE(fixture.document.GetSelection(), heating);
    QCOMPARE(heating->GetEndPoint()->GetDrawState(), static_cast<int>(CGrphObj::Normal));
    QVERIFY(renderNow() > renders);
}

QTEST_MAIN(ChartWindowPanesTests)
#include "ChartWindowPanesTests.moc"
