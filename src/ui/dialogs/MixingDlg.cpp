#include "ui/dialogs/MixingDlg.h"

#include "ui/controls/EditEx.h"
#include "ui/controls/HelpRequest.h"
#include "ui/controls/SliderCtrlEx.h"
#include "ui/logic/MixingDlgModel.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

CMixingDlg::CMixingDlg(MixingDlgModel& dialogModel, const CLayer* activeLayer, QWidget* parent)
    : CProcessDlg(activeLayer, tr("Mixing"), parent), model(dialogModel),
      nameEdit(NameEdit(MixingDlgModel::nameControl, dialogModel.name)),
      calculateButton(new QRadioButton(tr("&Calculate mix factor from points' fluxes"), this)),
      setFactorButton(new QRadioButton(tr("&Set mix factor"), this)),
      slider(Slider(MixingDlgModel::sliderControl, dialogModel.Slider())),
      sliderLabel(
          Label(MixingDlgModel::labelControl, QString::fromStdString(dialogModel.GetLabel()))),
      removeFogBox(new QCheckBox(tr("&Remove fog from mix chamber"), this)),
      fogFreeLabel(Label(MixingDlgModel::fogFreeLabelControl, tr("&Fog-free point name:"))),
      fogFreeNameEdit(NameEdit(MixingDlgModel::fogFreeNameControl, dialogModel.fogFreeName)) {
    setObjectName(QStringLiteral("mixingDlg"));
    SetControlId(calculateButton, MixingDlgModel::calculateControl);
    SetControlId(setFactorButton, MixingDlgModel::setFactorControl);
    SetControlId(removeFogBox, MixingDlgModel::removeFogControl);
    fogFreeLabel->setBuddy(fogFreeNameEdit);
    slider->setTickInterval(MixingDlgModel::sliderTick);
    slider->setTickPosition(QSlider::TicksBelow);
    (model.GetFactorMode() == MixingDlgModel::SetFactor ? setFactorButton : calculateButton)
        ->setChecked(true);
    removeFogBox->setChecked(model.removeFog);

    connect(slider, &QSlider::valueChanged, this, [this](int position) {
        model.Slider().SetPosition(position);
        sliderLabel->setText(QString::fromStdString(model.GetLabel()));
    });
    connect(calculateButton, &QRadioButton::toggled, this, [this](bool checked) {
        model.SetFactorMode(checked ? MixingDlgModel::CalculateFromFluxes
                                    : MixingDlgModel::SetFactor);
        RefreshEnabled();
    });
    connect(removeFogBox, &QCheckBox::toggled, this, [this](bool checked) {
        model.removeFog = checked;
        RefreshEnabled();
    });

    auto* form = new QFormLayout;
    form->addRow(tr("&Mixing point name:"), nameEdit);
    auto* factor = new QGroupBox(tr("Mix factor"), this);
    auto* factorLayout = new QVBoxLayout(factor);
    factorLayout->addWidget(calculateButton);
    factorLayout->addWidget(setFactorButton);
    factorLayout->addWidget(slider);
    factorLayout->addWidget(sliderLabel);
    auto* fog = new QGroupBox(tr("Fog"), this);
    auto* fogLayout = new QFormLayout(fog);
    fogLayout->addRow(removeFogBox);
    fogLayout->addRow(fogFreeLabel, fogFreeNameEdit);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(factor);
    layout->addWidget(fog);
    layout->addWidget(buttons);
    RefreshEnabled();
    nameEdit->setFocus();
}

void CMixingDlg::RefreshEnabled() {
    slider->setEnabled(model.IsSliderEnabled());
    sliderLabel->setEnabled(model.IsSliderEnabled());
    fogFreeLabel->setEnabled(model.IsFogFreeNameEnabled());
    fogFreeNameEdit->setEnabled(model.IsFogFreeNameEnabled());
}

std::optional<ProcessDlgRefusal> CMixingDlg::CheckModel(const CLayer* activeLayer) {
    model.name = nameEdit->text().toStdString();
    model.fogFreeName = fogFreeNameEdit->text().toStdString();
    return model.CheckOk(activeLayer);
}
