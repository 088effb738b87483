#include "ui/dialogs/LayersDlg.h"

#include "document/PsycharDoc.h"
#include "ui/controls/ButtonEx.h"
#include "ui/controls/CheckListBoxEx.h"
#include "ui/controls/HelpRequest.h"
#include "ui/controls/StaticEx.h"
#include "ui/dialogs/DialogHelp.h"
#include "ui/dialogs/LayerEditDlg.h"
#include "ui/logic/DialogControlIds.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

// The characters of the active layer's line a long name may widen the dialog to.
constexpr int longestShownName = 48;

CButtonEx* MakeButton(const QString& text, const char* name, int controlId, QWidget* parent) {
    auto* button = new CButtonEx(text, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setAutoDefault(false);
    SetControlId(button, controlId);
    return button;
}

} // namespace

CLayersDlg::CLayersDlg(CPsycharDoc& document, IEditHistory* history, std::function<bool()> newLayer,
                       QWidget* parent)
    : QDialog(parent), document(document), history(history), newLayer(std::move(newLayer)),
      model(document, history), activeLabel(new CStaticEx(this)), list(new CCheckListBoxEx(this)),
      showOnlyActiveBox(new QCheckBox(tr("&Show only active layer"), this)),
      activateButton(
          MakeButton(tr("&Activate"), "activateButton", LayersDlgIds::activateButton, this)),
      newButton(MakeButton(tr("&New..."), "newButton", LayersDlgIds::newButton, this)),
      editButton(MakeButton(tr("&Edit..."), "editButton", LayersDlgIds::editButton, this)),
      deleteButton(MakeButton(tr("&Delete"), "deleteButton", LayersDlgIds::deleteButton, this)) {
    setObjectName(QStringLiteral("layersDialog"));
    setWindowTitle(tr("Layers"));

    activeLabel->setObjectName(QStringLiteral("activeLayer"));
    activeLabel->SetElided(activeLabel->fontMetrics().averageCharWidth() * longestShownName);
    SetControlId(activeLabel, LayersDlgIds::activeLabel);
    list->setObjectName(QStringLiteral("layerList"));
    SetControlId(list, LayersDlgIds::list);
    list->setMinimumSize(220, 160);
    showOnlyActiveBox->setObjectName(QStringLiteral("showOnlyActive"));
    EnableControlHelp(showOnlyActiveBox, LayersDlgIds::showOnlyActiveBox);
    auto* close = MakeButton(tr("&Close"), "closeButton", 1, this);
    close->setDefault(true);

    auto* visibleCaption = new CStaticEx(tr("Visible"), this);
    SetControlId(visibleCaption, LayersDlgIds::list);
    auto* nameCaption = new CStaticEx(tr("Name"), this);
    SetControlId(nameCaption, LayersDlgIds::list);
    auto* captions = new QHBoxLayout;
    captions->addWidget(visibleCaption);
    captions->addSpacing(12);
    captions->addWidget(nameCaption, 1);

    auto* left = new QVBoxLayout;
    left->addWidget(activeLabel);
    left->addLayout(captions);
    left->addWidget(list, 1);
    left->addWidget(showOnlyActiveBox);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(activateButton);
    buttons->addWidget(newButton);
    buttons->addWidget(editButton);
    buttons->addWidget(deleteButton);
    buttons->addStretch();
    buttons->addWidget(close);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left, 1);
    layout->addLayout(buttons);

    connect(list, &QListWidget::currentRowChanged, this, [this](int row) {
        if (showing)
            return;
        model.Select(row);
        ShowModel();
    });
    connect(list, &CCheckListBoxEx::checkChanged, this, [this](int row) {
        if (showing)
            return;
        model.SetChecked(row, list->GetCheck(row));
        ShowModel();
    });
    connect(list, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
        model.Activate(list->row(item));
        ShowModel();
    });
    connect(activateButton, &QPushButton::clicked, this, [this] {
        model.Activate();
        ShowModel();
    });
    connect(deleteButton, &QPushButton::clicked, this, [this] {
        model.DeleteSelected();
        ShowModel();
    });
    connect(editButton, &QPushButton::clicked, this, &CLayersDlg::OnEdit);
    connect(newButton, &QPushButton::clicked, this, &CLayersDlg::OnNew);
    connect(showOnlyActiveBox, &QCheckBox::clicked, this, [this](bool checked) {
        model.SetShowOnlyActive(checked);
        ShowModel();
    });
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    ShowModel();
}

void CLayersDlg::ShowModel() {
    showing = true;
    activeLabel->setText(QString::fromStdString(model.GetActiveLayerText()));
    // The entries are made again only when the layers changed: the list may be reporting a
    // click on one of them right now.
    const std::vector<CLayersModel::Entry>& entries = model.GetEntries();
    bool same = list->count() == static_cast<int>(entries.size());
    for (int row = 0; same && row < list->count(); ++row)
        same = list->item(row)->text() == QString::fromStdString(entries[row].text);
    if (!same) {
        list->clear();
        for (const CLayersModel::Entry& entry : entries)
            list->AddCheckItem(QString::fromStdString(entry.text), entry.checked);
    }
    for (int row = 0; row < list->count(); ++row)
        list->SetCheck(row, entries[row].checked);
    list->setCurrentRow(model.GetSelection());
    list->setEnabled(model.IsListEnabled());
    showOnlyActiveBox->setChecked(model.IsShowOnlyActive());
    activateButton->setEnabled(model.CanActivate());
    editButton->setEnabled(model.CanEdit());
    deleteButton->setEnabled(model.CanDelete());
    showing = false;
    emit layersShown();
}

void CLayersDlg::OnEdit() {
    const CLayer* layer = model.GetSelectedLayer();
    if (!model.CanEdit() || layer == nullptr)
        return;
    CLayerEditDlg edit(document, CLayerEditModel(*layer), this);
    const bool changed =
        edit.exec() == QDialog::Accepted && edit.GetModel().Commit(document, history);
    model.OnLayerDialogDone(changed);
    ShowModel();
}

void CLayersDlg::OnNew() {
    const bool added = newLayer && newLayer();
    model.OnLayerDialogDone(added);
    ShowModel();
}
