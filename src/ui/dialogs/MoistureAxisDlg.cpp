#include "ui/dialogs/MoistureAxisDlg.h"

CMoistureAxisDlg::CMoistureAxisDlg(CAxisPageModel& model, QWidget* parent)
    : CAxisDlg(model,
               {tr("&Minimum:"), tr("Ma&ximum:"), tr("Main &unit:"), tr("&Sub unit:"),
                tr("A&ngle:"), tr("&Crossing with the other axis:")},
               {QStringLiteral("kg/kg"), QStringLiteral("kg/kg"), QStringLiteral("kg/kg"),
                QStringLiteral("kg/kg"), tr("deg."), QStringLiteral("kg/kg")},
               {{1029, 1030, 1031, 1032, 1033, 1034}, 1028}, parent) {
    setObjectName(QStringLiteral("humidityRatioAxisPage"));
}
