#pragma once

#include <QDialog>

class AirPointDlgModel;
class CEditEx;
class CLayer;
class CPointParameterEdits;
class QCheckBox;
class QPushButton;

// New Air Point: the active layer, the name, the parameters and fluxes of a new point and
// whether it draws the cursor's isolines, bound to AirPointDlgModel. OK and "Show >" close
// it only when the model's checks pass; "Show >" ends it with showResult.
class CAirPointDlg : public QDialog {
    Q_OBJECT
public:
    static constexpr int showResult = 255;

    CAirPointDlg(AirPointDlgModel& model, const CLayer* activeLayer, QWidget* parent = nullptr);

    CEditEx* GetNameEdit() const { return nameEdit; }
    CPointParameterEdits& GetParameterEdits() const { return *parameters; }
    QCheckBox* GetIsolinesBox() const { return isolinesBox; }
    QPushButton* GetShowButton() const { return showButton; }

    void accept() override;

private:
    // The refused name gets the focus, selected, so that typing replaces it.
    void FocusName();
    void OnShow();
    void TakeNameAndIsolines();

    AirPointDlgModel& model;
    const CLayer* activeLayer;
    CEditEx* nameEdit;
    CPointParameterEdits* parameters;
    QCheckBox* isolinesBox;
    QPushButton* showButton;
};
