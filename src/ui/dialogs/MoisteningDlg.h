#pragma once

#include "ui/dialogs/ProcessDlg.h"
#include "ui/logic/MoisteningDlgModel.h"

#include <array>

class CEditEx;
class CTargetControls;

// Steam injection: the end point's name and the steam's enthalpy, typed or found from the
// saturation pressure or temperature of the steam, bound to MoisteningDlgModel.
class CMoisteningDlg : public CProcessDlg {
    Q_OBJECT
public:
    CMoisteningDlg(MoisteningDlgModel& model, const CLayer* activeLayer, QWidget* parent = nullptr);

    CEditEx* GetNameEdit() const { return nameEdit; }
    CEditEx* GetEdit(MoisteningDlgModel::Field field) const { return edits[field]; }
    CTargetControls* GetTargetControls() const { return targetControls; }

protected:
    std::optional<ProcessDlgRefusal> CheckModel(const CLayer* activeLayer) override;

private:
    QString UnitLabel(MoisteningDlgModel::Field field) const;
    void OnEdited(MoisteningDlgModel::Field field, const QString& text);

    MoisteningDlgModel& model;
    CEditEx* nameEdit;
    std::array<CEditEx*, MoisteningDlgModel::fieldCount> edits{};
    CTargetControls* targetControls;
};
