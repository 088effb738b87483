#include "ui/dialogs/MoistureAxisDlg.h"
#include "ui/logic/DialogControlIds.h"

CMoistureAxisDlg::CMoistureAxisDlg(CAxisPageModel& model, QWidget* parent)
    : CAxisDlg(model,
               {tr("&Minimum:"), tr("Ma&ximum:"), tr("Main &unit:"), tr("&Sub unit:"),
                tr("A&ngle:"), tr("&Crossing with the other axis:")},
               {QStringLiteral("kg/kg"), QStringLiteral("kg/kg"), QStringLiteral("kg/kg"),
                QStringLiteral("kg/kg"), tr("deg."), QStringLiteral("kg/kg")},
               {MoistureAxisDlgIds::fieldEdits, MoistureAxisDlgIds::colorBox}, parent) {
    setObjectName(QStringLiteral("humidityRatioAxisPage"));
}
