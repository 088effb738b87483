#include "ui/dialogs/EndPointDlg.h"

#include "ui/controls/EditEx.h"
#include "ui/dialogs/TargetControls.h"
#include "ui/logic/EndPointDlgModel.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QVBoxLayout>

CEndPointDlg::CEndPointDlg(EndPointDlgModel& dialogModel, const CLayer* activeLayer,
                           const QString& title, QWidget* parent)
    : CProcessDlg(activeLayer, title, parent), model(dialogModel),
      nameEdit(NameEdit(dialogModel.GetNameControl(), dialogModel.name)) {
    auto* form = new QFormLayout;
    form->addRow(tr("End point &name:"), nameEdit);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    if (model.target.IsAvailable()) {
        targetControls = new CTargetControls(model.target, this);
        layout->addWidget(targetControls);
    }
    layout->addWidget(buttons);
    nameEdit->setFocus();
}

std::optional<ProcessDlgRefusal> CEndPointDlg::CheckModel(const CLayer* activeLayer) {
    model.name = nameEdit->text().toStdString();
    if (targetControls != nullptr)
        targetControls->Store();
    return model.CheckOk(activeLayer);
}

CHeatingDlg::CHeatingDlg(EndPointDlgModel& model, const CLayer* activeLayer, QWidget* parent)
    : CEndPointDlg(model, activeLayer, tr("Heating"), parent) {
    setObjectName(QStringLiteral("heatingDlg"));
}

CPolytropicDlg::CPolytropicDlg(EndPointDlgModel& model, const CLayer* activeLayer, QWidget* parent)
    : CEndPointDlg(model, activeLayer, tr("Polytropic"), parent) {
    setObjectName(QStringLiteral("polytropicDlg"));
}
