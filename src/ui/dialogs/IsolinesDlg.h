#pragma once

#include "ui/dialogs/OptionsPageWidget.h"
#include "ui/logic/IsolinesPageModel.h"

class CColorComboBox;
class CEditEx;
class CSpinButtonCtrlEx;
class QCheckBox;

// The Isolines page: isotherms, isohumes and isochores, each drawn every so many degrees,
// percent or m3/kg (an edit with a spin of ten steps) in its colour, and the density labels
// of the isochores.
class CIsolinesDlg : public COptionsPageWidget {
    Q_OBJECT
public:
    CIsolinesDlg(CIsolinesPageModel& model, QWidget* parent = nullptr);

    void ShowModel() override;
    QWidget* FieldWidget(int field) const override;
    QString FieldName(int field) const override;

    using Family = CIsolinesPageModel::Family;
    QCheckBox* GetDrawBox(Family family) const { return rows[family].draw; }
    CEditEx* GetStepEdit(Family family) const { return rows[family].step; }
    CSpinButtonCtrlEx* GetStepSpin(Family family) const { return rows[family].spin; }
    CColorComboBox* GetColorBox(Family family) const { return rows[family].color; }
    QCheckBox* GetDensityBox() const { return densityBox; }
    QCheckBox* GetThinLabelsBox() const { return thinLabelsBox; }

private:
    struct Row {
        QCheckBox* draw = nullptr;
        CEditEx* step = nullptr;
        CSpinButtonCtrlEx* spin = nullptr;
        CColorComboBox* color = nullptr;
        QString group;
    };

    CIsolinesPageModel& model;
    Row rows[CIsolinesPageModel::familyCount];
    QCheckBox* densityBox;
    QCheckBox* thinLabelsBox;
};
