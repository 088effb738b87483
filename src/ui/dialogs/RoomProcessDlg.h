#pragma once

#include "ui/dialogs/ProcessDlg.h"
#include "ui/logic/RoomProcessDlgModel.h"

#include <array>

class CEditEx;

// Room process: the room point's name, the room's state and loads and the supply
// temperature; the supply state and the air fluxes that keep the room there are computed
// as the user types and shown in read-only edits with blue text. Bound to
// RoomProcessDlgModel.
class CRoomProcessDlg : public CProcessDlg {
    Q_OBJECT
public:
    CRoomProcessDlg(RoomProcessDlgModel& model, const CLayer* activeLayer,
                    QWidget* parent = nullptr);

    CEditEx* GetNameEdit() const { return nameEdit; }
    CEditEx* GetInputEdit(RoomProcessDlgModel::Input input) const { return inputs[input]; }
    CEditEx* GetOutputEdit(RoomProcessDlgModel::Output output) const { return outputs[output]; }

protected:
    std::optional<ProcessDlgRefusal> CheckModel(const CLayer* activeLayer) override;

private:
    static QString UnitLabel(const char* unit);
    void ShowOutputs();

    RoomProcessDlgModel& model;
    CEditEx* nameEdit;
    std::array<CEditEx*, RoomProcessDlgModel::inputCount> inputs{};
    std::array<CEditEx*, RoomProcessDlgModel::outputCount> outputs{};
};
