#pragma once

#include "ui/dialogs/ProcessDlg.h"

class CEditEx;
class CTargetControls;
class CSliderCtrlEx;
class CoolingDlgModel;

// Cooling: the end point's name and the cooler's by-pass factor on a slider whose label
// follows it, bound to CoolingDlgModel.
class CCoolingDlg : public CProcessDlg {
    Q_OBJECT
public:
    CCoolingDlg(CoolingDlgModel& model, const CLayer* activeLayer, QWidget* parent = nullptr);

    CEditEx* GetNameEdit() const { return nameEdit; }
    CSliderCtrlEx* GetSlider() const { return slider; }
    QLabel* GetSliderLabel() const { return sliderLabel; }
    CTargetControls* GetTargetControls() const { return targetControls; }

protected:
    std::optional<ProcessDlgRefusal> CheckModel(const CLayer* activeLayer) override;

private:
    CoolingDlgModel& model;
    CEditEx* nameEdit;
    CSliderCtrlEx* slider;
    QLabel* sliderLabel;
    CTargetControls* targetControls;
};
