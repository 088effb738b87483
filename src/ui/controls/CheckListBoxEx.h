#pragma once

#include <QListWidget>

// A list whose entries carry a check box each. F1 shows the list's help; a right click does
// nothing.
class CCheckListBoxEx : public QListWidget {
    Q_OBJECT
public:
    explicit CCheckListBoxEx(QWidget* parent = nullptr);

    // Appends an entry with its check box; returns its index.
    int AddCheckItem(const QString& text, bool checked);
    // An index out of range changes nothing, and reads as unchecked.
    void SetCheck(int index, bool checked);
    bool GetCheck(int index) const;

signals:
    // The user or SetCheck changed the check box of the entry.
    void checkChanged(int index);

protected:
    // A right click on the entries reaches here too: the viewport leaves it to the list.
    bool event(QEvent* event) override;
};
