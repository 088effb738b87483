#include "ui/dialogs/GridDlg.h"

#include "ui/controls/ColorComboBox.h"
#include "ui/controls/StaticEx.h"
#include "ui/dialogs/ColorSelection.h"
#include "ui/dialogs/DialogHelp.h"
#include "ui/dialogs/OptionControls.h"
#include "ui/logic/DialogControlIds.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QVBoxLayout>

CGridDlg::CGridDlg(CGridPageModel& model, QWidget* parent)
    : COptionsPageWidget(parent), model(model) {
    setObjectName(QStringLiteral("gridPage"));
    const QString boxTexts[] = {tr("&Humidity ratio grid"), tr("&Enthalpy grid")};
    const QString colorTexts[] = {tr("&Color:"), tr("C&olor:")};
    const int boxIds[] = {GridDlgIds::humidityRatioGridBox, GridDlgIds::enthalpyGridBox};
    const int colorIds[] = {GridDlgIds::humidityRatioGridColorBox,
                            GridDlgIds::enthalpyGridColorBox};
    auto* grid = new QGridLayout;
    for (int which = 0; which < CGridPageModel::gridCount; ++which) {
        auto* box = new QCheckBox(boxTexts[which], this);
        EnableControlHelp(box, boxIds[which]);
        CColorComboBox* colors = MakeColorBox(colorIds[which], this);
        gridBoxes[which] = box;
        colorBoxes[which] = colors;
        grid->addWidget(box, which * 2, 0, 1, 3);
        grid->addWidget(MakeLabel(colorTexts[which], colors, colorIds[which], this), which * 2 + 1,
                        1);
        grid->addWidget(colors, which * 2 + 1, 2);
        const auto kind = static_cast<CGridPageModel::Grid>(which);
        connect(box, &QCheckBox::clicked, this, [this, kind](bool checked) {
            this->model.visible[kind] = checked;
            ShowModel();
            emit edited();
        });
        connect(colors, &QComboBox::activated, this, [this, kind] {
            this->model.color[kind] = colorBoxes[kind]->GetSelectedColor();
            emit edited();
        });
    }
    grid->setColumnMinimumWidth(0, 20);
    grid->setColumnStretch(3, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addStretch();
    ShowModel();
}

void CGridDlg::ShowModel() {
    for (int which = 0; which < CGridPageModel::gridCount; ++which) {
        const auto kind = static_cast<CGridPageModel::Grid>(which);
        gridBoxes[which]->setChecked(model.visible[which]);
        SelectOrAddColor(colorBoxes[which], model.color[which]);
        colorBoxes[which]->setEnabled(model.IsColorEnabled(kind));
    }
}
