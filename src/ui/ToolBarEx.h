#pragma once

#include <QComboBox>
#include <QToolBar>

class CCommandSet;
class CPsycharDoc;

// The main toolbar: the command buttons in their fixed order, with the drop-down list of
// the active document's layers (the layer box, command id ID_ACTIVE_LAYER) in place of a
// New layer button.
class CToolBarEx : public QToolBar {
    Q_OBJECT
public:
    CToolBarEx(const CCommandSet& commands, QWidget* parent = nullptr);

    QComboBox* GetLayerBox() const { return layerBox; }

    // Empties the layer box and lists the user layers of the document, sorted; with no
    // document the box stays empty and disabled.
    void FillLayerBox(const CPsycharDoc* document);
    // Enables the box and selects the first entry whose text begins with the name of the
    // document's active layer (case-insensitive); without an active layer the box is left
    // as it is.
    void SelectActiveLayer(const CPsycharDoc* document);
    // Empty and disabled: no document window is active.
    void ClearLayerBox();

signals:
    // The user chose a layer in the box.
    void LayerChosen(const QString& name);

private:
    QComboBox* layerBox;
    bool filling = false;
};
