#pragma once

#include "ui/dialogs/AxisDlg.h"

// The Enthalpy Axis page: its values in kJ/kg, the angle in degrees.
class CEnthalpyAxisDlg : public CAxisDlg {
    Q_OBJECT
public:
    explicit CEnthalpyAxisDlg(CAxisPageModel& model, QWidget* parent = nullptr);
};
