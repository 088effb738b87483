#include "ui/ChartDialogs.h"

#include "document/PsycharDoc.h"
#include "ui/dialogs/AirPointDlg.h"
#include "ui/dialogs/AirPointEditDlg.h"
#include "ui/dialogs/CoolingDlg.h"
#include "ui/dialogs/EndPointDlg.h"
#include "ui/dialogs/FanDlg.h"
#include "ui/dialogs/HeatRecoveryDlg.h"
#include "ui/dialogs/MixingDlg.h"
#include "ui/dialogs/MoisteningDlg.h"
#include "ui/dialogs/RoomProcessDlg.h"
#include "ui/dialogs/SprayingDlg.h"
#include "ui/logic/EndPointDlgModel.h"

#include <QWidget>

CChartDialogs::CChartDialogs(CPsycharDoc& document, QWidget& view)
    : document(document), view(view) {}

QWidget* CChartDialogs::Owner() const {
    return view.window();
}

IPointDialogs::NewPointAnswer CChartDialogs::RunNewPointDialog(AirPointDlgModel& model) {
    CAirPointDlg dialog(model, document.GetActiveLayer(), Owner());
    switch (dialog.exec()) {
    case QDialog::Accepted:
        return NewPointAnswer::Ok;
    case CAirPointDlg::showResult:
        return NewPointAnswer::ShowOnChart;
    default:
        return NewPointAnswer::Cancel;
    }
}

bool CChartDialogs::RunEditPointDialog(AirPointEditDlgModel& model) {
    CAirPointEditDlg dialog(model, Owner());
    return dialog.exec() == QDialog::Accepted;
}

bool CChartDialogs::RunEndPointDialog(EndPointDlgModel& model) {
    if (model.GetType() == ProcessType::Polytropic)
        return CPolytropicDlg(model, document.GetActiveLayer(), Owner()).exec() ==
               QDialog::Accepted;
    return CHeatingDlg(model, document.GetActiveLayer(), Owner()).exec() == QDialog::Accepted;
}

bool CChartDialogs::RunCoolingDialog(CoolingDlgModel& model) {
    return CCoolingDlg(model, document.GetActiveLayer(), Owner()).exec() == QDialog::Accepted;
}

bool CChartDialogs::RunSprayingDialog(SprayingDlgModel& model) {
    return CSprayingDlg(model, document.GetActiveLayer(), Owner()).exec() == QDialog::Accepted;
}

bool CChartDialogs::RunMoisteningDialog(MoisteningDlgModel& model) {
    return CMoisteningDlg(model, document.GetActiveLayer(), Owner()).exec() == QDialog::Accepted;
}

bool CChartDialogs::RunMixingDialog(MixingDlgModel& model) {
    return CMixingDlg(model, document.GetActiveLayer(), Owner()).exec() == QDialog::Accepted;
}

bool CChartDialogs::RunRoomProcessDialog(RoomProcessDlgModel& model) {
    return CRoomProcessDlg(model, document.GetActiveLayer(), Owner()).exec() == QDialog::Accepted;
}

bool CChartDialogs::RunFanDialog(FanDlgModel& model) {
    return CFanDlg(model, document.GetActiveLayer(), Owner()).exec() == QDialog::Accepted;
}

bool CChartDialogs::RunHeatRecoveryDialog(HeatRecoveryDlgModel& model) {
    return CHeatRecoveryDlg(model, document.GetActiveLayer(), Owner()).exec() == QDialog::Accepted;
}
