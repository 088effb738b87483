#include "ui/dialogs/HeatRecoveryDlg.h"

#include "ui/controls/EditEx.h"
#include "ui/controls/HelpRequest.h"
#include "ui/controls/SliderCtrlEx.h"
#include "ui/logic/HeatRecoveryDlgModel.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {

using Model = HeatRecoveryDlgModel;

QLabel* BuddyLabel(const QString& text, QWidget* buddy, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setBuddy(buddy);
    return label;
}

} // namespace

CHeatRecoveryDlg::CHeatRecoveryDlg(HeatRecoveryDlgModel& dialogModel, const CLayer* activeLayer,
                                   QWidget* parent)
    : CProcessDlg(activeLayer, tr("Heat recovery"), parent), model(dialogModel),
      supplyNameEdit(NameEdit(Model::supplyNameControl, dialogModel.names.supply)),
      exhaustNameEdit(NameEdit(Model::exhaustNameControl, dialogModel.names.exhaust)),
      sensibleButton(new QRadioButton(
          tr("S&ensible: plate exchanger, run-around coil or sensible wheel"), this)),
      enthalpyButton(new QRadioButton(tr("E&nthalpy wheel: heat and moisture"), this)),
      temperatureSlider(
          Slider(Model::temperatureSliderControl, dialogModel.temperatureEfficiency.Slider())),
      temperatureEdit(
          NumberEdit(Model::temperatureEditControl, dialogModel.temperatureEfficiency.GetText())),
      humiditySlider(Slider(Model::humiditySliderControl, dialogModel.humidityEfficiency.Slider())),
      humidityEdit(
          NumberEdit(Model::humidityEditControl, dialogModel.humidityEfficiency.GetText())) {
    setObjectName(QStringLiteral("heatRecoveryDlg"));
    SetControlId(sensibleButton, Model::sensibleControl);
    SetControlId(enthalpyButton, Model::enthalpyControl);
    supplyNameEdit->setWhatsThis(
        tr("Name of the supply outlet S: the outdoor air as it leaves the heat recovery."));
    exhaustNameEdit->setWhatsThis(
        tr("Name of the exhaust outlet X: the extract air as it leaves the heat recovery."));
    sensibleButton->setWhatsThis(tr("Heat only: the supply air keeps the outdoor humidity ratio."));
    enthalpyButton->setWhatsThis(tr("Heat and moisture pass to the supply air."));
    const QString temperatureHelp = tr("Temperature efficiency on the supply side, (t_S - t_O) / "
                                       "(t_E - t_O), from 0 to 1.");
    temperatureSlider->setWhatsThis(temperatureHelp);
    temperatureEdit->setWhatsThis(temperatureHelp);
    const QString humidityHelp = tr("Humidity efficiency on the supply side, (x_S - x_O) / "
                                    "(x_E - x_O), from 0 to 1; for an enthalpy wheel only.");
    humiditySlider->setWhatsThis(humidityHelp);
    humidityEdit->setWhatsThis(humidityHelp);
    (model.kind == HeatRecoveryKind::Enthalpy ? enthalpyButton : sensibleButton)->setChecked(true);
    Bind(temperatureSlider, temperatureEdit, model.temperatureEfficiency);
    Bind(humiditySlider, humidityEdit, model.humidityEfficiency);
    connect(enthalpyButton, &QRadioButton::toggled, this, [this](bool checked) {
        model.kind = checked ? HeatRecoveryKind::Enthalpy : HeatRecoveryKind::Sensible;
        RefreshEnabled();
    });

    auto* names = new QGridLayout;
    names->addWidget(BuddyLabel(tr("&Supply outlet name:"), supplyNameEdit, this), 0, 0);
    names->addWidget(supplyNameEdit, 0, 1);
    names->addWidget(BuddyLabel(tr("E&xhaust outlet name:"), exhaustNameEdit, this), 1, 0);
    names->addWidget(exhaustNameEdit, 1, 1);
    auto* kind = new QGroupBox(tr("Kind"), this);
    auto* kindLayout = new QVBoxLayout(kind);
    kindLayout->addWidget(sensibleButton);
    kindLayout->addWidget(enthalpyButton);
    auto* efficiencies = new QGroupBox(tr("Efficiencies"), this);
    auto* grid = new QGridLayout(efficiencies);
    grid->addWidget(BuddyLabel(tr("&Temperature eta_t:"), temperatureEdit, efficiencies), 0, 0);
    grid->addWidget(temperatureSlider, 0, 1);
    grid->addWidget(temperatureEdit, 0, 2);
    humidityLabel = BuddyLabel(tr("&Humidity eta_x:"), humidityEdit, efficiencies);
    grid->addWidget(humidityLabel, 1, 0);
    grid->addWidget(humiditySlider, 1, 1);
    grid->addWidget(humidityEdit, 1, 2);
    temperatureEdit->setMaximumWidth(temperatureEdit->fontMetrics().averageCharWidth() * 10);
    humidityEdit->setMaximumWidth(humidityEdit->fontMetrics().averageCharWidth() * 10);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(names);
    layout->addWidget(kind);
    layout->addWidget(efficiencies);
    if (!model.IsEditing()) {
        auto* next = new QLabel(
            tr("After OK, press on the outdoor air point and drag onto the extract air point."),
            this);
        next->setWordWrap(true);
        layout->addWidget(next);
    }
    layout->addWidget(buttons);
    RefreshEnabled();
    supplyNameEdit->setFocus();
}

void CHeatRecoveryDlg::Bind(CSliderCtrlEx* slider, CEditEx* edit, SliderEntry& entry) {
    connect(slider, &QSlider::valueChanged, this, [edit, &entry](int position) {
        entry.SetPosition(position);
        edit->setText(QString::fromStdString(entry.GetText()));
    });
    connect(edit, &QLineEdit::textEdited, this, [slider, &entry](const QString& text) {
        entry.SetText(text.toStdString());
        // The slider follows without writing the edit the user is typing in.
        const QSignalBlocker quiet(slider);
        slider->setValue(entry.Slider().GetPosition());
    });
}

void CHeatRecoveryDlg::RefreshEnabled() {
    const bool humidity = model.TakesHumidityEfficiency();
    humidityLabel->setEnabled(humidity);
    humiditySlider->setEnabled(humidity);
    humidityEdit->setEnabled(humidity);
}

std::optional<ProcessDlgRefusal> CHeatRecoveryDlg::CheckModel(const CLayer* activeLayer) {
    model.names = {supplyNameEdit->text().toStdString(), exhaustNameEdit->text().toStdString()};
    return model.CheckOk(activeLayer);
}
