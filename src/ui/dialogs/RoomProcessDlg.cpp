#include "ui/dialogs/RoomProcessDlg.h"

#include "ui/controls/EditEx.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

namespace {

using Model = RoomProcessDlgModel;

// A row of a group: the label, the edit and its unit.
void AddRow(QGridLayout* grid, int row, const QString& label, CEditEx* edit, const QString& unit) {
    auto* text = new QLabel(label, grid->parentWidget());
    text->setBuddy(edit);
    grid->addWidget(text, row, 0);
    grid->addWidget(edit, row, 1);
    grid->addWidget(new QLabel(unit, grid->parentWidget()), row, 2);
}

} // namespace

CRoomProcessDlg::CRoomProcessDlg(RoomProcessDlgModel& dialogModel, const CLayer* activeLayer,
                                 QWidget* parent)
    : CProcessDlg(activeLayer, tr("Room process"), parent), model(dialogModel),
      nameEdit(NameEdit(Model::nameControl, dialogModel.name)) {
    setObjectName(QStringLiteral("roomProcessDlg"));
    for (int index = 0; index < Model::inputCount; ++index) {
        const auto input = static_cast<Model::Input>(index);
        inputs[input] = NumberEdit(Model::ControlOf(input), model.GetInputText(input));
        connect(inputs[input], &QLineEdit::textEdited, this, [this, input](const QString& text) {
            model.SetInputText(input, text.toStdString());
            ShowOutputs();
        });
    }
    const QColor window = palette().color(QPalette::Window);
    for (int index = 0; index < Model::outputCount; ++index) {
        const auto output = static_cast<Model::Output>(index);
        outputs[output] = NumberEdit(Model::ControlOf(output), {});
        outputs[output]->setReadOnly(true);
        outputs[output]->SetColors(window, QColor(0, 0, 255));
    }
    ShowOutputs();

    auto* top = new QGridLayout;
    auto* nameLabel = new QLabel(tr("&Room point name:"), this);
    nameLabel->setBuddy(nameEdit);
    top->addWidget(nameLabel, 0, 0);
    top->addWidget(nameEdit, 0, 1);

    auto* room = new QGroupBox(tr("Room"), this);
    auto* roomGrid = new QGridLayout(room);
    AddRow(roomGrid, 0, tr("Room &temperature"), inputs[Model::RoomTemperature], tr("st. C"));
    AddRow(roomGrid, 1, tr("Room relative &humidity"), inputs[Model::RoomHumidity],
           QStringLiteral("%"));
    AddRow(roomGrid, 2, tr("Sensible heat &gains"), inputs[Model::HeatGains], QStringLiteral("W"));
    AddRow(roomGrid, 3, tr("&Moisture gains"), inputs[Model::WetGains], QStringLiteral("g/h"));
    AddRow(roomGrid, 4, tr("Total heat gains"), outputs[Model::TotalHeatGains],
           QStringLiteral("W"));
    AddRow(roomGrid, 5, tr("Process direction di/dx"), outputs[Model::Direction],
           QStringLiteral("kJ/kg"));
    AddRow(roomGrid, 6, tr("Sensible heat ratio"), outputs[Model::SensibleHeatRatio], {});
    outputs[Model::SensibleHeatRatio]->setWhatsThis(
        tr("The room's sensible heat ratio: the sensible heat gains over the total heat "
           "gains."));

    auto* inlet = new QGroupBox(tr("Inlet air"), this);
    auto* inletGrid = new QGridLayout(inlet);
    AddRow(inletGrid, 0, tr("&Inlet air temperature"), inputs[Model::InletTemperature],
           tr("st. C"));
    AddRow(inletGrid, 1, tr("Inlet relative humidity"), outputs[Model::InletHumidity],
           QStringLiteral("%"));
    AddRow(inletGrid, 2, tr("Inlet humidity ratio"), outputs[Model::InletX],
           QStringLiteral("kg/kg"));
    AddRow(inletGrid, 3, tr("Dry air mass flux"), outputs[Model::DryAirFlux],
           QStringLiteral("kg/s"));
    AddRow(inletGrid, 4, tr("Wet air mass flux"), outputs[Model::WetAirFlux],
           QStringLiteral("kg/s"));
    AddRow(inletGrid, 5, tr("Volume flux"), outputs[Model::VolumeFlux], QStringLiteral("m3/h"));

    auto* groups = new QHBoxLayout;
    groups->addWidget(room);
    groups->addWidget(inlet);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(groups);
    layout->addWidget(buttons);
    nameEdit->setFocus();
}

void CRoomProcessDlg::ShowOutputs() {
    for (int index = 0; index < Model::outputCount; ++index) {
        const auto output = static_cast<Model::Output>(index);
        outputs[output]->setText(QString::fromStdString(model.GetOutputText(output)));
    }
}

std::optional<ProcessDlgRefusal> CRoomProcessDlg::CheckModel(const CLayer* activeLayer) {
    model.name = nameEdit->text().toStdString();
    return model.CheckOk(activeLayer);
}
