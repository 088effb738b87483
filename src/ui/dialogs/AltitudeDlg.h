#pragma once

#include <QDialog>

class CEditEx;
class QLabel;

// The pressure of the standard atmosphere at an altitude typed in m, for the point panel:
// the pressure it gives is shown as the user types; OK refuses an altitude that is no
// number or lies outside the formula's range (PressureEntry) and focuses the edit.
class CAltitudeDlg : public QDialog {
    Q_OBJECT
public:
    explicit CAltitudeDlg(QWidget* parent = nullptr);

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
};
