#include "ui/panes/PointsTreeWidget.h"

#include "PaneDocument.h"
#include "document/WeatherData.h"
#include "ui/logic/PointsTreeRows.h"

#include <QHeaderView>
#include <QHelpEvent>
#include <QSignalSpy>
#include <QTest>
#include <QToolTip>

#include <algorithm>

namespace {

QStringList TopTexts(const QTreeWidget& tree) {
    QStringList texts;
    for (int i = 0; i < tree.topLevelItemCount(); ++i)
        texts << tree.topLevelItem(i)->text(0);
    return texts;
}

// The texts of the entry's children, the entry opened first: a closed point makes its
// parameter entries only when it opens.
QStringList ChildTexts(QTreeWidgetItem* entry) {
    entry->setExpanded(true);
    QStringList texts;
    for (int i = 0; i < entry->childCount(); ++i)
        texts << entry->child(i)->text(0);
    return texts;
}

// The sixteen parameter texts of the point's present state in the tree's order, formatted
// here with its document's units.
QStringList ParameterTexts(const CAirPoint& point) {
    const CPsycharDoc* document = point.GetDocument();
    const PointTexts t =
        FormatPointTexts(point.air, point.dryAirFlux, document && document->perSecondUnits);
    QStringList texts;
    for (const std::string* text :
         {&t.pressure, &t.t, &t.phi, &t.x, &t.h, &t.v, &t.density, &t.dewPoint, &t.wetBulb, &t.pv,
          &t.xSat, &t.fog, &t.dryAirFlux, &t.moistAirFlux, &t.volumeFlux, &t.state})
        texts << QString::fromStdString(*text);
    return texts;
}

} // namespace

class PointsTreeWidgetTest : public QObject {
    Q_OBJECT
private slots:
    void FillsTheShownLayersWithPointsAndParameters();
    void ClosedPointsMakeTheirParameterEntriesWhenOpened();
    void NewPointsAndLayersAreAdded();
    void HiddenLayersAndShowOnlyActiveRebuild();
    void UnitsToggledRebuildTheFluxTexts();
    void ChangedPointGetsFreshParameterEntries();
    void TwoTreesOfOneDocumentKeepTheirOwnEntries();
    void SelectingAnEntrySelectsItsPointOnTheChart();
    void FilledAndSelectedPointsAreScrolledIntoView();
    void WiderEntriesReportTheirWidthAndShowCutTextInATooltip();
    void ZonesHaveEntriesThatSelectEditAndCountTheirHours();
};

void PointsTreeWidgetTest::FillsTheShownLayersWithPointsAndParameters() {
    PaneDocument fixture;
    CAirPoint* p1 = fixture.AddPoint("P1", 0.008, 25.0);
    fixture.AddPoint("P2", 0.010, 30.0);
    CPointsTreeWidget tree(fixture.document);
    // A process has no entry of its own; its points have theirs.
    fixture.AddHeating("H");

    QCOMPARE(TopTexts(tree), QStringList{"Layer1"});
    QTreeWidgetItem* layerEntry = tree.topLevelItem(0);
    QCOMPARE(CPointsTreeWidget::EntryImage(layerEntry), 0);
    QCOMPARE(CPointsTreeWidget::EntryObject(layerEntry), fixture.document.GetActiveLayer());
    QCOMPARE(tree.FindEntry(fixture.document.GetActiveLayer()), layerEntry);
    QCOMPARE(ChildTexts(layerEntry), QStringList({"P1", "P2", "Hs", "He"}));

    QTreeWidgetItem* pointEntry = layerEntry->child(0);
    QCOMPARE(CPointsTreeWidget::EntryImage(pointEntry), 1);
    QCOMPARE(CPointsTreeWidget::EntryObject(pointEntry), p1);
    QCOMPARE(tree.FindEntry(p1), pointEntry);
    QCOMPARE(ChildTexts(pointEntry), ParameterTexts(*p1));
    QCOMPARE(pointEntry->child(0)->text(0), QString("= 1000 hPa"));
    QCOMPARE(pointEntry->child(1)->text(0), QString("= 25.0 st.C"));
    for (int i = 0; i < parameterEntryCount; ++i) {
        QCOMPARE(CPointsTreeWidget::EntryImage(pointEntry->child(i)), 2 + i);
        QCOMPARE(CPointsTreeWidget::EntryObject(pointEntry->child(i)), p1);
        QVERIFY(!pointEntry->child(i)->icon(0).isNull());
    }
    // The points can be seen: their layer is open, the points themselves are not.
    QVERIFY(layerEntry->isExpanded());
    QVERIFY(!layerEntry->child(1)->isExpanded());
}

void PointsTreeWidgetTest::ClosedPointsMakeTheirParameterEntriesWhenOpened() {
    PaneDocument fixture;
    CAirPoint* point = fixture.AddPoint("P1", 0.008, 25.0);
    CPointsTreeWidget tree(fixture.document);
    QTreeWidgetItem* entry = tree.FindEntry(point);
    QVERIFY(!entry->isExpanded());
    QCOMPARE(entry->childCount(), 0);
    QCOMPARE(entry->childIndicatorPolicy(), QTreeWidgetItem::ShowIndicator);
    // Nothing is formatted for a point that was never opened.
    QVERIFY(point->GetTexts().t.empty());

    entry->setExpanded(true);
    QCOMPARE(ChildTexts(entry), ParameterTexts(*point));
    QCOMPARE(entry->childIndicatorPolicy(), QTreeWidgetItem::DontShowIndicatorWhenChildless);

    // Changed while closed, it keeps the new texts until it opens again.
    entry->setExpanded(false);
    point->SetValuePosition(0.012, CAir::Enthalpy(0.012, 30.0));
    fixture.document.UpdateAllViews(nullptr, HINT_POINT_EDITED, point);
    QCOMPARE(entry->childCount(), 0);
    entry->setExpanded(true);
    QCOMPARE(ChildTexts(entry), ParameterTexts(*point));
    QCOMPARE(entry->child(3)->text(0), QString("= 0.0120 kg/kg"));
    QCOMPARE(CPointsTreeWidget::EntryObject(entry->child(3)), point);
    QCOMPARE(CPointsTreeWidget::EntryImage(entry->child(3)), 5);

    // A kept entry asked for by its handle is made, with its siblings, in their order.
    entry->setExpanded(false);
    fixture.document.UpdateAllViews(nullptr, HINT_POINT_EDITED, point);
    const TreeItem extra = tree.InsertEntry(point->GetTreeItem(), "= extra", 2, point);
    QCOMPARE(entry->childCount(), 0);
    tree.EnsureVisible(extra);
    QCOMPARE(entry->childCount(), parameterEntryCount + 1);
    QCOMPARE(entry->child(parameterEntryCount)->text(0), QString("= extra"));
    QVERIFY(entry->isExpanded());
}

void PointsTreeWidgetTest::NewPointsAndLayersAreAdded() {
    PaneDocument fixture;
    fixture.document.settings.area.showOnlyActiveLayer = 0;
    CPointsTreeWidget tree(fixture.document);
    QCOMPARE(tree.topLevelItem(0)->childCount(), 0);

    CAirPoint* p1 = fixture.AddPoint("P1", 0.008, 25.0);
    QCOMPARE(ChildTexts(tree.topLevelItem(0)), QStringList{"P1"});
    QCOMPARE(ChildTexts(tree.FindEntry(p1)), ParameterTexts(*p1));

    // A process adds no entry.
    fixture.AddHeating("H");
    QCOMPARE(ChildTexts(tree.topLevelItem(0)), QStringList({"P1", "Hs", "He"}));

    CLayer* second = fixture.AddLayer("Second");
    QCOMPARE(TopTexts(tree), QStringList({"Layer1", "Second"}));
    QCOMPARE(tree.FindEntry(second), tree.topLevelItem(1));
    fixture.document.SetActiveLayer("Second");
    fixture.AddPoint("Q1", 0.005, 10.0);
    QCOMPARE(ChildTexts(tree.topLevelItem(1)), QStringList{"Q1"});
    QCOMPARE(ChildTexts(tree.topLevelItem(0)), QStringList({"P1", "Hs", "He"}));

    // A hidden new layer (with show-only-active on, any inactive one) is not shown.
    CLayer* hidden = fixture.document.AddLayer("Hidden", RGB(255, 0, 0), false);
    fixture.document.UpdateAllViews(nullptr, HINT_LAYER_ADDED, hidden);
    fixture.document.settings.area.showOnlyActiveLayer = 1;
    fixture.AddLayer("Inactive");
    QCOMPARE(TopTexts(tree), QStringList({"Layer1", "Second"}));
    QCOMPARE(tree.FindEntry(hidden), nullptr);
}

void PointsTreeWidgetTest::HiddenLayersAndShowOnlyActiveRebuild() {
    PaneDocument fixture;
    fixture.document.settings.area.showOnlyActiveLayer = 0;
    fixture.AddPoint("P1", 0.008, 25.0);
    CLayer* second = fixture.AddLayer("Second");
    fixture.document.SetActiveLayer("Second");
    fixture.AddPoint("Q1", 0.005, 10.0);
    CPointsTreeWidget tree(fixture.document);
    QCOMPARE(TopTexts(tree), QStringList({"Layer1", "Second"}));

    // The Layers dialog hid the first layer.
    fixture.document.FindLayer("Layer1")->SetVisible(0);
    fixture.document.UpdateAllViews(nullptr, HINT_REBUILD);
    QCOMPARE(TopTexts(tree), QStringList{"Second"});
    QCOMPARE(ChildTexts(tree.topLevelItem(0)), QStringList{"Q1"});

    fixture.document.FindLayer("Layer1")->SetVisible(1);
    fixture.document.settings.area.showOnlyActiveLayer = 1;
    fixture.document.UpdateAllViews(nullptr, HINT_REBUILD);
    QCOMPARE(TopTexts(tree), QStringList{"Second"});
    QCOMPARE(tree.FindEntry(second), tree.topLevelItem(0));

    fixture.document.SetActiveLayer("Layer1");
    fixture.document.UpdateAllViews(nullptr, HINT_ACTIVE_LAYER); // not a rebuild
    QCOMPARE(TopTexts(tree), QStringList{"Second"});
    fixture.document.UpdateAllViews(nullptr, HINT_REBUILD);
    QCOMPARE(TopTexts(tree), QStringList{"Layer1"});
    QCOMPARE(ChildTexts(tree.topLevelItem(0)), QStringList{"P1"});
}

void PointsTreeWidgetTest::UnitsToggledRebuildTheFluxTexts() {
    PaneDocument fixture;
    CAirPoint* point = fixture.AddPoint("P1", 0.01, 25.0);
    CPointsTreeWidget tree(fixture.document);
    const auto fluxTexts = [&] {
        QTreeWidgetItem* entry = tree.FindEntry(point);
        entry->setExpanded(true);
        return QStringList(
            {entry->child(12)->text(0), entry->child(13)->text(0), entry->child(14)->text(0)});
    };
    const QString volume =
        QString::fromStdString(FormatNumber("= %.1f m3/h", 1.01 * point->air.v * 3600.0));
    QCOMPARE(fluxTexts(), QStringList({"= 3600.0 kg/h", "= 3636.0 kg/h", volume}));

    fixture.document.ToggleUnits();
    const QString perSecond =
        QString::fromStdString(FormatNumber("= %.4f m3/s", 1.01 * point->air.v));
    QCOMPARE(fluxTexts(), QStringList({"= 1.0000 kg/s", "= 1.0100 kg/s", perSecond}));
    fixture.document.ToggleUnits();
    QCOMPARE(fluxTexts(), QStringList({"= 3600.0 kg/h", "= 3636.0 kg/h", volume}));
}

void PointsTreeWidgetTest::ChangedPointGetsFreshParameterEntries() {
    PaneDocument fixture;
    CAirPoint* point = fixture.AddPoint("P1", 0.008, 25.0);
    CAirPoint* other = fixture.AddPoint("P2", 0.008, 20.0);
    CPointsTreeWidget tree(fixture.document);
    QTreeWidgetItem* entry = tree.FindEntry(point);
    const QStringList otherTexts = ChildTexts(tree.FindEntry(other));

    for (const int hint : {HINT_POINT_EDITED, HINT_POINT_UPDATED}) {
        point->SetValuePosition(0.012,
                                CAir::Enthalpy(0.012, hint == HINT_POINT_EDITED ? 35.0 : 15.0));
        fixture.document.UpdateAllViews(nullptr, hint, point);
        QCOMPARE(tree.FindEntry(point), entry); // the point keeps its entry
        QCOMPARE(ChildTexts(entry), ParameterTexts(*point));
        QCOMPARE(entry->child(3)->text(0), QString("= 0.0120 kg/kg"));
    }
    QCOMPARE(ChildTexts(tree.FindEntry(other)), otherTexts);
    QCOMPARE(tree.topLevelItem(0)->childCount(), 2);

    // The diagram point lives on no shown layer: nothing to update.
    fixture.document.UpdateAllViews(nullptr, HINT_POINT_EDITED, fixture.document.GetDiagramPoint());
    QCOMPARE(tree.topLevelItemCount(), 1);
}

void PointsTreeWidgetTest::TwoTreesOfOneDocumentKeepTheirOwnEntries() {
    // Two windows of one document: each tree keeps whole entries after new points, new
    // layers and changed points, though a point stores one entry handle only.
    PaneDocument fixture;
    fixture.document.settings.area.showOnlyActiveLayer = 0;
    CPointsTreeWidget first(fixture.document);
    CPointsTreeWidget second(fixture.document);
    CAirPoint* p1 = fixture.AddPoint("P1", 0.008, 25.0);
    fixture.AddLayer("Second");
    fixture.document.SetActiveLayer("Second");
    CAirPoint* q1 = fixture.AddPoint("Q1", 0.005, 10.0);
    q1->SetValuePosition(0.006, CAir::Enthalpy(0.006, 12.0));
    fixture.document.UpdateAllViews(nullptr, HINT_POINT_EDITED, q1);

    for (const CPointsTreeWidget* tree : {&first, &second}) {
        QCOMPARE(TopTexts(*tree), QStringList({"Layer1", "Second"}));
        QCOMPARE(ChildTexts(tree->topLevelItem(0)), QStringList{"P1"});
        QCOMPARE(ChildTexts(tree->topLevelItem(1)), QStringList{"Q1"});
        QCOMPARE(ChildTexts(tree->FindEntry(p1)), ParameterTexts(*p1));
        QCOMPARE(ChildTexts(tree->FindEntry(q1)), ParameterTexts(*q1));
    }
}

void PointsTreeWidgetTest::SelectingAnEntrySelectsItsPointOnTheChart() {
    PaneDocument fixture;
    CAirPoint* p1 = fixture.AddPoint("P1", 0.008, 25.0);
    CAirPoint* p2 = fixture.AddPoint("P2", 0.008, 20.0);
    CPointsTreeWidget tree(fixture.document);
    tree.resize(200, 400);
    tree.show();
    QVERIFY(QTest::qWaitForWindowExposed(&tree));
    fixture.view.Clear();

    // A click on a parameter entry of P2 selects P2.
    tree.FindEntry(p2)->setExpanded(true);
    QTreeWidgetItem* parameter = tree.FindEntry(p2)->child(1);
    tree.scrollToItem(parameter);
    QTest::mouseClick(tree.viewport(), Qt::LeftButton, Qt::NoModifier,
                      tree.visualItemRect(parameter).center());
    QCOMPARE(tree.currentItem(), parameter);
    QCOMPARE(fixture.document.GetSelection(), p2);
    QCOMPARE(p2->GetDrawState(), static_cast<int>(CGrphObj::Selected));
    QCOMPARE(fixture.view.GetHints(),
             std::vector<int>({HINT_OBJECT_SELECTED, HINT_DRAW_STATE, HINT_DRAW_STATE}));
    QCOMPARE(fixture.view.GetUpdates().back().sender, &tree);
    QCOMPARE(fixture.view.GetUpdates().back().object, p2);

    // Another entry moves the selection.
    fixture.view.Clear();
    tree.setCurrentItem(tree.FindEntry(p1));
    QCOMPARE(fixture.document.GetSelection(), p1);
    QCOMPARE(p2->GetDrawState(), static_cast<int>(CGrphObj::Normal));
    QCOMPARE(fixture.view.GetHints(), std::vector<int>({HINT_DRAW_STATE, HINT_OBJECT_SELECTED,
                                                        HINT_DRAW_STATE, HINT_DRAW_STATE}));

    // The chart took the selection elsewhere; the tree getting the focus selects its entry
    // again.
    fixture.document.ClearSelection();
    fixture.document.ToggleSelection(p2);
    QFocusEvent focusIn(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(&tree, &focusIn);
    QCOMPARE(fixture.document.GetSelection(), p1);

    // A layer entry only clears the selection.
    tree.setCurrentItem(tree.topLevelItem(0));
    QCOMPARE(fixture.document.GetSelection(), nullptr);
    QCOMPARE(p1->GetDrawState(), static_cast<int>(CGrphObj::Normal));
}

void PointsTreeWidgetTest::FilledAndSelectedPointsAreScrolledIntoView() {
    PaneDocument fixture;
    for (int i = 1; i <= 40; ++i)
        fixture.AddPoint("P" + std::to_string(i), 0.008, 10.0 + i * 0.5);
    CPointsTreeWidget tree(fixture.document);
    tree.resize(200, 150);
    tree.show();
    QVERIFY(QTest::qWaitForWindowExposed(&tree));
    // A rebuild leaves the last point it filled in view.
    tree.scrollToTop();
    fixture.document.UpdateAllViews(nullptr, HINT_REBUILD);
    const CGrphObj* p40 = fixture.document.GetActiveLayer()->FindObject("P40");
    QVERIFY(tree.viewport()->rect().contains(tree.visualItemRect(tree.FindEntry(p40))));
    tree.scrollToTop();

    auto* p30 = dynamic_cast<CAirPoint*>(fixture.document.GetActiveLayer()->FindObject("P30"));
    fixture.document.ToggleSelection(p30);
    QCOMPARE(tree.visualItemRect(tree.FindEntry(p30)).top(), 0);
    // Selection on the chart does not select the entry.
    QVERIFY(tree.selectedItems().isEmpty());
}

void PointsTreeWidgetTest::WiderEntriesReportTheirWidthAndShowCutTextInATooltip() {
    PaneDocument fixture;
    CAirPoint* point = fixture.AddPoint("P1", 0.008, 25.0);
    CPointsTreeWidget tree(fixture.document);
    tree.resize(120, 400);
    tree.show();
    QVERIFY(QTest::qWaitForWindowExposed(&tree));
    int reports = 0;
    connect(&tree, &CPointsTreeWidget::ContentWidthChanged, this, [&] { ++reports; });
    QTreeWidgetItem* entry = tree.FindEntry(point);
    const int closedWidth = tree.header()->sectionSize(0);
    entry->setExpanded(true);
    // The window that holds the tree learns of the wider column once it is laid out.
    QTRY_VERIFY(tree.header()->sectionSize(0) > closedWidth);
    QVERIFY(reports > 0);

    const auto tipAt = [&tree](QTreeWidgetItem* item) {
        const QRect rect = tree.visualItemRect(item);
        const QPoint at(std::min(rect.center().x(), tree.viewport()->width() - 2),
                        rect.center().y());
        QHelpEvent help(QEvent::ToolTip, at, tree.viewport()->mapToGlobal(at));
        QApplication::sendEvent(tree.viewport(), &help);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    };
    // "= 25.0 st.C" does not fit into 120 pixels beside its icon; the layer's name does.
    QTreeWidgetItem* temperature = entry->child(1);
    QCOMPARE(temperature->text(0), QString::fromStdString(point->GetTexts().t));
    QCOMPARE(tipAt(temperature), temperature->text(0));
    QTRY_VERIFY(tipAt(tree.topLevelItem(0)).isEmpty());
}

void PointsTreeWidgetTest::ZonesHaveEntriesThatSelectEditAndCountTheirHours() {
    PaneDocument fixture;
    CPsycharDoc& document = fixture.document;
    fixture.AddPoint("P1", 0.008, 25.0);
    Zone warm;
    warm.name = "Warm";
    warm.bounds.t = {20.0, 30.0};
    Zone cool = warm;
    cool.name = "Cool";
    cool.bounds.t = {10.0, 15.0};
    QVERIFY(document.AddZone(*document.GetActiveLayer(), warm));
    QVERIFY(document.AddZone(*document.GetActiveLayer(), cool));
    WeatherData weather;
    for (const double t : {12.0, 22.0, 25.0, 40.0})
        weather.hours.push_back({2027, 1, 1, 1, 0.006, CAir::Enthalpy(0.006, t)});
    document.SetWeather(weather);
    CPointsTreeWidget tree(document);

    // The zones come first, as they lie beneath the points.
    QTreeWidgetItem* layerEntry = tree.topLevelItem(0);
    QCOMPARE(ChildTexts(layerEntry), QStringList({"Warm", "Cool", "P1"}));
    QTreeWidgetItem* coolEntry = layerEntry->child(1);
    QCOMPARE(CPointsTreeWidget::EntryImage(coolEntry), 18);
    QVERIFY(!coolEntry->icon(0).isNull());
    QVERIFY(CPointsTreeWidget::EntryZone(coolEntry) == (ZonePlace{"Layer1", 1}));
    QVERIFY(!CPointsTreeWidget::EntryZone(layerEntry));
    QVERIFY(!CPointsTreeWidget::EntryZone(layerEntry->child(2)));
    QCOMPARE(layerEntry->child(0)->toolTip(0),
             QString("Warm\n2 h of 4 h of weather data inside (50.0 %)"));
    QCOMPARE(coolEntry->toolTip(0), QString("Cool\n1 h of 4 h of weather data inside (25.0 %)"));

    // Selecting the entry selects the zone; the zone selected elsewhere selects the entry.
    tree.setCurrentItem(coolEntry);
    QVERIFY(document.GetSelectedZone() == (ZonePlace{"Layer1", 1}));
    QVERIFY(document.GetSelection() == nullptr);
    document.SelectZone({"Layer1", 0});
    QCOMPARE(tree.currentItem(), layerEntry->child(0));

    QSignalSpy edits(&tree, &CPointsTreeWidget::ZoneEditRequested);
    emit tree.itemDoubleClicked(coolEntry, 0);
    QCOMPARE(edits.count(), 1);
    QVERIFY(edits.at(0).at(0).value<ZonePlace>() == (ZonePlace{"Layer1", 1}));
    emit tree.itemDoubleClicked(layerEntry->child(2), 0);
    QCOMPARE(edits.count(), 1);
}

QTEST_MAIN(PointsTreeWidgetTest)
#include "PointsTreeWidgetTest.moc"
