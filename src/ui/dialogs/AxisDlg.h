#pragma once

#include "ui/dialogs/OptionsPageWidget.h"
#include "ui/logic/AxisPageModel.h"

#include <array>

class CColorComboBox;
class CEditEx;

// The page of one axis: minimum, maximum, main and sub unit, angle and crossing with the
// other axis, and the colour. CMoistureAxisDlg and CEnthalpyAxisDlg give it their quantity's
// labels, units and control ids.
class CAxisDlg : public COptionsPageWidget {
    Q_OBJECT
public:
    // The control ids of the six edits in field order, and of the colour box.
    struct ControlIds {
        std::array<int, CAxisPageModel::fieldCount> edits;
        int colorBox;
    };

    CAxisDlg(CAxisPageModel& model, const std::array<QString, CAxisPageModel::fieldCount>& labels,
             const std::array<QString, CAxisPageModel::fieldCount>& units, const ControlIds& ids,
             QWidget* parent = nullptr);

    void ShowModel() override;
    QWidget* FieldWidget(int field) const override;
    QString FieldName(int field) const override;

    CEditEx* GetEdit(CAxisPageModel::Field field) const { return edits[field]; }
    CColorComboBox* GetColorBox() const { return colorBox; }

private:
    CAxisPageModel& model;
    std::array<CEditEx*, CAxisPageModel::fieldCount> edits{};
    std::array<QString, CAxisPageModel::fieldCount> labels;
    CColorComboBox* colorBox;
};
