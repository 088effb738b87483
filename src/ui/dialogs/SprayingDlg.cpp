#include "ui/dialogs/SprayingDlg.h"

#include "ui/controls/EditEx.h"
#include "ui/controls/HelpRequest.h"
#include "ui/controls/SliderCtrlEx.h"
#include "ui/dialogs/TargetControls.h"
#include "ui/logic/SprayingDlgModel.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

CSprayingDlg::CSprayingDlg(SprayingDlgModel& dialogModel, const CLayer* activeLayer,
                           QWidget* parent)
    : CProcessDlg(activeLayer, tr("Spraying"), parent), model(dialogModel),
      nameEdit(NameEdit(SprayingDlgModel::nameControl, dialogModel.name)),
      adiabaticBox(new QCheckBox(tr("&Adiabatic spraying"), this)),
      slider(Slider(SprayingDlgModel::sliderControl, dialogModel.Slider())),
      sliderLabel(
          Label(SprayingDlgModel::labelControl, QString::fromStdString(dialogModel.GetLabel()))),
      targetControls(new CTargetControls(dialogModel.target, this)) {
    setObjectName(QStringLiteral("sprayingDlg"));
    SetControlId(adiabaticBox, SprayingDlgModel::adiabaticControl);
    adiabaticBox->setChecked(model.adiabatic);
    // An adiabatic spraying ends at its wet bulb line whatever the pointer: no target.
    targetControls->SetAvailable(!model.adiabatic);
    connect(adiabaticBox, &QCheckBox::toggled, this,
            [this](bool adiabatic) { targetControls->SetAvailable(!adiabatic); });
    connect(slider, &QSlider::valueChanged, this, [this](int position) {
        model.Slider().SetPosition(position);
        sliderLabel->setText(QString::fromStdString(model.GetLabel()));
    });

    auto* form = new QFormLayout;
    form->addRow(tr("End point &name:"), nameEdit);
    auto* efficiency = new QGroupBox(tr("Spray chamber efficiency"), this);
    auto* efficiencyLayout = new QVBoxLayout(efficiency);
    efficiencyLayout->addWidget(slider);
    efficiencyLayout->addWidget(sliderLabel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(adiabaticBox);
    layout->addWidget(efficiency);
    layout->addWidget(targetControls);
    layout->addWidget(buttons);
    nameEdit->setFocus();
}

std::optional<ProcessDlgRefusal> CSprayingDlg::CheckModel(const CLayer* activeLayer) {
    model.name = nameEdit->text().toStdString();
    model.adiabatic = adiabaticBox->isChecked();
    targetControls->Store();
    return model.CheckOk(activeLayer);
}
