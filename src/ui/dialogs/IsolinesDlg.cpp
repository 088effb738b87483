#include "ui/dialogs/IsolinesDlg.h"

#include "ui/controls/ColorComboBox.h"
#include "ui/controls/EditEx.h"
#include "ui/controls/HelpRequest.h"
#include "ui/controls/SpinButtonCtrlEx.h"
#include "ui/controls/StaticEx.h"
#include "ui/dialogs/ColorSelection.h"
#include "ui/dialogs/DialogHelp.h"
#include "ui/dialogs/OptionControls.h"
#include "ui/logic/DialogControlIds.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QVBoxLayout>

namespace {

// In Family order.
constexpr IsolinesDlgIds::Row rowIds[] = {IsolinesDlgIds::isotherms, IsolinesDlgIds::isohumes,
                                          IsolinesDlgIds::isochores};

} // namespace

CIsolinesDlg::CIsolinesDlg(CIsolinesPageModel& model, QWidget* parent)
    : COptionsPageWidget(parent), model(model),
      densityBox(new QCheckBox(tr("C&hange specific volume to density"), this)),
      thinLabelsBox(new QCheckBox(tr("Lea&ve out labels that would overlap another"), this)) {
    setObjectName(QStringLiteral("isolinesPage"));
    const QString groups[] = {tr("Isotherms"), tr("Isohumes"), tr("Isochores")};
    const QString drawTexts[] = {tr("&Draw every:"), tr("D&raw every:"), tr("Dra&w every:")};
    const QString units[] = {QStringLiteral("st. C"), QStringLiteral("%"),
                             QStringLiteral("m^3/kg")};
    const QString colorTexts[] = {tr("&Color:"), tr("C&olor:"), tr("Co&lor:")};
    auto* layout = new QVBoxLayout(this);
    for (int family = 0; family < CIsolinesPageModel::familyCount; ++family) {
        Row& row = rows[family];
        row.group = groups[family];
        auto* box = new QGroupBox(groups[family], this);
        auto* grid = new QGridLayout(box);
        row.draw = new QCheckBox(drawTexts[family], box);
        EnableControlHelp(row.draw, rowIds[family].drawBox);
        row.step = MakeNumberEdit(rowIds[family].stepEdit, box);
        row.step->setObjectName(QStringLiteral("isolineStep%1").arg(family));
        row.spin = new CSpinButtonCtrlEx(box);
        SetControlId(row.spin, rowIds[family].stepSpin);
        row.spin->SetRange(CIsolinesPageModel::spinMin, CIsolinesPageModel::spinMax);
        row.color = MakeColorBox(rowIds[family].colorBox, box);
        grid->addWidget(row.draw, 0, 0);
        grid->addWidget(row.step, 0, 1);
        grid->addWidget(row.spin, 0, 2);
        const std::optional<const char*> shownUnit =
            model.UnitText(static_cast<CIsolinesPageModel::Family>(family));
        grid->addWidget(
            new CStaticEx(shownUnit ? QString::fromLatin1(*shownUnit) : units[family], box), 0, 3);
        grid->addWidget(MakeLabel(colorTexts[family], row.color, rowIds[family].colorBox, box), 0,
                        4);
        grid->addWidget(row.color, 0, 5);
        grid->setColumnStretch(5, 1);
        grid->setColumnMinimumWidth(3, 48);
        if (family == CIsolinesPageModel::Isochores) {
            EnableControlHelp(densityBox, IsolinesDlgIds::densityBox);
            grid->addWidget(densityBox, 1, 0, 1, 6);
        }
        layout->addWidget(box);

        const auto which = static_cast<Family>(family);
        connect(row.draw, &QCheckBox::clicked, this, [this, which](bool checked) {
            this->model.lines[which].visible = checked;
            ShowModel();
            emit edited();
        });
        connect(row.step, &QLineEdit::textEdited, this, [this, which](const QString& text) {
            this->model.lines[which].step.text = text.toStdString();
            rows[which].spin->SetPos(this->model.SpinPosition(which));
            emit edited();
        });
        connect(row.spin, &CSpinButtonCtrlEx::positionChanged, this, [this, which](int position) {
            this->model.SetStepFromSpin(which, position);
            rows[which].step->setText(QString::fromStdString(this->model.lines[which].step.text));
            emit edited();
        });
        connect(row.color, &QComboBox::activated, this, [this, which] {
            this->model.lines[which].color = rows[which].color->GetSelectedColor();
            emit edited();
        });
    }
    connect(densityBox, &QCheckBox::clicked, this, [this](bool checked) {
        this->model.densityLabels = checked;
        emit edited();
    });
    thinLabelsBox->setObjectName(QStringLiteral("thinLabelsBox"));
    thinLabelsBox->setWhatsThis(
        tr("Leaves out an isoline label that would overlap a label drawn before it, on the "
           "screen, in print and in exports alike. Off, every label is drawn."));
    EnableControlHelp(thinLabelsBox, 0);
    connect(thinLabelsBox, &QCheckBox::clicked, this, [this](bool checked) {
        this->model.thinLabels = checked;
        emit edited();
    });
    layout->addWidget(thinLabelsBox);
    layout->addStretch();
    // The density box was made before the rows; Tab reaches it after the isochores' colour.
    setTabOrder(rows[CIsolinesPageModel::Isochores].color, densityBox);
    setTabOrder(densityBox, thinLabelsBox);
    ShowModel();
}

void CIsolinesDlg::ShowModel() {
    for (int family = 0; family < CIsolinesPageModel::familyCount; ++family) {
        const Row& row = rows[family];
        const auto which = static_cast<Family>(family);
        const CIsolinesPageModel::Line& line = model.lines[family];
        row.draw->setChecked(line.visible);
        row.step->setText(QString::fromStdString(line.step.text));
        row.spin->SetPos(model.SpinPosition(which));
        SelectOrAddColor(row.color, line.color);
        const bool enabled = model.IsEnabled(which);
        row.step->setEnabled(enabled);
        row.spin->setEnabled(enabled);
        row.color->setEnabled(enabled);
    }
    densityBox->setChecked(model.densityLabels);
    thinLabelsBox->setChecked(model.thinLabels);
}

QWidget* CIsolinesDlg::FieldWidget(int field) const {
    if (field < 0 || field >= CIsolinesPageModel::familyCount)
        return nullptr;
    // The step of a family not drawn is disabled; its Draw every box gives it back.
    const Row& row = rows[field];
    return row.step->isEnabled() ? static_cast<QWidget*>(row.step) : row.draw;
}

QString CIsolinesDlg::FieldName(int field) const {
    if (field < 0 || field >= CIsolinesPageModel::familyCount)
        return QString();
    return QStringLiteral("%1, %2").arg(rows[field].group, FieldNameOf(rows[field].draw->text()));
}
