#pragma once

#include "ui/dialogs/OptionsPageWidget.h"
#include "ui/logic/GridPageModel.h"

class CColorComboBox;
class QCheckBox;

// The Grid page: the humidity ratio grid and the enthalpy grid, each drawn or not, with its
// colour.
class CGridDlg : public COptionsPageWidget {
    Q_OBJECT
public:
    CGridDlg(CGridPageModel& model, QWidget* parent = nullptr);

    void ShowModel() override;
    QWidget* FieldWidget(int) const override { return nullptr; }
    QString FieldName(int) const override { return QString(); }

    QCheckBox* GetGridBox(CGridPageModel::Grid grid) const { return gridBoxes[grid]; }
    CColorComboBox* GetColorBox(CGridPageModel::Grid grid) const { return colorBoxes[grid]; }

private:
    CGridPageModel& model;
    QCheckBox* gridBoxes[CGridPageModel::gridCount];
    CColorComboBox* colorBoxes[CGridPageModel::gridCount];
};
