#include "ui/dialogs/AirPointEditDlg.h"

#include "chart/GrphObj.h"
#include "resources/StringIds.h"
#include "resources/StringTable.h"
#include "ui/controls/ColorComboBox.h"
#include "ui/controls/EditEx.h"
#include "ui/controls/HelpRequest.h"
#include "ui/dialogs/DialogHelp.h"
#include "ui/dialogs/PointParameterEdits.h"
#include "ui/logic/AirPointEditDlgModel.h"
#include "ui/logic/DialogControlIds.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

namespace {

constexpr CPointParameterEdits::ControlIds parameterIds = {
    AirPointEditDlgIds::temperatureEdit,
    {AirPointEditDlgIds::relativeHumidityButton, AirPointEditDlgIds::humidityRatioButton},
    AirPointEditDlgIds::relativeHumidityEdit,
    AirPointEditDlgIds::humidityRatioEdit,
    AirPointEditDlgIds::fluxButtons,
    AirPointEditDlgIds::fluxEdits};

} // namespace

CAirPointEditDlg::CAirPointEditDlg(AirPointEditDlgModel& dialogModel, QWidget* parent)
    : QDialog(parent), model(dialogModel), nameEdit(new CEditEx(this)),
      colorBox(new CColorComboBox(this)),
      parameters(new CPointParameterEdits(
          dialogModel.Boxes(),
          {tr("Flux"), tr("&Volume"), tr("&Wet air mass"), tr("&Dry air mass")}, parameterIds,
          this)) {
    setObjectName(QStringLiteral("airPointEditDlg"));
    setWindowTitle(tr("Edit Air Point"));
    nameEdit->setObjectName(QStringLiteral("nameEdit"));
    nameEdit->SetNumericOnly(false);
    nameEdit->setText(QString::fromStdString(model.name));
    colorBox->setObjectName(QStringLiteral("colorBox"));
    SetControlId(nameEdit, AirPointEditDlgIds::nameEdit);
    SetControlId(colorBox, AirPointEditDlgIds::colorBox);
    colorBox->FillColors();
    byLayerEntry = colorBox->AddColor(QString::fromStdString(LoadString(IDS_BY_LAYER)),
                                      model.GetByLayerColor());
    if (model.chosenColor == layerColor)
        colorBox->setCurrentIndex(byLayerEntry);
    else
        colorBox->SelectColor(model.chosenColor);
    connect(colorBox, &QComboBox::activated, this, [this](int index) {
        model.chosenColor = index == byLayerEntry ? layerColor : colorBox->GetSelectedColor();
    });

    auto* top = new QGridLayout;
    auto* nameLabel = new QLabel(tr("&Name:"), this);
    nameLabel->setBuddy(nameEdit);
    top->addWidget(nameLabel, 0, 0);
    top->addWidget(nameEdit, 0, 1);
    auto* colorLabel = new QLabel(tr("&Color:"), this);
    colorLabel->setBuddy(colorBox);
    top->addWidget(colorLabel, 1, 0);
    top->addWidget(colorBox, 1, 1);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &CAirPointEditDlg::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CAirPointEditDlg::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(parameters->GetParameterGroup());
    layout->addWidget(parameters->GetFluxGroup());
    layout->addWidget(buttons);
    EnableDialogHelp(this);
    nameEdit->setFocus();
}

void CAirPointEditDlg::accept() {
    model.name = nameEdit->text().toStdString();
    if (const auto error = model.CheckOk()) {
        parameters->ShowError(*error, this);
        if (!error->box)
            FocusName();
        return;
    }
    QDialog::accept();
}

void CAirPointEditDlg::FocusName() {
    nameEdit->setFocus(Qt::OtherFocusReason);
    nameEdit->selectAll();
}
