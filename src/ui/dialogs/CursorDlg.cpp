#include "ui/dialogs/CursorDlg.h"

#include "ui/controls/ColorComboBox.h"
#include "ui/controls/StaticEx.h"
#include "ui/dialogs/ColorSelection.h"
#include "ui/dialogs/DialogHelp.h"
#include "ui/dialogs/OptionControls.h"
#include "ui/logic/DialogControlIds.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

CCursorDlg::CCursorDlg(CCursorPageModel& model, QWidget* parent)
    : COptionsPageWidget(parent), model(model),
      colorBox(MakeColorBox(CursorDlgIds::colorBox, this)) {
    setObjectName(QStringLiteral("cursorPage"));
    const QString texts[] = {tr("Constant &humidity ratio line"),
                             tr("Constant &enthalpy line"),
                             tr("&Dry bulb isotherm"),
                             tr("Dew&point isotherm"),
                             tr("&Wet bulb isotherm"),
                             tr("Isoh&ume"),
                             tr("Is&ochore"),
                             tr("&Saturation point constant humidity ratio line")};
    auto* colorRow = new QHBoxLayout;
    colorRow->addWidget(
        MakeLabel(tr("&Color of cursor isolines:"), colorBox, CursorDlgIds::colorBox, this));
    colorRow->addWidget(colorBox, 1);
    connect(colorBox, &QComboBox::activated, this, [this] {
        this->model.color = colorBox->GetSelectedColor();
        emit edited();
    });

    auto* group = new QGroupBox(tr("Tracing of cursor isolines"), this);
    auto* boxes = new QVBoxLayout(group);
    for (int bit = 0; bit < CCursorPageModel::isolineCount; ++bit) {
        auto* box = new QCheckBox(texts[bit], group);
        box->setObjectName(QStringLiteral("isoline%1").arg(bit));
        EnableControlHelp(box, CursorDlgIds::isolineBoxes[bit]);
        isolineBoxes[bit] = box;
        boxes->addWidget(box);
        connect(box, &QCheckBox::clicked, this, [this, bit](bool checked) {
            this->model.isolines[bit] = checked;
            emit edited();
        });
    }
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(colorRow);
    layout->addWidget(group);
    layout->addStretch();
    ShowModel();
}

void CCursorDlg::ShowModel() {
    SelectOrAddColor(colorBox, model.color);
    for (int bit = 0; bit < CCursorPageModel::isolineCount; ++bit)
        isolineBoxes[bit]->setChecked(model.isolines[bit]);
}
