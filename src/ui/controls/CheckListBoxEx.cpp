#include "ui/controls/CheckListBoxEx.h"

#include "ui/controls/HelpRequest.h"

CCheckListBoxEx::CCheckListBoxEx(QWidget* parent) : QListWidget(parent) {
    setSelectionMode(QAbstractItemView::SingleSelection);
    connect(this, &QListWidget::itemChanged, this,
            [this](QListWidgetItem* item) { emit checkChanged(row(item)); });
}

int CCheckListBoxEx::AddCheckItem(const QString& text, bool checked) {
    auto* item = new QListWidgetItem(text);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
    item->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
    const QSignalBlocker quiet(this); // adding is not a change of a check box
    addItem(item);
    return count() - 1;
}

void CCheckListBoxEx::SetCheck(int index, bool checked) {
    if (QListWidgetItem* entry = item(index))
        entry->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
}

bool CCheckListBoxEx::GetCheck(int index) const {
    const QListWidgetItem* entry = item(index);
    return entry && entry->checkState() == Qt::Checked;
}

bool CCheckListBoxEx::event(QEvent* event) {
    return HandleHelpEvent(this, event, ContextMenuHelp::Swallow) || QListWidget::event(event);
}
