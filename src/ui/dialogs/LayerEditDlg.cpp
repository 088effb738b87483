#include "ui/dialogs/LayerEditDlg.h"

#include "resources/StringTable.h"
#include "ui/controls/ButtonEx.h"
#include "ui/controls/ColorComboBox.h"
#include "ui/controls/EditEx.h"
#include "ui/controls/HelpRequest.h"
#include "ui/controls/StaticEx.h"
#include "ui/dialogs/ColorSelection.h"
#include "ui/dialogs/DialogHelp.h"
#include "ui/logic/DialogControlIds.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QMessageBox>
#include <QVBoxLayout>

CLayerEditDlg::CLayerEditDlg(const CPsycharDoc& document, CLayerEditModel model, QWidget* parent)
    : QDialog(parent), document(document), model(std::move(model)), nameEdit(new CEditEx(this)),
      colorBox(new CColorComboBox(this)),
      visibleBox(new QCheckBox(tr("&Visible on the diagram"), this)),
      activateBox(new QCheckBox(tr("&Activate layer"), this)) {
    setObjectName(QStringLiteral("layerEditDialog"));
    setWindowTitle(tr("Edit Layer"));

    nameEdit->setObjectName(QStringLiteral("layerName"));
    nameEdit->SetNumericOnly(false);
    SetControlId(nameEdit, LayerEditDlgIds::nameEdit);
    nameEdit->setText(QString::fromStdString(this->model.name));
    colorBox->setObjectName(QStringLiteral("layerColor"));
    SetControlId(colorBox, LayerEditDlgIds::colorBox);
    SelectOrAddColor(colorBox, this->model.color);
    visibleBox->setObjectName(QStringLiteral("layerVisible"));
    EnableControlHelp(visibleBox, LayerEditDlgIds::visibleBox);
    activateBox->setObjectName(QStringLiteral("layerActivate"));
    EnableControlHelp(activateBox, LayerEditDlgIds::activateBox);

    auto* nameLabel = new CStaticEx(tr("&Name:"), this);
    nameLabel->setBuddy(nameEdit);
    SetControlId(nameLabel, LayerEditDlgIds::nameEdit);
    auto* colorLabel = new CStaticEx(tr("&Color:"), this);
    colorLabel->setBuddy(colorBox);
    SetControlId(colorLabel, LayerEditDlgIds::colorBox);

    auto* fields = new QGridLayout;
    fields->addWidget(nameLabel, 0, 0);
    fields->addWidget(nameEdit, 0, 1);
    fields->addWidget(colorLabel, 1, 0);
    fields->addWidget(colorBox, 1, 1);
    fields->addWidget(visibleBox, 2, 0, 1, 2);
    fields->addWidget(activateBox, 3, 0, 1, 2);
    fields->setColumnMinimumWidth(1, 200);

    auto* ok = new CButtonEx(tr("OK"), this);
    ok->setObjectName(QStringLiteral("okButton"));
    ok->setDefault(true);
    SetControlId(ok, StandardButtonIds::ok);
    auto* cancel = new CButtonEx(tr("Cancel"), this);
    cancel->setObjectName(QStringLiteral("cancelButton"));
    SetControlId(cancel, StandardButtonIds::cancel);
    connect(ok, &QPushButton::clicked, this, &CLayerEditDlg::accept);
    connect(cancel, &QPushButton::clicked, this, &CLayerEditDlg::reject);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    buttons->addStretch();

    auto* layout = new QHBoxLayout(this);
    layout->addLayout(fields, 1);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(visibleBox, &QCheckBox::clicked, this, [this](bool checked) {
        this->model.SetVisible(checked);
        ShowChecks();
    });
    connect(activateBox, &QCheckBox::clicked, this, [this](bool checked) {
        this->model.SetActivate(checked);
        ShowChecks();
    });
    ShowChecks();
    nameEdit->setFocus();
}

void CLayerEditDlg::ShowChecks() {
    visibleBox->setChecked(model.IsVisible());
    visibleBox->setEnabled(model.IsVisibleEnabled());
    activateBox->setChecked(model.IsActivate());
    activateBox->setEnabled(model.IsActivateEnabled());
}

void CLayerEditDlg::accept() {
    model.name = nameEdit->text().toStdString();
    if (const int refusal = model.CheckName(document)) {
        QMessageBox::warning(this, windowTitle(), QString::fromStdString(LoadString(refusal)));
        nameEdit->setFocus();
        nameEdit->selectAll();
        return;
    }
    model.color = colorBox->GetSelectedColor();
    QDialog::accept();
}
