#pragma once

#include "ui/dialogs/ProcessDlg.h"

class CEditEx;
class FanDlgModel;

// Fan: the end point's name, the fan's electrical power and the share of it that heats the
// air, bound to FanDlgModel. Opened for a new fan it says what the press after OK does.
class CFanDlg : public CProcessDlg {
    Q_OBJECT
public:
    CFanDlg(FanDlgModel& model, const CLayer* activeLayer, QWidget* parent = nullptr);

    CEditEx* GetNameEdit() const { return nameEdit; }
    CEditEx* GetPowerEdit() const { return powerEdit; }
    CEditEx* GetShareEdit() const { return shareEdit; }

protected:
    std::optional<ProcessDlgRefusal> CheckModel(const CLayer* activeLayer) override;

private:
    FanDlgModel& model;
    CEditEx* nameEdit;
    CEditEx* powerEdit;
    CEditEx* shareEdit;
};
