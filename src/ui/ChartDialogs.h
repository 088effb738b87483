#pragma once

#include "ui/logic/PointDialogs.h"
#include "ui/logic/ProcessDialogs.h"

class CPsycharDoc;
class QWidget;

// The air point and process dialogs of a chart view, each shown modally over the view's
// window on its model and on the document's active layer.
class CChartDialogs : public IPointDialogs, public IProcessDialogs {
public:
    CChartDialogs(CPsycharDoc& document, QWidget& view);

    NewPointAnswer RunNewPointDialog(AirPointDlgModel& model) override;
    bool RunEditPointDialog(AirPointEditDlgModel& model) override;

    bool RunEndPointDialog(EndPointDlgModel& model) override;
    bool RunCoolingDialog(CoolingDlgModel& model) override;
    bool RunSprayingDialog(SprayingDlgModel& model) override;
    bool RunMoisteningDialog(MoisteningDlgModel& model) override;
    bool RunMixingDialog(MixingDlgModel& model) override;
    bool RunRoomProcessDialog(RoomProcessDlgModel& model) override;
    bool RunFanDialog(FanDlgModel& model) override;
    bool RunHeatRecoveryDialog(HeatRecoveryDlgModel& model) override;

private:
    // The window the dialogs belong to: the view's, as it is when a dialog opens.
    QWidget* Owner() const;

    CPsycharDoc& document;
    QWidget& view;
};
