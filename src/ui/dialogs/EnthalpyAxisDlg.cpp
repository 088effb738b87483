#include "ui/dialogs/EnthalpyAxisDlg.h"

CEnthalpyAxisDlg::CEnthalpyAxisDlg(CAxisPageModel& model, QWidget* parent)
    : CAxisDlg(model,
               {tr("&Minimum:"), tr("Ma&ximum:"), tr("Main &unit:"), tr("&Sub unit:"),
                tr("A&ngle:"), tr("&Crossing with the other axis")},
               {QStringLiteral("kJ/kg"), QStringLiteral("kJ/kg"), QStringLiteral("kJ/kg"),
                QStringLiteral("kJ/kg"), tr("deg."), QStringLiteral("kJ/kg")},
               {{1043, 1045, 1047, 1049, 1051, 1053}, 1035}, parent) {
    setObjectName(QStringLiteral("enthalpyAxisPage"));
}
