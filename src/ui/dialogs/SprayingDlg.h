#pragma once

#include "ui/dialogs/ProcessDlg.h"

class CEditEx;
class CTargetControls;
class CSliderCtrlEx;
class QCheckBox;
class SprayingDlgModel;

// Spraying: the end point's name, adiabatic spraying and the chamber efficiency on a
// slider whose label follows it, bound to SprayingDlgModel.
class CSprayingDlg : public CProcessDlg {
    Q_OBJECT
public:
    CSprayingDlg(SprayingDlgModel& model, const CLayer* activeLayer, QWidget* parent = nullptr);

    CEditEx* GetNameEdit() const { return nameEdit; }
    QCheckBox* GetAdiabaticBox() const { return adiabaticBox; }
    CSliderCtrlEx* GetSlider() const { return slider; }
    QLabel* GetSliderLabel() const { return sliderLabel; }
    CTargetControls* GetTargetControls() const { return targetControls; }

protected:
    std::optional<ProcessDlgRefusal> CheckModel(const CLayer* activeLayer) override;

private:
    SprayingDlgModel& model;
    CEditEx* nameEdit;
    QCheckBox* adiabaticBox;
    CSliderCtrlEx* slider;
    QLabel* sliderLabel;
    CTargetControls* targetControls;
};
