#pragma once

class CPsycharDoc;
class CToolBarEx;
class CDocumentWindows;
class IEditHistory;
class QWidget;

// The layer commands of a document: Layers (the Layers dialog), New layer (the Edit Layer
// dialog for a new layer) and Information (the Layer Information dialog of the active
// layer). Every change they make is one step of the document's undo history; afterwards the
// main frame's layer box lists the layers again with the active one selected.
class CLayerCommands {
public:
    // The dialogs belong to the parent window.
    CLayerCommands(const CDocumentWindows& windows, CToolBarEx& toolBar, QWidget* parentWindow);

    // Runs the Layers dialog, then tells the views to redraw (HINT_REBUILD).
    void ShowLayers(CPsycharDoc& document);
    // Runs the Edit Layer dialog for a new layer; true when a layer was added.
    bool NewLayer(CPsycharDoc& document);
    void ShowInformation(CPsycharDoc& document);

private:
    IEditHistory* HistoryOf(CPsycharDoc& document);
    void RefreshLayerBox(CPsycharDoc& document);

    const CDocumentWindows& windows;
    CToolBarEx& toolBar;
    QWidget* parentWindow;
};
