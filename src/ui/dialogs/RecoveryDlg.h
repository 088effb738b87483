#pragma once

#include "ui/RecoveryStore.h"

#include <QDialog>

#include <vector>

class QTreeWidget;

// The question at start-up after a run that did not end cleanly: the documents whose
// unsaved work was kept (title, the path of their file, when the work was kept), each
// checked to be restored. Restore opens the checked ones and discards the others; Later
// keeps every one of them for the next start.
class CRecoveryDlg : public QDialog {
    Q_OBJECT
public:
    CRecoveryDlg(const std::vector<CRecoveryStore::LeftOver>& leftOvers, QWidget* parent = nullptr);

    // Whether each left-over, in the order given, is checked.
    std::vector<bool> GetChecked() const;
    QTreeWidget* GetList() const { return list; }

private:
    void SizeColumns();

    QTreeWidget* list;
};
