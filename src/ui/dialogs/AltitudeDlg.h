#pragma once

#include "thermo/DisplayUnits.h"

#include <QDialog>

class CEditEx;
class QLabel;

// The pressure of the standard atmosphere at an altitude typed in m (ft in inch-pound, the
// pressure shown in psia), for the point panel:
// the pressure it gives is shown as the user types; OK refuses an altitude that is no
// number or lies outside the formula's range (PressureEntry) and focuses the edit.
class CAltitudeDlg : public QDialog {
    Q_OBJECT
public:
    explicit CAltitudeDlg(QWidget* parent = nullptr, UnitSystem units = UnitSystem::SI);

    CEditEx* GetAltitudeEdit() const { return altitude; }
    QLabel* GetPressureLabel() const { return pressureLabel; }
    // The pressure of the altitude accepted, Pa.
    double GetPressure() const { return pressure; }

    void accept() override;

private:
    void ShowPressure();

    CEditEx* altitude;
    QLabel* pressureLabel;
    double pressure = 0.0;
    UnitSystem units;
};
