#include "ui/dialogs/ChartDlg.h"

#include "resources/NumberFormat.h"
#include "ui/NewChartPreset.h"
#include "ui/controls/ColorComboBox.h"
#include "ui/controls/EditEx.h"
#include "ui/controls/HelpRequest.h"
#include "ui/controls/SliderCtrlEx.h"
#include "ui/controls/SpinButtonCtrlEx.h"
#include "ui/controls/StaticEx.h"
#include "ui/dialogs/ColorSelection.h"
#include "ui/dialogs/DialogHelp.h"
#include "ui/dialogs/OptionControls.h"
#include "ui/dialogs/OptionsPictures.h"
#include "ui/logic/DialogControlIds.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

QStringList CChartDlg::PresetTexts(UnitSystem units) {
    switch (units) {
    case UnitSystem::SIGramsPerKilogram:
        return {tr("Full chart (x 0 to 90 g/kg)"),
                tr("Air conditioning (-20 to 50 deg. C, x 0 to 30 g/kg)"),
                tr("Winter (-30 to 30 deg. C, x 0 to 15 g/kg)")};
    case UnitSystem::InchPound:
        return {tr("Full chart (x 0 to 630 gr/lb)"),
                tr("Air conditioning (-4 to 122 deg. F, x 0 to 210 gr/lb)"),
                tr("Winter (-22 to 86 deg. F, x 0 to 105 gr/lb)")};
    case UnitSystem::InchPoundPoundsPerPound:
        return {tr("Full chart (x 0 to 0.09 lb/lb)"),
                tr("Air conditioning (-4 to 122 deg. F, x 0 to 0.030 lb/lb)"),
                tr("Winter (-22 to 86 deg. F, x 0 to 0.015 lb/lb)")};
    case UnitSystem::SI:
        break;
    }
    return {tr("Full chart (x 0 to 0.09 kg/kg)"),
            tr("Air conditioning (-20 to 50 deg. C, x 0 to 0.030 kg/kg)"),
            tr("Winter (-30 to 30 deg. C, x 0 to 0.015 kg/kg)")};
}

CChartDlg::CChartDlg(CChartPageModel& model, QWidget* parent)
    : COptionsPageWidget(parent), model(model), landscape(new QRadioButton(tr("La&ndscape"), this)),
      portrait(new QRadioButton(tr("&Portrait"), this)), orientationPicture(new CStaticEx(this)),
      backgroundBox(MakeColorBox(ChartDlgIds::backgroundColorBox, this)),
      diagramBox(MakeColorBox(ChartDlgIds::diagramColorBox, this)),
      stampSlider(new CSliderCtrlEx(this)), stampPicture(new CStaticEx(this)),
      saturationOverIceBox(new QCheckBox(
          IsInchPound(model.units) ? tr("Saturation over &ice below 32 °F (frost point, ice bulb)")
                                   : tr("Saturation over &ice below 0 °C (frost point, ice bulb)"),
          this)),
      presetBox(new QComboBox(this)), usePresetButton(new QPushButton(tr("&Use"), this)),
      newChartsBox(new QCheckBox(tr("New c&harts start with this range"), this)) {
    setObjectName(QStringLiteral("diagramPage"));
    EnableControlHelp(landscape, ChartDlgIds::landscapeButton);
    EnableControlHelp(portrait, ChartDlgIds::portraitButton);
    auto* orientationGroup = new QButtonGroup(this);
    orientationGroup->addButton(landscape, 0);
    orientationGroup->addButton(portrait, 1);
    SetControlId(orientationPicture, ChartDlgIds::orientationPicture);
    orientationPicture->setFixedSize(48, 48);

    auto* orientationBox = new QGroupBox(tr("Orientation"), this);
    auto* orientationLayout = new QHBoxLayout(orientationBox);
    auto* radios = new QVBoxLayout;
    radios->addWidget(landscape);
    radios->addWidget(portrait);
    orientationLayout->addLayout(radios);
    orientationLayout->addWidget(orientationPicture);

    auto* colors = new QGridLayout;
    colors->addWidget(
        MakeLabel(tr("&Background color:"), backgroundBox, ChartDlgIds::backgroundColorBox, this),
        0, 0);
    colors->addWidget(backgroundBox, 0, 1);
    colors->addWidget(
        MakeLabel(tr("&Diagram color:"), diagramBox, ChartDlgIds::diagramColorBox, this), 1, 0);
    colors->addWidget(diagramBox, 1, 1);
    colors->setColumnStretch(1, 1);

    auto* marginsBox = new QGroupBox(tr("Margins"), this);
    auto* margins = new QGridLayout(marginsBox);
    marginLabels = {tr("&Left"), tr("&Right"), tr("&Top"), tr("B&ottom")};
    for (int margin = 0; margin < CChartPageModel::marginCount; ++margin) {
        CEditEx* edit = MakeNumberEdit(ChartDlgIds::marginEdits[margin], this);
        edit->setObjectName(QStringLiteral("margin%1").arg(margin));
        edit->setMaximumWidth(edit->minimumWidth());
        auto* spin = new CSpinButtonCtrlEx(this);
        SetControlId(spin, ChartDlgIds::marginSpins[margin]);
        spin->SetRange(0, model.MarginSpinMax());
        marginEdits[margin] = edit;
        marginSpins[margin] = spin;
        const int row = margin % 2;
        const int column = margin / 2 * 4;
        margins->addWidget(
            MakeLabel(marginLabels[margin], edit, ChartDlgIds::marginEdits[margin], this), row,
            column);
        margins->addWidget(edit, row, column + 1);
        margins->addWidget(spin, row, column + 2);
        margins->addWidget(new CStaticEx(QString::fromLatin1(model.MarginUnit()), this), row,
                           column + 3);
        const auto which = static_cast<CChartPageModel::Margin>(margin);
        connect(edit, &QLineEdit::textEdited, this, [this, which](const QString& text) {
            this->model.margins[which].text = text.toStdString();
            marginSpins[which]->SetPos(this->model.MarginSpinPosition(which));
            emit edited();
        });
        connect(spin, &CSpinButtonCtrlEx::positionChanged, this, [this, which](int position) {
            this->model.SetMarginFromSpin(which, position);
            marginEdits[which]->setText(QString::fromStdString(this->model.margins[which].text));
            emit edited();
        });
    }
    margins->setColumnMinimumWidth(4, 16);

    SetControlId(stampSlider, ChartDlgIds::stampSlider);
    stampSlider->setRange(0, CChartPageModel::stampSizeMax);
    stampSlider->setPageStep(1);
    stampSlider->setTickPosition(QSlider::TicksBelow);
    SetControlId(stampPicture, ChartDlgIds::stampPicture);
    stampPicture->setFixedSize(80, 80);
    auto* stampBox = new QGroupBox(this);
    auto* stampLayout = new QGridLayout(stampBox);
    stampLayout->addWidget(MakeLabel(tr("&Stamp size for point's isolines"), stampSlider,
                                     ChartDlgIds::stampSlider, this),
                           0, 0);
    stampLayout->addWidget(stampSlider, 1, 0);
    stampLayout->addWidget(stampPicture, 0, 1, 2, 1);
    stampLayout->setColumnStretch(0, 1);

    auto* top = new QHBoxLayout;
    top->addWidget(orientationBox);
    top->addLayout(colors, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(marginsBox);
    layout->addWidget(stampBox);
    saturationOverIceBox->setObjectName(QStringLiteral("saturationOverIce"));
    saturationOverIceBox->setWhatsThis(
        tr("Below the triple point (%1) every state of this chart takes the saturation "
           "pressure over ice (IAPWS 2011): the saturation curve and the relative humidity "
           "refer to ice, the dew point is the frost point and the wet bulb the ice bulb. "
           "Switching keeps every point's humidity ratio and enthalpy and computes its other "
           "values again. Unticked, the chart takes saturation over water at every "
           "temperature, as classic charts do.")
            .arg(QString::fromStdString(IsInchPound(model.units) ? FormatNumber("%.2f °F", 32.018)
                                                                 : FormatNumber("%.2f °C", 0.01))));
    // The help-id table has no id for it: it answers with its What's This text.
    EnableControlHelp(saturationOverIceBox, 0);
    layout->addWidget(saturationOverIceBox);

    auto* rangeBox = new QGroupBox(tr("Chart range"), this);
    auto* range = new QGridLayout(rangeBox);
    presetBox->setObjectName(QStringLiteral("presetBox"));
    presetBox->addItems(PresetTexts(model.units));
    presetBox->setCurrentIndex(static_cast<int>(LoadNewChartPreset()));
    presetBox->setWhatsThis(tr("Ranges of the chart for the work at hand: each sets both axes, "
                               "their angles, the isoline steps and the stamp size so that its "
                               "range fills the page."));
    usePresetButton->setObjectName(QStringLiteral("usePresetButton"));
    usePresetButton->setWhatsThis(
        tr("Puts the range's values into the axis, isoline and diagram pages; Apply or OK "
           "draws the chart with them, as one step that Undo takes back."));
    newChartsBox->setObjectName(QStringLiteral("newChartsBox"));
    newChartsBox->setWhatsThis(tr("New charts start with the range chosen."));
    for (QWidget* control :
         std::initializer_list<QWidget*>{presetBox, usePresetButton, newChartsBox})
        EnableControlHelp(control, 0);
    auto* presetLabel = new QLabel(tr("Ran&ge:"), rangeBox);
    presetLabel->setBuddy(presetBox);
    range->addWidget(presetLabel, 0, 0);
    range->addWidget(presetBox, 0, 1);
    range->addWidget(usePresetButton, 0, 2);
    range->addWidget(newChartsBox, 1, 1, 1, 2);
    range->setColumnStretch(1, 1);
    layout->addWidget(rangeBox);
    layout->addStretch();
    ShowNewChartsBox();
    connect(presetBox, &QComboBox::currentIndexChanged, this, &CChartDlg::ShowNewChartsBox);
    connect(usePresetButton, &QPushButton::clicked, this,
            [this] { emit presetChosen(presetBox->currentIndex()); });
    connect(newChartsBox, &QCheckBox::clicked, this, [this](bool checked) {
        SaveNewChartPreset(checked ? static_cast<ChartPreset>(presetBox->currentIndex())
                                   : ChartPreset::Full);
    });

    connect(orientationGroup, &QButtonGroup::idClicked, this, [this](int id) {
        this->model.orientation = id;
        ShowPictures();
        emit edited();
    });
    for (CColorComboBox* box : {backgroundBox, diagramBox}) {
        connect(box, &QComboBox::activated, this, [this] {
            this->model.backgroundColor = backgroundBox->GetSelectedColor();
            this->model.diagramColor = diagramBox->GetSelectedColor();
            emit edited();
        });
    }
    connect(stampSlider, &QSlider::valueChanged, this, [this](int value) {
        if (showing)
            return;
        this->model.stampSize = value;
        ShowPictures();
        emit edited();
    });
    connect(saturationOverIceBox, &QCheckBox::clicked, this, [this](bool checked) {
        this->model.saturationOverIce = checked;
        emit edited();
    });
    // The slider was made before the margins; Tab reaches it after them, as the page reads.
    setTabOrder(marginSpins[CChartPageModel::Bottom], stampSlider);
    setTabOrder(stampSlider, saturationOverIceBox);
    setTabOrder(saturationOverIceBox, presetBox);
    setTabOrder(presetBox, usePresetButton);
    setTabOrder(usePresetButton, newChartsBox);
    ShowModel();
}

void CChartDlg::ShowNewChartsBox() {
    newChartsBox->setChecked(static_cast<int>(LoadNewChartPreset()) == presetBox->currentIndex());
}

void CChartDlg::ShowModel() {
    showing = true;
    (model.orientation == 1 ? portrait : landscape)->setChecked(true);
    SelectOrAddColor(backgroundBox, model.backgroundColor);
    SelectOrAddColor(diagramBox, model.diagramColor);
    for (int margin = 0; margin < CChartPageModel::marginCount; ++margin) {
        marginEdits[margin]->setText(QString::fromStdString(model.margins[margin].text));
        marginSpins[margin]->SetPos(
            model.MarginSpinPosition(static_cast<CChartPageModel::Margin>(margin)));
    }
    stampSlider->setValue(model.stampSize);
    saturationOverIceBox->setChecked(model.saturationOverIce);
    ShowPictures();
    showing = false;
}

void CChartDlg::ShowPictures() {
    orientationPicture->setPixmap(OrientationPicture(model.orientation == 1));
    orientationPicture->setProperty("pictureId", model.orientation == 1 ? 113 : 114);
    stampPicture->setPixmap(StampPicture(model.stampSize));
    stampPicture->setProperty("pictureId", model.StampPicture());
}

QWidget* CChartDlg::FieldWidget(int field) const {
    return field >= 0 && field < CChartPageModel::marginCount ? marginEdits[field] : nullptr;
}

QString CChartDlg::FieldName(int field) const {
    if (field < 0 || field >= CChartPageModel::marginCount)
        return QString();
    return QStringLiteral("%1, %2").arg(tr("Margins"), FieldNameOf(marginLabels[field]));
}
