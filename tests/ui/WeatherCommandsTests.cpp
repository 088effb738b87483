#include "EditorTestSupport.h"

#include "document/PsycharDoc.h"
#include "ui/DocumentHistory.h"
#include "ui/WeatherCommands.h"
#include "ui/dialogs/EnergyDlg.h"
#include "ui/dialogs/WeatherDlg.h"

#include "ModalDialogAnswer.h"
#include "document/AirPoint.h"
#include "document/AirProcess.h"
#include "document/Layer.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <memory>

// File > Import > Weather data..., View > Weather data and Edit > Remove weather data on a
// document, each one step of its history.
class WeatherCommandsTests : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { UseTestProfile(); }
    void init();
    void cleanup();

    void ImportReadsTheFileAsOneStep();
    void ARefusedFileIsReportedAndChangesNothing();
    void BadLinesAreReportedWithTheFirstOne();
    void ShowingAndRemovingAreStepsThatUndoBrings();
    void TheConditionsDialogPlacesDesignPointsAsSteps();
    void TheConditionsDialogRefusesATakenName();
    void TheEnergyDialogShowsTheChainAndMarksItForTheReport();

private:
    QString Write(const QString& name, const QByteArray& text);

    QTemporaryDir folder;
    std::unique_ptr<QWidget> window;
    std::unique_ptr<CPsycharDoc> document;
    CWeatherCommands* commands = nullptr;
    QStringList warnings, notes;
};

void WeatherCommandsTests::init() {
    window = std::make_unique<QWidget>();
    document = std::make_unique<CPsycharDoc>();
    document->NewDocument();
    commands = new CWeatherCommands(window.get(), [this] { return document.get(); });
    warnings.clear();
    notes.clear();
    commands->warn = [this](const QString& message) { warnings.append(message); };
    commands->inform = [this](const QString& message) { notes.append(message); };
}

void WeatherCommandsTests::cleanup() {
    window.reset();
    document.reset();
}

QString WeatherCommandsTests::Write(const QString& name, const QByteArray& text) {
    const QString path = folder.filePath(name);
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(text);
    return path;
}

void WeatherCommandsTests::ImportReadsTheFileAsOneStep() {
    const QString path =
        Write("year.csv", "time,t,phi\n2023-01-01 01,20,50\n2023-01-01 02,21,50\n");
    commands->askWeatherFile = [&path](const CPsycharDoc&) { return path; };
    commands->UpdateStates(document.get());
    QVERIFY(commands->ImportItem()->isEnabled());
    QVERIFY(!commands->ShowItem()->isEnabled());
    commands->ImportItem()->trigger();
    QVERIFY(document->weather);
    QCOMPARE(document->weather->hours.size(), std::size_t{2});
    QCOMPARE(QString::fromStdString(document->weather->name), QString("year.csv"));
    QVERIFY(warnings.isEmpty() && notes.isEmpty());
    QVERIFY(commands->ShowItem()->isEnabled() && commands->ShowItem()->isChecked());
    QVERIFY(commands->RemoveItem()->isEnabled());
    DocumentHistory& history = DocumentHistory::Of(*document);
    QCOMPARE(history.GetUndoLabel(), QString("Import weather data"));
    history.Undo();
    QVERIFY(!document->weather);
    QVERIFY(!history.CanUndo());
}

void WeatherCommandsTests::ARefusedFileIsReportedAndChangesNothing() {
    const QString notes_ = Write("notes.txt", "milk\nbread\n");
    for (const QString& path : {notes_, folder.filePath("missing.epw"), folder.path()}) {
        QVERIFY(!commands->ImportFrom(*document, path));
        QVERIFY(!document->weather);
        QVERIFY(!DocumentHistory::Of(*document).CanUndo());
    }
    QCOMPARE(warnings.size(), 3);
    QVERIFY(warnings[0].contains("notes.txt"));
    QVERIFY(warnings[0].contains("not weather data"));
}

void WeatherCommandsTests::BadLinesAreReportedWithTheFirstOne() {
    const QString path = Write("gaps.csv", "time,t,phi\n2023-01-01 01,20,0.5\n2023-01-01 02,x,0.5\n"
                                           "2023-01-01 03,20,7\n2023-01-01 04,20,0.5\n");
    QVERIFY(commands->ImportFrom(*document, path));
    QCOMPARE(document->weather->hours.size(), std::size_t{2});
    QCOMPARE(notes.size(), 1);
    QVERIFY2(notes[0].contains("2 hours were read. 2 lines") && notes[0].contains("line 3."),
             qPrintable(notes[0]));
    // Fractions, where percent is the rule: said in the same note.
    QVERIFY2(notes[0].contains("read as a fraction of 1"), qPrintable(notes[0]));
}

void WeatherCommandsTests::ShowingAndRemovingAreStepsThatUndoBrings() {
    const QString path = Write("year.csv", "time,t,phi\n2023-01-01 01,20,0.5\n");
    QVERIFY(commands->ImportFrom(*document, path));
    commands->UpdateStates(document.get());
    DocumentHistory& history = DocumentHistory::Of(*document);
    commands->ShowItem()->trigger();
    QVERIFY(!document->weatherShown);
    QVERIFY(!commands->ShowItem()->isChecked());
    QCOMPARE(history.GetUndoLabel(), QString("Hide weather data"));
    commands->RemoveItem()->trigger();
    QVERIFY(!document->weather);
    QVERIFY(!commands->RemoveItem()->isEnabled());
    QCOMPARE(history.GetUndoLabel(), QString("Remove weather data"));
    history.Undo();
    QVERIFY(document->weather);
    QVERIFY(!document->weatherShown);
    history.Undo();
    QVERIFY(document->weatherShown);
}

void WeatherCommandsTests::TheConditionsDialogPlacesDesignPointsAsSteps() {
    QVERIFY(!commands->ConditionsItem()->isEnabled() || !document->weather);
    const QString path = Write("year.csv", "time,t,phi\n2023-01-01 01,-12,0.8\n"
                                           "2023-01-01 02,31,0.4\n2023-01-01 03,10,0.6\n");
    QVERIFY(commands->ImportFrom(*document, path));
    commands->UpdateStates(document.get());
    QVERIFY(commands->ConditionsItem()->isEnabled());
    DocumentHistory& history = DocumentHistory::Of(*document);
    ModalDialogAnswer<CWeatherDlg> answer(true, [&](CWeatherDlg& dialog) {
        using Row = WeatherDlgModel::Row;
        QCOMPARE(dialog.GetValueText(Row::Source), QString("year.csv"));
        QCOMPARE(dialog.GetValueText(Row::Hours), QString("3"));
        QCOMPARE(dialog.GetValueText(Row::HeatingTemperature), QString("-12.0 st.C"));
        QCOMPARE(dialog.GetValueText(Row::CoolingTemperature), QString("31.0 st.C"));
        QCOMPARE(dialog.NameEdit()->text(), QString("Heating design"));
        QTest::mouseClick(dialog.PlaceButton(), Qt::LeftButton);
        QCOMPARE(history.GetUndoLabel(), QString("New point Heating design"));
        QCOMPARE(dialog.NameEdit()->text(), QString("Heating design 2"));
        dialog.ConditionBox()->setCurrentIndex(1);
        QCOMPARE(dialog.NameEdit()->text(), QString("Cooling design"));
        QTest::mouseClick(dialog.PlaceButton(), Qt::LeftButton);
    });
    commands->ConditionsItem()->trigger();
    QVERIFY(answer.shown);
    const CLayer& layer = *document->GetActiveLayer();
    const auto* heating = dynamic_cast<const CAirPoint*>(layer.FindObject("Heating design"));
    const auto* cooling = dynamic_cast<const CAirPoint*>(layer.FindObject("Cooling design"));
    QVERIFY(heating && cooling);
    QCOMPARE(qRound(heating->air.t * 1000), -12000);
    QCOMPARE(qRound(heating->air.phi * 1000), 800);
    QCOMPARE(qRound(cooling->air.t * 1000), 31000);
    QCOMPARE(qRound(cooling->air.phi * 100), 40);
    // Undo reads the document back: ask for its layer again after each.
    history.Undo();
    QVERIFY(!document->GetActiveLayer()->FindObject("Cooling design"));
    QVERIFY(document->GetActiveLayer()->FindObject("Heating design"));
    history.Undo();
    QVERIFY(!document->GetActiveLayer()->FindObject("Heating design"));
    QCOMPARE(history.GetUndoLabel(), QString("Import weather data"));
}

void WeatherCommandsTests::TheConditionsDialogRefusesATakenName() {
    QVERIFY(commands->ImportFrom(*document, Write("one.csv", "time,t,phi\n2023-01-01 01,5,0.5\n")));
    document->AddPoint(0.004, 15, "W", {});
    const std::size_t objects = document->GetActiveLayer()->GetObjects().size();
    CWeatherDlg dialog(*document, &DocumentHistory::Of(*document), window.get());
    dialog.warn = [this](const QString& message) { warnings.append(message); };
    dialog.NameEdit()->setText("W");
    QTest::mouseClick(dialog.PlaceButton(), Qt::LeftButton);
    QCOMPARE(warnings.size(), 1);
    QVERIFY2(warnings[0].contains("W already exist"), qPrintable(warnings[0]));
    QCOMPARE(document->GetActiveLayer()->GetObjects().size(), objects);
    QCOMPARE(DocumentHistory::Of(*document).GetUndoLabel(), QString("Import weather data"));
}

void WeatherCommandsTests::TheEnergyDialogShowsTheChainAndMarksItForTheReport() {
    QVERIFY(commands->ImportFrom(*document, Write("cold.csv", "time,t,phi\n2023-01-01 01,-5,0.8\n"
                                                              "2023-01-01 02,25,0.5\n")));
    CAirPoint* O = document->AddPoint(0.002, CAir::Enthalpy(0.002, -5), "O", {});
    CAirPoint* S = document->AddPoint(0.002, CAir::Enthalpy(0.002, 20), "S", {});
    auto heating = std::make_unique<CAirProcess>(ProcessType::Heating, 0);
    heating->SetStartPoint(O);
    heating->AttachEndPoint(S);
    document->GetActiveLayer()->AddObject(std::move(heating));
    commands->UpdateStates(document.get());
    QVERIFY(commands->EnergyItem()->isEnabled());
    DocumentHistory& history = DocumentHistory::Of(*document);
    ModalDialogAnswer<CEnergyDlg> answer(true, [&](CEnergyDlg& dialog) {
        QCOMPARE(dialog.OutdoorBox()->currentText(), QString("O (Layer1)"));
        QCOMPARE(dialog.SourceLabel()->text(),
                 QString("Outdoor air: O, weather data: cold.csv, 2 h"));
        QCOMPARE(dialog.Table()->rowCount(), 1);
        QCOMPARE(dialog.Table()->item(0, 0)->text(), QString("O->S"));
        QCOMPARE(dialog.Table()->item(0, 4)->text(), QString("1 h"));
        QCOMPARE(dialog.TotalTexts().size(), 3);
        QVERIFY(dialog.ReportBox()->isEnabled() && !dialog.ReportBox()->isChecked());
        QTest::mouseClick(dialog.ReportBox(), Qt::LeftButton);
        QVERIFY(dialog.ReportBox()->isChecked());
    });
    commands->EnergyItem()->trigger();
    QVERIFY(answer.shown);
    QVERIFY(document->outdoorAir && document->outdoorAir->point == "O");
    QCOMPARE(history.GetUndoLabel(), QString("Mark O as outdoor air"));
    history.Undo();
    QVERIFY(!document->outdoorAir);
}

QTEST_MAIN(WeatherCommandsTests)
#include "WeatherCommandsTests.moc"
