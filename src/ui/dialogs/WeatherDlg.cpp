#include "ui/dialogs/WeatherDlg.h"

#include "document/PsycharDoc.h"
#include "resources/StringIds.h"
#include "resources/StringTable.h"
#include "ui/controls/ButtonEx.h"
#include "ui/controls/EditEx.h"
#include "ui/controls/StaticEx.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QVBoxLayout>

namespace {

using Row = WeatherDlgModel::Row;

// The rows of each group of the dialog.
constexpr Row dataRows[] = {Row::Source, Row::Location, Row::Hours, Row::Pressure};
constexpr Row designRows[] = {Row::HeatingTemperature, Row::HeatingHumidityRatio,
                              Row::CoolingTemperature, Row::CoolingWetBulb, Row::Enthalpy};
constexpr Row extremeRows[] = {Row::LowestTemperature, Row::HighestTemperature,
                               Row::HighestHumidityRatio, Row::HighestEnthalpy};

// The characters a source's name or location may widen the dialog to.
constexpr int longestShownText = 50;

} // namespace

CWeatherDlg::CWeatherDlg(CPsycharDoc& document, IEditHistory* history, QWidget* parent)
    : QDialog(parent), document(document), history(history), model(document) {
    setObjectName(QStringLiteral("weatherDialog"));
    setWindowTitle(tr("Weather Data"));
    warn = [this](const QString& message) {
        QMessageBox::warning(this, QString::fromStdString(LoadString(IDS_APP_TITLE)), message);
    };

    const auto group = [this](const QString& title, auto& rows) {
        auto* box = new QGroupBox(title, this);
        auto* form = new QFormLayout(box);
        form->setLabelAlignment(Qt::AlignLeft);
        for (const Row row : rows)
            for (const WeatherDlgModel::ShownRow& shown : model.Rows())
                if (shown.row == row) {
                    auto* value = new CStaticEx(QString::fromStdString(shown.value), box);
                    value->setTextInteractionFlags(Qt::TextSelectableByMouse);
                    if (row == Row::Source || row == Row::Location)
                        value->SetElided(value->fontMetrics().averageCharWidth() *
                                         longestShownText);
                    form->addRow(new CStaticEx(LabelOf(row), box), value);
                    values.emplace_back(row, value);
                }
        return box;
    };

    conditionBox = new QComboBox(this);
    conditionBox->setObjectName(QStringLiteral("conditionBox"));
    conditionBox->addItem(tr("Heating design (99.6 %)"));
    conditionBox->addItem(tr("Cooling design (0.4 %)"));
    conditionBox->setWhatsThis(tr("The design condition to place on the active layer."));
    auto* edit = new CEditEx(this);
    edit->SetNumericOnly(false);
    nameEdit = edit;
    nameEdit->setObjectName(QStringLiteral("nameEdit"));
    nameEdit->setWhatsThis(tr("The name of the new air point."));
    placeButton = new CButtonEx(tr("&Place as point"), this);
    placeButton->setObjectName(QStringLiteral("placeButton"));
    placeButton->setWhatsThis(
        tr("Puts an air point at the design condition on the active layer. Undo takes it away."));
    placedNote = new QLabel(this);
    placedNote->setObjectName(QStringLiteral("placedNote"));
    auto* placeBox = new QGroupBox(tr("Place as point"), this);
    auto* placeForm = new QFormLayout(placeBox);
    auto* conditionLabel = new QLabel(tr("&Condition:"), placeBox);
    conditionLabel->setBuddy(conditionBox);
    auto* nameLabel = new QLabel(tr("&Name:"), placeBox);
    nameLabel->setBuddy(nameEdit);
    placeForm->addRow(conditionLabel, conditionBox);
    placeForm->addRow(nameLabel, nameEdit);
    auto* placeRow = new QHBoxLayout;
    placeRow->addWidget(placedNote, 1);
    placeRow->addWidget(placeButton);
    placeForm->addRow(placeRow);
    connect(conditionBox, &QComboBox::currentIndexChanged, this, [this] { ProposeName(); });
    connect(placeButton, &QPushButton::clicked, this, &CWeatherDlg::Place);
    ProposeName();

    auto* close = new CButtonEx(tr("Close"), this);
    close->setObjectName(QStringLiteral("closeButton"));
    close->setWhatsThis(tr("Closes the dialog."));
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(close);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(group(tr("Data"), dataRows));
    layout->addWidget(group(tr("Design conditions"), designRows));
    layout->addWidget(group(tr("Extremes"), extremeRows));
    layout->addWidget(placeBox);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

QString CWeatherDlg::GetValueText(Row row) const {
    for (const auto& [shown, label] : values)
        if (shown == row)
            return label->text();
    return {};
}

QString CWeatherDlg::LabelOf(Row row) {
    switch (row) {
    case Row::Source:
        return tr("Source:");
    case Row::Location:
        return tr("Location:");
    case Row::Hours:
        return tr("Hours:");
    case Row::Pressure:
        return tr("Pressure:");
    case Row::HeatingTemperature:
        return tr("Heating dry bulb (99.6 %):");
    case Row::HeatingHumidityRatio:
        return tr("Mean coincident humidity ratio:");
    case Row::CoolingTemperature:
        return tr("Cooling dry bulb (0.4 %):");
    case Row::CoolingWetBulb:
        return tr("Mean coincident wet bulb:");
    case Row::Enthalpy:
        return tr("Enthalpy (0.4 %):");
    case Row::LowestTemperature:
        return tr("Lowest dry bulb:");
    case Row::HighestTemperature:
        return tr("Highest dry bulb:");
    case Row::HighestHumidityRatio:
        return tr("Highest humidity ratio:");
    case Row::HighestEnthalpy:
        return tr("Highest enthalpy:");
    }
    return {};
}

WeatherDlgModel::Condition CWeatherDlg::ChosenCondition() const {
    return conditionBox->currentIndex() == 1 ? WeatherDlgModel::Condition::Cooling
                                             : WeatherDlgModel::Condition::Heating;
}

void CWeatherDlg::ProposeName() {
    nameEdit->setText(QString::fromStdString(model.ProposedName(document, ChosenCondition())));
}

void CWeatherDlg::Place() {
    const std::string name = nameEdit->text().toStdString();
    if (const std::optional<DialogInputError> refused =
            WeatherDlgModel::CheckName(document, name)) {
        warn(QString::fromStdString(refused->message));
        nameEdit->setFocus();
        nameEdit->selectAll();
        return;
    }
    if (const std::optional<std::string> refused = model.CheckState(document, ChosenCondition())) {
        warn(QString::fromStdString(*refused));
        return;
    }
    if (model.Place(document, history, ChosenCondition(), name) == nullptr)
        return;
    placedNote->setText(tr("%1 placed.").arg(nameEdit->text()));
    ProposeName();
}
