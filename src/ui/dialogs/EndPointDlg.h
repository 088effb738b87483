#pragma once

#include "ui/dialogs/ProcessDlg.h"

class CEditEx;
class CTargetControls;
class EndPointDlgModel;

// The dialogs of the processes whose drag fixes every parameter: the end point's name,
// bound to EndPointDlgModel.
class CEndPointDlg : public CProcessDlg {
    Q_OBJECT
public:
    CEditEx* GetNameEdit() const { return nameEdit; }
    // A heating's target; none in a polytropic dialog.
    CTargetControls* GetTargetControls() const { return targetControls; }

protected:
    CEndPointDlg(EndPointDlgModel& model, const CLayer* activeLayer, const QString& title,
                 QWidget* parent);
    std::optional<ProcessDlgRefusal> CheckModel(const CLayer* activeLayer) override;

private:
    EndPointDlgModel& model;
    CEditEx* nameEdit;
    CTargetControls* targetControls = nullptr;
};

// Heating: the name of the heated air's point.
class CHeatingDlg : public CEndPointDlg {
    Q_OBJECT
public:
    CHeatingDlg(EndPointDlgModel& model, const CLayer* activeLayer, QWidget* parent = nullptr);
};

// Polytropic: the name of the end point of a free change of state.
class CPolytropicDlg : public CEndPointDlg {
    Q_OBJECT
public:
    CPolytropicDlg(EndPointDlgModel& model, const CLayer* activeLayer, QWidget* parent = nullptr);
};
