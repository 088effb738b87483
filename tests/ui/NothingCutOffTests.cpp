#include "EditorTestSupport.h"
#include "ShownMainFrame.h"

#include "cli/DocumentBuilder.h"
#include "cli/JsonParser.h"
#include "cli/JsonValue.h"
#include "document/Hints.h"
#include "document/Layer.h"
#include "document/PsycharDoc.h"
#include "resources/StringIds.h"
#include "resources/StringTable.h"
#include "ui/ChildFrame.h"
#include "ui/InterfaceLanguage.h"
#include "ui/MainFrame.h"
#include "ui/controls/EditEx.h"
#include "ui/panes/PointFormView.h"
#include "ui/panes/PointsTreeWidget.h"
#include "ui/panes/ProcessListWidget.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QStyle>
#include <QTest>

#include <memory>

namespace {

// A point of every kind of process, with the mixing's two inlets and its fog-free end.
constexpr const char* everyProcess = R"({"style": "eu", "layers": [{"name": "Layer1",
  "points": [{"name": "S", "t": 30, "x": 0.012, "dryAirFlux": 2.0},
             {"name": "A", "t": 30, "x": 0.012}, {"name": "C", "t": 30, "phi": 45},
             {"name": "G", "t": 30, "x": 0.012, "dryAirFlux": 2.0},
             {"name": "H", "t": 10, "x": 0.005},
             {"name": "K", "x": 0.012, "h": 60.87, "volumeFlux": 5000},
             {"name": "N", "t": 20, "phi": 60}],
  "processes": [
    {"type": "heating", "start": "S", "end": "E1", "target": {"t": 45, "x": 0.012}},
    {"type": "cooling", "start": "E1", "end": "E2", "bypass": 0.1, "target": {"t": 8, "phi": 50}},
    {"type": "spraying", "start": "A", "end": "B", "efficiency": 0.95,
     "target": {"t": 12, "x": 0.005}},
    {"type": "steam", "start": "C", "end": "D", "steamEnthalpy": 2675.25,
     "target": {"x": 0.016, "h": 70}},
    {"type": "mixing", "start": "G", "second": "H", "end": "M", "factor": 0.6,
     "removeFog": true, "fogFreeName": "F"},
    {"type": "polytropic", "start": "K", "end": "L", "target": {"x": 0.009, "h": 40}},
    {"type": "room", "inlet": "N", "end": "R", "roomTemperature": 24, "roomHumidity": 50,
     "heatGains": 5000, "moistureGains": 1000, "inletTemperature": 16}]}]})";

// The first column whose heading or a cell of which is cut off; -1 when none is.
int FirstCutOffColumn(CProcessListWidget& list) {
    for (int column = 0; column < list.columnCount(); ++column) {
        if (list.header()->sectionSizeHint(column) > list.columnWidth(column))
            return column;
        for (int index = 0; index < list.topLevelItemCount(); ++index)
            if (list.IsCellElided(list.topLevelItem(index), column))
                return column;
    }
    return -1;
}

} // namespace

// A document of every kind of process in a maximised main window, English and Polish: the
// process list and the points tree show their texts whole.
class NothingCutOffTests : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { UseTestProfile(); }
    void cleanup() { language.Apply(QLocale(QLocale::English, QLocale::UnitedStates)); }

    void ListAndTreeShowTheirTextsWhole_data();
    void ListAndTreeShowTheirTextsWhole();
    void ThePanelShowsEveryZoneOfAState_data();
    void ThePanelShowsEveryZoneOfAState();

private:
    CInterfaceLanguage language;
};

void NothingCutOffTests::ListAndTreeShowTheirTextsWhole_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("listFits");
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    const QLocale polish(QLocale::Polish, QLocale::Poland);
    QTest::newRow("English, 1600 px") << english << 1600 << true;
    QTest::newRow("Polish, 1600 px") << polish << 1600 << true;
    // Narrower, the list scrolls sideways instead of cutting a text.
    QTest::newRow("English, 1000 px") << english << 1000 << false;
    QTest::newRow("Polish, 1000 px") << polish << 1000 << false;
}

void NothingCutOffTests::ListAndTreeShowTheirTextsWhole() {
    QFETCH(QLocale, locale);
    QFETCH(int, width);
    QFETCH(bool, listFits);
    language.Apply(locale);
    ShownMainFrame editor(QSize(width, 1000));
    QVERIFY(QTest::qWaitForWindowExposed(&editor.frame));
    std::unique_ptr<CPsycharDoc> document = BuildDocument(ParseJson(everyProcess));
    document->SetTitle("every-process");
    CChildFrame* child = editor.frame.AddDocument(std::move(document));
    QApplication::processEvents();

    auto* list = static_cast<CProcessListWidget*>(child->GetProcessListPane());
    QCOMPARE(list->topLevelItemCount(), 8); // the mixing's fog removal has a row of its own
    QCOMPARE(FirstCutOffColumn(*list), -1);
    if (listFits)
        QCOMPARE(list->horizontalScrollBar()->maximum(), 0);
    else
        QVERIFY(list->horizontalScrollBar()->maximum() > 0);

    // The point panel's form fits its pane, and its state field takes each state whole.
    auto* panel = static_cast<CPointFormView*>(child->GetPointPanelPane());
    QCOMPARE(panel->horizontalScrollBar()->maximum(), 0);
    QLineEdit* state = panel->GetStateEdit();
    const int frame = 2 * state->style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
    for (const int id : {IDS_NOT_SATURATED, IDS_FOG_WATER, IDS_FOG_RIME}) {
        const QString text = QString::fromStdString(LoadString(id));
        QVERIFY2(state->fontMetrics().horizontalAdvance(text) + 4 + frame <= state->width(),
                 qPrintable(text));
    }

    // Every point opened: the left column widens so that no parameter is cut off.
    auto* tree = static_cast<CPointsTreeWidget*>(child->GetPointsTreePane());
    QVERIFY(tree->horizontalScrollBar()->maximum() == 0);
    tree->expandAll();
    QTRY_VERIFY(tree->header()->sectionSize(0) > CChildFrame::leftPanesWidth);
    QTRY_COMPARE(tree->horizontalScrollBar()->maximum(), 0);
    QVERIFY(child->GetUpperSplitter()->sizes().at(0) > CChildFrame::leftPanesWidth);
}

void NothingCutOffTests::ThePanelShowsEveryZoneOfAState_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<int>("width");
    QTest::newRow("English, 1600 px") << QLocale(QLocale::English, QLocale::UnitedStates) << 1600;
    QTest::newRow("Polish, 1000 px") << QLocale(QLocale::Polish, QLocale::Poland) << 1000;
}

// The four preset zones hold a state at 22 °C and 45 %: the panel's zones line lists them
// all without a scroll bar, the tree keeping room below it.
void NothingCutOffTests::ThePanelShowsEveryZoneOfAState() {
    QFETCH(QLocale, locale);
    QFETCH(int, width);
    language.Apply(locale);
    ShownMainFrame editor(QSize(width, 1000));
    QVERIFY(QTest::qWaitForWindowExposed(&editor.frame));
    std::unique_ptr<CPsycharDoc> document = BuildDocument(
        ParseJson(R"({"layers": [{"name": "Layer1", "points": [{"name": "P", "t": 22, "phi": 45}],
            "zones": [{"preset": "en16798-II-heating"}, {"preset": "en16798-II-cooling"},
                      {"preset": "tc99-recommended"}, {"preset": "tc99-A1"}]}]})"));
    CPsycharDoc& shown = *document;
    CChildFrame* child = editor.frame.AddDocument(std::move(document));
    QApplication::processEvents();
    auto* panel = static_cast<CPointFormView*>(child->GetPointPanelPane());
    const QSize before = panel->size();
    shown.UpdateAllViews(nullptr, HINT_POINTER_STATE, shown.GetActiveLayer()->FindObject("P"));
    QApplication::processEvents();
    auto* zones = panel->findChild<QLabel*>("zonesLabel");
    QVERIFY(zones->text().count(',') >= 3);
    QCOMPARE(panel->size(), before);
    QTRY_COMPARE(panel->verticalScrollBar()->maximum(), 0);
    // The label is as high as its wrapped text, and within the panel.
    QVERIFY2(
        zones->height() >= zones->heightForWidth(zones->width()),
        qPrintable(
            QString("%1 < %2").arg(zones->height()).arg(zones->heightForWidth(zones->width()))));
    QVERIFY(zones->geometry().bottom() <= panel->viewport()->height());
    QVERIFY(child->GetPointsTreePane()->height() > 100);
}

QTEST_MAIN(NothingCutOffTests)
#include "NothingCutOffTests.moc"
