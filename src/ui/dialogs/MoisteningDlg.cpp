#include "ui/dialogs/MoisteningDlg.h"

#include "ui/controls/EditEx.h"
#include "ui/dialogs/TargetControls.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

#include <string_view>

CMoisteningDlg::CMoisteningDlg(MoisteningDlgModel& dialogModel, const CLayer* activeLayer,
                               QWidget* parent)
    : CProcessDlg(activeLayer, tr("Steam injection"), parent), model(dialogModel),
      nameEdit(NameEdit(MoisteningDlgModel::nameControl, dialogModel.name)),
      targetControls(new CTargetControls(dialogModel.target, this)) {
    using Field = MoisteningDlgModel::Field;
    setObjectName(QStringLiteral("moisteningDlg"));
    for (const Field field : {Field::Enthalpy, Field::Temperature, Field::Pressure}) {
        edits[field] = NumberEdit(MoisteningDlgModel::ControlOf(field), model.GetText(field));
        connect(edits[field], &QLineEdit::textEdited, this,
                [this, field](const QString& text) { OnEdited(field, text); });
    }

    auto* top = new QGridLayout;
    auto* nameLabel = new QLabel(tr("End point &name:"), this);
    nameLabel->setBuddy(nameEdit);
    top->addWidget(nameLabel, 0, 0);
    top->addWidget(nameEdit, 0, 1, 1, 2);
    auto* enthalpyLabel = new QLabel(tr("Steam &enthalpy h''"), this);
    enthalpyLabel->setBuddy(edits[Field::Enthalpy]);
    top->addWidget(enthalpyLabel, 1, 0);
    top->addWidget(edits[Field::Enthalpy], 1, 1);
    top->addWidget(new QLabel(UnitLabel(Field::Enthalpy), this), 1, 2);

    auto* saturated = new QGroupBox(tr("Saturated steam"), this);
    auto* steam = new QGridLayout(saturated);
    auto* temperatureLabel = new QLabel(tr("&Temperature"), saturated);
    temperatureLabel->setBuddy(edits[Field::Temperature]);
    steam->addWidget(temperatureLabel, 0, 0);
    steam->addWidget(edits[Field::Temperature], 0, 1);
    steam->addWidget(new QLabel(UnitLabel(Field::Temperature), saturated), 0, 2);
    auto* pressureLabel = new QLabel(tr("&Pressure"), saturated);
    pressureLabel->setBuddy(edits[Field::Pressure]);
    steam->addWidget(pressureLabel, 1, 0);
    steam->addWidget(edits[Field::Pressure], 1, 1);
    steam->addWidget(new QLabel(UnitLabel(Field::Pressure), saturated), 1, 2);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(saturated);
    layout->addWidget(targetControls);
    layout->addWidget(buttons);
    nameEdit->setFocus();
}

QString CMoisteningDlg::UnitLabel(MoisteningDlgModel::Field field) const {
    // The SI units keep the dialog's own texts.
    const std::string_view unit = model.UnitText(field);
    if (unit == "st.C")
        return tr("st. C");
    if (unit == "bar")
        return tr("bar");
    return QString::fromLatin1(unit.data(), static_cast<qsizetype>(unit.size()));
}

void CMoisteningDlg::OnEdited(MoisteningDlgModel::Field field, const QString& text) {
    model.SetText(field, text.toStdString(), edits[field]->hasFocus());
    for (int other = 0; other < MoisteningDlgModel::fieldCount; ++other) {
        const auto shown = static_cast<MoisteningDlgModel::Field>(other);
        const QString modelText = QString::fromStdString(model.GetText(shown));
        if (shown != field && edits[shown]->text() != modelText)
            edits[shown]->setText(modelText);
    }
}

std::optional<ProcessDlgRefusal> CMoisteningDlg::CheckModel(const CLayer* activeLayer) {
    model.name = nameEdit->text().toStdString();
    targetControls->Store();
    return model.CheckOk(activeLayer);
}
