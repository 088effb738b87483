#include "ui/dialogs/PointParameterEdits.h"

#include "resources/NumberFormat.h"
#include "resources/StringIds.h"
#include "resources/StringTable.h"
#include "ui/controls/EditEx.h"
#include "ui/controls/HelpRequest.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QRadioButton>

namespace {

using Box = PointParameterBoxes::Box;

CEditEx* NumberEdit(const char* objectName, int controlId, QWidget* parent) {
    auto* edit = new CEditEx(parent);
    edit->setObjectName(QString::fromLatin1(objectName));
    SetControlId(edit, controlId);
    edit->setAlignment(Qt::AlignRight);
    edit->setMinimumWidth(90);
    return edit;
}

QLabel* Unit(const QString& text, QWidget* parent) {
    return new QLabel(text, parent);
}

QString Number(double value) {
    return QString::fromStdString(FormatNumber("%g", value));
}

} // namespace

CPointParameterEdits::CPointParameterEdits(PointParameterBoxes& parameterBoxes,
                                           const FluxLabels& fluxLabels, const ControlIds& ids,
                                           QWidget* parent)
    : QObject(parent), boxes(parameterBoxes),
      parameterGroup(new QGroupBox(tr("Parameters"), parent)),
      fluxGroup(new QGroupBox(fluxLabels.title, parent)) {
    edits[Box::Temperature] = NumberEdit("temperatureEdit", ids.temperature, parameterGroup);
    edits[Box::RelativeHumidity] =
        NumberEdit("relativeHumidityEdit", ids.relativeHumidity, parameterGroup);
    edits[Box::HumidityRatio] = NumberEdit("humidityRatioEdit", ids.humidityRatio, parameterGroup);
    edits[Box::VolumeFlux] = NumberEdit("volumeFluxEdit", ids.fluxEdits[0], fluxGroup);
    edits[Box::MoistFlux] = NumberEdit("moistFluxEdit", ids.fluxEdits[1], fluxGroup);
    edits[Box::DryFlux] = NumberEdit("dryFluxEdit", ids.fluxEdits[2], fluxGroup);

    auto* temperatureLabel = new QLabel(tr("&Temperature"), parameterGroup);
    temperatureLabel->setBuddy(edits[Box::Temperature]);
    humidityButtons[0] = new QRadioButton(tr("&Humidity"), parameterGroup);
    humidityButtons[1] = new QRadioButton(tr("H&umidity ratio"), parameterGroup);
    for (int mode = 0; mode < 2; ++mode)
        SetControlId(humidityButtons[mode], ids.humidityButtons[mode]);
    auto* parameters = new QGridLayout(parameterGroup);
    parameters->addWidget(temperatureLabel, 0, 0);
    parameters->addWidget(edits[Box::Temperature], 0, 1);
    parameters->addWidget(Unit(UnitLabel(Box::Temperature), parameterGroup), 0, 2);
    parameters->addWidget(humidityButtons[0], 1, 0);
    parameters->addWidget(edits[Box::RelativeHumidity], 1, 1);
    parameters->addWidget(Unit(QStringLiteral("%"), parameterGroup), 1, 2);
    parameters->addWidget(humidityButtons[1], 2, 0);
    parameters->addWidget(edits[Box::HumidityRatio], 2, 1);
    parameters->addWidget(Unit(UnitLabel(Box::HumidityRatio), parameterGroup), 2, 2);

    fluxButtons[0] = new QRadioButton(fluxLabels.volume, fluxGroup);
    fluxButtons[1] = new QRadioButton(fluxLabels.moist, fluxGroup);
    fluxButtons[2] = new QRadioButton(fluxLabels.dry, fluxGroup);
    for (int mode = 0; mode < 3; ++mode)
        SetControlId(fluxButtons[mode], ids.fluxButtons[mode]);
    auto* fluxes = new QGridLayout(fluxGroup);
    for (int mode = 0; mode < 3; ++mode) {
        fluxes->addWidget(fluxButtons[mode], mode, 0);
        fluxes->addWidget(edits[Box::VolumeFlux + mode], mode, 1);
        fluxes->addWidget(Unit(UnitLabel(static_cast<Box>(Box::VolumeFlux + mode)), fluxGroup),
                          mode, 2);
    }

    // Tab follows the rows, each mode button before its box; the disabled boxes and the
    // unchecked buttons of a group are passed over.
    QWidget* const order[] = {edits[Box::Temperature],      humidityButtons[0],
                              edits[Box::RelativeHumidity], humidityButtons[1],
                              edits[Box::HumidityRatio],    fluxButtons[0],
                              edits[Box::VolumeFlux],       fluxButtons[1],
                              edits[Box::MoistFlux],        fluxButtons[2],
                              edits[Box::DryFlux]};
    for (std::size_t i = 1; i < std::size(order); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);

    for (int i = 0; i < PointParameterBoxes::boxCount; ++i) {
        const Box box = static_cast<Box>(i);
        connect(edits[box], &QLineEdit::textEdited, this,
                [this, box](const QString& text) { OnEdited(box, text); });
    }
    for (int mode = 0; mode < 2; ++mode)
        connect(humidityButtons[mode], &QRadioButton::clicked, this, [this, mode] {
            boxes.SetHumidityMode(static_cast<PointParameterBoxes::HumidityMode>(mode));
            RefreshEnabled();
        });
    for (int mode = 0; mode < 3; ++mode)
        connect(fluxButtons[mode], &QRadioButton::clicked, this, [this, mode] {
            boxes.SetFluxMode(static_cast<PointParameterBoxes::FluxMode>(mode));
            RefreshEnabled();
        });
    humidityButtons[boxes.GetHumidityMode()]->setChecked(true);
    fluxButtons[boxes.GetFluxMode()]->setChecked(true);
    Refresh(std::nullopt);
    RefreshEnabled();
}

QString CPointParameterEdits::UnitLabel(Box box) const {
    // The SI temperature keeps the dialogs' own unit text.
    if (box == Box::Temperature && !boxes.IsConverted(box))
        return tr("st. C");
    return QString::fromLatin1(boxes.UnitText(box));
}

void CPointParameterEdits::OnEdited(Box box, const QString& text) {
    boxes.SetText(box, text.toStdString(), edits[box]->hasFocus());
    Refresh(box);
}

void CPointParameterEdits::Refresh(std::optional<Box> typed) {
    for (int i = 0; i < PointParameterBoxes::boxCount; ++i) {
        const Box box = static_cast<Box>(i);
        const QString text = QString::fromStdString(boxes.GetText(box));
        if (box != typed && edits[box]->text() != text)
            edits[box]->setText(text);
    }
}

void CPointParameterEdits::RefreshEnabled() {
    for (int i = 0; i < PointParameterBoxes::boxCount; ++i) {
        const Box box = static_cast<Box>(i);
        edits[box]->setEnabled(boxes.IsEnabled(box));
    }
}

QString CPointParameterEdits::Message(const DialogInputError& error) {
    switch (error.kind) {
    case DialogInputError::Kind::NotANumber:
        return tr("Enter a number.");
    case DialogInputError::Kind::OutOfRange:
        return tr("Enter a number between %1 and %2.")
            .arg(Number(error.minimum), Number(error.maximum));
    case DialogInputError::Kind::NameRefused:
        break;
    }
    return QString::fromStdString(error.message);
}

void CPointParameterEdits::ShowError(const DialogInputError& error, QWidget* parent) const {
    QMessageBox::warning(parent, QString::fromStdString(LoadString(IDS_APP_TITLE)), Message(error));
    if (error.box) {
        CEditEx* edit = edits[*error.box];
        edit->setFocus(Qt::OtherFocusReason);
        edit->selectAll();
    }
}
