#include "ui/dialogs/TargetControls.h"

#include "ui/controls/EditEx.h"
#include "ui/logic/ProcessTargetEntry.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

CTargetControls::CTargetControls(ProcessTargetEntry& targetEntry, QWidget* parent)
    : QGroupBox(tr("Target"), parent), entry(targetEntry),
      useBox(new QCheckBox(tr("End at a tar&get"), this)), quantityBox(new QComboBox(this)),
      valueEdit(new CEditEx(this)), unitLabel(new QLabel(this)) {
    setObjectName(QStringLiteral("targetControls"));
    useBox->setObjectName(QStringLiteral("control%1").arg(ProcessTargetEntry::useControl));
    quantityBox->setObjectName(
        QStringLiteral("control%1").arg(ProcessTargetEntry::quantityControl));
    valueEdit->setObjectName(QStringLiteral("control%1").arg(ProcessTargetEntry::valueControl));
    useBox->setWhatsThis(tr("Ticked, the press on the start point creates the process at once, "
                            "ending where the chosen quantity reaches the value under the "
                            "process's own rule. Unticked, the end follows the drag."));
    quantityBox->setWhatsThis(tr("The quantity of the end point the process is sent to."));
    valueEdit->setWhatsThis(tr("The value of the quantity at the end point."));
    valueEdit->setAlignment(Qt::AlignRight);

    for (TargetQuantity quantity : entry.Quantities())
        quantityBox->addItem(QuantityName(static_cast<int>(quantity)));
    useBox->setChecked(entry.use);
    quantityBox->setCurrentIndex(entry.quantityIndex);
    valueEdit->setText(QString::fromStdString(entry.valueText));
    unitLabel->setText(UnitLabel(entry.UnitText()));

    connect(useBox, &QCheckBox::toggled, this, [this] { UpdateEnabled(); });
    connect(quantityBox, &QComboBox::currentIndexChanged, this, [this](int index) {
        entry.quantityIndex = index;
        unitLabel->setText(UnitLabel(entry.UnitText()));
    });

    auto* valueRow = new QHBoxLayout;
    valueRow->addWidget(quantityBox, 1);
    valueRow->addWidget(valueEdit);
    valueRow->addWidget(unitLabel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(useBox);
    layout->addLayout(valueRow);
    UpdateEnabled();
}

QString CTargetControls::QuantityName(int quantity) {
    switch (static_cast<TargetQuantity>(quantity)) {
    case TargetQuantity::Temperature:
        return tr("Temperature");
    case TargetQuantity::RelativeHumidity:
        return tr("Relative humidity");
    case TargetQuantity::HumidityRatio:
        return tr("Humidity ratio");
    case TargetQuantity::Enthalpy:
        return tr("Enthalpy");
    }
    return {};
}

QString CTargetControls::UnitLabel(const std::string& unit) {
    // The units of temperature read as words; the translation keeps them.
    if (unit == "st.C")
        return tr("st.C");
    if (unit == "deg F")
        return tr("deg F");
    return QString::fromStdString(unit);
}

void CTargetControls::SetAvailable(bool available) {
    setEnabled(available);
    UpdateEnabled();
}

void CTargetControls::UpdateEnabled() {
    const bool used = useBox->isChecked();
    quantityBox->setEnabled(used);
    valueEdit->setEnabled(used);
    unitLabel->setEnabled(used);
}

void CTargetControls::Store() {
    entry.use = isEnabled() && useBox->isChecked();
    entry.quantityIndex = quantityBox->currentIndex();
    entry.valueText = valueEdit->text().toStdString();
}
