#include "EditorTestSupport.h"
#include "ShownMainFrame.h"

#include "document/AirPoint.h"
#include "document/AirProcess.h"
#include "document/Hints.h"
#include "document/Layer.h"
#include "document/PsycharDoc.h"
#include "thermo/Air.h"
#include "ui/ChildFrame.h"
#include "ui/MainFrame.h"
#include "ui/Profile.h"
#include "ui/UnitsCommands.h"
#include "ui/panes/ProcessListWidget.h"

#include <QMenu>
#include <QTest>

#include <memory>

namespace {

CChildFrame* NewDocument(CMainFrame& frame) {
    CChildFrame* child = frame.NewDocument();
    QApplication::processEvents();
    return child;
}

// A heating from 20 °C to 30 °C at 0.008 kg/kg on the document's active layer.
CAirProcess* AddHeating(CPsycharDoc& document) {
    CAirPoint* start = document.AddPoint(0.008, CAir::Enthalpy(0.008, 20.0), "S", {});
    CAirPoint* end = document.AddPoint(0.008, CAir::Enthalpy(0.008, 30.0), "E", {});
    auto process = std::make_unique<CAirProcess>(ProcessType::Heating);
    process->SetStartPoint(start);
    process->AttachEndPoint(end);
    CAirProcess* added = process.get();
    document.GetActiveLayer()->AddObject(std::move(process));
    document.UpdateAllViews(nullptr, HINT_REBUILD);
    return added;
}

QMenu* UnitsMenu(CMainFrame& frame) {
    return frame.findChild<QMenu*>(QStringLiteral("unitsMenu"));
}

} // namespace

class DisplayUnitsTests : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { UseTestProfile(); }
    void init();
    void cleanup();

    void TheChoiceReachesEveryDocumentAndOutlivesTheEditor();
    void AnUnknownProfileNameMeansSI();

private:
    std::unique_ptr<ShownMainFrame> editor;
};

void DisplayUnitsTests::init() {
    SaveDisplayUnits(UnitSystem::SI);
    editor = std::make_unique<ShownMainFrame>(QSize(1200, 900));
    QVERIFY(QTest::qWaitForWindowExposed(&editor->frame));
}

void DisplayUnitsTests::cleanup() {
    editor.reset();
    SaveDisplayUnits(UnitSystem::SI);
}

void DisplayUnitsTests::TheChoiceReachesEveryDocumentAndOutlivesTheEditor() {
    CMainFrame& frame = editor->frame;
    CUnitsCommands& units = frame.GetUnitsCommands();
    QMenu* menu = UnitsMenu(frame);
    QVERIFY(menu);
    QCOMPARE(menu->actions().size(), 4);
    QVERIFY(units.ItemOf(UnitSystem::SI)->isChecked());

    CPsycharDoc& first = NewDocument(frame)->GetDocument();
    CAirProcess* heating = AddHeating(first);
    first.SetModifiedFlag(false);
    CPsycharDoc& second = NewDocument(frame)->GetDocument();
    auto* list =
        dynamic_cast<CProcessListWidget*>(frame.GetFramesOf(&first)[0]->GetProcessListPane());
    QVERIFY(list && list->FindRow(heating));
    const auto rowText = [&] {
        QStringList cells;
        QTreeWidgetItem* row = list->FindRow(heating);
        for (int column = 0; column < row->columnCount(); ++column)
            cells.append(row->text(column));
        return cells.join('|');
    };
    QVERIFY(rowText().contains("kW"));

    units.ItemOf(UnitSystem::InchPound)->trigger();
    QVERIFY(units.ItemOf(UnitSystem::InchPound)->isChecked());
    QVERIFY(!units.ItemOf(UnitSystem::SI)->isChecked());
    QCOMPARE(first.displayUnits, UnitSystem::InchPound);
    QCOMPARE(second.displayUnits, UnitSystem::InchPound);
    // The panes show the units at once; the document itself has not changed.
    QVERIFY2(rowText().contains("Btu/h"), qPrintable(rowText()));
    QVERIFY(!first.IsModified());
    QCOMPARE(Profile().value("Settings/DisplayUnits").toString(), QString("ip"));
    // A document made now shows them too.
    QCOMPARE(NewDocument(frame)->GetDocument().displayUnits, UnitSystem::InchPound);

    units.ItemOf(UnitSystem::SIGramsPerKilogram)->trigger();
    QCOMPARE(first.displayUnits, UnitSystem::SIGramsPerKilogram);
    QCOMPARE(Profile().value("Settings/DisplayUnits").toString(), QString("si-g"));

    // The next start of the editor begins with the choice.
    editor.reset();
    editor = std::make_unique<ShownMainFrame>(QSize(1200, 900));
    QVERIFY(editor->frame.GetUnitsCommands().ItemOf(UnitSystem::SIGramsPerKilogram)->isChecked());
    QCOMPARE(NewDocument(editor->frame)->GetDocument().displayUnits,
             UnitSystem::SIGramsPerKilogram);
}

void DisplayUnitsTests::AnUnknownProfileNameMeansSI() {
    Profile().setValue("Settings/DisplayUnits", "furlongs");
    QCOMPARE(LoadDisplayUnits(), UnitSystem::SI);
    Profile().remove("Settings/DisplayUnits");
    QCOMPARE(LoadDisplayUnits(), UnitSystem::SI);
}

QTEST_MAIN(DisplayUnitsTests)
#include "DisplayUnitsTests.moc"
