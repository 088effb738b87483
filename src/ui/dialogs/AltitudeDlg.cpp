#include "ui/dialogs/AltitudeDlg.h"

#include "resources/NumberFormat.h"
#include "resources/StringIds.h"
#include "resources/StringTable.h"
#include "ui/controls/EditEx.h"
#include "ui/dialogs/DialogHelp.h"
#include "ui/logic/PressureEntry.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QVBoxLayout>

CAltitudeDlg::CAltitudeDlg(QWidget* parent, UnitSystem shownUnits)
    : QDialog(parent), altitude(new CEditEx(this)), pressureLabel(new QLabel(this)),
      units(shownUnits) {
    const bool inchPound = IsInchPound(units);
    setObjectName(QStringLiteral("altitudeDlg"));
    setWindowTitle(tr("Pressure from Altitude"));
    altitude->setObjectName(QStringLiteral("altitude"));
    altitude->setAlignment(Qt::AlignRight);
    altitude->setText(QStringLiteral("0"));
    altitude->selectAll();
    altitude->setWhatsThis(
        inchPound ? tr("Altitude above sea level, ft, from -3280 to 36089 ft: the chart takes "
                       "the pressure of the standard atmosphere there.")
                  : tr("Altitude above sea level, m, from -1000 to 11000 m: the chart "
                       "takes the pressure of the standard atmosphere there."));
    pressureLabel->setObjectName(QStringLiteral("pressure"));
    pressureLabel->setWhatsThis(tr("The pressure of the standard atmosphere at the altitude, "
                                   "p = 101325 (1 - 2.25577e-5 z)^5.2559 Pa."));
    pressureLabel->setMinimumWidth(pressureLabel->fontMetrics().horizontalAdvance(
        tr("%1 hPa").arg(QStringLiteral("0000.00"))));
    connect(altitude, &QLineEdit::textEdited, this, &CAltitudeDlg::ShowPressure);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &CAltitudeDlg::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* altitudeRow = new QHBoxLayout;
    altitudeRow->addWidget(altitude);
    altitudeRow->addWidget(
        new QLabel(inchPound ? QStringLiteral("ft") : QStringLiteral("m"), this));
    auto* altitudeLabel = new QLabel(tr("&Altitude:"), this);
    altitudeLabel->setBuddy(altitude);
    auto* form = new QFormLayout;
    form->addRow(altitudeLabel, altitudeRow);
    form->addRow(tr("Pressure:"), pressureLabel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    ShowPressure();
    EnableDialogHelp(this);
}

void CAltitudeDlg::ShowPressure() {
    const PressureEntry entry = PressureEntry::FromAltitude(altitude->text().toStdString(), units);
    if (!entry.IsAccepted())
        pressureLabel->setText(QString::fromStdString(notAvailableText));
    else if (IsInchPound(units))
        pressureLabel->setText(QString::fromStdString(
            FormatNumber(NumberUnitFormatOf(units, Quantity::Pressure),
                         ToShown(units, Quantity::Pressure, entry.pressure))));
    else
        pressureLabel->setText(
            tr("%1 hPa").arg(QString::fromStdString(FormatNumber("%.2f", entry.pressure / 100.0))));
}

void CAltitudeDlg::accept() {
    const PressureEntry entry = PressureEntry::FromAltitude(altitude->text().toStdString(), units);
    if (!entry.IsAccepted()) {
        QMessageBox::warning(this, QString::fromStdString(LoadString(IDS_APP_TITLE)),
                             QString::fromStdString(entry.refusal));
        altitude->setFocus(Qt::OtherFocusReason);
        altitude->selectAll();
        return;
    }
    pressure = entry.pressure;
    QDialog::accept();
}
