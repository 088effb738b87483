#include "ui/LayerCommands.h"

#include "document/Hints.h"
#include "document/PsycharDoc.h"
#include "ui/DocumentHistory.h"
#include "ui/DocumentWindows.h"
#include "ui/ToolBarEx.h"
#include "ui/dialogs/InfoDlg.h"
#include "ui/dialogs/LayerEditDlg.h"
#include "ui/dialogs/LayersDlg.h"

#include <QApplication>

CLayerCommands::CLayerCommands(const CDocumentWindows& windows, CToolBarEx& toolBar,
                               QWidget* parentWindow)
    : windows(windows), toolBar(toolBar), parentWindow(parentWindow) {}

IEditHistory* CLayerCommands::HistoryOf(CPsycharDoc& document) {
    return &DocumentHistory::Of(document);
}

void CLayerCommands::RefreshLayerBox(CPsycharDoc& document) {
    if (windows.GetActiveDocument() != &document)
        return;
    toolBar.FillLayerBox(&document);
    toolBar.SelectActiveLayer(&document);
}

void CLayerCommands::ShowLayers(CPsycharDoc& document) {
    CLayersDlg dialog(
        document, HistoryOf(document), [this, &document] { return NewLayer(document); },
        parentWindow);
    QObject::connect(&dialog, &CLayersDlg::layersShown, &dialog,
                     [this, &document] { RefreshLayerBox(document); });
    dialog.exec();
    document.UpdateAllViews(nullptr, HINT_REBUILD);
    RefreshLayerBox(document);
}

bool CLayerCommands::NewLayer(CPsycharDoc& document) {
    QWidget* parent = QApplication::activeModalWidget();
    CLayerEditDlg dialog(document, CLayerEditModel(), parent ? parent : parentWindow);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    const bool added = dialog.GetModel().Commit(document, HistoryOf(document));
    RefreshLayerBox(document);
    return added;
}

void CLayerCommands::ShowInformation(CPsycharDoc& document) {
    const CLayer* layer = document.GetActiveLayer();
    if (layer == nullptr)
        return;
    LayerInformation information = GetLayerInformation(*layer);
    information.units = document.displayUnits;
    CInfoDlg dialog(information, parentWindow);
    dialog.exec();
}
