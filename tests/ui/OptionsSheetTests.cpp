#include "EditorTestSupport.h"
#include "ModalDialogAnswer.h"
#include "ShownMainFrame.h"

#include "chart/Isotherms.h"
#include "document/AirPoint.h"
#include "document/Layer.h"
#include "document/PsycharDoc.h"
#include "file/DocumentFile.h"
#include "resources/StringIds.h"
#include "ui/ChildFrame.h"
#include "ui/DocumentHistory.h"
#include "ui/InterfaceLanguage.h"
#include "ui/MainFrame.h"
#include "ui/NewChartPreset.h"
#include "ui/PsycharView.h"
#include "ui/controls/ButtonEx.h"
#include "ui/controls/ColorComboBox.h"
#include "ui/controls/EditEx.h"
#include "ui/controls/SpinButtonCtrlEx.h"
#include "ui/controls/StaticEx.h"
#include "ui/dialogs/ChartDlg.h"
#include "ui/dialogs/CursorDlg.h"
#include "ui/dialogs/EnthalpyAxisDlg.h"
#include "ui/dialogs/GridDlg.h"
#include "ui/dialogs/IsolinesDlg.h"
#include "ui/dialogs/MoistureAxisDlg.h"
#include "ui/dialogs/OptionsTabDlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// Types the text into the edit as the user does, replacing what it shows.
void Type(CEditEx* edit, const QString& text) {
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, text);
}

// The sheet's page at the index, shown; a page of another type ends the test program.
template <typename Page> Page* PageOf(COptionsTabDlg& sheet, int index) {
    sheet.GetTabs()->setCurrentIndex(index);
    auto* page = dynamic_cast<Page*>(sheet.GetPage(index));
    if (page == nullptr)
        qFatal("page %d of the options sheet is no %s", index, Page::staticMetaObject.className());
    return page;
}

} // namespace

// The Options command through its sheet, on a shown main window.
class OptionsSheetTests : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { UseTestProfile(); }
    void init();
    void cleanup();

    void IsothermStepAndHumidityRatioRangeRebuildTheChartAndReachTheFile();
    void ARefusedMarginKeepsTheSheetOnItsEditAndChangesNothing();
    void IsohumeSpinFollowsItsEditAndDrawEveryEnablesIt();
    void ARefusedStepOfAnIsolineNotDrawnPutsTheFocusOnItsDrawBox();
    void CancelAfterDefaultOnTheCursorPageKeepsTheDefaultsAsAnUndoStep();
    void OkWithoutChangesRefitsButLeavesTheDocumentUnmodified();
    void SaturationOverIceIsAnUndoableChoiceThatReachesTheFile();
    void TheAxisAnglesUnitReadsInTheInterfaceLanguage();
    void AChartRangeIsOneUndoableStepAndCanStartNewCharts();
    void TheDiagramPageInInchPoundGivesInchesAndFahrenheit();

private:
    void RunOptions(const std::function<void(COptionsTabDlg&)>& inspect, bool accept = true);

    std::unique_ptr<ShownMainFrame> editor;
    CMainFrame* frame = nullptr;
    CChildFrame* window = nullptr;
    CPsycharDoc* document = nullptr;
    CInterfaceLanguage language;
};

void OptionsSheetTests::init() {
    SaveNewChartPreset(ChartPreset::Full); // new charts are full ones unless a test says
    editor = std::make_unique<ShownMainFrame>(QSize(1200, 900));
    frame = &editor->frame;
    QVERIFY(QTest::qWaitForWindowExposed(frame));
    window = frame->NewDocument();
    document = &window->GetDocument();
    QApplication::processEvents();
    frame->UpdateCommandStates();
}

void OptionsSheetTests::cleanup() {
    document = nullptr;
    window = nullptr;
    frame = nullptr;
    editor.reset();
}

void OptionsSheetTests::AChartRangeIsOneUndoableStepAndCanStartNewCharts() {
    const ChartSettings before = document->settings;
    RunOptions([](COptionsTabDlg& sheet) {
        auto* diagram = PageOf<CChartDlg>(sheet, COptionsSheetModel::Diagram);
        QCOMPARE(diagram->GetPresetBox()->count(), chartPresetCount);
        QCOMPARE(diagram->GetPresetBox()->currentIndex(), 0);
        QVERIFY(diagram->GetNewChartsBox()->isChecked()); // new charts are full ones
        diagram->GetPresetBox()->setCurrentIndex(static_cast<int>(ChartPreset::Winter));
        QVERIFY(!diagram->GetNewChartsBox()->isChecked());
        diagram->GetUsePresetButton()->click();
        // The other pages show the range before it is applied.
        auto* axis = PageOf<CMoistureAxisDlg>(sheet, COptionsSheetModel::HumidityRatioAxis);
        QCOMPARE(axis->GetEdit(CAxisPageModel::Maximum)->text(), QString("0.015"));
        QVERIFY(sheet.GetApplyButton()->isEnabled());
        diagram->GetNewChartsBox()->click();
    });
    ChartSettings winter = before;
    ApplyChartPreset(winter, ChartPreset::Winter);
    QCOMPARE(document->settings.horzAxisSettings.maximum, winter.horzAxisSettings.maximum);
    QCOMPARE(document->settings.horzAxisSettings.angle, winter.horzAxisSettings.angle);
    QCOMPARE(document->settings.vertAxisSettings.minimum, winter.vertAxisSettings.minimum);
    QCOMPARE(document->settings.isochoreSettings.step, winter.isochoreSettings.step);
    QCOMPARE(document->settings.area.stampSize, winter.area.stampSize);
    DocumentHistory& history = DocumentHistory::Of(*document);
    QCOMPARE(history.GetStepCount(), 1);
    history.Undo();
    QCOMPARE(document->settings.horzAxisSettings.maximum, before.horzAxisSettings.maximum);
    QCOMPARE(document->settings.area.stampSize, before.area.stampSize);

    // The next new chart starts with the winter range, unmodified.
    CChildFrame* next = frame->NewDocument();
    QCOMPARE(next->GetDocument().settings.horzAxisSettings.maximum, 0.015);
    QVERIFY(!next->GetDocument().IsModified());
}

void OptionsSheetTests::RunOptions(const std::function<void(COptionsTabDlg&)>& inspect,
                                   bool accept) {
    ModalDialogAnswer<COptionsTabDlg> answer(accept, inspect);
    QVERIFY(frame->GetCommands().Get(ID_OPTIONS)->isEnabled());
    frame->GetCommands().Get(ID_OPTIONS)->trigger();
    QVERIFY(answer.shown);
}

void OptionsSheetTests::IsothermStepAndHumidityRatioRangeRebuildTheChartAndReachTheFile() {
    const std::size_t isothermsBefore = document->GetIsotherms()->GetStartPoints().size();
    QTest::qWait(50);
    const std::uint64_t rendersBefore = window->GetChartView()->GetRenderCount();
    RunOptions([](COptionsTabDlg& sheet) {
        QCOMPARE(sheet.windowTitle(), QString("Psychrometric chart options"));
        QCOMPARE(sheet.GetTabs()->count(), 6);
        QCOMPARE(sheet.GetDefaultButton()->text(), QString("Default"));
        auto* isolines = PageOf<CIsolinesDlg>(sheet, COptionsSheetModel::Isolines);
        Type(isolines->GetStepEdit(CIsolinesPageModel::Isotherms), "5");
        auto* axis = PageOf<CMoistureAxisDlg>(sheet, COptionsSheetModel::HumidityRatioAxis);
        Type(axis->GetEdit(CAxisPageModel::Minimum), "0.002");
        Type(axis->GetEdit(CAxisPageModel::Maximum), "0.05");
        Type(axis->GetEdit(CAxisPageModel::Crossing), "0.002");
        QVERIFY(sheet.GetApplyButton()->isEnabled());
    });
    QCOMPARE(document->settings.isothermSettings.step, 5.0);
    QCOMPARE(document->settings.horzAxisSettings.minimum, 0.002);
    QCOMPARE(document->settings.horzAxisSettings.maximum, 0.05);
    QVERIFY(document->GetIsotherms()->GetStartPoints().size() < isothermsBefore);
    QVERIFY(document->IsModified());
    QTRY_VERIFY(window->GetChartView()->GetRenderCount() > rendersBefore);
    QCOMPARE(DocumentHistory::Of(*document).GetStepCount(), 1);

    QTemporaryDir folder;
    const std::filesystem::path path = folder.filePath("options.hxc").toStdString();
    QVERIFY(!SaveDocumentFile(*document, path));
    const OpenedDocument opened = OpenDocumentFile(path);
    QVERIFY(opened.document);
    QCOMPARE(opened.document->settings.isothermSettings.step, 5.0);
    QCOMPARE(opened.document->settings.horzAxisSettings.minimum, 0.002);
    QCOMPARE(opened.document->settings.horzAxisSettings.maximum, 0.05);
    QCOMPARE(opened.document->settings.horzAxisSettings.crossing, 0.002);
}

void OptionsSheetTests::ARefusedMarginKeepsTheSheetOnItsEditAndChangesNothing() {
    RunOptions([this](COptionsTabDlg& sheet) {
        auto* diagram = PageOf<CChartDlg>(sheet, COptionsSheetModel::Diagram);
        CEditEx* left = diagram->GetMarginEdit(CChartPageModel::Left);
        Type(left, "5");
        // Leaving the page refuses it and stays.
        {
            MessageBoxAnswer refused(QMessageBox::Ok);
            sheet.GetTabs()->setCurrentIndex(COptionsSheetModel::Grid);
            QVERIFY(refused.shown);
            QCOMPARE(refused.text, QString("Margins, Left: Enter a number between 0 and 4."));
            QCOMPARE(sheet.GetTabs()->currentIndex(), int(COptionsSheetModel::Diagram));
            QCOMPARE(sheet.focusWidget(), left);
        }
        // So does OK, from another page too.
        {
            MessageBoxAnswer refused(QMessageBox::Ok);
            sheet.accept();
            QVERIFY(refused.shown);
            QVERIFY(sheet.isVisible());
            QCOMPARE(document->settings.area.marginLeft, 150);
            QVERIFY(!document->IsModified());
        }
        // The spin follows the edit; a step from 1.5 shows 1.6.
        Type(left, "1.5");
        QTest::keyClick(diagram->GetMarginSpin(CChartPageModel::Left), Qt::Key_Up);
        QCOMPARE(left->text(), QString("1.6"));
    });
    QCOMPARE(document->settings.area.marginLeft, 160);
}

void OptionsSheetTests::IsohumeSpinFollowsItsEditAndDrawEveryEnablesIt() {
    RunOptions(
        [](COptionsTabDlg& sheet) {
            auto* isolines = PageOf<CIsolinesDlg>(sheet, COptionsSheetModel::Isolines);
            const auto isohumes = CIsolinesPageModel::Isohumes;
            Type(isolines->GetStepEdit(isohumes), "35");
            CSpinButtonCtrlEx* spin = isolines->GetStepSpin(isohumes);
            QCOMPARE(spin->GetPos(), 3);
            QTest::keyClick(spin, Qt::Key_Up);
            QCOMPARE(isolines->GetStepEdit(isohumes)->text(), QString("40"));
            isolines->GetDrawBox(isohumes)->click();
            QVERIFY(!isolines->GetStepEdit(isohumes)->isEnabled());
            QVERIFY(!spin->isEnabled());
            QVERIFY(!isolines->GetColorBox(isohumes)->isEnabled());
        },
        false);
    // Cancelled: nothing reached the document.
    QCOMPARE(document->settings.isohumeSettings.step, 0.1);
    QVERIFY(!document->IsModified());
}

void OptionsSheetTests::ARefusedStepOfAnIsolineNotDrawnPutsTheFocusOnItsDrawBox() {
    RunOptions(
        [](COptionsTabDlg& sheet) {
            auto* isolines = PageOf<CIsolinesDlg>(sheet, COptionsSheetModel::Isolines);
            const auto isotherms = CIsolinesPageModel::Isotherms;
            Type(isolines->GetStepEdit(isotherms), "0");
            isolines->GetDrawBox(isotherms)->click();
            QVERIFY(!isolines->GetStepEdit(isotherms)->isEnabled());
            MessageBoxAnswer refused(QMessageBox::Ok);
            sheet.accept();
            QVERIFY(refused.shown);
            QCOMPARE(refused.text,
                     QString("Isotherms, Draw every: Enter a number between 1 and 50."));
            // The step cannot take the focus; the box that gives it back to the user does.
            QCOMPARE(sheet.focusWidget(), isolines->GetDrawBox(isotherms));
        },
        false);
    QCOMPARE(document->settings.isothermSettings.step, 2.0);
}

void OptionsSheetTests::CancelAfterDefaultOnTheCursorPageKeepsTheDefaultsAsAnUndoStep() {
    document->settings.pointSettings.isolineFlags = 0x01;
    document->settings.pointSettings.color = RGB(0, 0, 255);
    RunOptions(
        [](COptionsTabDlg& sheet) {
            auto* cursor = PageOf<CCursorDlg>(sheet, COptionsSheetModel::Cursor);
            QVERIFY(!cursor->GetIsolineBox(7)->isChecked());
            sheet.GetDefaultButton()->click();
            const bool ticked[] = {true, true, true, false, false, true, false, true};
            for (int bit = 0; bit < 8; ++bit)
                QCOMPARE(cursor->GetIsolineBox(bit)->isChecked(), ticked[bit]);
            QCOMPARE(cursor->GetColorBox()->GetSelectedColor(), RGB(255, 0, 0));
        },
        false);
    QCOMPARE(document->settings.pointSettings.isolineFlags, std::uint16_t{0xA7});
    QCOMPARE(document->settings.pointSettings.color, RGB(255, 0, 0));
    QVERIFY(document->IsModified());
    DocumentHistory& history = DocumentHistory::Of(*document);
    QCOMPARE(history.GetStepCount(), 1);
    history.Undo();
    QCOMPARE(document->settings.pointSettings.isolineFlags, std::uint16_t{0x01});
}

void OptionsSheetTests::OkWithoutChangesRefitsButLeavesTheDocumentUnmodified() {
    QTest::qWait(50);
    const std::uint64_t rendersBefore = window->GetChartView()->GetRenderCount();
    RunOptions([](COptionsTabDlg& sheet) {
        PageOf<CGridDlg>(sheet, COptionsSheetModel::Grid);
        QVERIFY(sheet.GetApplyButton()->isEnabled());
    });
    QTRY_VERIFY(window->GetChartView()->GetRenderCount() > rendersBefore);
    QVERIFY(!document->IsModified());
    QCOMPARE(DocumentHistory::Of(*document).GetStepCount(), 0);
}

void OptionsSheetTests::TheDiagramPageInInchPoundGivesInchesAndFahrenheit() {
    document->SetDisplayUnits(UnitSystem::InchPound);
    RunOptions(
        [](COptionsTabDlg& sheet) {
            auto* diagram = PageOf<CChartDlg>(sheet, COptionsSheetModel::Diagram);
            QCheckBox* box = diagram->GetSaturationOverIceBox();
            QVERIFY2(box->text().contains(QString::fromUtf8("below 32 °F")),
                     qPrintable(box->text()));
            QVERIFY2(box->whatsThis().contains(QString::fromUtf8("triple point (32.02 °F)")),
                     qPrintable(box->whatsThis()));
            auto* left = diagram->findChild<QLineEdit*>(QStringLiteral("margin0"));
            QVERIFY(left != nullptr);
            QCOMPARE(left->text(), QString("0.59"));
        },
        false);
    document->SetDisplayUnits(UnitSystem::SI);
}

void OptionsSheetTests::SaturationOverIceIsAnUndoableChoiceThatReachesTheFile() {
    // A winter point that reads over water at first.
    const double x = 0.0008;
    CAirPoint* outdoor = document->AddPoint(x, CAir::Enthalpy(x, -15), "O", {});
    document->SetModifiedFlag(false);
    const double phiOverWater = outdoor->air.phi;
    RunOptions([](COptionsTabDlg& sheet) {
        auto* diagram = PageOf<CChartDlg>(sheet, COptionsSheetModel::Diagram);
        QCheckBox* box = diagram->GetSaturationOverIceBox();
        QVERIFY(!box->isChecked());
        QVERIFY(!box->whatsThis().isEmpty());
        box->click();
    });
    QVERIFY(document->settings.pointSettings.saturationOverIce);
    QVERIFY(outdoor->air.SaturationOverIce());
    QVERIFY(outdoor->air.phi > phiOverWater + 0.05);
    QCOMPARE(outdoor->air.x, x);
    QVERIFY(document->IsModified());
    DocumentHistory& history = DocumentHistory::Of(*document);
    QCOMPARE(history.GetStepCount(), 1);

    QTemporaryDir folder;
    const std::filesystem::path path = folder.filePath("winter.hxc").toStdString();
    QVERIFY(!SaveDocumentFile(*document, path));
    const OpenedDocument opened = OpenDocumentFile(path);
    QVERIFY(opened.document);
    QVERIFY(opened.document->settings.pointSettings.saturationOverIce);

    history.Undo();
    QVERIFY(!document->settings.pointSettings.saturationOverIce);
    auto* restored = static_cast<CAirPoint*>(document->GetActiveLayer()->FindObject("O"));
    QCOMPARE(restored->air.phi, phiOverWater);
    RunOptions(
        [](COptionsTabDlg& sheet) {
            auto* diagram = PageOf<CChartDlg>(sheet, COptionsSheetModel::Diagram);
            QVERIFY(!diagram->GetSaturationOverIceBox()->isChecked());
        },
        false);
}

QTEST_MAIN(OptionsSheetTests)
#include "OptionsSheetTests.moc"

void OptionsSheetTests::TheAxisAnglesUnitReadsInTheInterfaceLanguage() {
    const auto unitsOf = [](QWidget* page) {
        QStringList texts;
        for (const CStaticEx* label : page->findChildren<CStaticEx*>())
            texts << label->text();
        return texts;
    };
    for (const bool polish : {false, true}) {
        language.Apply(polish ? QLocale(QLocale::Polish, QLocale::Poland)
                              : QLocale(QLocale::English, QLocale::UnitedStates));
        RunOptions(
            [&](COptionsTabDlg& sheet) {
                const QString degrees = polish ? "stopni" : "deg.";
                QVERIFY(
                    unitsOf(PageOf<CMoistureAxisDlg>(sheet, COptionsSheetModel::HumidityRatioAxis))
                        .contains(degrees));
                QVERIFY(unitsOf(PageOf<CEnthalpyAxisDlg>(sheet, COptionsSheetModel::EnthalpyAxis))
                            .contains(degrees));
            },
            false);
    }
    language.Apply(QLocale(QLocale::English, QLocale::UnitedStates));
}
