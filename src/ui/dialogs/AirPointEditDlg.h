#pragma once

#include <QDialog>

class AirPointEditDlgModel;
class CColorComboBox;
class CEditEx;
class CPointParameterEdits;

// Edit Air Point: the name, colour, parameters and fluxes of a point, bound to
// AirPointEditDlgModel. The colour box ends with "By layer" in the active layer's colour.
// OK closes it only when the model's checks pass.
class CAirPointEditDlg : public QDialog {
    Q_OBJECT
public:
    explicit CAirPointEditDlg(AirPointEditDlgModel& model, QWidget* parent = nullptr);

    CEditEx* GetNameEdit() const { return nameEdit; }
    CColorComboBox* GetColorBox() const { return colorBox; }
    CPointParameterEdits& GetParameterEdits() const { return *parameters; }

    void accept() override;

private:
    // The refused name gets the focus, selected, so that typing replaces it.
    void FocusName();
    AirPointEditDlgModel& model;
    CEditEx* nameEdit;
    CColorComboBox* colorBox;
    CPointParameterEdits* parameters;
    int byLayerEntry = -1;
};
