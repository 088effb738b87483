#pragma once

#include "ui/dialogs/ProcessDlg.h"

class CEditEx;
class CSliderCtrlEx;
class MixingDlgModel;
class QCheckBox;
class QRadioButton;

// Mixing: the mixing point's name, the mix factor calculated from the inlets' fluxes or
// set on a slider, and the removal of the fog with the fog-free point's name, bound to
// MixingDlgModel.
class CMixingDlg : public CProcessDlg {
    Q_OBJECT
public:
    CMixingDlg(MixingDlgModel& model, const CLayer* activeLayer, QWidget* parent = nullptr);

    CEditEx* GetNameEdit() const { return nameEdit; }
    CEditEx* GetFogFreeNameEdit() const { return fogFreeNameEdit; }
    QRadioButton* GetCalculateButton() const { return calculateButton; }
    QRadioButton* GetSetFactorButton() const { return setFactorButton; }
    CSliderCtrlEx* GetSlider() const { return slider; }
    QLabel* GetSliderLabel() const { return sliderLabel; }
    QCheckBox* GetRemoveFogBox() const { return removeFogBox; }

protected:
    std::optional<ProcessDlgRefusal> CheckModel(const CLayer* activeLayer) override;

private:
    void RefreshEnabled();

    MixingDlgModel& model;
    CEditEx* nameEdit;
    QRadioButton* calculateButton;
    QRadioButton* setFactorButton;
    CSliderCtrlEx* slider;
    QLabel* sliderLabel;
    QCheckBox* removeFogBox;
    QLabel* fogFreeLabel;
    CEditEx* fogFreeNameEdit;
};
