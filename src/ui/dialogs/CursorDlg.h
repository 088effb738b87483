#pragma once

#include "ui/dialogs/OptionsPageWidget.h"
#include "ui/logic/CursorPageModel.h"

class CColorComboBox;
class QCheckBox;

// The Cursor page: the colour of the isolines that follow the mouse pointer and a box for
// each of the eight isolines.
class CCursorDlg : public COptionsPageWidget {
    Q_OBJECT
public:
    CCursorDlg(CCursorPageModel& model, QWidget* parent = nullptr);

    void ShowModel() override;
    QWidget* FieldWidget(int) const override { return nullptr; }
    QString FieldName(int) const override { return QString(); }

    CColorComboBox* GetColorBox() const { return colorBox; }
    // The box of the isoline flag bit.
    QCheckBox* GetIsolineBox(int bit) const { return isolineBoxes[bit]; }

private:
    CCursorPageModel& model;
    CColorComboBox* colorBox;
    QCheckBox* isolineBoxes[CCursorPageModel::isolineCount];
};
