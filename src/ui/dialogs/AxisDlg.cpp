#include "ui/dialogs/AxisDlg.h"

#include "ui/controls/ColorComboBox.h"
#include "ui/controls/EditEx.h"
#include "ui/controls/StaticEx.h"
#include "ui/dialogs/ColorSelection.h"
#include "ui/dialogs/OptionControls.h"

#include <QGridLayout>
#include <QVBoxLayout>

CAxisDlg::CAxisDlg(CAxisPageModel& model,
                   const std::array<QString, CAxisPageModel::fieldCount>& labels,
                   const std::array<QString, CAxisPageModel::fieldCount>& units,
                   const ControlIds& ids, QWidget* parent)
    : COptionsPageWidget(parent), model(model), labels(labels),
      colorBox(MakeColorBox(ids.colorBox, this)) {
    auto* grid = new QGridLayout;
    for (int field = 0; field < CAxisPageModel::fieldCount; ++field) {
        CEditEx* edit = MakeNumberEdit(ids.edits[field], this);
        edit->setObjectName(QStringLiteral("axisField%1").arg(field));
        edits[field] = edit;
        grid->addWidget(MakeLabel(labels[field], edit, ids.edits[field], this), field, 0);
        grid->addWidget(edit, field, 1);
        // The page's own unit texts in SI, the unit system's otherwise.
        const std::optional<const char*> shownUnit = model.UnitText(field);
        grid->addWidget(
            new CStaticEx(shownUnit ? QString::fromLatin1(*shownUnit) : units[field], this), field,
            2);
        connect(edit, &QLineEdit::textEdited, this, [this, field](const QString& text) {
            this->model.numbers[field].text = text.toStdString();
            emit edited();
        });
    }
    const int colorRow = CAxisPageModel::fieldCount;
    grid->addWidget(MakeLabel(tr("C&olor:"), colorBox, ids.colorBox, this), colorRow, 0);
    grid->addWidget(colorBox, colorRow, 1, 1, 2);
    grid->setColumnStretch(3, 1);
    connect(colorBox, &QComboBox::activated, this, [this] {
        this->model.color = colorBox->GetSelectedColor();
        emit edited();
    });
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addStretch();
    // The colour box was made before the edits; Tab reaches it last, as the page reads.
    setTabOrder(edits[CAxisPageModel::Crossing], colorBox);
    ShowModel();
}

void CAxisDlg::ShowModel() {
    for (int field = 0; field < CAxisPageModel::fieldCount; ++field)
        edits[field]->setText(QString::fromStdString(model.numbers[field].text));
    SelectOrAddColor(colorBox, model.color);
}

QWidget* CAxisDlg::FieldWidget(int field) const {
    return field >= 0 && field < CAxisPageModel::fieldCount ? edits[field] : nullptr;
}

QString CAxisDlg::FieldName(int field) const {
    return field >= 0 && field < CAxisPageModel::fieldCount ? FieldNameOf(labels[field])
                                                            : QString();
}
