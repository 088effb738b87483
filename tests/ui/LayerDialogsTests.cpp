#include "EditorTestSupport.h"
#include "ModalDialogAnswer.h"
#include "ShownMainFrame.h"

#include "document/Layer.h"
#include "document/PsycharDoc.h"
#include "resources/StringIds.h"
#include "ui/ChildFrame.h"
#include "ui/MainFrame.h"
#include "ui/ToolBarEx.h"
#include "ui/controls/ButtonEx.h"
#include "ui/controls/CheckListBoxEx.h"
#include "ui/controls/ColorComboBox.h"
#include "ui/controls/EditEx.h"
#include "ui/controls/StaticEx.h"
#include "ui/dialogs/InfoDlg.h"
#include "ui/dialogs/LayerEditDlg.h"
#include "ui/dialogs/LayersDlg.h"

#include <QCheckBox>
#include <QTest>

#include <memory>

namespace {

QStringList ListTexts(const CCheckListBoxEx& list) {
    QStringList texts;
    for (int row = 0; row < list.count(); ++row)
        texts.append(list.item(row)->text());
    return texts;
}

QStringList LayerBoxTexts(CMainFrame& frame) {
    QStringList texts;
    QComboBox* box = frame.GetToolBar()->GetLayerBox();
    for (int index = 0; index < box->count(); ++index)
        texts.append(box->itemText(index));
    return texts;
}

// Types the name into the Edit Layer dialog and accepts it.
std::unique_ptr<ModalDialogAnswer<CLayerEditDlg>> NameTheLayer(const QString& name) {
    return std::make_unique<ModalDialogAnswer<CLayerEditDlg>>(
        true, [name](CLayerEditDlg& dialog) { dialog.GetNameEdit()->setText(name); });
}

} // namespace

// The layer commands through their dialogs, on a shown main window.
class LayerDialogsTests : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { UseTestProfile(); }
    void init();
    void cleanup();

    void NewLayerCommandAddsAndActivatesALayer();
    void CreateRenameAndDeleteThroughTheLayersDialog();
    void ARenameToAnotherLayersNameIsRefusedWithTheFocusInTheNameBox();
    void ClosingTheLayersDialogUnchangedLeavesTheDocumentUnmodified();
    void TheActiveLayerCannotBeHiddenAndShowOnlyActiveDisablesTheList();
    void InformationShowsTheActiveLayersCounts();
    void ALongLayerNameKeepsTheDialogsWithinTheScreen();

private:
    void RunLayersDialog(const std::function<void(CLayersDlg&)>& inspect);

    std::unique_ptr<ShownMainFrame> editor;
    CMainFrame* frame = nullptr;
    CPsycharDoc* document = nullptr;
};

void LayerDialogsTests::init() {
    editor = std::make_unique<ShownMainFrame>(QSize(1200, 900));
    frame = &editor->frame;
    QVERIFY(QTest::qWaitForWindowExposed(frame));
    document = &frame->NewDocument()->GetDocument();
    QApplication::processEvents();
    frame->UpdateCommandStates();
}

void LayerDialogsTests::cleanup() {
    document = nullptr;
    frame = nullptr;
    editor.reset();
}

void LayerDialogsTests::RunLayersDialog(const std::function<void(CLayersDlg&)>& inspect) {
    ModalDialogAnswer<CLayersDlg> layers(true, inspect);
    QVERIFY(frame->GetCommands().Get(ID_LAYERS)->isEnabled());
    frame->GetCommands().Get(ID_LAYERS)->trigger();
    QVERIFY(layers.shown);
}

void LayerDialogsTests::NewLayerCommandAddsAndActivatesALayer() {
    ModalDialogAnswer<CLayerEditDlg> answer(true, [](CLayerEditDlg& dialog) {
        QVERIFY(dialog.GetNameEdit()->text().isEmpty());
        QCOMPARE(dialog.GetColorBox()->GetSelectedColor(), RGB(0, 0, 255));
        QVERIFY(dialog.GetVisibleBox()->isChecked());
        QVERIFY(dialog.GetActivateBox()->isChecked());
        QVERIFY(!dialog.GetVisibleBox()->isEnabled());
        // Clearing Activate gives Visible back to the user.
        dialog.GetActivateBox()->click();
        QVERIFY(dialog.GetVisibleBox()->isEnabled());
        dialog.GetActivateBox()->click();
        dialog.GetNameEdit()->setText("Supply");
    });
    frame->GetCommands().Get(ID_NEW_LAYER)->trigger();
    QVERIFY(answer.shown);
    CLayer* supply = document->FindLayer("Supply");
    QVERIFY(supply);
    QCOMPARE(document->GetActiveLayer(), supply);
    QVERIFY(document->IsModified());
    QCOMPARE(LayerBoxTexts(*frame), QStringList({"Layer1", "Supply"}));
    QCOMPARE(frame->GetToolBar()->GetLayerBox()->currentText(), QString("Supply"));

    // Cancel adds nothing.
    document->SetModifiedFlag(false);
    ModalDialogAnswer<CLayerEditDlg> cancel(
        false, [](CLayerEditDlg& dialog) { dialog.GetNameEdit()->setText("Return"); });
    frame->GetCommands().Get(ID_NEW_LAYER)->trigger();
    QVERIFY(cancel.shown);
    QVERIFY(!document->FindLayer("Return"));
    QVERIFY(!document->IsModified());
}

void LayerDialogsTests::CreateRenameAndDeleteThroughTheLayersDialog() {
    RunLayersDialog([this](CLayersDlg& dialog) {
        QCOMPARE(dialog.GetActiveLayerLabel()->text(), QString("Active layer:   Layer1"));
        QCOMPARE(ListTexts(*dialog.GetList()), QStringList({"  Layer1"}));
        // A new document shows only its active layer, which keeps the list locked.
        QVERIFY(dialog.GetShowOnlyActiveBox()->isChecked());
        QVERIFY(!dialog.GetList()->isEnabled());
        dialog.GetShowOnlyActiveBox()->click();
        QVERIFY(dialog.GetList()->isEnabled());

        auto created = NameTheLayer("Supply");
        dialog.GetNewButton()->click();
        QVERIFY(created->shown);
        QCOMPARE(ListTexts(*dialog.GetList()), QStringList({"  Layer1", "  Supply"}));
        QCOMPARE(dialog.GetActiveLayerLabel()->text(), QString("Active layer:   Supply"));
        QCOMPARE(dialog.GetList()->currentRow(), 1);
        // The toolbar's layer box follows the dialog while it is open.
        QCOMPARE(LayerBoxTexts(*frame), QStringList({"Layer1", "Supply"}));
        QCOMPARE(frame->GetToolBar()->GetLayerBox()->currentText(), QString("Supply"));

        // Layer1 is no longer active: it can be renamed, activated and deleted.
        dialog.GetList()->setCurrentRow(0);
        QVERIFY(dialog.GetActivateButton()->isEnabled());
        QVERIFY(dialog.GetDeleteButton()->isEnabled());
        auto renamed = NameTheLayer("Exhaust");
        dialog.GetEditButton()->click();
        QVERIFY(renamed->shown);
        QCOMPARE(ListTexts(*dialog.GetList()), QStringList({"  Exhaust", "  Supply"}));
        QCOMPARE(LayerBoxTexts(*frame), QStringList({"Exhaust", "Supply"}));

        dialog.GetList()->setCurrentRow(0);
        MessageBoxAnswer yes(QMessageBox::Yes);
        dialog.GetDeleteButton()->click();
        QVERIFY(yes.shown);
        QVERIFY(yes.text.startsWith("Layer: Exhaust"));
        QCOMPARE(ListTexts(*dialog.GetList()), QStringList({"  Supply"}));
        QVERIFY(!dialog.GetDeleteButton()->isEnabled());
    });
    QVERIFY(!document->FindLayer("Layer1"));
    QVERIFY(!document->FindLayer("Exhaust"));
    QCOMPARE(document->GetActiveLayer(), document->FindLayer("Supply"));
    QVERIFY(document->IsModified());
    QCOMPARE(LayerBoxTexts(*frame), QStringList({"Supply"}));
}

void LayerDialogsTests::ARenameToAnotherLayersNameIsRefusedWithTheFocusInTheNameBox() {
    document->AddLayer("Second", RGB(0, 128, 0), true);
    document->settings.area.showOnlyActiveLayer = 0;
    RunLayersDialog([this](CLayersDlg& dialog) {
        dialog.GetList()->setCurrentRow(1);
        ModalDialogAnswer<CLayerEditDlg> edit(true, [](CLayerEditDlg& editDialog) {
            QVERIFY(editDialog.GetVisibleBox()->isEnabled());
            editDialog.GetNameEdit()->setText("Layer1");
            MessageBoxAnswer refused(QMessageBox::Ok);
            editDialog.accept();
            QVERIFY(refused.shown);
            QCOMPARE(refused.text, QString("Layer already exist. Give another layer name."));
            QVERIFY(editDialog.isVisible());
            QCOMPARE(editDialog.focusWidget(), editDialog.GetNameEdit());

            editDialog.GetNameEdit()->clear();
            MessageBoxAnswer empty(QMessageBox::Ok);
            editDialog.accept();
            QCOMPARE(empty.text, QString("The number of characters can not be zero."));
            editDialog.GetNameEdit()->setText("Second floor");
        });
        dialog.GetEditButton()->click();
        QVERIFY(edit.shown);
    });
    QVERIFY(document->FindLayer("Second floor"));
    QVERIFY(!document->FindLayer("Second"));
}

void LayerDialogsTests::ClosingTheLayersDialogUnchangedLeavesTheDocumentUnmodified() {
    document->settings.area.showOnlyActiveLayer = 0;
    RunLayersDialog([](CLayersDlg& dialog) {
        // An edit dialog closed with OK but nothing changed changes nothing.
        ModalDialogAnswer<CLayerEditDlg> edit(true);
        dialog.GetEditButton()->click();
        QVERIFY(edit.shown);
    });
    QVERIFY(!document->IsModified());
}

void LayerDialogsTests::TheActiveLayerCannotBeHiddenAndShowOnlyActiveDisablesTheList() {
    document->settings.area.showOnlyActiveLayer = 0;
    document->AddLayer("Second", RGB(0, 128, 0), true);
    RunLayersDialog([this](CLayersDlg& dialog) {
        CCheckListBoxEx* list = dialog.GetList();
        list->SetCheck(0, false);
        QVERIFY(list->GetCheck(0));
        QVERIFY(document->GetActiveLayer()->IsVisible());
        list->SetCheck(1, false);
        QVERIFY(!document->FindLayer("Second")->IsVisible());

        dialog.GetShowOnlyActiveBox()->click();
        QCOMPARE(document->settings.area.showOnlyActiveLayer, 1);
        QVERIFY(!list->isEnabled());
        QVERIFY(!dialog.GetActivateButton()->isEnabled());
        QVERIFY(!dialog.GetEditButton()->isEnabled());
        QVERIFY(!dialog.GetDeleteButton()->isEnabled());
        QVERIFY(dialog.GetNewButton()->isEnabled());
    });
}

void LayerDialogsTests::InformationShowsTheActiveLayersCounts() {
    document->AddPoint(0.01, 45.6, "P1", {});
    document->AddPoint(0.012, 50.0, "P2", {});
    ModalDialogAnswer<CInfoDlg> information(true, [](CInfoDlg& dialog) {
        QCOMPARE(dialog.GetValueText(0), QString("Layer1"));
        QCOMPARE(dialog.GetValueText(1), QString("2"));
        QCOMPARE(dialog.GetValueText(2), QString("0"));
        QCOMPARE(dialog.GetValueText(3), QString("0.0 kW"));
        QCOMPARE(dialog.GetValueText(4), QString("0.0 kW"));
    });
    document->SetModifiedFlag(false);
    frame->GetCommands().Get(ID_INFORMATION)->trigger();
    QVERIFY(information.shown);
    QVERIFY(!document->IsModified());
}

void LayerDialogsTests::ALongLayerNameKeepsTheDialogsWithinTheScreen() {
    const QString longName = QString("Supply air of the north wing ").repeated(12);
    document->settings.area.showOnlyActiveLayer = 0;
    document->AddUserLayer(longName.toStdString(), RGB(0, 0, 255), true, false);
    const auto fitsTheScreen = [](QWidget& dialog) {
        QApplication::processEvents();
        return dialog.frameGeometry().width() <= dialog.screen()->availableGeometry().width();
    };
    RunLayersDialog([&](CLayersDlg& dialog) {
        QVERIFY(fitsTheScreen(dialog));
        // Activating the layer puts its name into the active-layer line.
        dialog.GetList()->setCurrentRow(1);
        dialog.GetActivateButton()->click();
        QCOMPARE(dialog.GetActiveLayerLabel()->text(), "Active layer:   " + longName);
        QVERIFY(fitsTheScreen(dialog));
    });
    QCOMPARE(document->GetActiveLayer()->GetName(), longName.toStdString());
    ModalDialogAnswer<CInfoDlg> information(true, [&](CInfoDlg& dialog) {
        QCOMPARE(dialog.GetValueText(0), longName);
        QVERIFY(fitsTheScreen(dialog));
    });
    frame->GetCommands().Get(ID_INFORMATION)->trigger();
    QVERIFY(information.shown);
}

QTEST_MAIN(LayerDialogsTests)
#include "LayerDialogsTests.moc"
