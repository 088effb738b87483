#include "ui/dialogs/CoolingDlg.h"

#include "ui/controls/EditEx.h"
#include "ui/controls/SliderCtrlEx.h"
#include "ui/dialogs/TargetControls.h"
#include "ui/logic/CoolingDlgModel.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

CCoolingDlg::CCoolingDlg(CoolingDlgModel& dialogModel, const CLayer* activeLayer, QWidget* parent)
    : CProcessDlg(activeLayer, tr("Cooling"), parent), model(dialogModel),
      nameEdit(NameEdit(CoolingDlgModel::nameControl, dialogModel.name)),
      slider(Slider(CoolingDlgModel::sliderControl, dialogModel.Slider())),
      sliderLabel(
          Label(CoolingDlgModel::labelControl, QString::fromStdString(dialogModel.GetLabel()))),
      targetControls(new CTargetControls(dialogModel.target, this)) {
    setObjectName(QStringLiteral("coolingDlg"));
    connect(slider, &QSlider::valueChanged, this, [this](int position) {
        model.Slider().SetPosition(position);
        sliderLabel->setText(QString::fromStdString(model.GetLabel()));
    });

    auto* form = new QFormLayout;
    form->addRow(tr("End point &name:"), nameEdit);
    auto* bypass = new QGroupBox(tr("Cooler by-pass factor"), this);
    auto* bypassLayout = new QVBoxLayout(bypass);
    bypassLayout->addWidget(slider);
    bypassLayout->addWidget(sliderLabel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(bypass);
    layout->addWidget(targetControls);
    layout->addWidget(buttons);
    nameEdit->setFocus();
}

std::optional<ProcessDlgRefusal> CCoolingDlg::CheckModel(const CLayer* activeLayer) {
    model.name = nameEdit->text().toStdString();
    targetControls->Store();
    return model.CheckOk(activeLayer);
}
