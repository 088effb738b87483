#pragma once

#include "ui/logic/LayerEditModel.h"

#include <QDialog>

class CColorComboBox;
class CEditEx;
class CPsycharDoc;
class QCheckBox;

// The Edit Layer dialog, for a new layer or an existing one: name, colour, visibility and
// activation. OK refuses an empty name and the name of another layer with a message and
// keeps the focus in the name box; what it accepted is in GetModel(), which the caller
// commits.
class CLayerEditDlg : public QDialog {
    Q_OBJECT
public:
    CLayerEditDlg(const CPsycharDoc& document, CLayerEditModel model, QWidget* parent = nullptr);

    const CLayerEditModel& GetModel() const { return model; }

    CEditEx* GetNameEdit() const { return nameEdit; }
    CColorComboBox* GetColorBox() const { return colorBox; }
    QCheckBox* GetVisibleBox() const { return visibleBox; }
    QCheckBox* GetActivateBox() const { return activateBox; }

public slots:
    void accept() override;

private:
    void ShowChecks();

    const CPsycharDoc& document;
    CLayerEditModel model;
    CEditEx* nameEdit;
    CColorComboBox* colorBox;
    QCheckBox* visibleBox;
    QCheckBox* activateBox;
};
