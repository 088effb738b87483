#include "ui/dialogs/CursorDlg.h"

#include "ui/controls/ColorComboBox.h"
#include "ui/controls/StaticEx.h"
#include "ui/dialogs/ColorSelection.h"
#include "ui/dialogs/DialogHelp.h"
#include "ui/dialogs/OptionControls.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

constexpr int colorBoxId = 1060;
// The boxes of flag bits 0 to 7.
constexpr int isolineBoxIds[] = {1061, 1062, 1063, 1064, 1065, 1137, 1066, 1067};

} // namespace

CCursorDlg::CCursorDlg(CCursorPageModel& model, QWidget* parent)
    : COptionsPageWidget(parent), model(model), colorBox(MakeColorBox(colorBoxId, this)) {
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
    colorRow->addWidget(MakeLabel(tr("&Color of cursor isolines:"), colorBox, colorBoxId, this));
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
        EnableControlHelp(box, isolineBoxIds[bit]);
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
