#include "ui/panes/PointFormView.h"

#include "document/AirPoint.h"
#include "document/Hints.h"
#include "document/PointTexts.h"
#include "document/PsycharDoc.h"
#include "document/ZoneMembership.h"
#include "resources/NumberFormat.h"
#include "resources/StringIds.h"
#include "resources/StringTable.h"
#include "ui/controls/EditEx.h"
#include "ui/controls/HelpRequest.h"
#include "ui/controls/Icons.h"
#include "ui/controls/SpinButtonCtrlEx.h"
#include "ui/controls/StaticEx.h"
#include "ui/controls/ToolTipCtrlEx.h"
#include "ui/logic/DialogControlIds.h"
#include "ui/logic/PressureEntry.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QResizeEvent>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QToolButton>

#include <algorithm>
#include <string_view>

namespace {

// The unit of each row, translated in the context of CPointFormView. Row 1 is the
// pressure, rows 2 to 12 the properties of a state in StateProperty order.
constexpr std::array<const char*, CPointFormView::rowCount> rowUnits = {
    QT_TRANSLATE_NOOP("CPointFormView", "hPa"),    QT_TRANSLATE_NOOP("CPointFormView", "deg. C"),
    QT_TRANSLATE_NOOP("CPointFormView", "%"),      QT_TRANSLATE_NOOP("CPointFormView", "kg/kg"),
    QT_TRANSLATE_NOOP("CPointFormView", "kJ/kg"),  QT_TRANSLATE_NOOP("CPointFormView", "m3/kg"),
    QT_TRANSLATE_NOOP("CPointFormView", "kg/m3"),  QT_TRANSLATE_NOOP("CPointFormView", "deg. C"),
    QT_TRANSLATE_NOOP("CPointFormView", "deg. C"), QT_TRANSLATE_NOOP("CPointFormView", "Pa"),
    QT_TRANSLATE_NOOP("CPointFormView", "kg/kg"),  QT_TRANSLATE_NOOP("CPointFormView", "kg/kg"),
};

int RowIconId(int row) {
    return row == 1 ? PointFormViewIds::pressureIcon
                    : PointFormViewIds::propertyIcons[static_cast<std::size_t>(row - 2)];
}

int RowEditId(int row) {
    return row == 1 ? PointFormViewIds::pressureEdit
                    : PointFormViewIds::propertyEdits[static_cast<std::size_t>(row - 2)];
}

constexpr int iconSize = 20; // pixels
// The row icons are images 2 to 13 of the parameter pictures.
constexpr int firstRowIcon = 2;
constexpr int pressurePageStep = 10; // spin steps

// The text of row 2 .. 12 for a value of its property.
QString RowValueText(int row, double value, UnitSystem units) {
    return QString::fromStdString(
        StateValueText(static_cast<StateProperty>(row - 2), value, units));
}

// The unit of row 1 .. 12: the panel's own texts in SI, the unit system's otherwise.
QString RowUnitText(int row, UnitSystem units) {
    const char* siText = rowUnits[static_cast<std::size_t>(row - 1)];
    const char* shown = row == 1 ? UnitOf(units, Quantity::Pressure).text
                                 : StatePropertyUnit(static_cast<StateProperty>(row - 2), units);
    const char* si = row == 1
                         ? UnitOf(UnitSystem::SI, Quantity::Pressure).text
                         : StatePropertyUnit(static_cast<StateProperty>(row - 2), UnitSystem::SI);
    if (std::string_view(shown) == si)
        return QCoreApplication::translate("CPointFormView", siText);
    return QString::fromLatin1(shown);
}

CStaticEx* IconLabel(int controlId, const QIcon& icon, QWidget* parent) {
    auto* label = new CStaticEx(parent);
    SetControlId(label, controlId);
    label->setFixedSize(iconSize, iconSize);
    label->setAlignment(Qt::AlignCenter);
    label->setPixmap(icon.pixmap(QSize(iconSize, iconSize), label->devicePixelRatioF()));
    return label;
}

int ValueWidth(const QWidget& edit) {
    return edit.fontMetrics().horizontalAdvance(QStringLiteral("0000.00")) + 8;
}

// The width an edit takes to show the text whole: its frame and margins around the text.
int FittingWidth(const QLineEdit& edit, const QString& text) {
    QStyleOptionFrame option;
    option.initFrom(&edit);
    option.lineWidth = edit.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &edit);
    const QMargins margins = edit.textMargins();
    // QLineEdit keeps two pixels on either side of its text.
    const int textWidth =
        edit.fontMetrics().horizontalAdvance(text) + 4 + margins.left() + margins.right();
    return edit.style()
        ->sizeFromContents(QStyle::CT_LineEdit, &option, QSize(textWidth, edit.height()), &edit)
        .width();
}

CEditEx* ValueEdit(int controlId, QWidget* parent) {
    auto* edit = new CEditEx(parent);
    SetControlId(edit, controlId);
    edit->setReadOnly(true);
    edit->setAlignment(Qt::AlignRight);
    // Wide enough for the longest value shown ("1013.25", "< -50.0") and no wider by
    // default, so that the form fits its narrow pane.
    edit->setMinimumWidth(ValueWidth(*edit));
    edit->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    return edit;
}

} // namespace

CPointFormView::CPointFormView(CPsycharDoc& doc, QWidget* parent)
    : QScrollArea(parent), document(doc), toolTips(new CToolTipCtrlEx(this)) {
    BuildForm();
    ReserveZoneLines();
    // A splitter pane: it shrinks as far as the user drags the bar, and scrolls.
    setMinimumSize(1, 1);

    // The initial update: the document's pressure, zero values, no state.
    ShowUnits();
    for (int row = 2; row <= rowCount; ++row)
        valueTexts[static_cast<std::size_t>(row - 2)] = RowValueText(row, 0.0, units);
    TransferToControls();

    for (int row = 1; row <= rowCount; ++row)
        toolTips->AddControlTip(GetValueEdit(row), IDS_REPORT_ATMOSPHERIC_PRESSURE + row - 1);
    toolTips->AddControlTip(pressureSpin, IDS_REPORT_ATMOSPHERIC_PRESSURE);
    connect(pressureSpin, &CSpinButtonCtrlEx::positionChanged, this,
            &CPointFormView::OnPressureSpin);
    CEditEx* pressureEdit = valueEdits[0];
    connect(pressureEdit, &QLineEdit::returnPressed, this, &CPointFormView::OnPressureEntered);
    // A pressure typed and left without Enter is not taken: the box shows the chart's again.
    connect(pressureEdit, &QLineEdit::editingFinished, this, [this, pressureEdit] {
        if (pressureEdit->text() != PressureText(steps.exactFormat))
            ShowPressure(steps.exactFormat);
    });
    connect(altitudeButton, &QToolButton::clicked, this, &CPointFormView::altitudeRequested);

    document.AddView(this);
}

CPointFormView::~CPointFormView() {
    document.RemoveView(this);
}

CEditEx* CPointFormView::GetValueEdit(int row) const {
    if (row < 1 || row > rowCount)
        return nullptr;
    return valueEdits[static_cast<std::size_t>(row - 1)];
}

void CPointFormView::BuildForm() {
    auto* form = new QWidget(this);
    auto* grid = new QGridLayout(form);
    grid->setContentsMargins(2, 2, 2, 2);
    grid->setHorizontalSpacing(3);
    grid->setVerticalSpacing(0);

    for (int row = 1; row <= rowCount; ++row) {
        const int line = row - 1;
        grid->addWidget(IconLabel(RowIconId(row), ParameterIcon(firstRowIcon + row - 1), form),
                        line, 0);
        grid->addWidget(new QLabel(QStringLiteral("="), form), line, 1);
        CEditEx* edit = ValueEdit(RowEditId(row), form);
        valueEdits[static_cast<std::size_t>(row - 1)] = edit;
        if (row == 1) {
            // The spin sits on the right edge of the pressure edit, as its buddy. The edit
            // itself is as wide as a value edit, so that a typed pressure ("1013.25")
            // shows whole.
            pressureSpin = new CSpinButtonCtrlEx(form);
            SetControlId(pressureSpin, PointFormViewIds::pressureSpin);
            pressureSpin->SetBuddy(edit);
            pressureSpin->SetPageStep(pressurePageStep);
            edit->setReadOnly(false);
            edit->setMinimumWidth(ValueWidth(*edit));
            auto* pressureBox = new QHBoxLayout;
            pressureBox->setSpacing(0);
            pressureBox->addWidget(edit, 1);
            pressureBox->addWidget(pressureSpin);
            grid->addLayout(pressureBox, line, 2);
        } else {
            grid->addWidget(edit, line, 2);
        }
        auto* unit = new QLabel(QCoreApplication::translate(
                                    "CPointFormView", rowUnits[static_cast<std::size_t>(row - 1)]),
                                form);
        unitLabels[static_cast<std::size_t>(row - 1)] = unit;
        if (row == 1) {
            altitudeButton = new QToolButton(form);
            altitudeButton->setObjectName(QStringLiteral("altitudeButton"));
            altitudeButton->setText(QStringLiteral("..."));
            altitudeButton->setAutoRaise(true);
            altitudeButton->setToolTip(tr("Pressure from altitude"));
            altitudeButton->setWhatsThis(
                tr("Sets the chart's pressure to that of the standard atmosphere at an "
                   "altitude."));
            auto* unitBox = new QHBoxLayout;
            unitBox->setSpacing(0);
            unitBox->addWidget(unit);
            unitBox->addWidget(altitudeButton);
            grid->addLayout(unitBox, line, 3);
        } else {
            grid->addWidget(unit, line, 3);
        }
    }

    auto* stateLine = new QHBoxLayout;
    stateLine->setSpacing(3);
    stateLine->addWidget(new QLabel(tr("State:"), form));
    stateEdit = new CEditEx(form);
    stateEdit->SetNumericOnly(false);
    stateEdit->setReadOnly(true);
    SetControlId(stateEdit, PointFormViewIds::stateEdit);
    // As wide as the longest of the three states, so that none is cut off.
    int stateWidth = 0;
    for (const int state : {IDS_NOT_SATURATED, IDS_FOG_WATER, IDS_FOG_RIME})
        stateWidth = std::max(stateWidth,
                              FittingWidth(*stateEdit, QString::fromStdString(LoadString(state))));
    stateEdit->setMinimumWidth(stateWidth);
    stateLine->addWidget(stateEdit, 1);
    stateIcon = IconLabel(PointFormViewIds::stateIcon, QIcon(), form);
    stateLine->addWidget(stateIcon);
    grid->addLayout(stateLine, rowCount, 0, 1, 4);
    zonesLabel = new QLabel(form);
    zonesLabel->setObjectName(QStringLiteral("zonesLabel"));
    zonesLabel->setWordWrap(true);
    grid->addWidget(zonesLabel, rowCount + 1, 0, 1, 4);
    grid->setRowStretch(rowCount + 2, 1);
    grid->setColumnStretch(2, 1);

    setWidget(form);
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
}

void CPointFormView::OnUpdate(CDocumentView*, int hint, CSerializable* object) {
    switch (hint) {
    case HINT_POINTER_STATE:
        if (const auto* point = dynamic_cast<const CAirPoint*>(object)) {
            ShowState(point->air);
            TransferToControls();
        }
        break;
    case HINT_CLEAR_PANEL:
        ClearState();
        TransferToControls();
        break;
    case HINT_REBUILD:
        // The units may have changed: the rows show them, and the values go until the
        // pointer shows a state again.
        if (document.displayUnits != units) {
            ShowUnits();
            ClearState();
            TransferToControls();
            break;
        }
        ReserveZoneLines();
        // Another window's panel may have stepped the pressure of this document: show the
        // pressure the chart is drawn for, so that the next step starts from it.
        if (steps.Shown(document.settings.pointSettings.pressure) != pressure) {
            pressure = steps.Shown(document.settings.pointSettings.pressure);
            ShowPressure(steps.exactFormat);
            pressureSpin->SetPos(steps.Position(document.settings.pointSettings.pressure));
        }
        break;
    default:
        break;
    }
}

void CPointFormView::ShowState(const CAir& air) {
    for (int row = 2; row <= rowCount; ++row)
        valueTexts[static_cast<std::size_t>(row - 2)] =
            RowValueText(row, StatePropertyValue(air, static_cast<StateProperty>(row - 2)), units);
    stateText = QString::fromStdString(StateText(air.state));
    stateIconId = air.state == AirState::WaterFog ? waterFogIcon
                  : air.state == AirState::IceFog ? iceFogIcon
                                                  : 0;
    QStringList zones;
    for (const std::string& name : ZonesContaining(document, air.x, air.h))
        zones.append(QString::fromStdString(name));
    zonesText = zones.isEmpty() ? QString() : tr("Zones: %1").arg(zones.join(QStringLiteral(", ")));
}

void CPointFormView::ReserveZoneLines() {
    QStringList names;
    for (const auto& layer : document.GetLayers())
        if (document.ShowsUserLayer(*layer))
            for (const Zone& zone : layer->GetZones())
                names.append(QString::fromStdString(zone.name));
    int height = 0;
    if (!names.isEmpty()) {
        const QString all = tr("Zones: %1").arg(names.join(QStringLiteral(", ")));
        const QMargins margins = widget()->layout()->contentsMargins();
        const int width = std::max(viewport()->width() - margins.left() - margins.right(), 1);
        height = zonesLabel->fontMetrics()
                     .boundingRect(QRect(0, 0, width, 1 << 20), Qt::TextWordWrap, all)
                     .height();
    }
    if (zonesLabel->minimumHeight() == height)
        return;
    zonesLabel->setMinimumHeight(height);
    emit zoneLinesReserved();
}

void CPointFormView::resizeEvent(QResizeEvent* event) {
    QScrollArea::resizeEvent(event);
    ReserveZoneLines();
}

void CPointFormView::ShowUnits() {
    units = document.displayUnits;
    steps = PressureSteps::Of(units);
    for (int row = 1; row <= rowCount; ++row)
        unitLabels[static_cast<std::size_t>(row - 1)]->setText(RowUnitText(row, units));
    const double pascals = document.settings.pointSettings.pressure;
    pressure = steps.Shown(pascals);
    ShowPressure(steps.exactFormat);
    pressureSpin->SetRange(steps.lowest, steps.highest);
    pressureSpin->SetPos(steps.Position(pascals));
    emit unitsShown();
}

void CPointFormView::ClearState() {
    for (QString& text : valueTexts)
        text.clear();
    stateText.clear();
    stateIconId = 0;
    zonesText.clear();
}

QString CPointFormView::PressureText(const char* format) const {
    return QString::fromStdString(FormatNumber(format, pressure));
}

void CPointFormView::ShowPressure(const char* format) {
    valueEdits[0]->setText(PressureText(format));
}

void CPointFormView::TransferToControls() {
    for (int row = 2; row <= rowCount; ++row)
        valueEdits[static_cast<std::size_t>(row - 1)]->setText(
            valueTexts[static_cast<std::size_t>(row - 2)]);
    stateEdit->setText(stateText);
    zonesLabel->setText(zonesText);
    const QIcon icon = StateIcon(stateIconId == waterFogIcon ? 1
                                 : stateIconId == iceFogIcon ? 2
                                                             : 0);
    if (icon.isNull())
        stateIcon->clear();
    else
        stateIcon->setPixmap(
            icon.pixmap(QSize(iconSize, iconSize), stateIcon->devicePixelRatioF()));
}

void CPointFormView::OnPressureSpin(int position) {
    ApplyPressure(steps.Pascals(position));
    ShowPressure(steps.steppedFormat);
}

void CPointFormView::OnPressureEntered() {
    CEditEx* edit = valueEdits[0];
    const PressureEntry entry = PressureEntry::FromShown(edit->text().toStdString(), units);
    if (!entry.IsAccepted()) {
        QMessageBox::warning(this, QString::fromStdString(LoadString(IDS_APP_TITLE)),
                             QString::fromStdString(entry.refusal));
        ShowPressure(steps.exactFormat);
        edit->setFocus(Qt::OtherFocusReason);
        edit->selectAll();
        return;
    }
    if (entry.pressure != document.settings.pointSettings.pressure)
        ApplyPressure(entry.pressure);
    ShowPressure(steps.exactFormat);
}

void CPointFormView::TakePressure(double pascals) {
    if (pascals == document.settings.pointSettings.pressure)
        return;
    ApplyPressure(pascals);
    ShowPressure(steps.exactFormat);
}

void CPointFormView::ApplyPressure(double pascals) {
    pressure = steps.Shown(pascals);
    pressureSpin->SetPos(steps.Position(pascals));
    // The pressure is saved with the document: each change is an edit that undo takes back,
    // named in the unit the panel shows.
    if (editHistory)
        editHistory->BeginEdit(
            IsInchPound(units)
                ? FormatMessage(IDS_EDIT_PRESSURE_IN,
                                {FormatNumber(NumberUnitFormatOf(units, Quantity::Pressure),
                                              steps.Shown(pascals))})
                : FormatMessage(IDS_EDIT_PRESSURE, {FormatNumber("%.15g", pascals / 100.0)}));
    document.SetPressure(pascals);
    if (editHistory)
        editHistory->EndEdit();
}
