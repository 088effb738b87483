#include "ui/dialogs/EnthalpyAxisDlg.h"
#include "ui/logic/DialogControlIds.h"

CEnthalpyAxisDlg::CEnthalpyAxisDlg(CAxisPageModel& model, QWidget* parent)
    : CAxisDlg(model,
               {tr("&Minimum:"), tr("Ma&ximum:"), tr("Main &unit:"), tr("&Sub unit:"),
                tr("A&ngle:"), tr("&Crossing with the other axis")},
               {QStringLiteral("kJ/kg"), QStringLiteral("kJ/kg"), QStringLiteral("kJ/kg"),
                QStringLiteral("kJ/kg"), tr("deg."), QStringLiteral("kJ/kg")},
               {EnthalpyAxisDlgIds::fieldEdits, EnthalpyAxisDlgIds::colorBox}, parent) {
    setObjectName(QStringLiteral("enthalpyAxisPage"));
}
