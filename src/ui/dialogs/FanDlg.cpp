#include "ui/dialogs/FanDlg.h"

#include "ui/controls/EditEx.h"
#include "ui/logic/FanDlgModel.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

CFanDlg::CFanDlg(FanDlgModel& dialogModel, const CLayer* activeLayer, QWidget* parent)
    : CProcessDlg(activeLayer, tr("Fan"), parent), model(dialogModel),
      nameEdit(NameEdit(FanDlgModel::nameControl, dialogModel.name)),
      powerEdit(NumberEdit(FanDlgModel::powerControl, dialogModel.powerText)),
      shareEdit(NumberEdit(FanDlgModel::shareControl, dialogModel.shareText)) {
    setObjectName(QStringLiteral("fanDlg"));
    nameEdit->setWhatsThis(tr("Name of the fan's end point: the air as it leaves the fan."));
    // The inch-pound help leaves out the SI example.
    powerEdit->setWhatsThis(
        IsInchPound(model.GetUnits())
            ? tr("Electrical power of the fan, in the unit beside the box. The air warms by the "
                 "share of it that becomes heat, over the dry-air flux times the specific heat "
                 "of the moist air.")
            : tr("Electrical power of the fan, W, from 0 to 1000000. The air warms by the share "
                 "of it that becomes heat, over the dry-air flux times the specific heat of the "
                 "moist air: 1000 W on 1 kg/s of dry air warm it by about 0.99 K."));
    shareEdit->setWhatsThis(tr("Share of the fan's power that heats the air, from 0 to 1: 1 for "
                               "a motor in the air stream."));

    auto* grid = new QGridLayout;
    const auto addRow = [this, grid](int row, const QString& text, CEditEx* edit,
                                     const QString& unit) {
        auto* label = new QLabel(text, this);
        label->setBuddy(edit);
        grid->addWidget(label, row, 0);
        grid->addWidget(edit, row, 1);
        grid->addWidget(new QLabel(unit, this), row, 2);
    };
    addRow(0, tr("End point &name:"), nameEdit, {});
    addRow(1, tr("Electrical &power:"), powerEdit, QString::fromLatin1(model.PowerUnit()));
    addRow(2, tr("&Share of the power that heats the air:"), shareEdit, tr("0 to 1"));
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    if (!model.IsEditing()) {
        auto* next = new QLabel(tr("After OK, click the point whose air the fan moves."), this);
        next->setWordWrap(true);
        layout->addWidget(next);
    }
    layout->addWidget(buttons);
    nameEdit->setFocus();
}

std::optional<ProcessDlgRefusal> CFanDlg::CheckModel(const CLayer* activeLayer) {
    model.name = nameEdit->text().toStdString();
    model.powerText = powerEdit->text().toStdString();
    model.shareText = shareEdit->text().toStdString();
    return model.CheckOk(activeLayer);
}
