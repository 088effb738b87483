#include "ui/dialogs/AirPointDlg.h"

#include "ui/controls/EditEx.h"
#include "ui/controls/HelpRequest.h"
#include "ui/dialogs/DialogHelp.h"
#include "ui/dialogs/PointParameterEdits.h"
#include "ui/logic/AirPointDlgModel.h"
#include "ui/logic/DialogControlIds.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr CPointParameterEdits::ControlIds parameterIds = {
    AirPointDlgIds::temperatureEdit,
    {AirPointDlgIds::relativeHumidityButton, AirPointDlgIds::humidityRatioButton},
    AirPointDlgIds::relativeHumidityEdit,
    AirPointDlgIds::humidityRatioEdit,
    AirPointDlgIds::fluxButtons,
    AirPointDlgIds::fluxEdits};

} // namespace

CAirPointDlg::CAirPointDlg(AirPointDlgModel& dialogModel, const CLayer* layer, QWidget* parent)
    : QDialog(parent), model(dialogModel), activeLayer(layer), nameEdit(new CEditEx(this)),
      parameters(new CPointParameterEdits(dialogModel.Boxes(),
                                          {tr("Air Flux"), tr("&Volume flux"),
                                           tr("&Moist air mass flux"), tr("&Dry air mass flux")},
                                          parameterIds, this)),
      isolinesBox(new QCheckBox(tr("&Isolines (as mouse pointer isolines)"), this)),
      showButton(new QPushButton(tr("&Show >"), this)) {
    setObjectName(QStringLiteral("airPointDlg"));
    setWindowTitle(tr("New Air Point"));
    nameEdit->setObjectName(QStringLiteral("nameEdit"));
    nameEdit->SetNumericOnly(false);
    nameEdit->setText(QString::fromStdString(model.name));
    isolinesBox->setChecked(model.isolines);
    showButton->setObjectName(QStringLiteral("showButton"));
    SetControlId(nameEdit, AirPointDlgIds::nameEdit);
    SetControlId(isolinesBox, AirPointDlgIds::isolinesBox);
    SetControlId(showButton, AirPointDlgIds::showButton);

    auto* top = new QGridLayout;
    auto* layerLabel = new QLabel(tr("Active layer:"), this);
    SetControlId(layerLabel, AirPointDlgIds::activeLayer);
    top->addWidget(layerLabel, 0, 0);
    auto* layerName = new QLabel(QString::fromStdString(model.GetActiveLayerName()), this);
    layerName->setObjectName(QStringLiteral("activeLayerName"));
    SetControlId(layerName, AirPointDlgIds::activeLayer);
    top->addWidget(layerName, 0, 1);
    auto* nameLabel = new QLabel(tr("&Name:"), this);
    nameLabel->setBuddy(nameEdit);
    top->addWidget(nameLabel, 1, 0);
    top->addWidget(nameEdit, 1, 1);

    auto* groups = new QGridLayout;
    groups->addWidget(parameters->GetParameterGroup(), 0, 0);
    groups->addWidget(parameters->GetFluxGroup(), 0, 1);

    auto* show = new QGridLayout;
    auto* showText = new QLabel(
        tr("If you would like to show the point on the chart click the button next to this "
           "text."),
        this);
    showText->setWordWrap(true);
    SetControlId(showText, AirPointDlgIds::showButton);
    show->addWidget(showText, 0, 0);
    show->addWidget(showButton, 0, 1, Qt::AlignTop | Qt::AlignRight);
    show->setColumnStretch(0, 1);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &CAirPointDlg::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CAirPointDlg::reject);
    connect(showButton, &QPushButton::clicked, this, &CAirPointDlg::OnShow);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(groups);
    layout->addWidget(isolinesBox);
    layout->addLayout(show);
    layout->addWidget(buttons);
    EnableDialogHelp(this);
    nameEdit->setFocus();
}

void CAirPointDlg::TakeNameAndIsolines() {
    model.name = nameEdit->text().toStdString();
    model.isolines = isolinesBox->isChecked();
}

void CAirPointDlg::accept() {
    TakeNameAndIsolines();
    if (const auto error = model.CheckOk(activeLayer)) {
        parameters->ShowError(*error, this);
        if (!error->box)
            FocusName();
        return;
    }
    QDialog::accept();
}

void CAirPointDlg::OnShow() {
    TakeNameAndIsolines();
    if (const auto error = model.CheckShow(activeLayer)) {
        parameters->ShowError(*error, this);
        FocusName();
        return;
    }
    done(showResult);
}

void CAirPointDlg::FocusName() {
    nameEdit->setFocus(Qt::OtherFocusReason);
    nameEdit->selectAll();
}
