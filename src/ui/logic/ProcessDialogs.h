#pragma once

class CoolingDlgModel;
class EndPointDlgModel;
class FanDlgModel;
class HeatRecoveryDlgModel;
class MixingDlgModel;
class MoisteningDlgModel;
class RoomProcessDlgModel;
class SprayingDlgModel;

// How the chart view runs the process dialogs (creation, and reopened on a process): each is shown
// modally on its model, which the user's input changes; true when it closed with OK (its checks
// passed).
class IProcessDialogs {
public:
    virtual ~IProcessDialogs() = default;
    // Heating or Polytropic, by the model's type.
    virtual bool RunEndPointDialog(EndPointDlgModel& model) = 0;
    virtual bool RunCoolingDialog(CoolingDlgModel& model) = 0;
    virtual bool RunSprayingDialog(SprayingDlgModel& model) = 0;
    virtual bool RunMoisteningDialog(MoisteningDlgModel& model) = 0;
    virtual bool RunMixingDialog(MixingDlgModel& model) = 0;
    virtual bool RunRoomProcessDialog(RoomProcessDlgModel& model) = 0;
    virtual bool RunFanDialog(FanDlgModel& model) = 0;
    virtual bool RunHeatRecoveryDialog(HeatRecoveryDlgModel& model) = 0;
};
