#include "ui/dialogs/RoomProcessDlg.h"

#include "ui/controls/EditEx.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

#include <string_view>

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
    AddRow(roomGrid, 0, tr("Room &temperature"), inputs[Model::RoomTemperature],
           UnitLabel(model.UnitText(Model::RoomTemperature)));
    AddRow(roomGrid, 1, tr("Room relative &humidity"), inputs[Model::RoomHumidity],
           UnitLabel(model.UnitText(Model::RoomHumidity)));
    AddRow(roomGrid, 2, tr("Sensible heat &gains"), inputs[Model::HeatGains],
           UnitLabel(model.UnitText(Model::HeatGains)));
    AddRow(roomGrid, 3, tr("&Moisture gains"), inputs[Model::WetGains],
           UnitLabel(model.UnitText(Model::WetGains)));
    AddRow(roomGrid, 4, tr("Total heat gains"), outputs[Model::TotalHeatGains],
           UnitLabel(model.UnitText(Model::TotalHeatGains)));
    AddRow(roomGrid, 5, tr("Process direction di/dx"), outputs[Model::Direction],
           UnitLabel(model.UnitText(Model::Direction)));
    AddRow(roomGrid, 6, tr("Sensible heat ratio"), outputs[Model::SensibleHeatRatio], {});
    outputs[Model::SensibleHeatRatio]->setWhatsThis(
        tr("The room's sensible heat ratio: the sensible heat gains over the total heat "
           "gains."));

    auto* inlet = new QGroupBox(tr("Inlet air"), this);
    auto* inletGrid = new QGridLayout(inlet);
    AddRow(inletGrid, 0, tr("&Inlet air temperature"), inputs[Model::InletTemperature],
           UnitLabel(model.UnitText(Model::InletTemperature)));
    AddRow(inletGrid, 1, tr("Inlet relative humidity"), outputs[Model::InletHumidity],
           UnitLabel(model.UnitText(Model::InletHumidity)));
    AddRow(inletGrid, 2, tr("Inlet humidity ratio"), outputs[Model::InletX],
           UnitLabel(model.UnitText(Model::InletX)));
    AddRow(inletGrid, 3, tr("Dry air mass flux"), outputs[Model::DryAirFlux],
           UnitLabel(model.UnitText(Model::DryAirFlux)));
    AddRow(inletGrid, 4, tr("Wet air mass flux"), outputs[Model::WetAirFlux],
           UnitLabel(model.UnitText(Model::WetAirFlux)));
    AddRow(inletGrid, 5, tr("Volume flux"), outputs[Model::VolumeFlux],
           UnitLabel(model.UnitText(Model::VolumeFlux)));

    auto* groups = new QHBoxLayout;
    groups->addWidget(room);
    groups->addWidget(inlet);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(groups);
    layout->addWidget(buttons);
    nameEdit->setFocus();
}

QString CRoomProcessDlg::UnitLabel(const char* unit) {
    // The SI temperature keeps the dialog's own text.
    if (std::string_view(unit) == UnitOf(UnitSystem::SI, Quantity::Temperature).text)
        return tr("st. C");
    return QString::fromLatin1(unit);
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
