#pragma once

#include "ui/dialogs/AxisDlg.h"

// The Humidity Ratio Axis page: its values in kg/kg, the angle in degrees.
class CMoistureAxisDlg : public CAxisDlg {
    Q_OBJECT
public:
    explicit CMoistureAxisDlg(CAxisPageModel& model, QWidget* parent = nullptr);
};
