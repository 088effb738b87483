#include "document/Layer.h"
#include "document/ProcessType.h"
#include "document/PsycharDoc.h"
#include "resources/StringIds.h"
#include "ui/ContextHelpTopics.h"
#include "ui/InterfaceLanguage.h"
#include "ui/controls/EditEx.h"
#include "ui/controls/HelpRequest.h"
#include "ui/controls/SliderCtrlEx.h"
#include "ui/dialogs/CoolingDlg.h"
#include "ui/dialogs/EndPointDlg.h"
#include "ui/dialogs/FanDlg.h"
#include "ui/dialogs/HeatRecoveryDlg.h"
#include "ui/dialogs/MixingDlg.h"
#include "ui/dialogs/MoisteningDlg.h"
#include "ui/dialogs/RoomProcessDlg.h"
#include "ui/dialogs/SprayingDlg.h"
#include "ui/dialogs/TargetControls.h"
#include "ui/logic/CoolingDlgModel.h"
#include "ui/logic/EndPointDlgModel.h"
#include "ui/logic/FanDlgModel.h"
#include "ui/logic/HeatRecoveryDlgModel.h"
#include "ui/logic/MixingDlgModel.h"
#include "ui/logic/MoisteningDlgModel.h"
#include "ui/logic/RoomProcessDlgModel.h"
#include "ui/logic/SprayingDlgModel.h"

#include "EditorTestSupport.h"
#include "ModalDialogAnswer.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QHelpEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <cmath>

// The process creation dialogs as the user works them: shown modally, typed into, and
// closed with OK or Cancel.
class ProcessDialogsTests : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void CoolingSliderWritesItsLabelAndATakenNameKeepsTheDialogOpen();
    void SprayingHandsOverTheAdiabaticBox();
    void ATargetIsTypedAndABadValueKeepsTheDialogOpenOnIt();
    void TheTargetFollowsWhatTheKindCanReach();
    void SteamPressureWritesTemperatureAndEnthalpy();
    void MixingFactorModesAndFogFreeNameFollowTheirControls();
    void MixingRefusesEqualNamesOnTheFogFreeEdit();
    void RoomProcessComputesAsTheUserTypes();
    void WrongRoomParametersFocusTheInletTemperature();
    void FanTakesTheTypedPowerAndRefusesAShareAboveOne();
    void HeatRecoverySlidersAndEditsFollowEachOther();
    void HeatRecoveryRefusesOneNameForBothOutlets();
    void PolishDialogs();
    void F1OnAControlShowsItsHelp();

private:
    static void Type(QLineEdit* edit, const QString& text) {
        edit->setFocus(Qt::OtherFocusReason);
        edit->selectAll();
        QTest::keyClicks(edit, text);
    }
    CLayer* Layer() const { return document.GetActiveLayer(); }

    CInterfaceLanguage language;
    CPsycharDoc document;
};

void ProcessDialogsTests::init() {
    UseTestProfile();
    language.Apply(QLocale(QLocale::English, QLocale::UnitedStates));
    document.NewDocument();
    document.AddPoint(0.008, 40.0, "P1", {});
}

void ProcessDialogsTests::cleanup() {
    language.Apply(QLocale(QLocale::English, QLocale::UnitedStates));
}

void ProcessDialogsTests::CoolingSliderWritesItsLabelAndATakenNameKeepsTheDialogOpen() {
    CoolingDlgModel model("P1");
    CCoolingDlg dialog(model, Layer());
    QString opening;
    QString message;
    bool stayedOpen = false;
    // The focus goes back to the dialog's window once the message box is gone; the
    // dialog's focus widget is where it lands.
    bool nameFocused = false;
    ModalDialogAnswer<CCoolingDlg> answer(true, [&](CCoolingDlg& shown) {
        opening = shown.GetSliderLabel()->text();
        shown.GetSlider()->setValue(25);
        MessageBoxAnswer refusal(QMessageBox::Ok);
        shown.accept();
        message = refusal.text;
        stayedOpen = shown.isVisible();
        nameFocused = shown.focusWidget() == shown.GetNameEdit();
        Type(shown.GetNameEdit(), QStringLiteral("P2"));
    });
    QCOMPARE(dialog.exec(), int(QDialog::Accepted));
    QVERIFY(answer.shown);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Cooling"));
    QCOMPARE(opening, QStringLiteral("BF = 0.1"));
    QCOMPARE(dialog.GetSliderLabel()->text(), QStringLiteral("BF = 0.25"));
    QCOMPARE(message, QStringLiteral("Object with name P1 already exist on active layer .\n"
                                     "Give another name for this object."));
    QVERIFY(stayedOpen);
    QVERIFY(nameFocused);
    QCOMPARE(model.name, std::string("P2"));
    QCOMPARE(model.Result().parameter1, 0.25);
}

void ProcessDialogsTests::SprayingHandsOverTheAdiabaticBox() {
    SprayingDlgModel model("P2");
    CSprayingDlg dialog(model, Layer());
    ModalDialogAnswer<CSprayingDlg> answer(true, [](CSprayingDlg& shown) {
        QCOMPARE(shown.GetSliderLabel()->text(), QStringLiteral("Eo = 0.95"));
        QVERIFY(!shown.GetAdiabaticBox()->isChecked());
        shown.GetAdiabaticBox()->click();
        shown.GetSlider()->setValue(80);
    });
    QCOMPARE(dialog.exec(), int(QDialog::Accepted));
    QVERIFY(answer.shown);
    const PendingProcess pending = model.Result();
    QCOMPARE(pending.typeName, std::string("Spraying - adiabatic"));
    QCOMPARE(pending.option, 1);
    QCOMPARE(pending.parameter1, 0.8);
}

void ProcessDialogsTests::ATargetIsTypedAndABadValueKeepsTheDialogOpenOnIt() {
    CoolingDlgModel model("P2");
    CCoolingDlg dialog(model, Layer());
    bool offAtFirst = false;
    QString message;
    bool valueFocused = false;
    QString unit;
    ModalDialogAnswer<CCoolingDlg> answer(true, [&](CCoolingDlg& shown) {
        CTargetControls* target = shown.GetTargetControls();
        offAtFirst = !target->GetUseBox()->isChecked() && !target->GetValueEdit()->isEnabled();
        target->GetUseBox()->click();
        target->GetQuantityBox()->setCurrentIndex(1); // relative humidity
        unit = target->findChildren<QLabel*>().last()->text();
        Type(target->GetValueEdit(), QStringLiteral("120"));
        MessageBoxAnswer refusal(QMessageBox::Ok);
        shown.accept();
        message = refusal.text;
        valueFocused = shown.focusWidget() == target->GetValueEdit();
        Type(target->GetValueEdit(), QStringLiteral("95"));
    });
    QCOMPARE(dialog.exec(), int(QDialog::Accepted));
    QVERIFY(answer.shown);
    QVERIFY(offAtFirst);
    QCOMPARE(unit, QStringLiteral("%"));
    QCOMPARE(message, QStringLiteral("Enter a number between 0 and 100."));
    QVERIFY(valueFocused);
    const std::optional<ProcessTarget> target = model.Result().target;
    QVERIFY(target.has_value());
    QCOMPARE(int(target->quantity), int(TargetQuantity::RelativeHumidity));
    QCOMPARE(target->value, 95.0);
}

void ProcessDialogsTests::TheTargetFollowsWhatTheKindCanReach() {
    // A heating keeps its x: three quantities; a polytropic process takes no target.
    EndPointDlgModel heating(ProcessType::Heating, "P2");
    const CHeatingDlg heatingDialog(heating, Layer());
    QVERIFY(heatingDialog.GetTargetControls() != nullptr);
    QCOMPARE(heatingDialog.GetTargetControls()->GetQuantityBox()->count(), 3);
    EndPointDlgModel polytropic(ProcessType::Polytropic, "P2");
    const CPolytropicDlg polytropicDialog(polytropic, Layer());
    QVERIFY(polytropicDialog.GetTargetControls() == nullptr);

    // An adiabatic spraying ends on its wet-bulb line whatever the target.
    SprayingDlgModel spraying("P2");
    CSprayingDlg dialog(spraying, Layer());
    ModalDialogAnswer<CSprayingDlg> answer(true, [](CSprayingDlg& shown) {
        CTargetControls* target = shown.GetTargetControls();
        QVERIFY(target->isEnabled());
        target->GetUseBox()->click();
        Type(target->GetValueEdit(), QStringLiteral("20"));
        shown.GetAdiabaticBox()->click();
        QVERIFY(!target->isEnabled());
    });
    QCOMPARE(dialog.exec(), int(QDialog::Accepted));
    QVERIFY(answer.shown);
    QVERIFY(!spraying.Result().target);
}

void ProcessDialogsTests::SteamPressureWritesTemperatureAndEnthalpy() {
    using Field = MoisteningDlgModel::Field;
    MoisteningDlgModel model("P2");
    CMoisteningDlg dialog(model, Layer());
    QString temperature;
    QString enthalpy;
    QString notAvailable;
    QString message;
    bool enthalpyFocused = false;
    ModalDialogAnswer<CMoisteningDlg> answer(true, [&](CMoisteningDlg& shown) {
        Type(shown.GetEdit(Field::Pressure), QStringLiteral("1"));
        temperature = shown.GetEdit(Field::Temperature)->text();
        enthalpy = shown.GetEdit(Field::Enthalpy)->text();
        Type(shown.GetEdit(Field::Pressure), QStringLiteral("0.001"));
        notAvailable = shown.GetEdit(Field::Enthalpy)->text();
        MessageBoxAnswer refusal(QMessageBox::Ok);
        shown.accept();
        message = refusal.text;
        enthalpyFocused = shown.focusWidget() == shown.GetEdit(Field::Enthalpy);
        Type(shown.GetEdit(Field::Enthalpy), QStringLiteral("2675.25"));
    });
    QCOMPARE(dialog.exec(), int(QDialog::Accepted));
    QVERIFY(answer.shown);
    QCOMPARE(temperature, QStringLiteral("99.6"));
    QCOMPARE(enthalpy, QStringLiteral("2675.3"));
    QCOMPARE(notAvailable, QStringLiteral("n/a"));
    QCOMPARE(message, QStringLiteral("Enter a number."));
    QVERIFY(enthalpyFocused);
    QCOMPARE(model.Result().parameter1, 2675.25);
}

void ProcessDialogsTests::MixingFactorModesAndFogFreeNameFollowTheirControls() {
    MixingDlgModel model("P2", "P3");
    CMixingDlg dialog(model, Layer());
    ModalDialogAnswer<CMixingDlg> answer(true, [](CMixingDlg& shown) {
        QVERIFY(shown.GetSetFactorButton()->isChecked());
        QVERIFY(shown.GetFogFreeNameEdit()->isEnabled());
        QCOMPARE(shown.GetSliderLabel()->text(), QStringLiteral("A = 50 %  B = 50 %"));
        shown.GetSlider()->setValue(29);
        QCOMPARE(shown.GetSliderLabel()->text(), QStringLiteral("A = 29 %  B = 71 %"));
        shown.GetCalculateButton()->click();
        QVERIFY(!shown.GetSlider()->isEnabled());
        shown.GetSetFactorButton()->click();
        QVERIFY(shown.GetSlider()->isEnabled());
        shown.GetRemoveFogBox()->click();
        QVERIFY(!shown.GetFogFreeNameEdit()->isEnabled());
        shown.GetRemoveFogBox()->click();
    });
    QCOMPARE(dialog.exec(), int(QDialog::Accepted));
    QVERIFY(answer.shown);
    const PendingProcess pending = model.Result();
    QCOMPARE(pending.parameter1, 0.29);
    QCOMPARE(pending.option, 1);
    QCOMPARE(pending.fogFreeName, std::string("P3"));
}

void ProcessDialogsTests::MixingRefusesEqualNamesOnTheFogFreeEdit() {
    MixingDlgModel model("P2", "P2");
    CMixingDlg dialog(model, Layer());
    QString message;
    bool fogFreeFocused = false;
    ModalDialogAnswer<CMixingDlg> answer(false, [&](CMixingDlg& shown) {
        MessageBoxAnswer refusal(QMessageBox::Ok);
        shown.accept();
        message = refusal.text;
        fogFreeFocused = shown.focusWidget() == shown.GetFogFreeNameEdit();
    });
    QCOMPARE(dialog.exec(), int(QDialog::Rejected));
    QVERIFY(answer.shown);
    QVERIFY(message.contains(QStringLiteral("fog-free point")));
    QVERIFY(fogFreeFocused);
}

void ProcessDialogsTests::RoomProcessComputesAsTheUserTypes() {
    using Model = RoomProcessDlgModel;
    Model model(100000.0, "P2");
    CRoomProcessDlg dialog(model, Layer());
    ModalDialogAnswer<CRoomProcessDlg> answer(true, [](CRoomProcessDlg& shown) {
        Type(shown.GetInputEdit(Model::RoomTemperature), QStringLiteral("24"));
        Type(shown.GetInputEdit(Model::RoomHumidity), QStringLiteral("50"));
        Type(shown.GetInputEdit(Model::HeatGains), QStringLiteral("5000"));
        Type(shown.GetInputEdit(Model::WetGains), QStringLiteral("1000"));
        Type(shown.GetInputEdit(Model::InletTemperature), QStringLiteral("16"));
    });
    QCOMPARE(dialog.exec(), int(QDialog::Accepted));
    QVERIFY(answer.shown);
    QCOMPARE(dialog.GetOutputEdit(Model::TotalHeatGains)->text(), QStringLiteral("5694.4"));
    QCOMPARE(dialog.GetOutputEdit(Model::InletX)->text(), QStringLiteral("0.0090"));
    QCOMPARE(dialog.GetOutputEdit(Model::DryAirFlux)->text(), QStringLiteral("0.6092"));
    QCOMPARE(dialog.GetOutputEdit(Model::VolumeFlux)->text(), QStringLiteral("1846.2"));
    CEditEx* output = dialog.GetOutputEdit(Model::WetAirFlux);
    QVERIFY(output->isReadOnly());
    QCOMPARE(output->palette().color(QPalette::Text), QColor(0, 0, 255));
    // The shown flux is rounded; the one handed over is the computed one.
    QVERIFY(std::abs(model.Result().inletFlux - 0.6092) < 5e-5);
    QVERIFY(model.Result().inletFlux != 0.6092);
}

void ProcessDialogsTests::WrongRoomParametersFocusTheInletTemperature() {
    using Model = RoomProcessDlgModel;
    Model model(100000.0, "P2");
    CRoomProcessDlg dialog(model, Layer());
    QString rangeMessage;
    QString message;
    bool inletFocused = false;
    ModalDialogAnswer<CRoomProcessDlg> answer(false, [&](CRoomProcessDlg& shown) {
        Type(shown.GetInputEdit(Model::RoomHumidity), QStringLiteral("150"));
        {
            MessageBoxAnswer refusal(QMessageBox::Ok);
            shown.accept();
            rangeMessage = refusal.text;
        }
        Type(shown.GetInputEdit(Model::RoomHumidity), QStringLiteral("50"));
        Type(shown.GetInputEdit(Model::RoomTemperature), QStringLiteral("24"));
        Type(shown.GetInputEdit(Model::InletTemperature), QStringLiteral("24"));
        MessageBoxAnswer refusal(QMessageBox::Ok);
        shown.accept();
        message = refusal.text;
        inletFocused = shown.focusWidget() == shown.GetInputEdit(Model::InletTemperature);
    });
    QCOMPARE(dialog.exec(), int(QDialog::Rejected));
    QVERIFY(answer.shown);
    QCOMPARE(rangeMessage, QStringLiteral("Enter a number between 0 and 100."));
    QCOMPARE(message, QStringLiteral("Wrong parameters set for inlet air flux calculation."));
    QVERIFY(inletFocused);
}

void ProcessDialogsTests::FanTakesTheTypedPowerAndRefusesAShareAboveOne() {
    FanDlgModel model("P2");
    CFanDlg dialog(model, Layer());
    QString message;
    bool shareFocused = false;
    ModalDialogAnswer<CFanDlg> answer(true, [&](CFanDlg& shown) {
        QCOMPARE(shown.GetPowerEdit()->text(), QStringLiteral("1000"));
        QCOMPARE(shown.GetShareEdit()->text(), QStringLiteral("1"));
        Type(shown.GetPowerEdit(), QStringLiteral("2000"));
        Type(shown.GetShareEdit(), QStringLiteral("1.5"));
        MessageBoxAnswer refusal(QMessageBox::Ok);
        shown.accept();
        message = refusal.text;
        shareFocused = shown.focusWidget() == shown.GetShareEdit();
        Type(shown.GetShareEdit(), QStringLiteral("0.9"));
    });
    QCOMPARE(dialog.exec(), int(QDialog::Accepted));
    QVERIFY(answer.shown);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Fan"));
    QCOMPARE(message, QStringLiteral("Enter a number between 0 and 1."));
    QVERIFY(shareFocused);
    QCOMPARE(model.Result(), (FanInputs{2000.0, 0.9}));
}

void ProcessDialogsTests::HeatRecoverySlidersAndEditsFollowEachOther() {
    HeatRecoveryDlgModel model("P2", "P3");
    CHeatRecoveryDlg dialog(model, Layer());
    ModalDialogAnswer<CHeatRecoveryDlg> answer(true, [](CHeatRecoveryDlg& shown) {
        QVERIFY(shown.GetSensibleButton()->isChecked());
        QVERIFY(!shown.GetHumidityEdit()->isEnabled());
        QVERIFY(!shown.GetHumiditySlider()->isEnabled());
        QCOMPARE(shown.GetTemperatureEdit()->text(), QStringLiteral("0.75"));
        shown.GetTemperatureSlider()->setValue(70);
        QCOMPARE(shown.GetTemperatureEdit()->text(), QStringLiteral("0.7"));
        // Typing moves the slider and leaves the text as typed.
        Type(shown.GetTemperatureEdit(), QStringLiteral("0.68"));
        QCOMPARE(shown.GetTemperatureSlider()->value(), 68);
        QCOMPARE(shown.GetTemperatureEdit()->text(), QStringLiteral("0.68"));
        shown.GetEnthalpyButton()->click();
        QVERIFY(shown.GetHumidityEdit()->isEnabled());
        QCOMPARE(shown.GetHumidityEdit()->text(), QStringLiteral("0.7"));
        shown.GetHumiditySlider()->setValue(55);
    });
    QCOMPARE(dialog.exec(), int(QDialog::Accepted));
    QVERIFY(answer.shown);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Heat recovery"));
    QCOMPARE(model.Result(), (HeatRecoveryInputs{HeatRecoveryKind::Enthalpy, 0.68, 0.55}));
    QCOMPARE(model.names.supply, std::string("P2"));
    QCOMPARE(model.names.exhaust, std::string("P3"));
}

void ProcessDialogsTests::HeatRecoveryRefusesOneNameForBothOutlets() {
    HeatRecoveryDlgModel model("P2", "P3");
    CHeatRecoveryDlg dialog(model, Layer());
    QString message;
    bool exhaustFocused = false;
    ModalDialogAnswer<CHeatRecoveryDlg> answer(false, [&](CHeatRecoveryDlg& shown) {
        Type(shown.GetExhaustNameEdit(), QStringLiteral("P2"));
        MessageBoxAnswer refusal(QMessageBox::Ok);
        shown.accept();
        message = refusal.text;
        exhaustFocused = shown.focusWidget() == shown.GetExhaustNameEdit();
    });
    QCOMPARE(dialog.exec(), int(QDialog::Rejected));
    QVERIFY(answer.shown);
    QVERIFY(message.contains(QStringLiteral("exhaust outlet")));
    QVERIFY(exhaustFocused);
}

void ProcessDialogsTests::PolishDialogs() {
    language.Apply(QLocale(QLocale::Polish, QLocale::Poland));
    EndPointDlgModel heating(ProcessType::Heating, "P2");
    QVERIFY(CHeatingDlg(heating, Layer()).windowTitle() != QStringLiteral("Heating"));
    MixingDlgModel mixing("P2", "P3");
    CMixingDlg mixingDialog(mixing, Layer());
    QCOMPARE(mixingDialog.GetSliderLabel()->text(), QStringLiteral("A = 50 %  B = 50 %"));
    QVERIFY(mixingDialog.GetRemoveFogBox()->text() !=
            QStringLiteral("&Remove fog from mix chamber"));
    FanDlgModel fan("P2");
    QCOMPARE(CFanDlg(fan, Layer()).windowTitle(), QStringLiteral("Wentylator"));
    HeatRecoveryDlgModel recovery("P2", "P3");
    recovery.temperatureEfficiency.SetPosition(70);
    CHeatRecoveryDlg recoveryDialog(recovery, Layer());
    QCOMPARE(recoveryDialog.windowTitle(), QStringLiteral("Odzysk ciepła"));
    QCOMPARE(recoveryDialog.GetTemperatureEdit()->text(), QStringLiteral("0,7"));
    MoisteningDlgModel steam("P2");
    CMoisteningDlg steamDialog(steam, Layer());
    ModalDialogAnswer<CMoisteningDlg> answer(false, [](CMoisteningDlg& shown) {
        Type(shown.GetEdit(MoisteningDlgModel::Pressure), QStringLiteral("1"));
        QCOMPARE(shown.GetEdit(MoisteningDlgModel::Temperature)->text(), QStringLiteral("99,6"));
    });
    steamDialog.exec();
    QVERIFY(answer.shown);
}

void ProcessDialogsTests::F1OnAControlShowsItsHelp() {
    std::vector<std::uint32_t> shown;
    SetHelpPopupHandler(
        [&shown](QWidget*, std::uint32_t context, QPoint) { shown.push_back(context); });
    const CContextHelpTopics topics = CContextHelpTopics::Load();
    CoolingDlgModel cooling("P2");
    CCoolingDlg coolingDialog(cooling, Layer());
    MoisteningDlgModel steam("P2");
    CMoisteningDlg steamDialog(steam, Layer());
    RoomProcessDlgModel room(100000.0, "P2");
    CRoomProcessDlg roomDialog(room, Layer());
    QWidget* controls[] = {coolingDialog.GetSlider(),
                           steamDialog.GetEdit(MoisteningDlgModel::Enthalpy),
                           roomDialog.GetOutputEdit(RoomProcessDlgModel::Direction)};
    for (QWidget* control : controls) {
        QHelpEvent help(QEvent::WhatsThis, QPoint(2, 2), control->mapToGlobal(QPoint(2, 2)));
        QApplication::sendEvent(control, &help);
    }
    SetHelpPopupHandler({});
    const std::vector<std::uint32_t> expected = {0x80000 + 1090, 0x80000 + 1163, 0x80000 + 1161};
    QCOMPARE(shown, expected);
    for (const std::uint32_t context : shown)
        QVERIFY2(topics.HasTopic(context), qPrintable(QString::number(context)));
}

QTEST_MAIN(ProcessDialogsTests)
#include "ProcessDialogsTests.moc"
