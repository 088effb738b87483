#pragma once

#include "ui/dialogs/ProcessDlg.h"

class CEditEx;
class CSliderCtrlEx;
class HeatRecoveryDlgModel;
class QRadioButton;
class SliderEntry;

// Heat recovery: the names of the supply and the exhaust outlet, the kind, and the
// temperature and humidity efficiencies, each on a slider with an edit kept in step; the
// humidity efficiency is enabled for an enthalpy wheel only. Bound to HeatRecoveryDlgModel.
// Opened for a new heat recovery it says what the drag after OK does.
class CHeatRecoveryDlg : public CProcessDlg {
    Q_OBJECT
public:
    CHeatRecoveryDlg(HeatRecoveryDlgModel& model, const CLayer* activeLayer,
                     QWidget* parent = nullptr);

    CEditEx* GetSupplyNameEdit() const { return supplyNameEdit; }
    CEditEx* GetExhaustNameEdit() const { return exhaustNameEdit; }
    QRadioButton* GetSensibleButton() const { return sensibleButton; }
    QRadioButton* GetEnthalpyButton() const { return enthalpyButton; }
    CSliderCtrlEx* GetTemperatureSlider() const { return temperatureSlider; }
    CEditEx* GetTemperatureEdit() const { return temperatureEdit; }
    CSliderCtrlEx* GetHumiditySlider() const { return humiditySlider; }
    CEditEx* GetHumidityEdit() const { return humidityEdit; }

protected:
    std::optional<ProcessDlgRefusal> CheckModel(const CLayer* activeLayer) override;

private:
    // The slider writes the edit, the edit moves the slider, both through the entry.
    void Bind(CSliderCtrlEx* slider, CEditEx* edit, SliderEntry& entry);
    void RefreshEnabled();

    HeatRecoveryDlgModel& model;
    CEditEx* supplyNameEdit;
    CEditEx* exhaustNameEdit;
    QRadioButton* sensibleButton;
    QRadioButton* enthalpyButton;
    CSliderCtrlEx* temperatureSlider;
    CEditEx* temperatureEdit;
    CSliderCtrlEx* humiditySlider;
    CEditEx* humidityEdit;
    QWidget* humidityLabel = nullptr;
};
