#include "EditorTestSupport.h"
#include "ModalDialogAnswer.h"

#include "chart/ZonePresets.h"
#include "document/PsycharDoc.h"
#include "document/ZoneEdits.h"
#include "file/DocumentStream.h"
#include "resources/StringIds.h"
#include "resources/StringTable.h"
#include "ui/DocumentHistory.h"
#include "ui/InterfaceLanguage.h"
#include "ui/ZoneCommands.h"
#include "ui/controls/EditEx.h"
#include "ui/dialogs/ZoneDlg.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QWidget>

#include <memory>

// Insert > Zone... and Edit > Zone... through the Zone dialog, each one step of the
// document's history that undo takes back exactly.
class ZoneCommandsTests : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { UseTestProfile(); }
    void init();
    void cleanup();

    void InsertAddsThePresetZoneAsOneStep();
    void ABadBoundIsRefusedWithTheFocusOnIt();
    void EditChangesAndMovesTheSelectedZone();
    void InchPoundShowsTheBoundsUnitsAndHelpInFahrenheit();

private:
    // Runs the dialog as the user would: edit does its work on the shown dialog, then OK.
    void AnswerWith(const std::function<void(CZoneDlg&)>& edit);

    std::unique_ptr<QWidget> window;
    std::unique_ptr<CPsycharDoc> document;
    CZoneCommands* commands = nullptr;
};

void ZoneCommandsTests::init() {
    window = std::make_unique<QWidget>();
    document = std::make_unique<CPsycharDoc>();
    document->NewDocument();
    document->AddUserLayer("Second", RGB(0, 128, 0), true, false);
    document->SetShowOnlyActiveLayer(false);
    document->SetModifiedFlag(false);
    commands = new CZoneCommands(window.get(), [this] { return document.get(); });
}

void ZoneCommandsTests::cleanup() {
    window.reset();
    document.reset();
}

void ZoneCommandsTests::AnswerWith(const std::function<void(CZoneDlg&)>& edit) {
    commands->runDialog = [edit](CZoneDlgModel& model) {
        CZoneDlg dialog(model);
        dialog.show();
        edit(dialog);
        dialog.findChild<QPushButton*>("okButton")->click();
        return dialog.result() == QDialog::Accepted;
    };
}

void ZoneCommandsTests::InsertAddsThePresetZoneAsOneStep() {
    const std::vector<std::uint8_t> before = WriteDocumentStream(*document);
    AnswerWith([](CZoneDlg& dialog) {
        // The recommended data-centre envelope, from the preset box.
        QComboBox* presets = dialog.GetPresetBox();
        const int item = presets->findData(2);
        presets->setCurrentIndex(item);
        emit presets->activated(item);
        QCOMPARE(dialog.GetBoundEdit(ZoneQuantity::tDewPoint, true)->text(), QString("15"));
        dialog.GetNameEdit()->setText("Server hall");
    });
    commands->UpdateStates(document.get());
    QVERIFY(commands->InsertItem()->isEnabled());
    QVERIFY(!commands->EditItem()->isEnabled());
    commands->InsertItem()->trigger();

    const std::vector<Zone>& zones = document->FindLayer("Layer1")->GetZones();
    QCOMPARE(zones.size(), std::size_t{1});
    QCOMPARE(QString::fromStdString(zones[0].name), QString("Server hall"));
    QVERIFY(zones[0].bounds == FindZonePreset("tc99-recommended")->bounds);
    DocumentHistory& history = DocumentHistory::Of(*document);
    QCOMPARE(history.GetStepCount(), 1);
    QCOMPARE(history.GetUndoLabel(), QString("New zone Server hall"));
    const std::vector<std::uint8_t> after = WriteDocumentStream(*document);
    history.Undo();
    QVERIFY(WriteDocumentStream(*document) == before);
    QVERIFY(document->FindLayer("Layer1")->GetZones().empty());
    history.Redo();
    QVERIFY(WriteDocumentStream(*document) == after);
}

void ZoneCommandsTests::ABadBoundIsRefusedWithTheFocusOnIt() {
    QString message;
    bool refocused = false;
    commands->runDialog = [&](CZoneDlgModel& model) {
        CZoneDlg dialog(model);
        dialog.show();
        dialog.activateWindow();
        CEditEx* maximum = dialog.GetBoundEdit(ZoneQuantity::phi, true);
        maximum->setText("120");
        ModalDialogAnswer<QMessageBox> warning(true,
                                               [&](QMessageBox& box) { message = box.text(); });
        dialog.findChild<QPushButton*>("okButton")->click();
        const bool warned = QTest::qWaitFor([&warning] { return warning.shown; });
        refocused = warned && dialog.focusWidget() == maximum && dialog.isVisible();
        dialog.reject();
        return dialog.result() == QDialog::Accepted;
    };
    QVERIFY(!commands->NewZone(*document));
    QCOMPARE(message, QString("Enter a number between 0 and 100."));
    QVERIFY(refocused);
    QVERIFY(document->FindLayer("Layer1")->GetZones().empty());
    QCOMPARE(DocumentHistory::Of(*document).GetStepCount(), 0);
    QVERIFY(!document->IsModified());
}

void ZoneCommandsTests::EditChangesAndMovesTheSelectedZone() {
    Zone zone;
    zone.name = "Room";
    zone.bounds.t = {20.0, 24.0};
    QVERIFY(document->AddZone(*document->FindLayer("Layer1"), zone));
    document->SelectZone({"Layer1", 0});
    const std::vector<std::uint8_t> before = WriteDocumentStream(*document);
    AnswerWith([](CZoneDlg& dialog) {
        QCOMPARE(dialog.windowTitle(), QString("Edit Zone"));
        QCOMPARE(dialog.GetPresetBox()->currentData().toInt(), CZoneDlgModel::userZone);
        dialog.GetLayerBox()->setCurrentText("Second");
        dialog.GetHumidityRatioLimitButton()->click();
        QCOMPARE(dialog.GetBoundEdit(ZoneQuantity::x, true)->text(), QString("0.012"));
    });
    commands->UpdateStates(document.get());
    QVERIFY(commands->EditItem()->isEnabled());
    commands->EditItem()->trigger();

    QVERIFY(document->FindLayer("Layer1")->GetZones().empty());
    const std::vector<Zone>& moved = document->FindLayer("Second")->GetZones();
    QCOMPARE(moved.size(), std::size_t{1});
    QVERIFY(moved[0].bounds.x.max == 0.012);
    QVERIFY(document->GetSelectedZone() == (ZonePlace{"Second", 0}));
    DocumentHistory& history = DocumentHistory::Of(*document);
    QCOMPARE(history.GetUndoLabel(), QString("Edit zone Room"));
    history.Undo();
    QVERIFY(WriteDocumentStream(*document) == before);
    QCOMPARE(document->FindLayer("Layer1")->GetZones().size(), std::size_t{1});
}

void ZoneCommandsTests::InchPoundShowsTheBoundsUnitsAndHelpInFahrenheit() {
    document->displayUnits = UnitSystem::InchPound;
    CInterfaceLanguage language;
    const struct {
        QLocale locale;
        QString heatingSeason;
        QString limit;
        QString highest;
    } cases[] = {
        {QLocale(QLocale::English, QLocale::UnitedStates), "heating season 68 deg F to 75.2 deg F",
         "Add the ASHRAE 55 &limit x ≤ 84 gr/lb", "75.2"},
        {QLocale(QLocale::Polish, QLocale::Poland), "sezon grzewczy 68 deg F do 75,2 deg F",
         "Dodaj &granicę ASHRAE 55 x ≤ 84 gr/lb", "75,2"},
    };
    for (const auto& each : cases) {
        language.Apply(each.locale);
        CZoneDlgModel model(*document);
        CZoneDlg dialog(model);
        QCOMPARE(dialog.GetBoundEdit(ZoneQuantity::t, true)->text(), each.highest);
        const QString help = dialog.GetPresetBox()->whatsThis();
        QVERIFY2(help.contains(each.heatingSeason), qPrintable(help));
        QVERIFY2(help.contains("64") && !help.contains("st. C") && !help.contains("deg. C"),
                 qPrintable(help));
        QCOMPARE(dialog.GetHumidityRatioLimitButton()->text(), each.limit);
        QStringList units;
        for (const QLabel* label : dialog.findChildren<QLabel*>())
            units.append(label->text());
        for (const char* unit : {"deg F", "gr/lb", "Btu/lb"})
            QVERIFY2(units.contains(unit), qPrintable(units.join(", ")));
    }
    language.Apply(QLocale(QLocale::English, QLocale::UnitedStates));
}

QTEST_MAIN(ZoneCommandsTests)
#include "ZoneCommandsTests.moc"
