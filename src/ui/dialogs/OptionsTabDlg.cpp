#include "ui/dialogs/OptionsTabDlg.h"

#include "resources/StringIds.h"
#include "resources/StringTable.h"
#include "ui/controls/ButtonEx.h"
#include "ui/controls/HelpRequest.h"
#include "ui/dialogs/ChartDlg.h"
#include "ui/dialogs/CursorDlg.h"
#include "ui/dialogs/EnthalpyAxisDlg.h"
#include "ui/dialogs/GridDlg.h"
#include "ui/dialogs/IsolinesDlg.h"
#include "ui/dialogs/MoistureAxisDlg.h"
#include "ui/logic/DialogControlIds.h"

#include <QDialogButtonBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

QString Text(int id) {
    return QString::fromStdString(LoadString(id));
}

} // namespace

COptionsTabDlg::COptionsTabDlg(CPsycharDoc& document, IEditHistory* history, QWidget* parent)
    : QDialog(parent), model(document, history), tabs(new QTabWidget(this)),
      defaultButton(new CButtonEx(Text(IDS_DEFAULT_BUTTON), this)) {
    setObjectName(QStringLiteral("optionsSheet"));
    setWindowTitle(Text(IDS_OPTIONS_CAPTION));
    setWindowFlag(Qt::WindowContextHelpButtonHint, true);

    pages = {new CChartDlg(model.diagram, this),
             new CMoistureAxisDlg(model.humidityRatioAxis, this),
             new CEnthalpyAxisDlg(model.enthalpyAxis, this),
             new CGridDlg(model.grid, this),
             new CIsolinesDlg(model.isolines, this),
             new CCursorDlg(model.cursor, this)};
    const QString titles[] = {tr("Diagram"),       tr("Humidity Ratio Axis"),
                              tr("Enthalpy Axis"), tr("Grid"),
                              tr("Isolines"),      tr("Cursor")};
    for (int page = 0; page < COptionsSheetModel::pageCount; ++page) {
        tabs->addTab(pages[page], titles[page]);
        connect(pages[page], &COptionsPageWidget::edited, this, [this, page] { OnEdited(page); });
    }

    connect(static_cast<CChartDlg*>(pages[COptionsSheetModel::Diagram]), &CChartDlg::presetChosen,
            this, [this](int preset) {
                model.ApplyPreset(static_cast<ChartPreset>(preset));
                for (COptionsPageWidget* page : pages)
                    page->ShowModel();
                UpdateApplyButton();
            });

    defaultButton->setObjectName(QStringLiteral("defaultButton"));
    defaultButton->setAutoDefault(false);
    SetControlId(defaultButton, OptionsTabDlgIds::defaultButton);
    auto* buttons = new QDialogButtonBox(
        QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Apply, this);
    okButton = buttons->button(QDialogButtonBox::Ok);
    okButton->setText(tr("OK"));
    buttons->button(QDialogButtonBox::Cancel)->setText(tr("Cancel"));
    applyButton = buttons->button(QDialogButtonBox::Apply);
    applyButton->setText(tr("&Apply"));
    buttons->addButton(defaultButton, QDialogButtonBox::ResetRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &COptionsTabDlg::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &COptionsTabDlg::reject);
    connect(applyButton, &QPushButton::clicked, this, &COptionsTabDlg::Apply);
    connect(defaultButton, &QPushButton::clicked, this, [this] {
        model.RestoreDefaults(currentPage);
        pages[currentPage]->ShowModel();
        UpdateApplyButton();
    });
    connect(tabs, &QTabWidget::currentChanged, this, &COptionsTabDlg::OnPageChanged);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs);
    layout->addWidget(buttons);
    tabs->setCurrentIndex(0);
    model.OnPageShown(0);
    UpdateApplyButton();
}

void COptionsTabDlg::OnPageChanged(int index) {
    if (turning || index == currentPage)
        return;
    if (std::optional<FieldRefusal> refusal = model.LeavePage(currentPage)) {
        ShowRefusal(currentPage, *refusal);
        return;
    }
    currentPage = index;
    model.OnPageShown(index);
    pages[index]->ShowModel();
    UpdateApplyButton();
}

void COptionsTabDlg::OnEdited(int page) {
    model.MarkModified(page);
    UpdateApplyButton();
}

void COptionsTabDlg::UpdateApplyButton() {
    applyButton->setEnabled(model.IsAnyPageModified());
}

void COptionsTabDlg::ShowRefusal(int page, const FieldRefusal& refusal) {
    turning = true;
    tabs->setCurrentIndex(page);
    turning = false;
    currentPage = page;
    COptionsPageWidget* shown = pages[page];
    const QString name = shown->FieldName(refusal.field);
    const QString message = QString::fromStdString(refusal.message);
    QMessageBox::warning(this, windowTitle(),
                         name.isEmpty() ? message : QStringLiteral("%1: %2").arg(name, message));
    if (QWidget* field = shown->FieldWidget(refusal.field)) {
        field->setFocus();
        if (auto* edit = qobject_cast<QLineEdit*>(field))
            edit->selectAll();
    }
}

bool COptionsTabDlg::Apply() {
    if (std::optional<COptionsSheetModel::Refusal> refusal = model.Apply()) {
        ShowRefusal(refusal->page, refusal->field);
        return false;
    }
    UpdateApplyButton();
    return true;
}

void COptionsTabDlg::accept() {
    if (Apply())
        QDialog::accept();
}

void COptionsTabDlg::reject() {
    model.Cancel();
    QDialog::reject();
}
