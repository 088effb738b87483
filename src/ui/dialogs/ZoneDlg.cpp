#include "ui/dialogs/ZoneDlg.h"

#include "chart/ZonePresets.h"
#include "resources/NumberFormat.h"
#include "resources/StringIds.h"
#include "resources/StringTable.h"
#include "ui/controls/ColorComboBox.h"
#include "ui/controls/EditEx.h"
#include "ui/dialogs/ColorSelection.h"
#include "ui/dialogs/DialogHelp.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

#include <string_view>

namespace {

struct QuantityRow {
    ZoneQuantity quantity;
    const char* label;
    const char* unit;
    const char* help;
};

const QuantityRow quantityRows[] = {
    {ZoneQuantity::t, QT_TRANSLATE_NOOP("CZoneDlg", "Dry-bulb &temperature"),
     QT_TRANSLATE_NOOP("CZoneDlg", "st. C"),
     QT_TRANSLATE_NOOP("CZoneDlg",
                       "The lowest and the highest dry-bulb temperature of the zone, in the unit "
                       "beside the boxes. Leave an end empty to leave it open.")},
    {ZoneQuantity::phi, QT_TRANSLATE_NOOP("CZoneDlg", "Relative &humidity"), "%",
     QT_TRANSLATE_NOOP("CZoneDlg", "The lowest and the highest relative humidity of the zone, "
                                   "percent. Leave an end empty to leave it open.")},
    {ZoneQuantity::x, QT_TRANSLATE_NOOP("CZoneDlg", "Humidity &ratio"), "kg/kg",
     QT_TRANSLATE_NOOP("CZoneDlg",
                       "The lowest and the highest humidity ratio x of the zone, water per dry air "
                       "in the unit beside the boxes. Leave an end empty to leave it open.")},
    {ZoneQuantity::tDewPoint, QT_TRANSLATE_NOOP("CZoneDlg", "&Dew point"),
     QT_TRANSLATE_NOOP("CZoneDlg", "st. C"),
     QT_TRANSLATE_NOOP("CZoneDlg",
                       "The lowest and the highest dew-point temperature of the zone, in the unit "
                       "beside the boxes (the frost point where the chart takes saturation over "
                       "ice). Leave an end empty to leave it open.")},
    {ZoneQuantity::h, QT_TRANSLATE_NOOP("CZoneDlg", "&Enthalpy"), "kJ/kg",
     QT_TRANSLATE_NOOP("CZoneDlg",
                       "The lowest and the highest specific enthalpy of the zone per dry air, in "
                       "the unit beside the boxes. Leave an end empty to leave it open.")},
};

std::size_t EditIndex(ZoneQuantity quantity, bool maximum) {
    return 2 * static_cast<std::size_t>(quantity) + (maximum ? 1 : 0);
}

QString Translated(const char* text) {
    return QCoreApplication::translate("CZoneDlg", text);
}

// The unit beside a row's boxes; the SI temperature keeps the dialog's own unit text.
QString UnitLabel(const CZoneDlgModel& model, const QuantityRow& row) {
    const std::string_view unit = model.UnitText(row.quantity);
    if (unit == UnitOf(UnitSystem::SI, Quantity::Temperature).text)
        return Translated(row.unit);
    return QString::fromLatin1(unit.data(), static_cast<int>(unit.size()));
}

// The presets' help with their temperatures in °F, read from the presets.
QString InchPoundPresetsHelp(const CZoneDlgModel& model) {
    QString text = Translated(
        "The zone to start from: the comfort ranges of EN 16798-1 category II (heating season %1 "
        "to %2, cooling season %3 to %4, both 25 to 60 %) and the envelopes of ASHRAE TC 9.9 for "
        "data centres (recommended: %5 to %6, dew point %7 to %8, at most 60 %; class A1 "
        "allowable: %9 to %10, 8 to 80 %, dew point %11 to %12). Choosing one writes its bounds "
        "below; \"User zone\" keeps the bounds you type.");
    const auto presets = ZonePresets();
    const auto add = [&](ZoneQuantity quantity, const ZoneRange& range) {
        for (const std::optional<double>& end : {range.min, range.max})
            text = text.arg(QString::fromStdString(model.ShownText(quantity, end.value_or(0.0))) +
                            QLatin1Char(' ') + QString::fromLatin1(model.UnitText(quantity)));
    };
    add(ZoneQuantity::t, presets[0].bounds.t);
    add(ZoneQuantity::t, presets[1].bounds.t);
    add(ZoneQuantity::t, presets[2].bounds.t);
    add(ZoneQuantity::tDewPoint, presets[2].bounds.tDewPoint);
    add(ZoneQuantity::t, presets[3].bounds.t);
    add(ZoneQuantity::tDewPoint, presets[3].bounds.tDewPoint);
    return text;
}

} // namespace

CZoneDlg::CZoneDlg(CZoneDlgModel& dialogModel, QWidget* parent)
    : QDialog(parent), model(dialogModel), presetBox(new QComboBox(this)),
      nameEdit(new CEditEx(this)), colorBox(new CColorComboBox(this)),
      layerBox(new QComboBox(this)), limitButton(new QPushButton(this)) {
    setObjectName(QStringLiteral("zoneDialog"));
    setWindowTitle(model.IsNewZone() ? tr("New Zone") : tr("Edit Zone"));

    presetBox->setObjectName(QStringLiteral("zonePreset"));
    presetBox->addItem(tr("User zone"), CZoneDlgModel::userZone);
    int index = 0;
    for (const ZonePreset& preset : ZonePresets())
        presetBox->addItem(QString::fromStdString(LoadString(preset.nameId)), index++);
    presetBox->setWhatsThis(IsInchPound(model.GetUnits())
                                ? InchPoundPresetsHelp(model)
                                : tr("The zone to start from: the comfort ranges of EN 16798-1 "
                                     "category II (heating season 20 "
                                     "to 24 deg. C, cooling season 23 to 26 deg. C, both 25 to 60 "
                                     "%) and the envelopes of "
                                     "ASHRAE TC 9.9 for data centres (recommended: 18 to 27 deg. "
                                     "C, dew point -9 to 15 deg. C, "
                                     "at most 60 %; class A1 allowable: 15 to 32 deg. C, 8 to 80 "
                                     "%, dew point -12 to 17 deg. "
                                     "C). Choosing one writes its bounds below; \"User zone\" "
                                     "keeps the bounds you type."));
    nameEdit->setObjectName(QStringLiteral("zoneName"));
    nameEdit->SetNumericOnly(false);
    nameEdit->setWhatsThis(
        tr("The name of the zone, drawn at its top. Zones of one layer have names of their own."));
    colorBox->setObjectName(QStringLiteral("zoneColor"));
    SelectOrAddColor(colorBox, model.color);
    colorBox->setWhatsThis(tr("The colour of the zone's outline, name and translucent fill."));
    layerBox->setObjectName(QStringLiteral("zoneLayer"));
    for (const std::string& name : model.GetLayerNames())
        layerBox->addItem(QString::fromStdString(name));
    layerBox->setCurrentText(QString::fromStdString(model.layer));
    layerBox->setWhatsThis(
        tr("The layer that holds the zone: it is shown with the layer, and the report lists the "
           "layer's points inside it. Choose another layer to move the zone there."));
    limitButton->setText(tr("Add the ASHRAE 55 &limit x ≤ %1").arg(HumidityRatioLimitText()));
    limitButton->setObjectName(QStringLiteral("zoneHumidityRatioLimit"));
    limitButton->setAutoDefault(false);
    limitButton->setWhatsThis(tr("Sets the highest humidity ratio to %1, the upper humidity limit "
                                 "of ASHRAE Standard 55, for example on a comfort zone.")
                                  .arg(HumidityRatioLimitText()));

    auto* top = new QGridLayout;
    const auto addRow = [top, this](int row, const QString& text, QWidget* field) {
        auto* label = new QLabel(text, this);
        label->setBuddy(field);
        top->addWidget(label, row, 0);
        top->addWidget(field, row, 1);
    };
    addRow(0, tr("&Preset:"), presetBox);
    addRow(1, tr("&Name:"), nameEdit);
    addRow(2, tr("&Color:"), colorBox);
    addRow(3, tr("La&yer:"), layerBox);
    top->setColumnMinimumWidth(1, 280);

    auto* bounds = new QGroupBox(tr("Bounds"), this);
    auto* grid = new QGridLayout(bounds);
    grid->addWidget(new QLabel(tr("Minimum"), bounds), 0, 1);
    grid->addWidget(new QLabel(tr("Maximum"), bounds), 0, 2);
    int row = 1;
    for (const QuantityRow& each : quantityRows) {
        auto* label = new QLabel(Translated(each.label), bounds);
        grid->addWidget(label, row, 0);
        for (const bool maximum : {false, true}) {
            auto* edit = new CEditEx(bounds);
            edit->setObjectName(QStringLiteral("zoneBound%1%2")
                                    .arg(static_cast<int>(each.quantity))
                                    .arg(maximum ? QStringLiteral("Max") : QStringLiteral("Min")));
            edit->setWhatsThis(Translated(each.help));
            edit->setText(QString::fromStdString(model.GetBoundText(each.quantity, maximum)));
            connect(edit, &QLineEdit::textEdited, this,
                    [this, quantity = each.quantity, maximum](const QString& text) {
                        model.SetBoundText(quantity, maximum, text.toStdString());
                        ShowPreset();
                    });
            boundEdits[EditIndex(each.quantity, maximum)] = edit;
            grid->addWidget(edit, row, maximum ? 2 : 1);
        }
        label->setBuddy(GetBoundEdit(each.quantity, false));
        grid->addWidget(new QLabel(UnitLabel(model, each), bounds), row, 3);
        ++row;
    }
    grid->addWidget(limitButton, row, 0, 1, 4);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("okButton"));
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("cancelButton"));
    buttons->button(QDialogButtonBox::Ok)->setText(tr("OK"));
    buttons->button(QDialogButtonBox::Cancel)->setText(tr("Cancel"));
    connect(buttons, &QDialogButtonBox::accepted, this, &CZoneDlg::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CZoneDlg::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(bounds);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(presetBox, &QComboBox::activated, this, [this](int item) {
        model.name = nameEdit->text().toStdString();
        model.ChoosePreset(presetBox->itemData(item).toInt());
        nameEdit->setText(QString::fromStdString(model.name));
        ShowBounds();
    });
    connect(limitButton, &QPushButton::clicked, this, [this] {
        model.AddHumidityRatioLimit();
        ShowBounds();
    });
    ShowPreset();
    EnableDialogHelp(this);
    nameEdit->setText(QString::fromStdString(model.name));
    nameEdit->setFocus();
    nameEdit->selectAll();
}

QString CZoneDlg::HumidityRatioLimitText() const {
    return QString::fromStdString(model.HumidityRatioLimitText()) + QLatin1Char(' ') +
           QString::fromLatin1(model.UnitText(ZoneQuantity::x));
}

CEditEx* CZoneDlg::GetBoundEdit(ZoneQuantity quantity, bool maximum) const {
    return boundEdits[EditIndex(quantity, maximum)];
}

void CZoneDlg::ShowBounds() {
    for (const QuantityRow& each : quantityRows)
        for (const bool maximum : {false, true})
            GetBoundEdit(each.quantity, maximum)
                ->setText(QString::fromStdString(model.GetBoundText(each.quantity, maximum)));
    ShowPreset();
}

void CZoneDlg::ShowPreset() {
    presetBox->setCurrentIndex(presetBox->findData(model.GetPreset()));
}

QString CZoneDlg::RefusalText(const ZoneDlgRefusal& refusal, const CZoneDlgModel& model) {
    switch (refusal.kind) {
    case ZoneDlgRefusal::EmptyName:
        return QString::fromStdString(LoadString(IDS_ZERO_CHARACTERS));
    case ZoneDlgRefusal::NameTaken:
        return tr("A zone named %1 is on the layer %2 already.")
            .arg(QString::fromStdString(model.name), QString::fromStdString(model.layer));
    case ZoneDlgRefusal::NotANumber:
        return tr("Enter a number.");
    case ZoneDlgRefusal::OutOfRange: {
        const ValueRange limits = model.ShownLimits(refusal.quantity);
        return tr("Enter a number between %1 and %2.")
            .arg(QString::fromStdString(FormatNumber("%g", limits.low)),
                 QString::fromStdString(FormatNumber("%g", limits.high)));
    }
    case ZoneDlgRefusal::MinAboveMax:
        return tr("The minimum lies above the maximum.");
    case ZoneDlgRefusal::NoBound:
        return tr("Give the zone at least one bound.");
    case ZoneDlgRefusal::OffTheChart:
        break;
    }
    return tr("No state of the chart meets these bounds.");
}

void CZoneDlg::accept() {
    model.name = nameEdit->text().toStdString();
    model.color = colorBox->GetSelectedColor();
    model.layer = layerBox->currentText().toStdString();
    for (const QuantityRow& each : quantityRows)
        for (const bool maximum : {false, true})
            model.SetBoundText(each.quantity, maximum,
                               GetBoundEdit(each.quantity, maximum)->text().toStdString());
    const std::optional<ZoneDlgRefusal> refusal = model.Check();
    if (!refusal) {
        QDialog::accept();
        return;
    }
    QMessageBox::warning(this, windowTitle(), RefusalText(*refusal, model));
    QLineEdit* field = nameEdit;
    switch (refusal->kind) {
    case ZoneDlgRefusal::NotANumber:
    case ZoneDlgRefusal::OutOfRange:
    case ZoneDlgRefusal::MinAboveMax:
        field = GetBoundEdit(refusal->quantity, refusal->maximum);
        break;
    case ZoneDlgRefusal::NoBound:
    case ZoneDlgRefusal::OffTheChart:
        field = GetBoundEdit(ZoneQuantity::t, false);
        break;
    default:
        break;
    }
    field->setFocus();
    field->selectAll();
}
