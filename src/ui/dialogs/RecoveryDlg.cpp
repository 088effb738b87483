#include "ui/dialogs/RecoveryDlg.h"

#include "ui/dialogs/DialogHelp.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QScreen>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

CRecoveryDlg::CRecoveryDlg(const std::vector<CRecoveryStore::LeftOver>& leftOvers, QWidget* parent)
    : QDialog(parent), list(new QTreeWidget(this)) {
    setObjectName(QStringLiteral("recoveryDlg"));
    setWindowTitle(tr("Recover Unsaved Work"));
    auto* text = new QLabel(
        tr("Psychar did not end properly last time. The unsaved work of these documents was "
           "kept.\n\nRestore opens the checked documents (save each where it belongs) and "
           "discards the others; Later keeps all of them for the next start."),
        this);
    text->setWordWrap(true);

    list->setObjectName(QStringLiteral("recoveryList"));
    list->setRootIsDecorated(false);
    list->setHeaderLabels({tr("Document"), tr("File"), tr("Kept at")});
    const QLocale locale;
    for (const CRecoveryStore::LeftOver& leftOver : leftOvers) {
        auto* item = new QTreeWidgetItem(list);
        item->setText(0, leftOver.info.title);
        item->setText(1, leftOver.info.path.isEmpty() ? tr("(never saved)") : leftOver.info.path);
        item->setText(2, locale.toString(leftOver.saved, QLocale::ShortFormat));
        item->setToolTip(0, item->text(0));
        item->setToolTip(1, item->text(1));
        item->setCheckState(0, Qt::Checked);
    }
    SizeColumns();
    list->setWhatsThis(tr("The documents whose unsaved work was kept, with their file and the "
                          "time of the copy. Restore opens the checked ones; clear the box of "
                          "a document to discard its copy."));

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* restore = buttons->addButton(tr("&Restore"), QDialogButtonBox::AcceptRole);
    restore->setWhatsThis(tr("Opens the checked documents with their unsaved work, marked as "
                             "changed; the copies of the others are discarded."));
    QPushButton* later = buttons->addButton(tr("&Later"), QDialogButtonBox::RejectRole);
    later->setWhatsThis(tr("Keeps every copy and asks again at the next start."));
    restore->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text);
    layout->addWidget(list, 1);
    layout->addWidget(buttons);
    EnableDialogHelp(this);
}

void CRecoveryDlg::SizeColumns() {
    // The list is as wide as its texts, within most of the screen; where they do not fit,
    // the title and the path give way (a path shows both of its ends), never the time.
    constexpr int titleColumn = 0, pathColumn = 1, timeColumn = 2;
    constexpr int narrowest = 560;
    int wanted = 2 * list->frameWidth();
    for (int column = 0; column < list->columnCount(); ++column) {
        list->resizeColumnToContents(column);
        wanted += list->columnWidth(column);
    }
    const QScreen* shown = parentWidget() ? parentWidget()->screen() : screen();
    const int widest = std::max(narrowest, shown->availableGeometry().width() * 3 / 4);
    const int width = std::clamp(wanted, narrowest, widest);
    list->setMinimumWidth(width);
    list->setTextElideMode(Qt::ElideMiddle);
    QHeaderView* header = list->header();
    header->setStretchLastSection(false);
    header->setSectionResizeMode(timeColumn, QHeaderView::ResizeToContents);
    header->setSectionResizeMode(pathColumn, QHeaderView::Stretch);
    list->setColumnWidth(titleColumn, std::min(list->columnWidth(titleColumn), width / 3));
}

std::vector<bool> CRecoveryDlg::GetChecked() const {
    std::vector<bool> checked;
    for (int row = 0; row < list->topLevelItemCount(); ++row)
        checked.push_back(list->topLevelItem(row)->checkState(0) == Qt::Checked);
    return checked;
}
