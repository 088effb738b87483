#include "ui/panes/ProcessListWidget.h"

#include "PaneDocument.h"

#include <QHeaderView>
#include <QHelpEvent>
#include <QScrollBar>
#include <QStyleOptionViewItem>
#include <QTest>
#include <QToolTip>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Column 0 (the names) of every row, top to bottom.
QStringList RowNames(const QTreeWidget& list) {
    QStringList names;
    for (int i = 0; i < list.topLevelItemCount(); ++i)
        names << list.topLevelItem(i)->text(0);
    return names;
}

QStringList RowTexts(const QTreeWidgetItem* row) {
    QStringList texts;
    for (int column = 0; column < ProcessListRow::columnCount; ++column)
        texts << row->text(column);
    return texts;
}

// A document that shows every visible layer, with a heating "A1" on "Layer1".
class ListDocument : public PaneDocument {
public:
    ListDocument() { document.settings.area.showOnlyActiveLayer = 0; }

    // A heating on the layer, made the active layer first.
    CAirProcess* AddHeatingOn(const std::string& layerName, const std::string& name) {
        document.SetActiveLayer(layerName);
        return AddHeating(name);
    }
};

// The list with the style's own measure of a cell, the one every cell was once asked for.
class MeasuredList : public CProcessListWidget {
public:
    using CProcessListWidget::CProcessListWidget;

    int StyleWidth(QTreeWidgetItem* row, int column) const {
        QStyleOptionViewItem option;
        initViewItemOption(&option);
        return itemDelegate()->sizeHint(option, indexFromItem(row, column)).width();
    }
};

} // namespace

class ProcessListWidgetTest : public QObject {
    Q_OBJECT
private slots:
    void ColumnsHaveTheirHeadingsAndAlignment();
    void RowsShowTheProcessTextsAndLayerImage();
    void NewRowIsSortedByLayerText();
    void RebuildKeepsLayerOrderAndShownLayers();
    void UnitsToggledRebuildTheFluxTexts();
    void SelectingARowSelectsItsProcessOnTheChart();
    void SelectedProcessIsScrolledIntoView();
    void ColumnsFitTheirTextsAndShareWhatIsLeft();
    void CutOffCellShowsItsTextInATooltip();
    void ContentWidthIsTheWidestCellAsTheStyleMeasuresIt();
};

void ProcessListWidgetTest::ColumnsHaveTheirHeadingsAndAlignment() {
    ListDocument fixture;
    fixture.AddHeating("A");
    CProcessListWidget list(fixture.document);
    QCOMPARE(list.columnCount(), 12);
    QStringList headings;
    for (int column = 0; column < list.columnCount(); ++column)
        headings << list.headerItem()->text(column);
    QCOMPARE(headings, QStringList({"Name", "Layer", "Type", "Power demand", "Initial volume flux",
                                    "Final volume flux", "Temperature difference", "Moist flux",
                                    "Notes", "Sensible power", "Latent power", "SHR"}));
    const bool rightAligned[] = {false, false, false, true, true, true,
                                 true,  true,  false, true, true, true};
    for (int column = 0; column < list.columnCount(); ++column) {
        const auto alignment = Qt::Alignment(list.topLevelItem(0)->textAlignment(column));
        QCOMPARE(bool(alignment & Qt::AlignRight), rightAligned[column]);
    }
    QCOMPARE(list.selectionMode(), QAbstractItemView::SingleSelection);
}

void ProcessListWidgetTest::RowsShowTheProcessTextsAndLayerImage() {
    ListDocument fixture;
    CAirProcess* heating = fixture.AddHeating("A");
    fixture.AddLayer("Red", RGB(255, 0, 0));
    CAirProcess* red = fixture.AddHeatingOn("Red", "R");
    CProcessListWidget list(fixture.document);

    QCOMPARE(list.GetItemCount(), 2);
    const QTreeWidgetItem* row = list.topLevelItem(0);
    QCOMPARE(CProcessListWidget::RowObject(row), heating);
    QCOMPARE(list.FindRow(heating), row);
    QCOMPARE(RowTexts(row).mid(0, 3), QStringList({"As->Ae", "Layer1", "Heating"}));
    QCOMPARE(
        RowTexts(row),
        QStringList({"As->Ae", "Layer1", "Heating", QString::fromStdString(heating->GetPowerText()),
                     QString::fromStdString(heating->GetInitialFluxText()),
                     QString::fromStdString(heating->GetFinalFluxText()), "10.0 st.C",
                     QString::fromStdString(heating->GetMoistureFluxText()), "",
                     QString::fromStdString(heating->GetSensiblePowerText()),
                     QString::fromStdString(heating->GetLatentPowerText()), "1.00"}));
    QCOMPARE(CProcessListWidget::RowImage(row), 12); // blue
    QCOMPARE(CProcessListWidget::RowImage(list.FindRow(red)), 9);
    QVERIFY(!row->icon(0).isNull());

    // Points have no rows; an object of no layer is none of the list's.
    CAirPoint loose("loose");
    fixture.document.UpdateAllViews(nullptr, HINT_OBJECT_ADDED, &loose);
    QCOMPARE(list.GetItemCount(), 2);
}

void ProcessListWidgetTest::NewRowIsSortedByLayerText() {
    ListDocument fixture;
    fixture.document.FindLayer("Layer1")->SetName("A");
    fixture.AddLayer("B", RGB(0, 128, 0));
    fixture.AddLayer("a", RGB(128, 0, 0));
    CProcessListWidget list(fixture.document);

    fixture.AddHeatingOn("A", "A1");
    fixture.AddHeatingOn("B", "B1");
    QCOMPARE(RowNames(list), QStringList({"A1s->A1e", "B1s->B1e"}));
    // A later row of "A" goes before the rows of "B", after the earlier "A" row; the
    // lower-case "a" sorts after the capitals.
    fixture.AddHeatingOn("a", "a1");
    fixture.AddHeatingOn("A", "A2");
    QCOMPARE(RowNames(list), QStringList({"A1s->A1e", "A2s->A2e", "B1s->B1e", "a1s->a1e"}));

    // The selected row stays selected through the sort, and no selection reaches the chart.
    list.setCurrentItem(list.topLevelItem(2));
    CGrphObj* selected = fixture.document.GetSelection();
    fixture.view.Clear();
    fixture.AddHeatingOn("A", "A3");
    QCOMPARE(RowNames(list).at(2), QString("A3s->A3e"));
    QCOMPARE(list.selectedItems().value(0), list.topLevelItem(3));
    QCOMPARE(fixture.document.GetSelection(), selected);
    QCOMPARE(fixture.view.CountOf(HINT_OBJECT_SELECTED), 0u);
}

void ProcessListWidgetTest::RebuildKeepsLayerOrderAndShownLayers() {
    ListDocument fixture;
    fixture.document.FindLayer("Layer1")->SetName("Z");
    fixture.AddLayer("A", RGB(0, 128, 0));
    fixture.AddHeatingOn("A", "A1");
    fixture.AddHeatingOn("Z", "Z1");
    CProcessListWidget list(fixture.document);
    // Filled layer by layer in layer order, not sorted.
    QCOMPARE(RowNames(list), QStringList({"Z1s->Z1e", "A1s->A1e"}));

    // The Layers dialog hid "A".
    fixture.document.FindLayer("A")->SetVisible(0);
    fixture.document.UpdateAllViews(nullptr, HINT_REBUILD);
    QCOMPARE(RowNames(list), QStringList{"Z1s->Z1e"});

    fixture.document.FindLayer("A")->SetVisible(1);
    fixture.document.settings.area.showOnlyActiveLayer = 1;
    fixture.document.SetActiveLayer("A");
    fixture.document.UpdateAllViews(nullptr, HINT_REBUILD);
    QCOMPARE(RowNames(list), QStringList{"A1s->A1e"});

    // A new process on a layer the list does not show gets no row.
    fixture.document.settings.area.showOnlyActiveLayer = 0;
    fixture.document.SetActiveLayer("Z");
    CAirPoint* start = fixture.document.AddPoint(0.008, CAir::Enthalpy(0.008, 20.0), "Z2s", {});
    CAirPoint* end = fixture.document.AddPoint(0.008, CAir::Enthalpy(0.008, 25.0), "Z2e", {});
    auto process = std::make_unique<CAirProcess>(ProcessType::Heating);
    process->SetStartPoint(start);
    process->AttachEndPoint(end);
    CAirProcess* hidden = process.get();
    fixture.document.GetActiveLayer()->AddObject(std::move(process));
    fixture.document.GetActiveLayer()->SetVisible(0);
    fixture.document.UpdateAllViews(nullptr, HINT_OBJECT_ADDED, hidden);
    QCOMPARE(RowNames(list), QStringList{"A1s->A1e"});

    // Deleting a process rebuilds the list without it.
    fixture.document.GetActiveLayer()->SetVisible(1);
    fixture.document.UpdateAllViews(nullptr, HINT_REBUILD);
    QCOMPARE(RowNames(list), QStringList({"Z1s->Z1e", "Z2s->Z2e", "A1s->A1e"}));
    fixture.document.ToggleSelection(hidden);
    fixture.document.DeleteSelected();
    QCOMPARE(RowNames(list), QStringList({"Z1s->Z1e", "A1s->A1e"}));
}

void ProcessListWidgetTest::UnitsToggledRebuildTheFluxTexts() {
    ListDocument fixture;
    CAirProcess* heating = fixture.AddHeating("A");
    CProcessListWidget list(fixture.document);
    QVERIFY(list.topLevelItem(0)->text(4).endsWith(" m3/h"));
    QVERIFY(list.topLevelItem(0)->text(7).endsWith(" kg/h"));

    fixture.document.ToggleUnits();
    QCOMPARE(list.topLevelItem(0)->text(4), QString::fromStdString(heating->GetInitialFluxText()));
    QVERIFY(list.topLevelItem(0)->text(4).endsWith(" m3/s"));
    QVERIFY(list.topLevelItem(0)->text(5).endsWith(" m3/s"));
    QVERIFY(list.topLevelItem(0)->text(7).endsWith(" kg/s"));
    fixture.document.ToggleUnits();
    QVERIFY(list.topLevelItem(0)->text(4).endsWith(" m3/h"));
    QCOMPARE(list.GetItemCount(), 1);
}

void ProcessListWidgetTest::SelectingARowSelectsItsProcessOnTheChart() {
    ListDocument fixture;
    CAirProcess* first = fixture.AddHeating("A");
    CAirProcess* second = fixture.AddHeating("B");
    CProcessListWidget list(fixture.document);
    list.resize(600, 200);
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    fixture.view.Clear();

    QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::NoModifier,
                      list.visualItemRect(list.FindRow(second)).center());
    QCOMPARE(fixture.document.GetSelection(), second);
    QCOMPARE(second->GetDrawState(), static_cast<int>(CGrphObj::Selected));
    QCOMPARE(fixture.view.GetHints(),
             std::vector<int>({HINT_OBJECT_SELECTED, HINT_DRAW_STATE, HINT_DRAW_STATE}));
    QCOMPARE(fixture.view.GetUpdates().back().sender, &list);
    QCOMPARE(fixture.view.GetUpdates().back().object, second);

    list.setCurrentItem(list.FindRow(first));
    QCOMPARE(fixture.document.GetSelection(), first);
    QCOMPARE(second->GetDrawState(), static_cast<int>(CGrphObj::Normal));

    // The chart selected a point; the list getting the focus selects its row's process.
    fixture.document.ClearSelection();
    fixture.document.ToggleSelection(first->GetEndPoint());
    QFocusEvent focusIn(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(&list, &focusIn);
    QCOMPARE(fixture.document.GetSelection(), first);
    QCOMPARE(first->GetEndPoint()->GetDrawState(), static_cast<int>(CGrphObj::Normal));
}

void ProcessListWidgetTest::SelectedProcessIsScrolledIntoView() {
    ListDocument fixture;
    for (int i = 1; i <= 30; ++i)
        fixture.AddHeating("H" + std::to_string(i));
    CProcessListWidget list(fixture.document);
    list.resize(600, 120);
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    list.scrollToTop();

    auto* last = dynamic_cast<CAirProcess*>(
        CProcessListWidget::RowObject(list.topLevelItem(list.GetItemCount() - 1)));
    // Shown between the viewport's top and bottom; the row may be wider than the list.
    const auto shown = [&list](QTreeWidgetItem* row) {
        const QRect rect = list.visualItemRect(row);
        return rect.top() >= 0 && rect.bottom() <= list.viewport()->rect().bottom();
    };
    QVERIFY(!shown(list.FindRow(last)));
    fixture.document.ToggleSelection(last);
    QVERIFY(shown(list.FindRow(last)));
    QVERIFY(list.selectedItems().isEmpty());
}

void ProcessListWidgetTest::ColumnsFitTheirTextsAndShareWhatIsLeft() {
    ListDocument fixture;
    CProcessListWidget list(fixture.document);
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    // Wide enough: no text is cut off, and the columns fill the list's width.
    const auto fits = [&list] {
        for (int column = 0; column < list.columnCount(); ++column) {
            if (list.header()->sectionSizeHint(column) > list.columnWidth(column))
                return false;
            for (int index = 0; index < list.topLevelItemCount(); ++index)
                if (list.IsCellElided(list.topLevelItem(index), column))
                    return false;
        }
        return true;
    };
    list.resize(1500, 150);
    QTRY_COMPARE(list.header()->length(), list.viewport()->width());
    QVERIFY(fits());
    QVERIFY(list.horizontalScrollBar()->maximum() == 0);
    // A row with a longer text widens its column at once.
    fixture.AddHeating(std::string(20, 'W'));
    QVERIFY(fits());
    QCOMPARE(list.header()->length(), list.viewport()->width());

    // Too narrow: the columns keep their widths and the list scrolls sideways.
    std::vector<int> widths;
    for (int column = 0; column < list.columnCount(); ++column)
        widths.push_back(list.ContentWidth(column));
    list.resize(400, 150);
    QTRY_VERIFY(list.horizontalScrollBar()->maximum() > 0);
    QVERIFY(fits());
    for (int column = 0; column < list.columnCount(); ++column)
        QCOMPARE(list.columnWidth(column), widths[static_cast<std::size_t>(column)]);
}

void ProcessListWidgetTest::CutOffCellShowsItsTextInATooltip() {
    ListDocument fixture;
    const std::string longName(40, 'N');
    CAirProcess* process = fixture.AddHeating(longName);
    CProcessListWidget list(fixture.document);
    list.resize(600, 150);
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    QTreeWidgetItem* row = list.FindRow(process);
    QVERIFY(row);
    const QString name = row->text(0);
    QVERIFY(name.startsWith(QString::fromStdString(longName)));
    // The user narrows the name column by dragging its header.
    list.setColumnWidth(0, 40);
    QVERIFY(list.IsCellElided(row, 0));
    QVERIFY(!list.IsCellElided(row, 1));

    const auto tipAt = [&list](QTreeWidgetItem* item, int column) {
        const QRect cell = list.visualRect(list.indexFromItem(item, column));
        QHelpEvent help(QEvent::ToolTip, cell.center(),
                        list.viewport()->mapToGlobal(cell.center()));
        QApplication::sendEvent(list.viewport(), &help);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    };
    QCOMPARE(tipAt(row, 0), name);
    QTRY_VERIFY(tipAt(row, 1).isEmpty());
}

void ProcessListWidgetTest::ContentWidthIsTheWidestCellAsTheStyleMeasuresIt() {
    ListDocument fixture;
    // Narrow and wide letters, so that the longest name is not the widest; pairs that a font
    // kerns; letters outside ASCII; many rows of one length.
    for (const char* name :
         {"iiiiiiiiiiiiiiii", "WWWWWWWWW", "AVAVAVAVAV", "To Ty Yo", "Łódź ćż", "mmmmmmmm"})
        fixture.AddHeating(name);
    for (int index = 0; index < 300; ++index)
        fixture.AddHeating("H" + std::to_string(index * 37 % 1000));
    MeasuredList list(fixture.document);
    for (int column = 0; column < list.columnCount(); ++column) {
        int widest = list.header()->sectionSizeHint(column);
        for (int index = 0; index < list.topLevelItemCount(); ++index)
            widest = std::max(widest, list.StyleWidth(list.topLevelItem(index), column));
        QCOMPARE(list.ContentWidth(column), widest);
    }
}

QTEST_MAIN(ProcessListWidgetTest)
#include "ProcessListWidgetTest.moc"
